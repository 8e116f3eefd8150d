/*
 * Pins the figures a league derives from its players, clubs, rules and engine rates, using small
 * worlds whose answers can be worked out by hand. A test places players through the fixture's
 * helpers or writes a league's fields directly, calls one calculation or setter, then reads the
 * result back. The ability and value calculations store their results in the league, so a test has
 * to set up its players first and calculate again after changing them. The base fixture supplies
 * the world, one league and one club, which is where players go unless another club is named.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "support/ClubTest.h"

#include <algorithm>

namespace
{
// Both helpers end in SetTeamId, because a player counts for a league through the club he plays
// for. Passing a club of another league therefore gives a player who must be left out of this one.
class CLeagueFigures : public ClubTest
{
protected:
    // A player of the club at a position whose every attribute is `level`, so
    // that each of his group ratings is 50 x level.
    CPlayer* Player(int position, uint16_t level, const CTeam* team = nullptr)
    {
        // With every attribute equal, the weights inside a group rating cannot matter: level 10
        // gives 500 and level 20 gives 1000 in each group. Expected averages can then be worked
        // out from the levels alone.
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        std::fill(std::begin(p->m_aAttributes), std::end(p->m_aAttributes), level);
        p->SetTeamId((team ? team : m_pTeam)->m_iId);
        return p;
    }
    // Sets the overall value directly, so the value level tests do not depend on how it would
    // follow from attributes. The level 10 passed on is just filler.
    CPlayer* Valued(uint16_t overall, const CTeam* team = nullptr)
    {
        CPlayer* p = Player(CPlayer::PosCentre, 10, team);
        p->m_iOverall = overall;
        return p;
    }
    uint16_t Average(CLeague::Area area) const
    {
        return m_pLeague->GetAbilityLevel(area, CLeague::LevelAverage);
    }
};

// The three skaters rate 500, 600 and 400, which makes 500 for offence, defence and physical
// alike. Mental takes in the goalies too: 500 + 600 + 400 + 1000 + 700 + 500 = 3,700. Shooting
// range is split by position and kept on the attribute scale: forwards (10 + 12) / 2 = 11, the one
// defenceman 8.
TEST_F(CLeagueFigures, AbilityAveragesOfTheLeaguesPlayers)
{
    for (int i = 0; i < 3; ++i)
        m_World.AddTeam(m_pLeague)->m_bActive = i > 0; // four clubs, one of them inactive
    Player(CPlayer::PosLeftWing, 10);
    Player(CPlayer::PosCentre, 12);
    Player(CPlayer::PosLeftDefence, 8);
    Player(CPlayer::PosGoalie, 20);
    Player(CPlayer::PosGoalie, 14);
    Player(CPlayer::PosGoalie, 10);
    Player(CPlayer::PosCentre, 1)->m_bRetired = true;                   // retired players do not count
    Player(CPlayer::PosCentre, 1, m_World.AddTeam());                   // nor players of other leagues
    // Given no club, he belongs to no league. His range of 1 would pull a shooting average down if
    // he were counted.
    m_World.AddPlayer()->m_aAttributes[CPlayer::AttrShootingRange] = 1; // nor free agents

    m_pLeague->CalculateAbilityAverages();
    EXPECT_EQ(Average(CLeague::AreaOffence), 500);
    EXPECT_EQ(Average(CLeague::AreaDefence), 500);
    EXPECT_EQ(Average(CLeague::AreaPhysical), 500);
    EXPECT_EQ(Average(CLeague::AreaMental), 617) << "3,700 / 6, rounded half up";
    EXPECT_EQ(Average(CLeague::AreaGoalie), 733) << "four clubs, three goalies: all three count";
    EXPECT_EQ(m_pLeague->m_iForwardShootingRange, 11);
    EXPECT_EQ(m_pLeague->m_iDefenceShootingRange, 8);
    EXPECT_EQ(m_pLeague->GetAbilityLevel(CLeague::AreaGoalie, CLeague::LevelMaximum), 0)
        << "only averages change";

    // With one club only its two best goalies play.
    for (CTeam* team : g_Teams)
        if (team != m_pTeam && team->m_iLeagueId == m_pLeague->GetId())
            team->m_iLeagueId = -1;
    // All six counted players are at the remaining club, so the skater figures have no reason to
    // move. The goalie limit follows the number of clubs: one club takes two, (1000 + 700) / 2 =
    // 850, and the third at 500 drops out.
    m_pLeague->CalculateAbilityAverages();
    EXPECT_EQ(Average(CLeague::AreaGoalie), 850);
}

// A new league's set minimum above what its players turn out to average is
// not kept: the minimum follows the average down, a lower one stays.
TEST_F(CLeagueFigures, AMinimumAboveTheAverageFollowsIt)
{
    // One minimum lies on each side of the coming average of 550: 600 has to come down to it,
    // while 400 is already below and must not be raised.
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaMental, CLeague::LevelMinimum)] = 600;
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaOffence, CLeague::LevelMinimum)] = 400;
    Player(CPlayer::PosCentre, 11); // every rating 550
    m_pLeague->CalculateAbilityAverages();
    EXPECT_EQ(Average(CLeague::AreaMental), 550);
    EXPECT_EQ(m_pLeague->GetAbilityLevel(CLeague::AreaMental, CLeague::LevelMinimum), 550);
    EXPECT_EQ(m_pLeague->GetAbilityLevel(CLeague::AreaOffence, CLeague::LevelMinimum), 400);
}

// A lone left wing leaves the goalie and defence groups empty. Their earlier figures must survive,
// since an average over no players does not exist and a 0 would wipe out a usable setting.
TEST_F(CLeagueFigures, GroupWithoutPlayersKeepsItsAverage)
{
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaGoalie, CLeague::LevelAverage)] = 555;
    m_pLeague->m_iDefenceShootingRange = 9;
    Player(CPlayer::PosLeftWing, 10);
    m_pLeague->CalculateAbilityAverages();
    EXPECT_EQ(Average(CLeague::AreaGoalie), 555);
    EXPECT_EQ(m_pLeague->m_iDefenceShootingRange, 9);
    EXPECT_EQ(Average(CLeague::AreaOffence), 500);
}

// The average is taken over all values, the maximum is 0.95 of the mean of the top five, and good
// lies 0.65 of the way from average to maximum. Fractions are dropped: 448.75 becomes 448. The
// step may also go down: six values of 300 give a maximum of 285, so good is 300 - 15 x 0.65 =
// 290.25, stored as 290.
TEST_F(CLeagueFigures, ValueLevels)
{
    struct Case
    {
        const char* name;
        std::vector<uint16_t> values;
        uint16_t minimum, average, good, maximum;
    } const cases[] = {
        // Top five 700..300: 500 x 0.95 = 475; good 400 + 75 x 0.65.
        {"seven players", {400, 100, 700, 200, 600, 300, 500}, 500, 400, 448, 475},
        {"equal values", {300, 300, 300, 300, 300, 300}, 300, 300, 290, 285},
        // Fewer than five: the lowest value seen, the top from the players there are.
        {"three players", {300, 500, 400}, 300, 400, 387, 380},
    };
    for (const Case& c : cases)
    {
        // Players left from the previous case would shift the averages, so each case starts from
        // an empty world and makes its own league and club instead of using the fixture's.
        TestWorld::Clear();
        CLeague* league = m_World.AddLeague();
        const CTeam* team = m_World.AddTeam(league);
        for (uint16_t v : c.values)
            Valued(v, team);
        league->CalculateValueLevels();
        EXPECT_EQ(league->m_aiValueLevels[CLeague::LevelMinimum], c.minimum) << c.name;
        EXPECT_EQ(league->m_aiValueLevels[CLeague::LevelAverage], c.average) << c.name;
        EXPECT_EQ(league->m_aiValueLevels[CLeague::LevelGood], c.good) << c.name;
        EXPECT_EQ(league->m_aiValueLevels[CLeague::LevelMaximum], c.maximum) << c.name;
    }
}

// With no player to take values from, each value level copies the offence ability level of the
// same rank. Four different numbers make a mixed-up rank show.
TEST_F(CLeagueFigures, ValueLevelsOfAnEmptyLeagueFollowTheOffence)
{
    const uint16_t offence[] = {300, 450, 600, 800};
    for (int level = 0; level < CLeague::LevelCount; ++level)
        m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaOffence, CLeague::Level(level))] =
            offence[level];
    m_pLeague->CalculateValueLevels();
    for (int level = 0; level < CLeague::LevelCount; ++level)
        EXPECT_EQ(m_pLeague->m_aiValueLevels[level], offence[level]) << level;
}

// Shots per game are the goals, 2.7 + 1.47 + 0.8 + 0.36 = 5.33, plus the stored shot figures,
// which therefore stand for shots that did not score. That is why raising goals has to lower those
// figures to keep the total.
TEST_F(CLeagueFigures, EngineAverages)
{
    EXPECT_DOUBLE_EQ(m_pLeague->GetGoalsPerGame(), 2.7 + 1.47 + 0.8 + 0.36);
    EXPECT_DOUBLE_EQ(m_pLeague->GetShotsPerGame(), 5.33 + 14.17 + 16.6 + 22.5 + 0.9);
    EXPECT_DOUBLE_EQ(m_pLeague->GetPenaltyFigure(1), 7.09);
    EXPECT_DOUBLE_EQ(m_pLeague->GetPenaltyFigure(5), 0.0);
    EXPECT_DOUBLE_EQ(m_pLeague->GetPenaltyMinutesFigure(), 7.09);
    m_pLeague->SetPenaltiesPerGame(8.5);
    EXPECT_DOUBLE_EQ(m_pLeague->GetPenaltyMinutesFigure(), 8.5);
    m_pLeague->SetAssistsPerGoal(1.6);
    EXPECT_DOUBLE_EQ(m_pLeague->GetAssistsPerGoal(), 1.6);

    // Taken before any change to the goals, as the later check compares the rescaled league with
    // it.
    const double shotsBefore = m_pLeague->GetShotsPerGame();
    m_pLeague->SetGoalsPerGame(m_pLeague->GetGoalsPerGame());
    EXPECT_NEAR(m_pLeague->m_adEngineAverages[CLeague::EngineGoals1], 2.7, 1e-12)
        << "the same total changes nothing";

    // 6.33 goals: the kinds (4.97 together) grow by 5.97 / 4.97, and each kind's
    // growth is taken from its shots, so the shots per game stay.
    m_pLeague->SetGoalsPerGame(6.33);
    // The fourth kind keeps its 0.36, so 6.33 - 0.36 = 5.97 is left for the other three, which
    // held 4.97.
    const double scale = 5.97 / 4.97;
    // Points into the league's own array, so the checks below see every later change without
    // fetching it again.
    const double* a = m_pLeague->m_adEngineAverages;
    EXPECT_NEAR(a[CLeague::EngineGoals1], 2.7 * scale, 1e-9);
    EXPECT_NEAR(a[CLeague::EngineGoals2], 1.47 * scale, 1e-9);
    EXPECT_NEAR(a[CLeague::EngineGoals3], 0.8 * scale, 1e-9);
    EXPECT_NEAR(a[CLeague::EngineShots1], 14.17 - 2.7 * (scale - 1), 1e-9);
    EXPECT_NEAR(a[CLeague::EngineShots3], 22.5 - 0.8 * (scale - 1), 1e-9);
    EXPECT_NEAR(m_pLeague->GetGoalsPerGame(), 6.33, 1e-9);
    EXPECT_NEAR(m_pLeague->GetShotsPerGame(), shotsBefore, 1e-9);

    // Goal kinds that are all 0 share the total evenly instead of dividing by 0.
    m_pLeague->m_adEngineAverages[CLeague::EngineGoals1] = 0;
    m_pLeague->m_adEngineAverages[CLeague::EngineGoals2] = 0;
    m_pLeague->m_adEngineAverages[CLeague::EngineGoals3] = 0;
    // 3.36 less the fixed 0.36 leaves 3.0, one goal for each of the three kinds.
    m_pLeague->SetGoalsPerGame(3.36);
    EXPECT_NEAR(a[CLeague::EngineGoals2], 1.0, 1e-12);
}

// Setters limit what they are given. For 0.2 goals the share left for three kinds would be 0.2 -
// 0.36, a negative number, so it stops at 0 and the league still scores the fourth kind's 0.36.
TEST_F(CLeagueFigures, EngineAveragesStayPlayable)
{
    // A total at or below the fourth kind's share leaves the other kinds at none, never below.
    m_pLeague->SetGoalsPerGame(0.2);
    const double* a = m_pLeague->m_adEngineAverages;
    for (int kind : {CLeague::EngineGoals1, CLeague::EngineGoals2, CLeague::EngineGoals3})
        EXPECT_DOUBLE_EQ(a[kind], 0.0) << kind;
    EXPECT_DOUBLE_EQ(a[CLeague::EngineGoals4], 0.36);

    // A goal has at most two assists.
    m_pLeague->SetAssistsPerGoal(2.5);
    EXPECT_DOUBLE_EQ(m_pLeague->GetAssistsPerGoal(), 2.0);
    m_pLeague->SetAssistsPerGoal(-1);
    EXPECT_DOUBLE_EQ(m_pLeague->GetAssistsPerGoal(), 0.0);
}

TEST_F(CLeagueFigures, PenaltyTypes)
{
    const auto type = [this](const char* name, uint16_t category, double weight)
    {
        CPenaltyType t;
        // The id is the position in the list, read before the append, so the numbers beside the
        // calls below are the ids expected back.
        t.m_iId = m_pLeague->m_vPenaltyTypes.size();
        t.m_sName = QLatin1String(name);
        t.m_iClass = category;
        // Fills weight column 1 alone; column 0 stays at 0 for the case where a column offers
        // nothing.
        t.m_adWeights[1] = weight;
        m_pLeague->m_vPenaltyTypes.append(t);
    };
    type("Hooking", 4, 1);  // 0
    type("Roughing", 2, 0); // 1
    type("Fighting", 4, 0); // 2
    type("Roughing", 5, 0); // 3
    type("Tripping", 7, 1); // 4
    type("Slashing", 7, 3); // 5
    type("Holding", 9, 0);  // 6

    // Class 4 takes its last entry without weighing: column 0 is all 0 here and still gives a
    // type. Class 100 goes by the name, as the two roughing entries have classes 2 and 5. 9999
    // means no type.
    EXPECT_EQ(m_pLeague->ChoosePenaltyType(4, 0), 2) << "the last of its class";
    EXPECT_EQ(m_pLeague->ChoosePenaltyType(100, 1), 3) << "the last roughing";
    EXPECT_EQ(m_pLeague->ChoosePenaltyType(6, 1), 9999);

    struct Case
    {
        double draw;
        // Weights 1 and 3 add up to 4. A draw of 0.25 lands at 1.0, still within the first type
        // because its upper end is included; 0.26 lands at 1.04 and passes to the second.
        uint16_t id;
    } const draws[] = {{0.0, 4}, {0.25, 4}, {0.26, 5}, {1.0, 5}};
    for (const Case& c : draws)
    {
        g_Random.ScriptReals({c.draw});
        EXPECT_EQ(m_pLeague->ChoosePenaltyType(7, 1), c.id) << c.draw;
    }
    // Three calls follow this one scripted number. It must still be waiting afterwards, or a
    // league without a matching type would shift every later random result.
    g_Random.ScriptReals({0.5});
    EXPECT_EQ(m_pLeague->ChoosePenaltyType(7, 0), 9999) << "the column's weights are all 0";
    EXPECT_EQ(m_pLeague->ChoosePenaltyType(9, 1), 9999);
    EXPECT_EQ(m_pLeague->ChoosePenaltyType(11, 1), 9999) << "no type of the class";
    EXPECT_EQ(g_Random.ScriptedLeft(), 1) << "nothing to choose from draws nothing";
}

TEST_F(CLeagueFigures, MoneyReferences)
{
    CRules* rules = m_World.AddRules(m_pLeague);
    // 20 percent of this cap is 10,000,010; the expected 10,000,000 shows that the small remainder
    // is rounded away.
    rules->SetSalaryCap(50000050);
    rules->m_iMaxSalaryPercent = 20;
    EXPECT_EQ(m_pLeague->GetMaximumSalary(), 10000000);
    rules->SetSalaryCap(60000000);
    rules->m_iMaxSalaryPercent = 15;
    EXPECT_EQ(m_pLeague->GetMaximumSalary(), 9000000);
    rules->SetSalaryCap(0);
    EXPECT_EQ(m_pLeague->GetMaximumSalary(), 10000000) << "without a cap";

    m_pLeague->m_aiContractBasis[0] = 8000000; // maximum
    m_pLeague->m_aiContractBasis[1] = 3000000; // good
    m_pLeague->m_aiContractBasis[2] = 1000000; // average
    // At the maximum the score is 9, and above it grows in proportion: twice the maximum gives 18.
    // The two middle cases measure the salary against maximum and good together, 11,000,000.
    EXPECT_DOUBLE_EQ(m_pLeague->GetSalaryScore(8000000), 9.0);
    EXPECT_DOUBLE_EQ(m_pLeague->GetSalaryScore(16000000), 18.0);
    EXPECT_DOUBLE_EQ(m_pLeague->GetSalaryScore(1000000), 6.0);
    EXPECT_DOUBLE_EQ(m_pLeague->GetSalaryScore(500000), 2.5);
    EXPECT_DOUBLE_EQ(m_pLeague->GetSalaryScore(5500000), 8.0) << "half of maximum and good together";
    EXPECT_DOUBLE_EQ(m_pLeague->GetSalaryScore(2750000), 7.5) << "a quarter of them";
    // All references at 0 must give a score of 0 instead of a division by 0.
    for (int& basis : m_pLeague->m_aiContractBasis)
        basis = 0;
    EXPECT_DOUBLE_EQ(m_pLeague->GetSalaryScore(500000), 0.0) << "no references, no score";
}

// The bands include their lower ends: 0.75 still gives 55 and 0.5 still gives 40, while 0.74 has
// already dropped to 40.
TEST_F(CLeagueFigures, PrestigeAndAverageBudget)
{
    struct Case
    {
        double value;
        int prestige;
    } const cases[] = {{1.2, 55},  {1.0, 65}, {0.99, 55}, {0.75, 55},
                       {0.74, 40}, {0.5, 40}, {0.25, 20}, {0.2, 0}};
    for (const Case& c : cases)
    {
        m_pLeague->SetLeagueValue(c.value);
        EXPECT_EQ(m_pLeague->GetPrestigeLevel(), c.prestige) << c.value;
    }

    EXPECT_EQ(m_pLeague->GetAverageTeamBudget(), 0) << "no club with a budget";
    m_pTeam->SetBudget(30000000);
    m_World.AddTeam(m_pLeague)->SetBudget(45000001);
    m_World.AddTeam(m_pLeague)->SetBudget(0); // without a budget
    CTeam* gone = m_World.AddTeam(m_pLeague);
    gone->SetBudget(90000000);
    gone->m_bActive = false;
    m_World.AddTeam()->SetBudget(90000000); // another league's
    // Two clubs count: 75,000,001 / 2, with the half dropped. Counting the club without a budget
    // would give 25,000,000.
    EXPECT_EQ(m_pLeague->GetAverageTeamBudget(), 37500000);
}

// The result has twenty places whatever the number of injured, with -1 in the unused ones, so a
// reader must stop at -1.
TEST_F(CLeagueFigures, InjuredPlayersOfTheLeague)
{
    EXPECT_EQ(m_pLeague->GetInjuredPlayers(), QVector<int>(20, -1));
    QVector<int> injured;
    for (int i = 0; i < 25; ++i)
    {
        CPlayer* p = Player(CPlayer::PosCentre, 10);
        if (i % 5 == 4)
            continue; // healthy
        // Injury id 0 is a real injury, so a test for a nonzero id would miss these players.
        // Twenty of the 25 get one, exactly filling the list.
        p->m_iInjuryId = 0;
        injured.append(p->m_iId);
    }
    Player(CPlayer::PosCentre, 10, m_World.AddTeam())->m_iInjuryId = 0;
    const QVector<int> ids = m_pLeague->GetInjuredPlayers();
    EXPECT_EQ(ids, injured.mid(0, 20));
    for (int i = 0; i < 20; ++i)
        Player(CPlayer::PosCentre, 10)->m_iInjuryId = 0;
    EXPECT_EQ(m_pLeague->GetInjuredPlayers(), injured.mid(0, 20)) << "the first twenty in list order";
}
} // namespace
