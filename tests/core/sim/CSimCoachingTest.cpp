#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "tests/core/sim/GameSides.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/tactics/CTacticTemplate.h"

#include <bit>

namespace
{

// A full game with one tactic template per situation code; template i pulls
// its goalie at 100 + i seconds, which shows which one the home side plays.
class CSimCoaching : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        for (uint16_t code = 0; code <= 10; ++code)
            AddTemplate(code);
        g_Random.ResetDrawCount();
    }
    void AddTemplate(uint16_t code)
    {
        auto* t = new CTacticTemplate();
        t->SituationCode = code;
        t->m_iId = g_TacticTemplates.append(t);
        t->m_Tactics.PullGoalie = static_cast<uint16_t>(100 + t->m_iId);
    }
    // The template the home side plays: -1 for its own tactics.
    int Applied() { return Play().pullTimes[kHome][0] >= 100 ? Play().pullTimes[kHome][0] - 100 : -1; }
    void Score(int home, int away)
    {
        m_Game.m_iHomeGoals = static_cast<uint16_t>(home);
        m_Game.m_iAwayGoals = static_cast<uint16_t>(away);
    }
    // Goals from a shot: the three ranges and the follow-up all but the first at 0.
    void ScoringLevel(double level)
    {
        Play().league = m_pLeague;
        for (int i : {CLeague::EngineGoals2, CLeague::EngineGoals3, CLeague::EngineGoals4})
            m_pLeague->m_adEngineAverages[i] = 0;
        m_pLeague->m_adEngineAverages[CLeague::EngineGoals1] = level;
    }
};

struct ScoreCase
{
    const char* name;
    int period, home, away;
    double scoringLevel; // 0: no league
    int chosen;          // with a neutral preference and the first candidate
    int overtimeLossPoints = 0;
    uint16_t gameType = CGame::TypeRegularSeason;
};

void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimCoachingByScore : public CSimCoaching, public ::testing::WithParamInterface<ScoreCase>
{
};

