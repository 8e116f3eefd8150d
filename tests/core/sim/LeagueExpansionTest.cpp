// A league taking in new clubs: what each new club gets, the clubs it is
// modelled on, the expansion draft with its protection day, the active
// manager taking a new club over, and a world that lacks the model clubs and
// cities.
#include "core/sim/LeagueExpansion.h"
#include "core/database/ActingManager.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// A league "NHL" with a salary cap on 1 July 2015, its clubs CBS and WPG,
// the farm clubs COE and FOT, and the cities Seattle and Quebec City.
class LeagueExpansionWorld : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the world, the store and the clock all exist
    // before the body makes m_Store the global store. The previous pointer is kept for the
    // destructor to put back.
    LeagueExpansionWorld() : m_pOldStore(g_pDatabase)
    {
        g_pDatabase = &m_Store;
        league = m_World.AddLeague();
        league->SetAbbreviation(QStringLiteral("NHL"));
        // The league's averages of 45 and 12000 differ on purpose from the clubs' own 80 and 18000
        // below, so a test can tell whether a new club took its figures from a model club or from
        // the league.
        league->m_iAverageTicketPrice = 45;
        league->m_iAverageAttendance = 12000;
        rules = m_World.AddRules(league);
        rules->m_iSalaryCap = 64000000;
        CLeague* farmLeague = m_World.AddLeague();
        for (const char* abbreviation : {"CBS", "WPG", "COE", "FOT"})
        {
            // qstrcmp gives 0 for equal strings, so COE and FOT go to the farm league, while CBS
            // and WPG join the league that expands.
            const bool farm = qstrcmp(abbreviation, "COE") == 0 || qstrcmp(abbreviation, "FOT") == 0;
            CTeam* team = m_World.AddTeam(farm ? farmLeague : league);
            team->m_sAbbreviation = QString::fromLatin1(abbreviation);
            team->m_sName = QString::fromLatin1(abbreviation);
            team->m_iBudget = 70000000;
            team->m_iTicketPrice = 80;
            team->m_iBasisAttendance = 18000;
            team->m_iLocalTvMoney = 9000000;
            // The order of the abbreviations fixes the indices the tests use: 0 is CBS, 1 WPG, 2
            // COE and 3 FOT.
            teams.push_back(team);
        }
        // Nations come first, then states, then cities, since each is added with the id of the one
        // above it. The chain also yields a city label such as "Seattle, WA, USA".
        const int usa =
            m_World.AddNation(QStringLiteral("The United States"), QStringLiteral("USA"), 0, 1)->m_iId;
        const int can = m_World.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 1)->m_iId;
        const int wa = m_World.AddState(usa, QStringLiteral("Washington"), QStringLiteral("WA"))->m_iId;
        const int qc = m_World.AddState(can, QStringLiteral("Quebec"), QStringLiteral("QC"))->m_iId;
        seattle = m_World.AddCity(wa, QStringLiteral("Seattle"), 700000);
        quebec = m_World.AddCity(qc, QStringLiteral("Quebec City"), 500000);
        m_iUsa = usa;
    }
    // The body runs before the members are destroyed, so the global pointer has left m_Store by
    // the time the store goes.
    ~LeagueExpansionWorld() override { g_pDatabase = m_pOldStore; }

    // Counts the personnel attached to the given team id. Empty slots in the list are skipped, and
    // each match adds one.
    static int StaffOf(int team)
    {
        int n = 0;
        for (const CPersonnel* s : g_Personnel)
            n += s && s->GetTeamId() == team;
        return n;
    }

    TestWorld m_World;
    DATABASE m_Store{QStringLiteral("test")};
    // After the world and the store: emptying the world resets the clock.
    GameDate m_Date{QDate(2015, 7, 1)};
    DATABASE* m_pOldStore = nullptr;
    CLeague* league = nullptr;
    CRules* rules = nullptr;
    std::vector<CTeam*> teams;
    CCity* seattle = nullptr;
    CCity* quebec = nullptr;
    int m_iUsa = -1;
};
} // namespace

