/*
 * Runs CScoutReport::Generate with scripted random draws, so that its results can be worked out by
 * hand. The fixture makes a plain player, finds or creates his report for the club and runs one
 * pass on it; a test then varies ratings, positions, leagues or teammates and checks the level,
 * the errors, the seen values and the texts. Repeated passes for one player work on the same
 * report. Texts are compared mostly by the category numbers of their sentences, in order.
 */
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/people/CScoutReport.h"
#include "support/ScriptedDraws.h"
#include "tests/core/development/ScoutingTestSupport.h"

using A = CPlayer::Attribute;

namespace
{
// Pass writes for m_pTeam with m_pScout. A test that needs another club or another scout calls
// FindOrCreate, Script and Generate itself.
class CScoutReportGenerate : public ScoutingTest
{
protected:
    // A player on no club (his own league adds nothing) whose every rating is 12:
    // no trait stands out either way.
    CPlayer* Prospect(int position = CPlayer::PosCentre, double ability = 6, double potential = 7)
    {
        CPlayer* p = Named("Lind", position, 20, ability, potential, -1);
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p->SetAttribute(a, 12);
        // Must follow the loop, which sets this rating to 12 as well. With 10 the limit Aging + 15
        // is 25, so a prospect of 20 still has a potential of his own.
        p->SetAttribute(A::AttrAging, 10);
        return p;
    }
    // One pass whose two steps take the given draws.
    CScoutReport& Pass(CPlayer* p, double abilityDraw = 0, double potentialDraw = 0, bool firstPass = true,
                       bool setDate = true)
    {
        bool created = false;
        // A later call for the same player gets the same report with created false, so Generate
        // hears of a first pass only once although firstPass defaults to true.
        CScoutReport* report = CScoutReport::FindOrCreate(*p, *m_pTeam, &created);
        Script({abilityDraw, potentialDraw});
        report->Generate(p, m_pTeam, m_pScout, firstPass && created, setDate);
        // A draw left over would mean that one of the two steps was skipped.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        return *report;
    }
};
} // namespace

// The level counts the passes but stops at 4, while the report is complete from level 3 on: five
// passes give levels 1, 2, 3, 4, 4.
TEST_F(CScoutReportGenerate, EachPassRaisesTheLevelAndCompletesOnTheThird)
{
    CPlayer* p = Prospect();
    const bool complete[] = {false, false, true, true, true};
    for (int pass = 0; pass < 5; ++pass)
    {
        const CScoutReport& r = Pass(p);
        EXPECT_EQ(r.m_usLevel, std::min(pass + 1, 4)) << pass;
        EXPECT_EQ(r.m_bComplete, complete[pass]) << pass;
        EXPECT_EQ(r.m_iTeamId, m_pTeam->m_iId);
        EXPECT_EQ(r.m_iPlayerId, p->m_iId);
    }
    EXPECT_EQ(p->m_lScoutReports.size(), 1);
}

// Each pass takes a percentage off the error that remains, not off the starting one. The step is
// trunc(draw x rating) + 1: a draw of 0.55 with rating 9 gives 4.95, cut to 4, plus 1, so 5 % and
// 20 becomes 19. A draw of 1.0 gives 10 %, and four passes leave 20 x 0.9 x 0.9 x 0.9 x 0.9 =
// 13.122.
TEST_F(CScoutReportGenerate, ErrorsShrinkByTheScoutsStep)
{
    struct Case
    {
        const char* name;
        int error;
        int evaluate;
        double draw;
        int passes;
        double left;
    } cases[] = {
        {"Evaluate 0 always steps 1 %", 20, 0, 0.7, 1, 19.8},
        {"steps of 10 % four times", 20, 9, 1.0, 4, 20 * 0.6561},
        {"a negative error shrinks the same way", -20, 9, 1.0, 2, -16.2},
        {"the step is the truncated draw x rating + 1", 20, 9, 0.55, 1, 20 * 0.95},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Prospect();
        p->m_iScoutingError = c.error;
        m_pScout->m_iScoutAbilities = static_cast<uint16_t>(c.evaluate);
        m_pScout->m_iScoutPotential = static_cast<uint16_t>(c.evaluate);
        // Stays null until the first pass, so each case needs at least one.
        CScoutReport* r = nullptr;
        for (int i = 0; i < c.passes; ++i)
            r = &Pass(p, c.draw, c.draw);
        EXPECT_NEAR(r->m_dAbilityError, c.left, 1e-9);
        EXPECT_NEAR(r->m_dPotentialError, c.left, 1e-9);
    }
}

