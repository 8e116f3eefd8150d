/*
 * Checks how clubs and leagues are written to bytes, read back and put in order after a load.
 * WrittenBy collects what a save function writes, and LoadEntry feeds whole, shortened or handmade
 * bytes to the matching load function, so no game folder is needed. The loads replace the clubs
 * and leagues in the global lists, while the players stay in place and the loaded rosters point at
 * them again. AfterLoad is tested apart from the loads, on clubs whose derived fields were emptied
 * by hand.
 */
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Two leagues and three clubs with players on their rosters.
class DATABASERecords : public ::testing::Test
{
protected:
    // Clubs come before players because each player is entered in his club's roster at once.
    // Player p goes to club p % 3, so club 0 holds players 0 and 3, club 1 holds 1 and 4, club 2
    // holds 2 and 5. Clubs 0 and 2 play in league 0, club 1 in league 1.
    void SetUp() override
    {
        for (int l = 0; l < 2; ++l)
        {
            CLeague* league = m_World.AddLeague(2);
            league->m_sName = QStringLiteral("League %1").arg(l);
        }
        for (int t = 0; t < 3; ++t)
        {
            CTeam* club = m_World.AddTeam();
            club->m_iLeagueId = t % 2;
            club->m_sName = QStringLiteral("Club %1").arg(t);
        }
        for (int p = 0; p < 6; ++p)
        {
            CPlayer* player = m_World.AddPlayer();
            player->m_iTeamId = player->m_iFranchiseTeamId = p % 3;
            g_Teams.at(p % 3)->m_lPlayers.append(player);
        }
        g_Leagues.at(1)->m_lTradingBlock = {g_Players.at(4)};
    }
    TestWorld m_World;
};

TEST_F(DATABASERecords, ClubAndLeagueFilesComeBackWhole)
{
    const QByteArray teams = WrittenBy(DATABASE::SaveTeams);
    const QByteArray leagues = WrittenBy(DATABASE::SaveLeagues);
    int teamsVersion = -1, leaguesVersion = -1;
    ASSERT_TRUE(LoadEntry(teams, [&](QDataStream& in) { return DATABASE::LoadTeams(in, teamsVersion); }));
    ASSERT_TRUE(
        LoadEntry(leagues, [&](QDataStream& in) { return DATABASE::LoadLeagues(in, leaguesVersion); }));
    EXPECT_EQ(teamsVersion, CTeam::kFileVersion);
    EXPECT_EQ(leaguesVersion, CLeague::kFileVersion);
    ASSERT_EQ(g_Teams.size(), 3);
    ASSERT_EQ(g_Leagues.size(), 2);
    // Writing the loaded world again must give the same bytes, which covers each saved field
    // without naming it here.
    EXPECT_EQ(WrittenBy(DATABASE::SaveTeams), teams);
    EXPECT_EQ(WrittenBy(DATABASE::SaveLeagues), leagues);
    EXPECT_EQ(g_Teams.at(2)->m_lPlayers, (QList<CPlayer*>{g_Players.at(2), g_Players.at(5)}));
    EXPECT_EQ(g_Leagues.at(1)->m_lTradingBlock, QList<CPlayer*>{g_Players.at(4)});
}

TEST_F(DATABASERecords, ADamagedFileLeavesTheWorldAsItWas)
{
    const QByteArray teams = WrittenBy(DATABASE::SaveTeams);
    const QByteArray leagues = WrittenBy(DATABASE::SaveLeagues);
    CTeam* firstClub = g_Teams.at(0);
    CLeague* firstLeague = g_Leagues.at(0);
    // The cuts leave nothing, part of the version, the version and count without a club, part of
    // the clubs, and all but the last byte.
    for (int cut : {0, 3, 8, 300, static_cast<int>(teams.size()) - 1})
    {
        LogCapture log;
        int version = 77;
        ASSERT_FALSE(
            LoadEntry(teams.left(cut), [&](QDataStream& in) { return DATABASE::LoadTeams(in, version); }))
            << cut;
        EXPECT_EQ(version, 77) << cut;
        // The pointer is compared, not the content: a load may replace the clubs only after the
        // whole file has been read.
        EXPECT_EQ(g_Teams.at(0), firstClub) << cut << ": the same clubs stay";
        ASSERT_EQ(log.Lines().size(), 1) << cut;
        EXPECT_TRUE(log.Lines().at(0).contains(QStringLiteral("teams.dat"))) << cut;
    }
    ASSERT_FALSE(LoadEntry(leagues.left(leagues.size() - 2),
                           [](QDataStream& in)
                           {
                               int v = 0;
                               return DATABASE::LoadLeagues(in, v);
                           }));
    EXPECT_EQ(g_Leagues.at(0), firstLeague);
    EXPECT_EQ(g_Leagues.size(), 2);

    // Heads without any club behind them. The newer version comes with a count of 0, so the
    // refusal has to come from the version and not from missing data.
    struct Case
    {
        const char* name;
        int32_t version;
        int32_t count;
    } heads[] = {{"a newer version", CTeam::kFileVersion + 1, 0},
                 {"a negative version", -1, 0},
                 {"a negative count", CTeam::kFileVersion, -3},
                 {"more clubs than the file holds", CTeam::kFileVersion, 2000000}};
    for (const Case& c : heads)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Must come before the first write, so that the head is laid out the way the loader reads
        // it.
        PrepareGameStream(out);
        out << c.version << c.count;
        int version = 0;
        EXPECT_FALSE(LoadEntry(bytes, [&](QDataStream& in) { return DATABASE::LoadTeams(in, version); }))
            << c.name;
        EXPECT_EQ(g_Teams.size(), 3) << c.name;
    }
}

