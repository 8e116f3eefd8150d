/*
 * Checks who scouts for a club, how many passes a player gets, and whose reports are written or
 * rewritten after a game, a rating change, a new manager's arrival or a scout's assignment. The
 * tests build clubs and players in the fixture's world, run the scouting calls and read the
 * outcome through GetScoutReport, where null means the club holds no report on the player. The
 * expected dates rest on the fixture's starting day, 31 March 2014.
 */
#include "core/development/ScoutReports.h"
#include "core/development/ScoutWeek.h"
#include "core/people/CScoutReport.h"
#include "support/ScriptedDraws.h"
#include "tests/core/development/ScoutingTestSupport.h"

namespace
{
// When clubs scout: the calling rules of the full scouting pass.
class ScoutReportsCalls : public ScoutingTest
{
protected:
    // A human manager of his own for the club.
    CPersonnel* MakeHuman(CTeam* team)
    {
        // The acting manager stays unset, as the fixture left it, so the results for human clubs
        // do not depend on who is active.
        CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, team->m_iId);
        manager->m_bHumanManager = true;
        team->m_bHumanManaged = true;
        return manager;
    }
};
} // namespace

TEST_F(ScoutReportsCalls, TheScoutIsTheBestScoutElseTheCoach)
{
    EXPECT_EQ(ScoutReports::ScoutOf(*m_pTeam), m_pScout);
    CTeam* noScout = m_World.AddTeam(m_pLeague);
    EXPECT_EQ(ScoutReports::ScoutOf(*noScout), nullptr);
    // The same club is asked before and after the coach joins, so the change from null to the
    // coach comes from him alone.
    CPersonnel* coach = m_World.AddStaff(CPersonnel::RoleHeadCoach, noScout->m_iId);
    EXPECT_EQ(ScoutReports::ScoutOf(*noScout), coach);

    // Without anybody, no report is made.
    CTeam* empty = m_World.AddTeam(m_pLeague);
    CPlayer* p = Named("Hale", CPlayer::PosCentre, 22, 6, 7, -1);
    ScoutReports::ScoutPlayer(*p, *empty, 4);
    EXPECT_TRUE(p->m_lScoutReports.isEmpty());
}

TEST_F(ScoutReportsCalls, PassesForAPlayerTheClubTakesIn)
{
    CPlayer* ours = Named("Hale", CPlayer::PosCentre, 22, 6, 7);
    EXPECT_EQ(ScoutReports::PassCount(*ours, *m_pTeam), 4);
    CPlayer* contract = Named("Reed", CPlayer::PosCentre, 22, 6, 7, -1);
    // He plays for no team: holding him as franchise team is enough for the full four passes, and
    // no draw is scripted for it.
    contract->m_iFranchiseTeamId = m_pTeam->m_iId;
    EXPECT_EQ(ScoutReports::PassCount(*contract, *m_pTeam), 4);
    CPlayer* stranger = Named("Cole", CPlayer::PosCentre, 22, 6, 7, -1);
    // The expected counts fit 1 plus the whole part of three times the draw: 0.34 gives 1.02 and
    // so 2, 0.99 gives 2.97 and so 3. Four passes need a draw of exactly 1.0.
    for (const auto& [draw, passes] :
         std::vector<std::pair<double, int>>{{0.0, 1}, {0.34, 2}, {0.99, 3}, {1.0, 4}})
    {
        Script({draw});
        EXPECT_EQ(ScoutReports::PassCount(*stranger, *m_pTeam), passes) << draw;
    }

    Script(Draws({}, 8, 0.5));
    ScoutReports::ScoutPlayer(*stranger, *m_pTeam, 4);
    const CScoutReport* r = m_pTeam->GetScoutReport(stranger);
    ASSERT_NE(r, nullptr);
    // Four passes on a player without a report end at level 4, one level for each pass.
    EXPECT_EQ(r->m_usLevel, 4);
    EXPECT_EQ(r->m_dateUpdated, QDate(2014, 3, 31));
}

TEST_F(ScoutReportsCalls, AfterAGameEveryHumanSideScouts)
{
    CTeam* away = m_World.AddTeam(m_pLeague);
    CTeam* computer = m_World.AddTeam(m_pLeague);
    MakeHuman(m_pTeam);
    MakeHuman(away);
    // The away side has no scout: its coach watches.
    m_World.AddStaff(CPersonnel::RoleHeadCoach, away->m_iId);
    CPlayer* home = Named("Home", CPlayer::PosCentre, 25, 6, 6);
    CPlayer* visitor = Named("Away", CPlayer::PosCentre, 25, 6, 6, away->m_iId);
    ScoutReports::ScoutGamePlayers(m_pTeam, away, {home, visitor});
    // Each human side reports on its own player as well as on the opponent's.
    for (CPlayer* p : {home, visitor})
    {
        EXPECT_NE(m_pTeam->GetScoutReport(p), nullptr);
        EXPECT_NE(away->GetScoutReport(p), nullptr);
    }
    // A game of a human side against a computer side: only the human side scouts.
    CPlayer* third = Named("Third", CPlayer::PosCentre, 25, 6, 6, computer->m_iId);
    // The human club is now the second argument, and the player belongs to the computer side.
    ScoutReports::ScoutGamePlayers(computer, m_pTeam, {third});
    EXPECT_NE(m_pTeam->GetScoutReport(third), nullptr);
    EXPECT_EQ(computer->GetScoutReport(third), nullptr);
}

