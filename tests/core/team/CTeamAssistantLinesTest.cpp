/*
 * Each test dresses a small squad, calls AskAssistantLines and reads back the units it wrote into
 * the team's m_aLines. A unit is a flat row of player ids with -1 for an empty place: three places
 * to a forward line, two to a defence pair, five to a power play. The squads are built so that
 * ability, position or a coach's taste would each give a different answer, which shows the rule
 * that decided. The game date matters as well, because one rule depends on the year.
 */
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/people/CPersonnel.h"
#include "core/team/LineTestSupport.h"
#include "support/GameDate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using P = CPlayer::Position;
using A = CPlayer::Attribute;
using U = CTeam::LineUnit;

// The assistant ranks by the ability the club projects; with potential equal
// to ability and no scouting error that is the true ability plus a league term
// the same for every skater.
class CTeamAssistantLines : public ::testing::Test
{
protected:
    // g_Random is shared by the whole program, so scripted draws left over from one test would
    // otherwise be dealt out in the next.
    void TearDown() override { g_Random.ClearScript(); }
    CTeam& Team() { return *m_Lines.m_pTeam; }
    // This returns a reference, so a test can also put old ids into a unit before asking and see
    // whether they are overwritten.
    QVector<int32_t>& Unit(U unit) { return Team().m_aLines[unit]; }
    CPlayer* Add(int position, double ability, const char* name)
    {
        CPlayer* p = m_Lines.AddDressed(position, QString::fromUtf8(name));
        p->m_dAbility = p->m_dPotential = ability;
        // One birth date for all keeps age from setting two players apart.
        p->SetBirthDate(1990, 1, 1);
        return p;
    }
    // Each player is 0.1 below the one before, so there are no ties and the index in the returned
    // list is also the rank. Nine centres from 6.0 run down to 5.2.
    QList<CPlayer*> AddMany(int position, int n, double ability, const char* stem)
    {
        QList<CPlayer*> added;
        for (int i = 0; i < n; ++i)
            added.append(
                Add(position, ability - 0.1 * i, qPrintable(QStringLiteral("%1%2").arg(stem).arg(i))));
        return added;
    }
    bool InUnit(U unit, const CPlayer* p) { return Unit(unit).contains(p->GetId()); }
    // Counts the places from `from` up to but not including `from + count` that hold a player. The
    // range must lie inside the unit, because the iterators are not checked.
    static int Filled(const QVector<int32_t>& unit, int from, int count)
    {
        return static_cast<int>(std::count_if(unit.begin() + from, unit.begin() + from + count,
                                              [](int32_t id) { return id != -1; }));
    }
    // Members are built in the order they are declared, so the date is in force before the
    // players' world is made. Keep it above m_Lines.
    GameDate m_Date{QDate(2013, 10, 5)};
    LineWorld m_Lines;
};

TEST_F(CTeamAssistantLines, ThirteenSkatersWithFourDefencemenFillThreeLinesAndTwoPairs)
{
    AddMany(P::PosCentre, 9, 6.0, "C");
    AddMany(P::PosLeftDefence, 4, 5.0, "D");
    CPlayer* goalie = Add(P::PosGoalie, 6.0, "G");
    // 999 belongs to no dressed player. It stands for an old order that must disappear once there
    // are five skaters or more to shoot.
    Unit(U::LinesShootout) = {999, 999, 999, 999, 999};
    Team().AskAssistantLines();
    EXPECT_EQ(Filled(Unit(U::LinesForwards), 0, 9), 9);
    EXPECT_EQ(Filled(Unit(U::LinesForwards), 9, 3), 0);
    EXPECT_EQ(Filled(Unit(U::LinesDefence), 0, 4), 4);
    EXPECT_EQ(Filled(Unit(U::LinesDefence), 4, 4), 0);
    EXPECT_EQ(Unit(U::LinesGoalies), (QVector<int32_t>{goalie->GetId(), -1}));
    EXPECT_EQ(Filled(Unit(U::LinesShootout), 0, 5), 5);
    EXPECT_FALSE(Unit(U::LinesShootout).contains(999)) << "thirteen skaters fill the whole shootout order";
}