TEST_F(DATABASERecords, TheStepAfterALoadRebuildsIndexesAndConvertsOldClubs)
{
    // Staff: a manager-coach and a later head coach of club 0, a manager of club 1.
    const struct
    {
        int role;
        int team;
    } staff[] = {{CPersonnel::RoleManagerCoach, 0},
                 {CPersonnel::RoleHeadCoach, 0},
                 {CPersonnel::RoleScout, 1},
                 {CPersonnel::RoleGeneralManager, 1},
                 {CPersonnel::RoleHeadCoach, -1}};
    // The ids follow the order of adding, 0 to 4, and the table below expects them. The last coach
    // has no club, so his -1 must not be used as a place in g_Teams.
    for (const auto& s : staff)
    {
        CPersonnel* member = m_World.AddPersonnel();
        member->m_iRole = s.role;
        member->m_iTeamId = s.team;
    }
    // An open offer of 400,000 by club 2 and a withdrawn one that does not count.
    CContract offer;
    offer.m_iStatus = CContract::StatusOffer;
    offer.m_iContractTeamId = 2;
    offer.SetYearSalary(0, 0, 400000);
    // Same club and same 400,000, so counting it by mistake would show as 800,000.
    CContract withdrawn = offer;
    withdrawn.m_iStatus = CContract::StatusWithdrawn;
    // Player 0 is on club 0's roster, yet the sum belongs to club 2, which made the offer.
    g_Players.at(0)->m_vContracts = {offer, withdrawn};

    // Version 9 takes the posts from the staff: coach 1 goes before manager-coach 0, who remains
    // club 0's manager, and 3 manages club 1. From version 10 the posts stay as they were, here
    // -1, and from 11 the offer total does too.
    struct Case
    {
        int version;
        int headCoach0, manager0, manager1;
        int offers2;
    } cases[] = {{9, 1, 0, 3, 400000}, {10, -1, -1, -1, 400000}, {11, -1, -1, -1, 0}};
    for (const Case& c : cases)
    {
        // The cases share the same clubs. Without this reset version 10 would still show the posts
        // found for version 9, and version 11 the 400,000.
        for (CTeam* club : g_Teams)
        {
            club->m_iHeadCoachId = club->m_iGeneralManagerId = -1;
            club->m_iOfferedSalaryTotal = 0;
            club->m_vPlayingIds.clear();
            club->m_vStaffIds.clear();
        }
        DATABASE::AfterLoad(c.version);
        EXPECT_EQ(g_Teams.at(0)->m_iHeadCoachId, c.headCoach0) << "version " << c.version;
        EXPECT_EQ(g_Teams.at(0)->m_iGeneralManagerId, c.manager0) << "version " << c.version;
        EXPECT_EQ(g_Teams.at(1)->m_iGeneralManagerId, c.manager1) << "version " << c.version;
        EXPECT_EQ(g_Teams.at(1)->m_iHeadCoachId, -1) << "version " << c.version;
        EXPECT_EQ(g_Teams.at(2)->m_iOfferedSalaryTotal, c.offers2) << "version " << c.version;
        // Both id lists are rebuilt whatever the version, from the players' and the staff's clubs.
        EXPECT_EQ(g_Teams.at(1)->m_vPlayingIds, (QVector<int>{1, 4})) << "version " << c.version;
        EXPECT_EQ(g_Teams.at(0)->m_vStaffIds, (QVector<int>{0, 1})) << "version " << c.version;
    }
}
} // namespace