TEST_F(ScoutReportsCalls, RatingChangesRewriteTheHumanClubsReports)
{
    MakeHuman(m_pTeam);
    CTeam* computer = m_World.AddTeam(m_pLeague);
    // Without a scout the computer club would get no report at all, and its unchanged level below
    // would prove nothing.
    m_World.AddStaff(CPersonnel::RoleScout, computer->m_iId);
    CPlayer* p = Named("Hale", CPlayer::PosCentre, 22, 6, 7, -1);
    ScoutReports::ScoutPlayer(*p, *m_pTeam, 1);
    ScoutReports::ScoutPlayer(*p, *computer, 1);
    CScoutReport* ours = m_pTeam->GetScoutReport(p);
    CScoutReport* theirs = computer->GetScoutReport(p);

    // A month passes, so that a kept date can be told from a new one.
    SetToday(QDate(2014, 4, 30));
    p->m_dAbility = 7;
    ScoutReports::RefreshHumanReports(*p);
    EXPECT_EQ(ours->m_usLevel, 2);
    EXPECT_EQ(ours->m_dateUpdated, QDate(2014, 3, 31)); // training keeps the date
    // Named gives the player no scouting error, so the report shows the new ability exactly.
    EXPECT_DOUBLE_EQ(ours->m_dSeenAbility, 7);
    EXPECT_EQ(theirs->m_usLevel, 1);

    // The editor's change: the level steps back before the pass, and the pass is dated.
    ScoutReports::RescoutChangedPlayer(*p);
    // The level goes from 2 back to 1, and the pass lifts it to 2 again.
    EXPECT_EQ(ours->m_usLevel, 2);
    EXPECT_EQ(ours->m_dateUpdated, QDate(2014, 4, 30));
    // From level 0 there is no step back to take, so the pass alone leads to 1.
    ours->m_usLevel = 0;
    ScoutReports::RescoutChangedPlayer(*p);
    EXPECT_EQ(ours->m_usLevel, 1);
    EXPECT_EQ(theirs->m_usLevel, 1);
}

TEST_F(ScoutReportsCalls, ANewManagerScoutsHisLeague)
{
    MakeHuman(m_pTeam);
    CTeam* rival = m_World.AddTeam(m_pLeague);
    CLeague* elsewhere = m_World.AddLeague();
    CTeam* far = m_World.AddTeam(elsewhere);
    CPlayer* ours = Named("Ours", CPlayer::PosCentre, 25, 6, 6);
    ours->m_iFranchiseTeamId = m_pTeam->m_iId;
    CPlayer* theirs = Named("Theirs", CPlayer::PosCentre, 25, 6, 6, rival->m_iId);
    theirs->m_iFranchiseTeamId = rival->m_iId;
    CPlayer* away = Named("Away", CPlayer::PosCentre, 25, 6, 6, far->m_iId);
    away->m_iFranchiseTeamId = far->m_iId;
    ScoutReports::ScoutLeagueForNewManager(*m_pTeam);
    EXPECT_EQ(m_pTeam->GetScoutReport(ours)->m_usLevel, 4);
    ASSERT_NE(m_pTeam->GetScoutReport(theirs), nullptr);
    // The draws are not scripted here, so the number of passes for a rival's player is open and
    // only the lower bound is checked.
    EXPECT_GE(m_pTeam->GetScoutReport(theirs)->m_usLevel, 1);
    EXPECT_EQ(m_pTeam->GetScoutReport(away), nullptr);
    // The comparison texts were written last, with every report in place.
    EXPECT_FALSE(m_pTeam->GetScoutReport(theirs)->m_sAbilityText.isEmpty());
}

TEST_F(ScoutReportsCalls, AScoutsAssignmentWritesFullReports)
{
    m_pTeam->m_iScoutingBudget = 25000000;
    CTeam* other = m_World.AddTeam(m_pLeague);
    CPlayer* p = Named("Hale", CPlayer::PosCentre, 22, 6, 7, other->m_iId);
    m_pScout->AssignScoutJob(-1, m_pLeague->m_iId, other->m_iId, -1, -1, -1, 0, false, true, 0, 99, 0, 99, 28,
                             false, false, false, 3, false);
    SetToday(QDate(2014, 4, 10));
    ScoutWeek::Do(*m_pScout);
    const CScoutReport* r = m_pTeam->GetScoutReport(p);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_usLevel, 1);
    EXPECT_EQ(r->m_iScoutId, m_pScout->m_iId);
    EXPECT_FALSE(r->m_sRecommendation.isEmpty());
}
