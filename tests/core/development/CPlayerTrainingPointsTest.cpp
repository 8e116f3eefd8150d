/*
 * Checks how many development points a player gathers, area by area, from a day of practice and
 * from a game, and where the counters stop. A test builds a player through the fixture, queues
 * random draws in the shared g_Random, calls AddDailyTrainingPoints or DevelopFromGame and
 * compares m_aDevelopmentPoints with sums worked out by hand from kBase. The draws are taken in
 * the order they were queued, ten for one part and then ten for the next, so the script must stand
 * before the call. Other tests cover the coach rating that feeds these sums and the position
 * ratings, which have a points counter of their own.
 */
#include "core/database/CRandom.h"
#include "core/people/CPlayer.h"
#include "support/ScriptedDraws.h"
#include "tests/core/development/DevelopmentTestSupport.h"

#include <array>

using A = CPlayer::Attribute;

namespace
{
// The most a call adds beyond the base, and the base, per area.
constexpr int kCap[] = {122, 130, 122, 130, 122, 130, 130, 122, 130, 122};
// Indexed by area like kCap: 0 to 3 are the offensive and defensive areas, 4 and 5 the physical
// ones, 6 and 7 the mental ones, 8 and 9 the goalie ones. An open area gains its base even when
// both random parts come to 0.
constexpr int kBase[] = {215, 225, 215, 225, 215, 225, 215, 225, 215, 225};

class CPlayerTrainingPoints : public DevelopmentTest
{
protected:
    // A content, determined forward of 25 whose practice draws every area's
    // will part as 0 and every coaching part from u: each area gains its base
    // plus truncated (100u + 1) x c, plus the focus bonus in its area.
    CPlayer* Forward(int age = 25)
    {
        CPlayer* p = AddPlayer(CPlayer::PosCentre, age);
        p->m_iContentment = 100;
        p->SetAttribute(A::AttrDetermination, 20);
        return p;
    }
    // Copies the ten counters into an array, so that a test can compare them by area index after
    // the call.
    static std::array<int, 10> Counters(const CPlayer& p)
    {
        std::array<int, 10> c{};
        for (int a = 0; a < 10; ++a)
            c[a] = p.m_aDevelopmentPoints[a];
        return c;
    }
};
} // namespace

TEST_F(CPlayerTrainingPoints, PracticeAddsBasePlusCoachingToTheOpenAreas)
{
    CPlayer* p = Forward();
    p->SetAttribute(A::AttrCoachability, 20);
    CPersonnel* coach = AddCoach(CPersonnel::RoleHeadCoach, 20, 0, 0, 0);
    // Will part: 30 x u x 1 with u = 0.5 is 15 in every area; coaching: c = 1,
    // (100 x 0.25 + 1) = 26.
    Script(Draws({}, 10, 0.5));
    // The ten will draws come first for all areas and the ten coaching draws after them. If the
    // two alternated area by area, area 0 would take 0.5 twice and its sum would differ.
    g_Random.ScriptReals(std::vector<double>(10, 0.25));
    p->AddDailyTrainingPoints(coach, nullptr);
    // The two goalie areas are closed to this skater, yet their draws are used up as well: all 20
    // are gone although eight areas gain. A change that skipped the draws of closed areas would
    // shift the later ones.
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    const std::array<int, 10> c = Counters(*p);
    for (int a = 0; a < 8; ++a)
        EXPECT_EQ(c[a], 15 + 26 + kBase[a]) << a;
    // A skater collects nothing in the goalie areas.
    EXPECT_EQ(c[CPlayer::AreaGoalieMental], 0);
    EXPECT_EQ(c[CPlayer::AreaGoalieSkill], 0);
}