TEST_F(CTeamAssistantLines, ForwardsWhoCanDefendMoveBackWhenTheDefenceIsShort)
{
    AddMany(P::PosLeftDefence, 6, 6.0, "D");
    AddMany(P::PosCentre, 10, 7.0, "C");
    // The lowest ability of all, so he would be the first to move if the choice went by ability
    // alone.
    CPlayer* weakest = Add(P::PosLeftWing, 1.0, "Weakest"); // plays no defence
    CPlayer* leftBack = Add(P::PosLeftWing, 2.0, "LeftBack");
    leftBack->SetPositionValue(P::PosLeftDefence, 0, 15);
    CPlayer* rightBack = Add(P::PosRightWing, 3.0, "RightBack");
    rightBack->SetPositionValue(P::PosRightDefence, 0, 16);
    // His ability lies between those of the two who move, 2.0 and 3.0, so ability cannot explain
    // why he stays. With six defencemen and eight places, only two forwards are needed.
    CPlayer* almost = Add(P::PosRightWing, 2.5, "Almost");
    almost->SetPositionValue(P::PosLeftDefence, 0, 14);
    Team().AskAssistantLines(); // 20 skaters: 8 on defence
    for (CPlayer* moved : {leftBack, rightBack})
    {
        EXPECT_TRUE(InUnit(U::LinesDefence, moved)) << moved->GetLastName().toStdString();
        EXPECT_FALSE(InUnit(U::LinesForwards, moved)) << moved->GetLastName().toStdString();
    }
    EXPECT_FALSE(InUnit(U::LinesDefence, almost)) << "a rating of 15 moves before one of 14";
    EXPECT_FALSE(InUnit(U::LinesDefence, weakest));
    EXPECT_EQ(Filled(Unit(U::LinesDefence), 0, 8), 8);
}

TEST_F(CTeamAssistantLines, ASurplusDefencemanWhoPlaysNoForwardPositionStaysBack)
{
    // Nine defencemen compete for eight places, so one of them ends up in no pair. He must not
    // turn up on a forward line instead.
    const QList<CPlayer*> defence = AddMany(P::PosRightDefence, 9, 6.0, "D");
    AddMany(P::PosCentre, 6, 6.0, "C");
    Team().AskAssistantLines(); // 15 skaters: 6 wanted on defence, but nobody can move
    for (const CPlayer* p : defence)
        EXPECT_FALSE(InUnit(U::LinesForwards, p)) << p->GetLastName().toStdString();
    EXPECT_EQ(Filled(Unit(U::LinesDefence), 0, 8), 8);
}

// Nobody plays two turns in a row: a line or a pair the dressed players
// cannot fill stays empty and gets no ice time, rather than sending a
// player out again with it.
TEST_F(CTeamAssistantLines, ALineOrPairThatCannotBeFilledStaysEmptyWithNoIceTime)
{
    // Four forwards and three defencemen make one line and one pair, with one man over in each
    // group. The abilities fall from left wing to centre to right wing, and the places 0, 1 and 2
    // follow those positions.
    CPlayer* leftWing = Add(P::PosLeftWing, 9.0, "LeftWing");
    CPlayer* centre = Add(P::PosCentre, 8.0, "Centre");
    CPlayer* rightWing = Add(P::PosRightWing, 7.0, "RightWing");
    Add(P::PosCentre, 6.0, "SecondCentre");
    CPlayer* leftBack = Add(P::PosLeftDefence, 9.0, "LeftBack");
    CPlayer* rightBack = Add(P::PosRightDefence, 8.0, "RightBack");
    Add(P::PosRightDefence, 7.0, "SecondRight");
    Team().AskAssistantLines();
    const QVector<int32_t>& lines = Unit(U::LinesForwards);
    EXPECT_EQ(lines.mid(0, 3), (QVector<int32_t>{leftWing->GetId(), centre->GetId(), rightWing->GetId()}));
    EXPECT_EQ(Filled(lines, 3, 9), 0);
    EXPECT_EQ(Team().m_Tactics.IcetimeForwards[3], 0);
    const QVector<int32_t>& pairs = Unit(U::LinesDefence);
    EXPECT_EQ(pairs.mid(0, 2), (QVector<int32_t>{leftBack->GetId(), rightBack->GetId()}));
    EXPECT_EQ(Filled(pairs, 2, 6), 0);
    EXPECT_EQ(Team().m_Tactics.IcetimeDefender[2], 0);
}