TEST_F(CScoutReportGenerate, SeenValuesCarryTheLeagueTerms)
{
    // Our league's five strengths at 50 add 50 / 25 x 0.4 = 0.8 to every view.
    for (uint16_t& gap : m_pLeague->m_aiLevelGaps)
        gap = 50;
    // A rating of 0 makes the step exactly 1 % whatever the draw, so the error of 20 becomes 19.8
    // in one pass.
    m_pScout->m_iScoutAbilities = 0;
    m_pScout->m_iScoutPotential = 0;
    CPlayer* p = Prospect(CPlayer::PosCentre, 8, 9);
    p->m_iScoutingError = 20;
    const CScoutReport& r = Pass(p);
    // 8 + 8 x 19.8 % lies more than half a point above 8: held at 8.5.
    EXPECT_DOUBLE_EQ(r.m_dSeenAbility, 0.8 + 8.5);
    // The half-point limit does not apply to the potential: the full 1.782 is added, giving
    // 11.582.
    EXPECT_DOUBLE_EQ(r.m_dSeenPotential, 0.8 + 9 + 9 * 0.198);

    // A player past Aging + 15 has no potential beyond what he shows.
    CPlayer* veteran = Named("Moss", CPlayer::PosCentre, 25, 8, 9, -1);
    veteran->m_iScoutingError = 20;
    const CScoutReport& v = Pass(veteran);
    EXPECT_DOUBLE_EQ(v.m_dSeenPotential, v.m_dSeenAbility);
    // Neither does one whose seen potential would lie below his seen ability.
    CPlayer* low = Prospect(CPlayer::PosCentre, 8, 7);
    const CScoutReport& l = Pass(low);
    EXPECT_DOUBLE_EQ(l.m_dSeenPotential, l.m_dSeenAbility);
}

TEST_F(CScoutReportGenerate, OnlyADatedPassMovesTheDateAndNamesTheScout)
{
    CPlayer* p = Prospect();
    Pass(p);
    // The first pass was dated 31 March 2014; on a later day a changed date shows.
    SetToday(QDate(2014, 4, 12));
    CPersonnel* other = m_World.AddStaff(CPersonnel::RoleScout, m_pTeam->m_iId);
    CScoutReport* r = CScoutReport::FindOrCreate(*p, *m_pTeam);
    Script({0, 0});
    // Without the date the pass still counts for the level, but the earlier date and scout stay
    // together as a pair.
    r->Generate(p, m_pTeam, other, false, false);
    EXPECT_EQ(r->m_dateUpdated, QDate(2014, 3, 31));
    EXPECT_EQ(r->m_iScoutId, m_pScout->m_iId);
    EXPECT_EQ(r->m_usLevel, 2);
    Script({0, 0});
    r->Generate(p, m_pTeam, other, false, true);
    EXPECT_EQ(r->m_dateUpdated, QDate(2014, 4, 12));
    EXPECT_EQ(r->m_iScoutId, other->m_iId);
}

// Without a scout Generate must stop before it raises the level or writes a text, so no draws are
// scripted here.
TEST_F(CScoutReportGenerate, NothingWithoutAScout)
{
    CPlayer* p = Prospect();
    CScoutReport* r = CScoutReport::FindOrCreate(*p, *m_pTeam);
    r->Generate(p, m_pTeam, nullptr, true, true);
    EXPECT_EQ(r->m_usLevel, 0);
    // Stricter than isEmpty: a text that was written but came out empty is not null, as the
    // Personality test shows.
    EXPECT_TRUE(r->m_sStrength.isNull());
}