TEST_F(LeagueExpansionWorld, TheDefaultRowsAreSeattleAndQuebec)
{
    const QVector<LeagueExpansion::Club> rows = LeagueExpansion::DefaultClubs(2);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, "Seattle");
    EXPECT_EQ(rows[0].city, "Seattle, WA, USA");
    EXPECT_EQ(rows[0].nickname, "Metropolitans");
    EXPECT_EQ(rows[0].abbreviation, "SEA");
    EXPECT_EQ(rows[0].arena, "Seattle Arena");
    // The club's name is shorter than its city's, which is "Quebec City" in the world, so the two
    // are checked apart.
    EXPECT_EQ(rows[1].name, "Quebec");
    EXPECT_EQ(rows[1].city, "Quebec City, QC, CAN");
    EXPECT_EQ(rows[1].fanLoyalty, 4);
    EXPECT_EQ(rows[1].marketSize, 3);
}

TEST_F(LeagueExpansionWorld, TwoNewClubsWithArenasStaffAndModels)
{
    const int clubsBefore = g_Teams.size();
    // The ids come back in the order of the rows: ids[0] is Seattle, ids[1] Quebec. No manager is
    // passed, as no row is taken over here.
    const QVector<int> ids =
        LeagueExpansion::Expand(league->m_iId, LeagueExpansion::DefaultClubs(2), nullptr);
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(g_Teams.size(), clubsBefore + 2);
    for (int row = 0; row < 2; ++row)
    {
        const CTeam* club = DATABASE::GetTeam(ids[row]);
        ASSERT_NE(club, nullptr);
        EXPECT_EQ(club->GetLeagueId(), league->m_iId);
        EXPECT_EQ(club->m_iConferenceId, 1);
        // The rows land in different divisions of conference 1: row 0 in division 4, row 1 in
        // division 5.
        EXPECT_EQ(club->m_iDivisionId, row + 4);
        EXPECT_TRUE(club->m_bExpansionClub);
        EXPECT_EQ(club->m_iRunningSalaryCeiling, 64000000);
        const CArena* arena = DATABASE::GetArena(club->m_iArenaId);
        ASSERT_NE(arena, nullptr);
        EXPECT_EQ(arena->GetCapacity(), 19000);
        EXPECT_EQ(arena->GetLuxuryBoxes(), 90);
        EXPECT_EQ(arena->GetQuality(), 5);
        EXPECT_EQ(StaffOf(club->m_iId), 9);
        // Budget and ticket price are those the fixture gave its clubs; a price of 45 would mean
        // that the league's average had been used instead.
        EXPECT_EQ(club->m_iBudget, 70000000);
        EXPECT_EQ(club->m_iTicketPrice, 80);
        EXPECT_EQ(club->m_iLocalTvYears, 3);
    }
    const CTeam* sea = DATABASE::GetTeam(ids[0]);
    EXPECT_EQ(sea->m_sName, "Seattle");
    EXPECT_EQ(sea->m_iCityId, seattle->m_iId);
    EXPECT_EQ(sea->m_cPrimary, QColor("#00C957"));
    // EXPECT_EQ compares doubles exactly, so a share reached by arithmetic that rounds differently
    // would fail.
    EXPECT_EQ(sea->m_dNationalTvShare, 0.8);
    EXPECT_EQ(DATABASE::GetTeam(ids[1])->m_dNationalTvShare, 1.8);
    EXPECT_EQ(teams[2]->m_aiAffiliates[0], ids[0]); // COE
    EXPECT_EQ(teams[3]->m_aiAffiliates[0], ids[1]); // FOT
    // Seattle lies in Washington, so its staff must carry the id of the United States.
    for (const CPersonnel* s : g_Personnel)
    {
        if (s->GetTeamId() == ids[0])
        {
            EXPECT_EQ(int(s->GetNationId()), m_iUsa);
        }
    }
}