TEST_F(CPlayerTrainingPoints, FocusBonusByAgeAndProspectsCoach)
{
    struct Case
    {
        const char* name;
        int age;
        int prospects; // the prospects coach's rating; -1 none
        // What the focus area gains on top of its base. With Coachability 10 that is 10 + 5 = 15
        // for the veteran and 10 + 17 = 27 for the junior; a prospects coach of 16 replaces 10 of
        // those 17, giving 10 + 7 + 16 = 33.
        int bonus;
    } cases[] = {
        {"a veteran gets Coachability + 5", 25, 16, 15},
        {"a junior without a prospects coach gets Coachability + 17", 20, -1, 27},
        {"a prospects coach of 16 adds 16 instead of 10", 20, 16, 33},
        {"a prospects coach of 10 or less changes nothing", 20, 10, 27},
        {"21 is no longer young", 21, 16, 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Forward(c.age);
        p->SetAttribute(A::AttrCoachability, 10);
        p->m_iTrainingFocus = 0; // offensive skill
        CPersonnel* prospects =
            c.prospects >= 0 ? AddCoach(CPersonnel::RoleAssistantCoach, 0, 0, 0, c.prospects) : nullptr;
        Script(Draws({}, 20, 0.0));
        p->AddDailyTrainingPoints(nullptr, prospects);
        // Without a coach the lesser unit rating of 10 gives c = 0.5 and
        // truncated (0 + 1) x 0.5 = 0: the bonus stands alone above the base.
        EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaOffensiveSkill], kBase[1] + c.bonus);
        // The neighbouring area stays at its bare base, which shows that focus 0 reaches the
        // offensive skill area alone.
        EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaOffensiveMental], kBase[0]);
    }
}

TEST_F(CPlayerTrainingPoints, NoAreaGainsMoreThanItsCap)
{
    CPlayer* p = Forward();
    p->SetAttribute(A::AttrCoachability, 20);
    p->m_iTrainingFocus = 0;
    CPersonnel* coach = AddCoach(CPersonnel::RoleHeadCoach, 20, 0, 0, 0);
    // With u = 1 the will part is 30 and the coaching part 101, together 131. That is just above
    // the larger cap of 130, so each open area is cut, and the focus bonus in area 1 cannot lift
    // it past its cap either.
    Script(Draws({}, 20, 1.0));
    p->AddDailyTrainingPoints(coach, nullptr);
    for (int a = 0; a < 8; ++a)
        EXPECT_EQ(p->m_aDevelopmentPoints[a], kCap[a] + kBase[a]) << a;
}

TEST_F(CPlayerTrainingPoints, ClosedAreasCollectNothing)
{
    struct Case
    {
        const char* name;
        int position;
        int age;
        bool skillDecline;
        bool physicalDecline;
        // Indexed by area. Technical decline closes 0 to 3, and 8 and 9 for a goalie; physical
        // decline closes 4 and 5; age closes 6 and 7.
        std::array<bool, 10> open;
    } cases[] = {
        {"a young skater", CPlayer::PosLeftWing, 20, false, false, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"a goalie", CPlayer::PosGoalie, 20, false, false, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"a skater in technical decline",
         CPlayer::PosLeftWing,
         20,
         true,
         false,
         {0, 0, 0, 0, 1, 1, 1, 1, 0, 0}},
        {"a goalie in both declines", CPlayer::PosGoalie, 20, true, true, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0}},
        // The mental areas close at the physical peak age + Aging - 5: 24 + 10 - 5.
        {"a skater at 28", CPlayer::PosLeftWing, 28, false, false, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"a skater at 29", CPlayer::PosLeftWing, 29, false, false, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = AddPlayer(c.position, c.age);
        p->m_bSkillDecline = c.skillDecline;
        p->m_bPhysicalDecline = c.physicalDecline;
        // Draws of 0 leave little but the base, which is at least 215. A counter above 0 therefore
        // means that the area was open, whatever the random parts give.
        Script(Draws({}, 20, 0.0));
        p->AddDailyTrainingPoints(nullptr, nullptr);
        for (int a = 0; a < 10; ++a)
            EXPECT_EQ(p->m_aDevelopmentPoints[a] > 0, c.open[a]) << a;
    }
}