TEST_F(CScoutReportGenerate, Personality)
{
    // At most three traits are told, the heaviest first. Big Games at 3 weighs 10 - 3 = 7 and
    // Adaptability at 3 only 5 - 3 = 2, so with five traits Adaptability falls out. At 5 each they
    // weigh 5 and 0: both are told, but Big Games comes first although Adaptability is set first.
    struct Case
    {
        const char* name;
        int position;
        std::vector<std::pair<A, int>> ratings;
        QList<int> categories;
    } cases[] = {
        {"nothing stands out", CPlayer::PosCentre, {}, {40}},
        {"Consistency alone leaves it empty", CPlayer::PosCentre, {{A::AttrConsistency, 3}}, {}},
        {"a goalie's Sportmanship does not spoil 'nothing stands out'",
         CPlayer::PosGoalie,
         {{A::AttrSportmanship, 18}},
         {40}},
        {"a skater's does", CPlayer::PosCentre, {{A::AttrSportmanship, 18}}, {71}},
        {"the three heaviest",
         CPlayer::PosCentre,
         {{A::AttrAdaptability, 3},
          {A::AttrBigGames, 3},
          {A::AttrGreed, 20},
          {A::AttrLoyalty, 16},
          {A::AttrSportmanship, 8}},
         {166, 171, 63}},
        {"very low Adaptability weighs 5 - v, Big Games 10 - v",
         CPlayer::PosCentre,
         {{A::AttrAdaptability, 5}, {A::AttrBigGames, 5}},
         {166, 164}},
        {"equal weights keep their order; a fourth equal is dropped",
         CPlayer::PosCentre,
         {{A::AttrBigGames, 19}, {A::AttrGreed, 19}, {A::AttrLoyalty, 19}, {A::AttrSportmanship, 19}},
         {165, 171, 169}},
        {"each band of a rating",
         CPlayer::PosCentre,
         {{A::AttrAdaptability, 14}, {A::AttrGreed, 9}, {A::AttrLoyalty, 6}},
         {64, 65, 62}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Prospect(c.position);
        for (const auto& [attribute, value] : c.ratings)
            p->SetAttribute(attribute, static_cast<uint16_t>(value));
        const CScoutReport& r = Pass(p);
        EXPECT_EQ(Categories(r.m_sPersonality), c.categories);
        // Holds for the Consistency case too, where the text is written but has no sentence.
        EXPECT_FALSE(r.m_sPersonality.isNull());
        // Each trait sentence brings its own break, so three give three; category 40 stands
        // without one.
        EXPECT_EQ(r.m_sPersonality.count("<br>"), c.categories == QList<int>{40} ? 0 : c.categories.size());
    }
}

// Coachability shows the bands: 15, 17 and 19 give three different strengths, 10, 8 and 6 three
// different weaknesses, and 11 and 14 say nothing. When no trait qualifies, the strength text
// falls back on 117 and the weakness text on 116.
TEST_F(CScoutReportGenerate, StrengthsAndWeaknesses)
{
    struct Case
    {
        const char* name;
        int position;
        // Skating is read from Speed, Acceleration and Balance, so its cases set all three. Among
        // the three heaviest strengths, stamina at 19, strength at 17 and Coachability at 16 are
        // told in that order, and skating at 15 is dropped as the fourth.
        std::vector<std::pair<A, int>> ratings;
        // 80 is the neutral setting that adds no sentence; 0 turns it into a strength and 200 into
        // a weakness.
        int proneness;
        QList<int> strengths;
        QList<int> weaknesses;
    } cases[] = {
        {"nothing either way", CPlayer::PosCentre, {}, 80, {117}, {116}},
        {"Coachability 19", CPlayer::PosCentre, {{A::AttrCoachability, 19}}, 80, {174}, {116}},
        {"Coachability 17", CPlayer::PosCentre, {{A::AttrCoachability, 17}}, 80, {173}, {116}},
        {"Coachability 15", CPlayer::PosCentre, {{A::AttrCoachability, 15}}, 80, {69}, {116}},
        {"Coachability 14", CPlayer::PosCentre, {{A::AttrCoachability, 14}}, 80, {117}, {116}},
        {"Coachability 11", CPlayer::PosCentre, {{A::AttrCoachability, 11}}, 80, {117}, {116}},
        {"Coachability 10", CPlayer::PosCentre, {{A::AttrCoachability, 10}}, 80, {117}, {70}},
        {"Coachability 8", CPlayer::PosCentre, {{A::AttrCoachability, 8}}, 80, {117}, {175}},
        {"Coachability 6", CPlayer::PosCentre, {{A::AttrCoachability, 6}}, 80, {117}, {176}},
        {"never hurt", CPlayer::PosCentre, {}, 0, {178}, {116}},
        {"always hurt", CPlayer::PosCentre, {}, 200, {117}, {180}},
        {"skating 19 takes 183, 17 takes 184",
         CPlayer::PosCentre,
         {{A::AttrSpeed, 19}, {A::AttrAcceleration, 19}, {A::AttrBalance, 19}},
         80,
         {183},
         {116}},
        {"skating 17",
         CPlayer::PosCentre,
         {{A::AttrSpeed, 17}, {A::AttrAcceleration, 17}, {A::AttrBalance, 17}},
         80,
         {184},
         {116}},
        {"a forward's hockey sense reads the offence",
         CPlayer::PosCentre,
         {{A::AttrOffensiveRead, 16}, {A::AttrGettingOpen, 16}},
         80,
         {77},
         {116}},
        {"a defenceman's reads the defence",
         CPlayer::PosLeftDefence,
         {{A::AttrDefensiveRead, 8}, {A::AttrPositioning, 8}},
         80,
         {117},
         {193}},
        {"the three heaviest strengths",
         CPlayer::PosCentre,
         {{A::AttrCoachability, 16},
          {A::AttrStamina, 19},
          {A::AttrStrength, 17},
          {A::AttrSpeed, 15},
          {A::AttrAcceleration, 15},
          {A::AttrBalance, 15}},
         80,
         {188, 191, 69},
         {116}},
        {"Faceoffs alone is no strength worth a sentence",
         CPlayer::PosCentre,
         {{A::AttrFaceoffs, 15}},
         80,
         {117},
         {116}},
        {"a goalie's strength, skating and sense say nothing",
         CPlayer::PosGoalie,
         {{A::AttrStrength, 19}, {A::AttrSpeed, 3}, {A::AttrGoalieStamina, 9}},
         80,
         {117},
         {44}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Prospect(c.position);
        for (const auto& [attribute, value] : c.ratings)
            p->SetAttribute(attribute, static_cast<uint16_t>(value));
        p->m_iInjuryProneness = static_cast<uint16_t>(c.proneness);
        const CScoutReport& r = Pass(p);
        EXPECT_EQ(Categories(r.m_sStrength), c.strengths);
        EXPECT_EQ(Categories(r.m_sWeakness), c.weaknesses);
        EXPECT_TRUE(r.m_sStrength.startsWith("The strongest part of his game is his "));
        // Only skaters get the opening on the weakest area, while the strength text opens the same
        // way for goalies too.
        EXPECT_EQ(r.m_sWeakness.startsWith("The weakest part of his game is his "), p->IsSkater());
        // The "nothing" sentences end without a line break; the others with one.
        EXPECT_EQ(r.m_sStrength.endsWith("<br>"), c.strengths != QList<int>{117});
        EXPECT_EQ(r.m_sWeakness.endsWith("<br>"), c.weaknesses != QList<int>{116});
    }
}

TEST_F(CScoutReportGenerate, HisOwnLeagueAddsToTheTraits)
{
    // A club in a league of strength 50: every trait value gains 1, and a 14 becomes a strength.
    CLeague* own = m_World.AddLeague();
    for (uint16_t& gap : own->m_aiLevelGaps)
        gap = 50;
    CTeam* club = m_World.AddTeam(own);
    CPlayer* p = Prospect();
    // The bonus comes from the league of the player's own club, not from the league of the club
    // that scouts him.
    p->SetTeamId(club->m_iId);
    p->SetAttribute(A::AttrCoachability, 14);
    // 14 + 1 = 15, which is enough for category 69, as in the case "Coachability 15".
    EXPECT_EQ(Categories(Pass(p).m_sStrength), QList<int>{69});
    // 49.9 gives no bonus.
    for (int i = 0; i < CLeague::AreaCount; ++i)
        own->m_aiLevelGaps[i] = 49;
    CPlayer* q = Prospect();
    q->SetTeamId(club->m_iId);
    q->SetAttribute(A::AttrCoachability, 14);
    EXPECT_EQ(Categories(Pass(q).m_sStrength), QList<int>{117});
}

TEST_F(CScoutReportGenerate, StrongestAndWeakestGameAreas)
{
    CPlayer* p = Prospect();
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        p->SetAttribute(a, 10);
    // Keeps Durability level with the other ratings, so that it does not tip the sum of an area.
    p->m_iInjuryProneness = 100; // Durability 10
    p->SetAttribute(A::AttrChecking, 12);
    p->SetAttribute(A::AttrDefensiveRead, 8);
    // Playmaking 10, 10, 10 against defence 12, 10, 8: equal sums, the defence has
    // the greater high. Later areas of sum 30, high 10 and low 10 change neither.
    const CScoutReport& r = Pass(p);
    EXPECT_TRUE(r.m_sStrength.startsWith("The strongest part of his game is his defensive play.<br>"));
    // The lowest single rating, the 8, belongs to the defence, yet on equal sums that does not
    // make the defence the weakest area.
    EXPECT_TRUE(r.m_sWeakness.startsWith("The weakest part of his game is his playmaking ability.<br>"));

    CPlayer* skater = Prospect();
    // One raised rating is enough: skating sums to 18 + 12 + 12 = 42 against 36 for three ratings
    // of 12.
    skater->SetAttribute(A::AttrSpeed, 18);
    skater->SetAttribute(A::AttrHitting, 4);
    const CScoutReport& s = Pass(skater);
    EXPECT_TRUE(s.m_sStrength.startsWith("The strongest part of his game is his skating.<br>"));
    EXPECT_TRUE(s.m_sWeakness.startsWith("The weakest part of his game is his physical play.<br>"));
}

TEST_F(CScoutReportGenerate, RecommendationByHisAbilityWhereHePlays)
{
    struct Case
    {
        int position;
        double ability;
        int category;
    } cases[] = {
        {CPlayer::PosLeftDefence, 8.26, 90}, {CPlayer::PosLeftDefence, 8.25, 88},
        {CPlayer::PosLeftDefence, 7.75, 88}, {CPlayer::PosLeftDefence, 7.74, 87},
        {CPlayer::PosLeftDefence, 6.75, 87}, {CPlayer::PosLeftDefence, 6.25, 86},
        {CPlayer::PosLeftDefence, 5.75, 85}, {CPlayer::PosLeftDefence, 5.01, 89},
        {CPlayer::PosLeftDefence, 5.0, 97},  {CPlayer::PosCentre, 8.3, 84},
        {CPlayer::PosCentre, 7.8, 83},       {CPlayer::PosCentre, 7.0, 82},
        {CPlayer::PosCentre, 6.5, 81},       {CPlayer::PosCentre, 6.0, 80},
        {CPlayer::PosCentre, 5.5, 79},       {CPlayer::PosCentre, 4.0, 96},
        {CPlayer::PosGoalie, 8.3, 95},       {CPlayer::PosGoalie, 7.75, 94},
        {CPlayer::PosGoalie, 6.5, 92},       {CPlayer::PosGoalie, 6.0, 91},
        {CPlayer::PosGoalie, 5.99, 93},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.position << " at " << c.ability);
        CPlayer* p = Prospect(c.position, c.ability, c.ability + 1);
        const CScoutReport& r = Pass(p);
        // Then the players of his type on our roster: none here.
        EXPECT_EQ(Categories(r.m_sRecommendation), (QList<int>{c.category, 258}));
        // The roster sentence comes second, after a break.
        EXPECT_TRUE(r.m_sRecommendation.contains("}<br>{258:"));
    }
}

TEST_F(CScoutReportGenerate, RecommendationUsesTheViewFromHisOwnLeague)
{
    // Our league adds nothing; his adds 100 / 25 x 0.4 = 1.6: a 6.0 forward reads as 7.6 there.
    CLeague* own = m_World.AddLeague();
    for (uint16_t& gap : own->m_aiLevelGaps)
        gap = 100;
    CPlayer* p = Prospect(CPlayer::PosCentre, 6.0, 7);
    p->SetTeamId(m_World.AddTeam(own)->m_iId);
    const CScoutReport& r = Pass(p);
    // value(0) yields 0 for an empty list, so a missing sentence fails the comparison instead of
    // reading past the end.
    EXPECT_EQ(Categories(r.m_sRecommendation).value(0), 82);
    // The stored value stays on the scale of our league; the 7.6 serves the recommendation and is
    // not kept here.
    EXPECT_DOUBLE_EQ(r.m_dSeenAbility, 6.0);
}

// In his own club's league the best forwards of a club are its first line:
// the scout never ranks a player below the place he holds in his club, while
// the league's scale may rank him higher.
TEST_F(CScoutReportGenerate, RecommendationNeverBelowHisPlaceInHisClub)
{
    // On the scale alone a 6.0 forward gives 80. With one better mate he is joint second and rises
    // to 83, with four better he is fifth and gets 82, and with nine better he is tenth and the 80
    // stands. Two mates make only three forwards, too few for his place to count, so the scale
    // decides.
    struct Case
    {
        const char* name;
        int position;
        double ability;
        std::vector<double> mates; // his club's others of his kind
        int category;
    } cases[] = {
        {"joint second forward of twelve: first line", CPlayer::PosCentre, 6.0,
         {6.5, 6.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0}, 83},
        {"fifth forward: top six", CPlayer::PosCentre, 6.0, {7, 7, 7, 7, 5, 5, 5, 5, 5, 5, 5}, 82},
        {"tenth forward: the scale's bottom six stands", CPlayer::PosCentre, 6.0, {7, 7, 7, 7, 7, 7, 7, 7, 7, 5, 5},
         80},
        {"a star stays a star", CPlayer::PosCentre, 8.5, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 84},
        {"best defenceman of six: top pair", CPlayer::PosLeftDefence, 5.5, {5, 5, 5, 5, 5}, 88},
        {"best goalie of two: a starter", CPlayer::PosGoalie, 5.5, {5}, 94},
        {"too few forwards to dress a lineup: the scale alone", CPlayer::PosCentre, 6.0, {5, 5}, 80},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new club for each case, because mates left from an earlier one would shift his place.
        CTeam* club = m_World.AddTeam(m_pLeague);
        for (double ability : c.mates)
            Named("Mate", c.position, 25, ability, ability, club->m_iId);
        CPlayer* p = Prospect(c.position, c.ability, c.ability + 1);
        p->SetTeamId(club->m_iId);
        const CScoutReport& r = Pass(p);
        EXPECT_EQ(Categories(r.m_sRecommendation).value(0), c.category);
    }
}

TEST_F(CScoutReportGenerate, PlayersOfHisTypeOnOurRoster)
{
    const int type = m_World.AddPlayerTemplate("Sniper Winger")->m_iId;
    const int other = m_World.AddPlayerTemplate("Grinder Winger")->m_iId;
    // A mate's ability is set against the prospect's seen potential of 6.5. Mates at 8 and 7 stay
    // ahead of him, while one at 6 or at exactly 6.5 is overtaken. An overtaken mate gives 256 and
    // is named; only better ones give 257 with the last of them; nobody of his type gives 258,
    // which names the prospect himself.
    struct Case
    {
        const char* name;
        std::vector<std::pair<double, int>> mates; // ability, template
        int category;
        QString named;
    } cases[] = {
        {"8 and 7 block, 6 is overtaken", {{8, type}, {7, type}, {6, type}}, 256, "Mate3"},
        {"only better ones: the last in the way is named", {{8, type}, {7, type}}, 257, "Mate2"},
        {"one of his level is overtaken", {{6.5, type}}, 256, "Mate1"},
        {"other types do not count", {{5, other}}, 258, "Lind"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTeam* club = m_World.AddTeam(m_pLeague);
        // The report is written for this club and not for m_pTeam, so the scout moves here and
        // Pass cannot be used.
        m_pScout->SetTeamId(club->m_iId);
        int n = 0;
        for (const auto& [ability, templateId] : c.mates)
        {
            CPlayer* mate = Named(QStringLiteral("Mate%1").arg(++n).toUtf8().constData(),
                                  CPlayer::PosLeftWing, 20, ability, ability + 1, club->m_iId);
            mate->m_iTemplateId = templateId;
        }
        // His seen potential rounds to 6.5.
        CPlayer* p = Prospect(CPlayer::PosLeftWing, 5, 6.5);
        p->m_iTemplateId = type;
        bool created = false;
        CScoutReport* r = CScoutReport::FindOrCreate(*p, *club, &created);
        Script({0, 0});
        r->Generate(p, club, m_pScout, true, true);
        // The second sentence; the first is the recommendation by ability.
        EXPECT_EQ(Categories(r->m_sRecommendation).value(1), c.category);
        EXPECT_EQ(Teammate(r->m_sRecommendation, c.category), c.named);
    }
}