TEST_F(LeagueExpansionWorld, TheProtectionListsAreDueTodayAndTheDraftIsTomorrow)
{
    // One null entry is enough to make the list non-empty, so the check below shows that the
    // expansion clears old protection lists.
    teams[0]->m_lProtectedList.append(nullptr);
    LeagueExpansion::Expand(league->m_iId, LeagueExpansion::DefaultClubs(2), nullptr);
    const CDraft* draft = league->GetExpansionDraft();
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->GetName(), "NHL Expansion Draft");
    // The fixture's clock stands at 1 July 2015, which puts the draft on 2 July and leaves the
    // first for the lists.
    EXPECT_EQ(draft->GetDate(), QDate(2015, 7, 2));
    EXPECT_EQ(draft->m_usRounds, 25);
    EXPECT_FALSE(draft->m_bAlternateOrder);
    EXPECT_TRUE(m_Store.HasEventOnDate(CLeagueEvent::TypeExpansionDraft, league->m_iId, QDate(2015, 7, 2)));
    EXPECT_TRUE(m_Store.HasEventOnDate(CLeagueEvent::TypeProtectionLists, league->m_iId, QDate(2015, 7, 1)));
    const CLeagueEvent* day = m_Store.FindLastEvent(CLeagueEvent::TypeProtectionLists, league->m_iId);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->m_sText, "Submit Protection Lists");
    EXPECT_TRUE(teams[0]->m_lProtectedList.isEmpty());
    // Both new clubs share a single expansion draft; one for each club would make this 2.
    int drafts = 0;
    for (const CDraft* d : g_Drafts)
        drafts += d->m_bExpansionDraft;
    EXPECT_EQ(drafts, 1);
}

TEST_F(LeagueExpansionWorld, TakeOverMovesTheActiveManager)
{
    CPersonnel* manager = m_World.AddActiveManager(teams[0]);
    // The link is set from the club's side too, so the test can see the old club let its manager
    // go.
    teams[0]->m_iGeneralManagerId = manager->m_iId;
    QVector<LeagueExpansion::Club> rows = LeagueExpansion::DefaultClubs(2);
    // The second row is flagged, so a manager simply sent to the first new club would be caught.
    rows[1].takeOver = true;
    const QVector<int> ids = LeagueExpansion::Expand(league->m_iId, rows, manager);
    EXPECT_EQ(manager->GetTeamId(), ids[1]);
    EXPECT_EQ(DATABASE::GetTeam(ids[1])->m_iGeneralManagerId, manager->m_iId);
    EXPECT_NE(teams[0]->m_iGeneralManagerId, manager->m_iId);
    // The acting manager is global state and would outlast this world. The checks above do not end
    // the test when they fail, so the reset is still reached.
    SetActingManager(kNoManager);
}

TEST_F(LeagueExpansionWorld, AWorldWithoutTheModelClubsAndCities)
{
    // Renaming the city is enough to hide it, as the default row finds it by name. Without it the
    // row gets a placeholder name and an empty city, but keeps its nickname, abbreviation and
    // arena.
    seattle->m_sName = QStringLiteral("Tacoma");
    for (CTeam* team : teams)
        team->m_sAbbreviation = QStringLiteral("XXX");
    const QVector<LeagueExpansion::Club> rows = LeagueExpansion::DefaultClubs(2);
    EXPECT_EQ(rows[0].name, "Teamname");
    EXPECT_TRUE(rows[0].city.isEmpty());
    EXPECT_EQ(rows[0].nickname, "Metropolitans");
    EXPECT_EQ(rows[0].abbreviation, "SEA");
    EXPECT_EQ(rows[0].arena, "Seattle Arena");

    const QVector<int> ids = LeagueExpansion::Expand(league->m_iId, rows, nullptr);
    const CTeam* club = DATABASE::GetTeam(ids[0]);
    EXPECT_EQ(club->m_iCityId, -1);
    // Without a model club the budget stays 0, while ticket price and attendance fall back to the
    // league's averages.
    EXPECT_EQ(club->m_iBudget, 0);
    EXPECT_EQ(club->m_iTicketPrice, 45);
    EXPECT_EQ(club->m_iBasisAttendance, 12000);
    EXPECT_EQ(StaffOf(club->m_iId), 9);
    // With COE and FOT renamed, no farm club is tied to a new one, and the first affiliate slot
    // stays at -1, meaning none.
    for (const CTeam* team : teams)
        EXPECT_EQ(team->m_aiAffiliates[0], -1);
}

TEST_F(LeagueExpansionWorld, AMissingLeagueCreatesNothing)
{
    // The fixture adds just two leagues, and 99 is meant as an id neither has. Expand must return
    // an empty list and leave no half-made club behind.
    const int clubs = g_Teams.size();
    EXPECT_TRUE(LeagueExpansion::Expand(99, LeagueExpansion::DefaultClubs(2), nullptr).isEmpty());
    EXPECT_EQ(g_Teams.size(), clubs);
}