TEST_F(CPlayerTrainingPoints, CoachUnitRating)
{
    // The four ratings are forwards 8, defence 12, goalies 14 and prospects 15. They all differ,
    // so the result tells which one was picked.
    CPersonnel* coach = AddCoach(CPersonnel::RoleHeadCoach, 8, 12, 14, 15);
    struct Case
    {
        const char* name;
        int position;
        int age;
        int rating;
    } cases[] = {
        {"a forward of 22 takes the higher prospects coaching", CPlayer::PosCentre, 22, 15},
        {"a forward of 23 takes the forward coaching", CPlayer::PosCentre, 23, 8},
        {"a defenceman of 23 takes the defence coaching", CPlayer::PosRightDefence, 23, 12},
        {"a goalie of 30 takes the goalie coaching", CPlayer::PosGoalie, 30, 14},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddPlayer(c.position, c.age)->GetCoachUnitRating(coach), c.rating);
    }
    // Having no coach is a valid input and rates 0. The substitute rating for a team without a
    // coach comes in when the points are added, not here.
    EXPECT_EQ(AddPlayer(CPlayer::PosCentre, 20)->GetCoachUnitRating(nullptr), 0);
}

TEST_F(CPlayerTrainingPoints, WithoutACoachADecentLesserLeagueCoachesAt14)
{
    // Coachability 0: c is half the unit rating / 20; with u = 1 the coaching
    // part is truncated 101 x c.
    struct Case
    {
        const char* name;
        bool fullyManaged;
        double value;
        // The coaching part for a unit rating of 14 or 10. Rating 14 gives c = 14 / 2 / 20 = 0.35
        // and 101 x 0.35 = 35.35, cut to 35; rating 10 gives c = 0.25 and 25.25, cut to 25. A
        // value of exactly 0.5 still counts as 10, and so does a fully managed league, however
        // high its value.
        int part;
    } cases[] = {
        {"a lesser league of value 0.6", false, 0.6, 35},
        {"a lesser league of value 0.5", false, 0.5, 25},
        {"a fully managed league", true, 0.9, 25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pLeague->m_bFullyManaged = c.fullyManaged;
        m_pLeague->SetLeagueValue(c.value);
        CPlayer* p = AddPlayer(CPlayer::PosCentre, 25);
        p->SetAttribute(A::AttrCoachability, 0);
        // Ten zeros remove the will part; the ten ones queued next go to the coaching part, which
        // then stands alone above the base.
        g_Random.ScriptReals(std::vector<double>(10, 0.0));
        g_Random.ScriptReals(std::vector<double>(10, 1.0));
        p->AddDailyTrainingPoints(nullptr, nullptr);
        EXPECT_EQ(p->m_aDevelopmentPoints[0], kBase[0] + c.part);
    }
}

TEST_F(CPlayerTrainingPoints, PositionFocusTrainsTheNewPosition)
{
    CPlayer* skater = AddPlayer(CPlayer::PosCentre, 25);
    skater->m_iTrainingFocus = 8; // "New Pos. LD"
    Script(Draws({}, 20, 0.0));
    skater->AddDailyTrainingPoints(nullptr, nullptr);
    // Slot 1 of a position value holds the training points gathered for that position; slot 0
    // holds the rating itself.
    EXPECT_EQ(skater->GetPositionValue(CPlayer::PosLeftDefence, 1), 240);
    // The focus bonus goes nowhere else.
    EXPECT_EQ(skater->m_aDevelopmentPoints[CPlayer::AreaDefensiveSkill], kBase[3]);

    CPlayer* goalie = AddPlayer(CPlayer::PosGoalie, 25);
    goalie->m_iTrainingFocus = 8;
    Script(Draws({}, 20, 0.0));
    goalie->AddDailyTrainingPoints(nullptr, nullptr);
    // The same focus gives a goalie nothing: he does not train for a skater's position.
    EXPECT_EQ(goalie->GetPositionValue(CPlayer::PosLeftDefence, 1), 0);
}

TEST_F(CPlayerTrainingPoints, CountersStopAtTheirLimitInsteadOfWrapping)
{
    CPlayer* p = Forward();
    // Even the bare base of 215 would bring this to 65715, beyond what the 16-bit counter holds.
    // Wrapped, it would read 179 and a nearly full counter would be lost.
    p->m_aDevelopmentPoints[0] = 65500;
    p->m_iTrainingFocus = 12; // "New Pos. RW"
    // The position counter has a lower limit than the area counters, 32767, and starts 67 below
    // it.
    p->SetPositionValue(CPlayer::PosRightWing, 1, 32700);
    Script(Draws({}, 20, 0.5));
    p->AddDailyTrainingPoints(nullptr, nullptr);
    EXPECT_EQ(p->m_aDevelopmentPoints[0], 65535);
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosRightWing, 1), 32767);
}