TEST_P(CSimCoachingByScore, TheScoreChoosesTheTemplate)
{
    const ScoreCase& c = GetParam();
    Play().period = c.period;
    Score(c.home, c.away);
    if (c.scoringLevel > 0)
        ScoringLevel(c.scoringLevel);
    m_pRules->SetPointsLossOvertime(c.overtimeLossPoints);
    m_Game.m_iType = c.gameType;
    // A preference draw of 3 (neutral), then the first candidate.
    g_Random.ScriptReals({0.5, 0.0});
    Sim().ChooseTacticTemplateByScore(m_pHome);
    EXPECT_EQ(Applied(), c.chosen);
    EXPECT_EQ(Play().tacticTemplate[kHome], c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CSimCoachingByScore,
    ::testing::Values(
        ScoreCase{"TiedIsClose", 0, 0, 0, 0, 4},
        ScoreCase{"TrailingByThreeInTheThirdIsFarBehind", 2, 1, 4, 0, 10},
        ScoreCase{"TiedInAHighScoringLeagueIsBehind", 0, 0, 0, 7.6, 7},
        ScoreCase{"TiedInAScoringLeagueIsClose", 0, 0, 0, 7.01, 4},
        ScoreCase{"TrailingByOneLateIsBehind", 2, 2, 3, 6.5, 7},
        ScoreCase{"TrailingByTwoInTheSecondIsBehind", 1, 0, 2, 0, 7},
        ScoreCase{"LeadingByThreeInTheSecondIsAhead", 1, 3, 0, 0, 1},
        ScoreCase{"LeadingByFourInTheSecondIsFarAhead", 1, 4, 0, 0, 0},
        // A point for a loss after regulation: a tie late is a point to keep.
        ScoreCase{"TiedInTheThirdWithAPointForALossIsAhead", 2, 2, 2, 0, 1, 1},
        ScoreCase{"TiedInTheSecondWithAPointForALossIsClose", 1, 2, 2, 0, 4, 1},
        ScoreCase{"TiedInTheThirdWithoutAPointForALossIsClose", 2, 2, 2, 0, 4, 0},
        ScoreCase{"TiedInTheThirdOfAPlayoffGameIsClose", 2, 2, 2, 0, 4, 1, CGame::TypeCompetition},
        ScoreCase{"TrailingInTheThirdWithAPointForALossIsBehind", 2, 2, 3, 0, 7, 1},
        // In overtime the point is banked: both go for the second.
        ScoreCase{"TiedInOvertimeWithAPointForALossIsBehind", 3, 2, 2, 0, 7, 1},
        ScoreCase{"TiedInOvertimeOfAPlayoffGameIsClose", 3, 2, 2, 0, 4, 1, CGame::TypeCompetition}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST_F(CSimCoaching, TheMenTakeTheNewTemplatesPlacesAtTheNextPlacement)
{
    // With the puck in zone 10 the first line's left wing stands in zone 3 by
    // the club's tables, in zone 7 by every template's.
    for (int i = 0; i < g_TacticTemplates.size(); ++i)
        DATABASE::GetTacticTemplate(i)->m_Tactics.ZoneAssignment[0][9][0] = 7;
    Play().situation = CGameInPlay::EvenStrength;
    Play().forwardLine[kHome] = 0;
    Play().zoneTables[kHome][0][9][0] = 3;
    Play().ZoneTablesChanged(kHome);
    Sim().PlaceTeamOnZoneMap(kHome, true, 10);
    ASSERT_EQ(Play().slotZones[kHome][0], 3);
    // The coach turns to a template in the middle of the game.
    g_Random.ScriptReals({0.5, 0.0});
    Sim().ChooseTacticTemplateByScore(m_pHome);
    ASSERT_EQ(Applied(), 4);
    Sim().PlaceTeamOnZoneMap(kHome, true, 10);
    EXPECT_EQ(Play().slotZones[kHome][0], 7);
}

TEST_F(CSimCoaching, ALeaderKeepsTacticsThatStillSuit)
{
    Play().period = 1;
    Score(3, 0);
    Play().tacticTemplate[kHome] = 1;
    g_Random.ScriptReals({0.5});
    Sim().ChooseTacticTemplateByScore(m_pHome);
    EXPECT_EQ(g_Random.DrawCount(), 1u) << "only the preference draw";
    EXPECT_EQ(Play().tacticTemplate[kHome], 1);
    EXPECT_EQ(Applied(), -1) << "the settings in use stay";
}

TEST_F(CSimCoaching, ATrailingSideAvoidsItsCurrentTemplate)
{
    Play().period = 1;
    Score(0, 2);
    Play().tacticTemplate[kHome] = 7;
    // Behind and neutral: no template fits both, so 7, 8 and 9; 7 is drawn,
    // put aside and the draw made again among 8 and 9.
    g_Random.ScriptReals({0.5, 0.0, 0.0});
    Sim().ChooseTacticTemplateByScore(m_pHome);
    EXPECT_EQ(Applied(), 8);
}

TEST_F(CSimCoaching, ATemplateAddedDuringTheGameIsAmongTheNextChoice)
{
    // Behind: 7, 8 and 9 suit, and the first is drawn.
    Play().period = 1;
    Score(0, 2);
    g_Random.ScriptReals({0.5, 0.0});
    Sim().ChooseTacticTemplateByScore(m_pHome);
    ASSERT_EQ(Applied(), 7);
    // Another template for a side behind: the last of the four is drawn.
    AddTemplate(7);
    g_Random.ScriptReals({0.5, 0.99});
    Sim().ChooseTacticTemplateByScore(m_pHome);
    EXPECT_EQ(Applied(), 11);
}

TEST_F(CSimCoaching, TheTemplatesThatSuitKeptForTheGameChooseAsALookThroughThemAll)
{
    // The coach asks again and again as the game goes on: the periods and
    // scores of a game, each with a leaning and a place among the candidates.
    struct Ask
    {
        int period, home, away;
        double leaning, pick;
    };
    const Ask asks[] = {{0, 0, 0, 0.5, 0.0},  {0, 0, 1, 0.5, 0.7},  {0, 0, 1, 0.99, 0.3}, {1, 1, 1, 0.0, 0.5},
                        {1, 1, 3, 0.5, 0.9},  {1, 1, 3, 0.5, 0.1},  {2, 2, 3, 0.99, 0.6}, {2, 5, 3, 0.5, 0.0},
                        {2, 6, 3, 0.0, 0.99}, {2, 6, 3, 0.5, 0.4}, {2, 6, 9, 0.5, 0.5},  {2, 6, 9, 0.5, 0.2}};
    std::vector<int> chosen[2];
    uint32_t statesAsked = 0;
    for (const bool kept : {true, false})
    {
        Play().tacticTemplate = {-1, -1};
        Play().templateFitsKept = kept;
        for (const Ask& a : asks)
        {
            Play().period = a.period;
            Score(a.home, a.away);
            g_Random.ScriptReals({a.leaning, a.pick, a.pick});
            Sim().ChooseTacticTemplateByScore(m_pHome);
            g_Random.ClearScript();
            chosen[kept].push_back(Play().tacticTemplate[kHome]);
        }
        if (kept)
            statesAsked = Play().templateFitsKnown;
    }
    EXPECT_EQ(chosen[true], chosen[false]);
    EXPECT_GT(std::popcount(statesAsked), 2) << "the kept game keeps what suits each state it met";
}

TEST_F(CSimCoaching, TheAngrierRosterLeansTowardsThePhysicalGame)
{
    for (CPlayer* p : m_Game.m_lDressedPlayers)
        p->m_aAttributes[CPlayer::AttrAggression] = p->m_Game.m_bGameHome ? 15 : 10;
    // A draw of 5 and the edge make 6: physical, code 5 when the game is close.
    g_Random.ScriptReals({0.99, 0.0});
    Sim().ChooseTacticTemplateByScore(m_pHome);
    EXPECT_EQ(Applied(), 5);
    // The calmer side with a draw of 1 ends at 0: restrained, code 6.
    g_Random.ScriptReals({0.0, 0.0});
    Sim().ChooseTacticTemplateByScore(m_pAway);
    EXPECT_EQ(Play().tacticTemplate[CGameInPlay::Away], 6);
}

TEST_F(CSimCoaching, IncompleteLinesHandTheirIceTimeOn)
{
    g_TacticTemplates.clear(); // nothing to choose: only the repairs run
    struct Case
    {
        const char* name;
        std::vector<int> emptyLines; // forward lines 0-3 with a place empty
        std::array<uint16_t, 4> before, after;
    };
    const Case cases[] = {
        {"complete lines keep their minutes", {}, {20, 19, 13, 8}, {20, 19, 13, 8}},
        {"line 1 loses its minutes", {0}, {20, 19, 13, 8}, {0, 19, 13, 8}},
        {"line 2 gives to line 1", {1}, {20, 19, 13, 8}, {39, 0, 13, 8}},
        {"line 3 splits between lines 1 and 2", {2}, {20, 19, 13, 8}, {26, 26, 0, 8}},
        {"line 4 splits three ways", {3}, {20, 19, 13, 10}, {23, 22, 17, 0}},
        {"only the first repair is made", {0, 2}, {20, 19, 13, 8}, {0, 19, 13, 8}},
        {"a line without minutes is passed over", {0, 3}, {0, 19, 13, 8}, {2, 21, 17, 0}},
    };
    const QVector<CPlayer*> full = Play().lines[kHome][CGameInPlay::LineForwards];
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& lines = Play().lines[kHome][CGameInPlay::LineForwards];
        lines = full;
        for (int line : c.emptyLines)
            lines[3 * line + 1] = nullptr;
        std::copy(c.before.begin(), c.before.end(), Play().icetimeTargets[kHome].begin());
        Sim().ChooseTacticTemplateByScore(m_pHome);
        std::array<uint16_t, 4> after;
        std::copy_n(Play().icetimeTargets[kHome].begin(), 4, after.begin());
        EXPECT_EQ(after, c.after);
    }
    // The pairs the same way: the fourth pair of three is empty.
    auto& targets = Play().icetimeTargets[kHome];
    targets[4] = 25, targets[5] = 19, targets[6] = 16, targets[7] = 6;
    Sim().ChooseTacticTemplateByScore(m_pHome);
    EXPECT_EQ(targets[4], 27);
    EXPECT_EQ(targets[5], 21);
    EXPECT_EQ(targets[6], 18);
    EXPECT_EQ(targets[7], 0);
}
} // namespace
