// The club's lists that the player lists read: its draft list places and its
// scout reports.
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "support/ClubTest.h"

namespace
{
class CTeamLists : public ClubTest
{
};

TEST_F(CTeamLists, DraftListPlacesCountFromOne)
{
    CPlayer* first = m_World.AddPlayer();
    CPlayer* second = m_World.AddPlayer();
    CPlayer* other = m_World.AddPlayer();
    // The null entry in the middle still takes up place 2, which puts the second player at 3. The
    // answer 0 means not on the list, and an id of -1 must not match the null entry.
    m_pTeam->m_lDraftList = {first, nullptr, second};
    EXPECT_EQ(m_pTeam->GetDraftListPosition(first->m_iId), 1);
    EXPECT_EQ(m_pTeam->GetDraftListPosition(second->m_iId), 3);
    EXPECT_EQ(m_pTeam->GetDraftListPosition(other->m_iId), 0);
    EXPECT_EQ(m_pTeam->GetDraftListPosition(-1), 0);
}

TEST_F(CTeamLists, ReportsAndCompletedReports)
{
    CTeam* rival = m_World.AddTeam(m_pLeague);
    CPlayer* player = m_World.AddPlayer();
    auto* report = new CScoutReport();
    // The report belongs to the rival, so the test's own club gets false from both questions
    // although the player does carry a report.
    report->m_iTeamId = rival->m_iId;
    report->m_bComplete = true;
    player->m_lScoutReports.append(report);
    EXPECT_FALSE(m_pTeam->HasScoutReport(player));
    EXPECT_FALSE(m_pTeam->HasScoutedPlayer(player));
    EXPECT_TRUE(rival->HasScoutedPlayer(player));
    // The same report is now unfinished: HasScoutReport still finds it, while HasScoutedPlayer
    // also asks for completion.
    report->m_bComplete = false;
    EXPECT_TRUE(rival->HasScoutReport(player));
    EXPECT_FALSE(rival->HasScoutedPlayer(player));
    EXPECT_FALSE(rival->HasScoutReport(nullptr));
}
} // namespace