TEST_F(CPlayerTrainingPoints, GamePointsFromIceTimeAndLeague)
{
    // No coach: each value starts at the league term, then truncated (d + 50u + 1)
    // with u = 0, then truncated (value + (100u + 1) x t) with u = 1.
    struct Case
    {
        const char* name;
        int position;
        int seconds;
        int points;
        double ability;
        // For the goalie, t = 0.5 gives 1 + 101 x 0.5 = 51.5, cut to 51. The league term comes
        // first: 25 + 1 = 26 for the scorer of ability 6.5, but -50 + 1 = -49 for the one of
        // ability 9.5, which is raised to 0 so that the base is never reduced.
        int value; // before the base
    } cases[] = {
        {"a forward who played 20 minutes gets t = 1", CPlayer::PosCentre, 1200, 0, 8, 1 + 101},
        {"a defenceman who played 25 minutes gets t = 1", CPlayer::PosLeftDefence, 1500, 0, 8, 1 + 101},
        {"a goalie who played 30 minutes gets t = 0.5", CPlayer::PosGoalie, 1800, 0, 8, 51},
        {"a player who did not play gets t = 0", CPlayer::PosCentre, 0, 0, 8, 1},
        {"scoring in a league below him adds 25", CPlayer::PosCentre, 0, 2, 6.5, 26},
        {"scoring in a league beneath him costs 50: only the base is left", CPlayer::PosCentre, 0, 2, 9.5, 0},
        {"no points, no league term", CPlayer::PosCentre, 0, 0, 9.5, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = AddPlayer(c.position, 25);
        p->m_dAbility = c.ability;
        g_Random.ScriptReals(std::vector<double>(10, 0.0));
        g_Random.ScriptReals(std::vector<double>(10, 1.0));
        p->DevelopFromGame(nullptr, c.seconds, c.points, m_pLeague);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaNonSkating], kBase[4] + c.value);
    }
}

TEST_F(CPlayerTrainingPoints, GamePointsReadTheGameLines)
{
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 25);
    p->m_dAbility = 6;
    CSkaterGameEntry line;
    line.m_iTimeEven = 900;
    line.m_iTimePowerPlay = 200;
    line.m_iTimeShortHanded = 100; // 20 minutes in all
    line.m_iAssists = 1;
    line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
    p->m_pGameSkaterEntry = &line;
    g_Random.ScriptReals(std::vector<double>(10, 0.0));
    g_Random.ScriptReals(std::vector<double>(10, 1.0));
    // With -1 for seconds and points and no league, the method takes all three from the player's
    // game entry: 900 + 200 + 100 = 1200 seconds, one assist, and the league found by its id.
    p->DevelopFromGame(nullptr, -1, -1, nullptr);
    // The entry is a local of this test, so the player must not keep pointing at it once the test
    // ends.
    p->m_pGameSkaterEntry = nullptr;
    // The assist brings in the league of the game: ability 6 adds 25.
    EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaSkating], kBase[5] + 25 + 1 + 101);
}

TEST_F(CPlayerTrainingPoints, RaisingAPositionKeepsOneAtTwenty)
{
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 25); // centre at 20
    // One step below the top, so that the next raise reaches 20 and forces the centre rating, also
    // at 20, down to 19.
    p->SetPositionValue(CPlayer::PosLeftWing, 0, 19);
    p->RaisePositionRating(CPlayer::PosLeftWing);
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosLeftWing, 0), 20);
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosCentre, 0), 19);
    // Raising a rating that is already 20 changes nothing: it does not go to 21, and the centre
    // rating is not lowered a second time.
    p->RaisePositionRating(CPlayer::PosLeftWing);
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosLeftWing, 0), 20);
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosCentre, 0), 19);
    p->RaisePositionRating(CPlayer::PosRightDefence);
    EXPECT_EQ(p->GetPositionValue(CPlayer::PosRightDefence, 0), 1);
}