// Twelve forwards and six defencemen dressed: four full lines and three
// pairs, each player in one of them only, and the better goalie in net.
TEST_F(CTeamAssistantLines, AFullBenchPutsEveryoneOnOneLineAndStartsTheBetterGoalie)
{
    AddMany(P::PosCentre, 12, 6.0, "C");
    AddMany(P::PosLeftDefence, 6, 5.0, "D");
    // The goalie with the higher ability gets the lower attributes, so a choice made by ability
    // instead of goalie rating would start the wrong one.
    CPlayer* weaker = Add(P::PosGoalie, 9.0, "Weaker");
    CPlayer* better = Add(P::PosGoalie, 5.0, "Better");
    for (int a : {A::AttrGlove, A::AttrBlocker, A::AttrLowShots, A::AttrGPositioning, A::AttrReflexes})
    {
        weaker->SetAttribute(a, 8);
        better->SetAttribute(a, 18);
    }
    ASSERT_GT(better->GetGoalieRating(), weaker->GetGoalieRating());
    Team().AskAssistantLines();
    EXPECT_EQ(Unit(U::LinesGoalies), (QVector<int32_t>{better->GetId(), weaker->GetId()}));
    EXPECT_EQ(Filled(Unit(U::LinesForwards), 0, 12), 12);
    EXPECT_EQ(Filled(Unit(U::LinesDefence), 0, 6), 6);
    // Sorting puts equal ids side by side, where adjacent_find sees them. Only the first three
    // pairs are taken, since six defencemen do not reach the fourth; a -1 repeated there would
    // look like a player used twice.
    QVector<int32_t> even = Unit(U::LinesForwards) + Unit(U::LinesDefence).mid(0, 6);
    std::sort(even.begin(), even.end());
    EXPECT_EQ(std::adjacent_find(even.begin(), even.end()), even.end()) << "nobody on two lines";
}

TEST_F(CTeamAssistantLines, InTheEarlyYearsTheStarAlsoOpensTheFourthLine)
{
    CPlayer* star = Add(P::PosCentre, 10.0, "Star");
    AddMany(P::PosCentre, 11, 5.0, "C");
    AddMany(P::PosLeftDefence, 7, 5.0, "D");
    // This makes sure that the club sees him close to his full 10.0, so a failure in the loop
    // below points to the year and not to his rating.
    ASSERT_GE(star->GetAbilityAsSeenBy(&Team(), m_Lines.m_pLeague), 9.8);
    for (int year : {1996, 1997})
    {
        GameDate date(QDate(year, 11, 1));
        Team().AskAssistantLines();
        const QVector<int32_t>& lines = Unit(U::LinesForwards);
        EXPECT_EQ(lines[1], star->GetId()) << year;
        // Places 9 to 11 are the fourth line. Twelve forwards can fill all four lines without him,
        // so in 1996 he takes a place that another forward holds in 1997.
        EXPECT_EQ(lines.mid(9, 3).contains(star->GetId()), year == 1996) << year;
        EXPECT_EQ(Filled(lines, 9, 3), 3) << year;
    }
}

TEST_F(CTeamAssistantLines, OnlyACoachWithATasteKeepsEnforcersOffTheTopUnits)
{
    CPlayerTemplate* enforcerTemplate = m_Lines.m_World.AddPlayerTemplate("EnfCen Centre");
    CPlayer* enforcer = Add(P::PosCentre, 6.0, "Enforcer");
    // His ability is higher than the playmaker's, 6.0 against 5.0, so on ability alone he centres
    // the first line, at place 1.
    enforcer->m_iTemplateId = enforcerTemplate->m_iId;
    CPlayer* playmaker = Add(P::PosCentre, 5.0, "Playmaker");
    AddMany(P::PosLeftWing, 4, 3.0, "W");
    AddMany(P::PosLeftDefence, 4, 3.0, "D");
    CPersonnel* head = m_Lines.m_World.AddStaff(CPersonnel::RoleHeadCoach, Team().m_iId);
    CPersonnel* assistant = m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, Team().m_iId);
    Team().m_iHeadCoachId = head->m_iId;
    // The assistant coach has the taste from the start, yet with a head coach whose preference is
    // 0 the enforcer still plays. The head coach's taste decides while there is one.
    assistant->m_iPlayerPreference = 3;
    struct Case
    {
        uint16_t headPreference;
        const CPlayer* lineOneCentre;
    } const cases[] = {{0, enforcer}, {3, playmaker}};
    for (const Case& c : cases)
    {
        head->m_iPlayerPreference = c.headPreference;
        Team().AskAssistantLines();
        EXPECT_EQ(Unit(U::LinesForwards)[1], c.lineOneCentre->GetId())
            << "head coach preference " << c.headPreference;
    }
    Team().m_iHeadCoachId = -1;
    Team().AskAssistantLines();
    EXPECT_EQ(Unit(U::LinesForwards)[1], playmaker->GetId())
        << "without a head coach the assistant's taste counts";
}

TEST_F(CTeamAssistantLines, PowerPlaysShareTheirForwardsAndTheBestDefencemanOnThePoint)
{
    AddMany(P::PosLeftWing, 4, 7.0, "L");
    AddMany(P::PosCentre, 4, 7.0, "C");
    AddMany(P::PosRightWing, 4, 7.0, "R");
    const QList<CPlayer*> defence = AddMany(P::PosLeftDefence, 6, 6.0, "D");
    Team().AskAssistantLines();
    const QVector<int32_t>& pp54 = Unit(U::LinesPowerPlay54);
    const QVector<int32_t>& pp53 = Unit(U::LinesPowerPlay53);
    // These are the forward places of both units. Places 3, 4, 8 and 9 are left out, because the
    // two kinds of power play need not agree there.
    for (int slot : {0, 1, 2, 5, 6, 7})
        EXPECT_EQ(pp54[slot], pp53[slot]) << slot;
    EXPECT_EQ(pp54[3], defence[0]->GetId());
    EXPECT_EQ(pp53[3], defence[0]->GetId());
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_NE(pp54[slot], -1) << slot;
    EXPECT_NE(Unit(U::LinesPenaltyKill45)[0], -1);
    EXPECT_EQ(Filled(Unit(U::LinesPenaltyKill45), 0, 12), 12);
    EXPECT_EQ(Filled(Unit(U::LinesPenaltyKill35), 0, 6), 6);
    EXPECT_EQ(Filled(Unit(U::LinesExtraAttackers), 0, 2), 2);
}

TEST_F(CTeamAssistantLines, TheShootoutOrderHasALuckyDrawPerShooter)
{
    const QList<CPlayer*> forwards = AddMany(P::PosCentre, 3, 7.0, "C");
    const QList<CPlayer*> defence = AddMany(P::PosLeftDefence, 2, 6.0, "D");
    // The draws go in the order of the extra-attacker ranking: the forwards
    // by ability, then the defencemen. The last shooter draws the whole 10.
    g_Random.ScriptReals({0, 0, 0, 0, 1.0});
    Team().AskAssistantLines();
    EXPECT_EQ(g_Random.ScriptedLeft(), 0) << "one draw a skater";
    const QVector<int32_t>& shootout = Unit(U::LinesShootout);
    EXPECT_EQ(shootout[0], defence[1]->GetId());
    // The lucky draw changes the shootout order alone; the extra attackers are still the two best
    // by ability.
    EXPECT_EQ(Unit(U::LinesExtraAttackers), (QVector<int32_t>{forwards[0]->GetId(), forwards[1]->GetId()}));

    // With fewer than five skaters the rest of the order stays.
    TestWorld::Clear();
    // The new world has its own team, and the helpers above still point at the first one, so from
    // here the test goes through few directly.
    LineWorld few;
    CPlayer* only = few.AddDressed(P::PosCentre, QStringLiteral("Only"));
    few.m_pTeam->m_aLines[U::LinesShootout] = {3, 3, 3, 3, 3};
    few.m_pTeam->AskAssistantLines();
    EXPECT_EQ(few.m_pTeam->m_aLines[U::LinesShootout], (QVector<int32_t>{only->GetId(), 3, 3, 3, 3}));
}

TEST_F(CTeamAssistantLines, PlayersWhoCannotPlayAreLeftOut)
{
    const QList<CPlayer*> forwards = AddMany(P::PosCentre, 9, 7.0, "C");
    AddMany(P::PosLeftDefence, 4, 6.0, "D");
    // He is the best of the nine and would be sure of a place if healthy. He is hurt after being
    // dressed, so being dressed is not enough to be used.
    LineWorld::Injure(forwards[0]);
    Team().AskAssistantLines();
    for (const QVector<int32_t>& unit : Team().m_aLines)
        EXPECT_FALSE(unit.contains(forwards[0]->GetId()));
}
} // namespace
