/*
 * Checks the helper's questions about the game world: counts of leagues, teams and players,
 * searches by name, weighted random picks, and updates of trade offers and salary totals. A test
 * fills the world with just the records it needs and compares the helper's answer, often a
 * position in one of the global lists. Where chance is involved, the draws are scripted in
 * g_Random beforehand, so the expected pick can be worked out by hand.
 */
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CState.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "support/ScriptedDraws.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"

#include "core/helper/HelperTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
class WorldQueryTest : public ::testing::Test
{
protected:
    // The generator is global, so a script left by another test is cleared before the test, and
    // its own afterwards.
    void SetUp() override { g_Random.ClearScript(); }
    void TearDown() override { g_Random.ClearScript(); }

    CLeague* League(bool active, bool playable, int nation = 0)
    {
        CLeague* l = m_World.AddLeague();
        l->m_bActive = active;
        l->m_bFullyManaged = playable;
        l->m_iNationId = static_cast<uint16_t>(nation);
        return l;
    }
    // Without a league the team gets the league id -1.
    CTeam* Team(const CLeague* league, bool active = true)
    {
        CTeam* t = m_World.AddTeam();
        t->m_iLeagueId = league ? league->m_iId : -1;
        t->m_bActive = active;
        return t;
    }
    CState* State(int nation)
    {
        // The size is read before the state is added, so the ids run 0, 1, 2 in the order of the
        // calls. The picks below are compared with these numbers.
        CState* s = m_World.AddState(g_States.size());
        s->m_iNationId = nation;
        return s;
    }

    TestWorld m_World;
    CHelper m_Helper;
};
} // namespace

using CHelperWorld = WorldQueryTest;

TEST_F(CHelperWorld, CountsOfPlayableTeamsLeaguesAndPlayers)
{
    CLeague* playable = League(true, true);
    CLeague* background = League(true, false);
    CLeague* gone = League(false, true);
    gone->m_bOtherLeague = true;
    background->m_bOtherLeague = true;
    CTeam* a = Team(playable);
    Team(playable, false);
    Team(background);
    Team(gone);
    Team(nullptr);

    // A playable league must be both active and fully managed. The count of other leagues goes by
    // its own flag and takes in the inactive one too.
    EXPECT_EQ(m_Helper.CountPlayableLeagues(), 1);
    EXPECT_EQ(m_Helper.CountOtherLeagues(), 2);
    EXPECT_EQ(m_Helper.CountPlayableTeams(), 1);

    // Two players belong to club a and are counted; those with the team ids 1, 2 and -1 are not.
    for (int team : {a->m_iId, a->m_iId, 1, 2, -1})
        m_World.AddPlayer()->m_iTeamId = team;
    EXPECT_EQ(m_Helper.CountPlayersInPlayableLeagues(), 2);
}

TEST_F(CHelperWorld, LeagueInNation)
{
    League(false, true, 5);
    League(true, false, 5);
    EXPECT_TRUE(m_Helper.HasLeagueInNation(5, false));
    // One league is managed but inactive, the other active but not managed. The two flags must
    // meet in the same league, so this pair does not count.
    EXPECT_FALSE(m_Helper.HasLeagueInNation(5, true));
    League(true, true, 5);
    EXPECT_TRUE(m_Helper.HasLeagueInNation(5, true));
    EXPECT_FALSE(m_Helper.HasLeagueInNation(6, false));
}

TEST_F(CHelperWorld, WeakestLeague)
{
    EXPECT_EQ(m_Helper.GetWeakestLeague(), nullptr);
    CLeague* strong = League(true, true);
    for (uint16_t& s : strong->m_aiLevelGaps)
        s = 2000; // 10,000
    // The level gaps are added up, and a total of 10,000 is already too high to be picked: the
    // answer is null although a league exists.
    EXPECT_EQ(m_Helper.GetWeakestLeague(), nullptr);
    CLeague* first = League(false, false);
    CLeague* second = League(true, true);
    first->m_aiLevelGaps[0] = 100;
    first->m_aiLevelGaps[4] = 50;
    second->m_aiLevelGaps[2] = 150;
    // Both totals are 150 (100 + 50 against 150), and the league that comes first wins the tie. It
    // is picked although inactive. One point less, 149, turns the result to the second.
    EXPECT_EQ(m_Helper.GetWeakestLeague(), first);
    second->m_aiLevelGaps[2] = 149;
    EXPECT_EQ(m_Helper.GetWeakestLeague(), second);
}

TEST_F(CHelperWorld, Distance)
{
    EXPECT_DOUBLE_EQ(m_Helper.GetDistance(45.5, -73.6, 45.5, -73.6), 0.0);
    // The arguments are latitude and longitude in degrees, point by point. One degree along the
    // equator is a 360th of about 40,030 km, so 111.2 km.
    EXPECT_NEAR(m_Helper.GetDistance(0, 0, 0, 1), 111.2, 0.05);
    // Montreal to Toronto, about 504 km.
    EXPECT_NEAR(m_Helper.GetDistance(45.5017, -73.5673, 43.6532, -79.3832), 504, 3);
}

TEST_F(CHelperWorld, FindByName)
{
    m_World.AddNation(0)->m_sName = "Canada";
    m_World.AddNation(1)->m_sName = "Sweden";
    // Nations need the full name in the right case, and a miss gives -1. Templates further down
    // are found by a part of the name, also in the right case, but a miss there gives 0, the index
    // of the first template.
    EXPECT_EQ(m_Helper.FindNationByName("Sweden"), 1);
    EXPECT_EQ(m_Helper.FindNationByName("sweden"), -1);
    EXPECT_EQ(m_Helper.FindNationByName("Swe"), -1);

    m_World.AddPlayerTemplate("Sniper Winger");
    m_World.AddPlayerTemplate("Stay-At-Home Defenceman");
    m_World.AddPlayerTemplate("Butterfly Goaltender");
    EXPECT_EQ(m_Helper.FindPlayerTemplateByName("Defenceman"), 1);
    EXPECT_EQ(m_Helper.FindPlayerTemplateByName("Goal"), 2);
    EXPECT_EQ(m_Helper.FindPlayerTemplateByName("goal"), 0);
    EXPECT_EQ(m_Helper.FindPlayerTemplateByName("Enforcer"), 0);
}

TEST_F(CHelperWorld, CityIsDrawnByPopulation)
{
    m_World.AddCity(7, "", 1);
    m_World.AddCity(8, "", 1000); // another state
    m_World.AddCity(7, "", 3);
    m_World.AddCity(9, "", 0);
    // Total 4: b = 0 takes the first city, 1 to 3 the third.
    g_Random.ScriptReals({0.0, 0.249, 0.25, 0.99});
    // Serves the fifth call, after the four reals, as the top draw. Without a limit it would give
    // 4, one past the last inhabitant, who is number 3.
    g_Random.ScriptWords({kLargestWord});
    EXPECT_EQ(m_Helper.PickRandomCityOfState(7), 0);
    EXPECT_EQ(m_Helper.PickRandomCityOfState(7), 0);
    EXPECT_EQ(m_Helper.PickRandomCityOfState(7), 2);
    EXPECT_EQ(m_Helper.PickRandomCityOfState(7), 2);
    EXPECT_EQ(m_Helper.PickRandomCityOfState(7), 2) << "u = 1 stays with the last inhabitant";

    g_Random.ScriptReals({0.5, 0.5});
    // State 9 has a city but no people, state 42 has no city. Both give -1.
    EXPECT_EQ(m_Helper.PickRandomCityOfState(9), -1);
    EXPECT_EQ(m_Helper.PickRandomCityOfState(42), -1);
}

TEST_F(CHelperWorld, StateOfANation)
{
    State(3);
    State(4);
    State(3);
    // Two states of nation 3: each takes half of the draws.
    g_Random.ScriptReals({0.0, 0.49, 0.5});
    g_Random.ScriptWords({kLargestWord});
    EXPECT_EQ(m_Helper.PickRandomStateOfNation(3), 0);
    EXPECT_EQ(m_Helper.PickRandomStateOfNation(3), 0);
    EXPECT_EQ(m_Helper.PickRandomStateOfNation(3), 2);
    EXPECT_EQ(m_Helper.PickRandomStateOfNation(3), 2);

    g_Random.ScriptReals({0.7});
    EXPECT_EQ(m_Helper.PickRandomStateOfNation(4), 1) << "a single state is always drawn";

    // The counter is set back so that the draws above do not count. With no state to choose from,
    // the helper must answer without using up a random number.
    g_Random.ResetDrawCount();
    EXPECT_EQ(m_Helper.PickRandomStateOfNation(9999), -1);
    EXPECT_EQ(m_Helper.PickRandomStateOfNation(55), -1) << "no states here nor in the fallback nation";
    EXPECT_EQ(g_Random.DrawCount(), 0u);

    // Nation 174 is the fallback for a nation without states. This is the fourth state added, so
    // its index is 3.
    State(174);
    g_Random.ScriptReals({0.3});
    EXPECT_EQ(m_Helper.PickRandomStateOfNation(55), 3);
}

TEST_F(CHelperWorld, NickNamesComeFromTheDatabaseFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("database"));
    const QStringList saved = g_FolderList;
    // The nick names are read below the fifth entry, index 4; the four names before it just fill
    // the places.
    g_FolderList = QStringList{"app", "data", "config", "user", folder.path()};

    g_Random.ScriptReals({0.3});
    EXPECT_EQ(m_Helper.PickRandomNickName(), "") << "no file";

    QFile file(folder.path() + "/database/nick_names.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Bears,north\n\nKnights\nRavens,x,y\n"); // a blank line takes no share
    // Closing writes out the buffered text, which the helper needs to find when it opens the file
    // by itself.
    file.close();
    // Three names share the draws: 0.34 x 3 = 1.02 picks index 1 and 0.67 x 3 = 2.01 picks index
    // 2. If the blank line counted as a fourth, 0.34 would still give index 1, but that would be
    // the blank. Just the text before the first comma is the name.
    g_Random.ScriptReals({0.0, 0.34, 0.67});
    g_Random.ScriptWords({kLargestWord});
    EXPECT_EQ(m_Helper.PickRandomNickName(), "Bears");
    EXPECT_EQ(m_Helper.PickRandomNickName(), "Knights");
    EXPECT_EQ(m_Helper.PickRandomNickName(), "Ravens");
    EXPECT_EQ(m_Helper.PickRandomNickName(), "Ravens");
    g_FolderList = saved;
}

TEST_F(CHelperWorld, VoidTradeOffersWithPlayer)
{
    CPlayer* player = m_World.AddPlayer();
    CTradeOffer* given = m_World.AddTradeOffer(CTradeOffer::StateOpen);
    CTradeOffer* received = m_World.AddTradeOffer(CTradeOffer::StateRejected);
    CTradeOffer* other = m_World.AddTradeOffer(CTradeOffer::StateOpen);
    CTradeOffer* closedBefore = m_World.AddTradeOffer(CTradeOffer::StateFree);
    given->m_vecProposerPlayers = {5, player->m_iId};
    received->m_vecPartnerPlayers = {player->m_iId};
    other->m_vecProposerPlayers = {player->m_iId + 1};
    closedBefore->m_vecProposerPlayers = {player->m_iId};

    // The player may stand on either side of the offer and anywhere in its list. A rejected offer
    // is freed as well as an open one.
    m_Helper.VoidTradeOffersWithPlayer(player);
    EXPECT_EQ(given->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(received->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(other->GetState(), CTradeOffer::StateOpen);
    EXPECT_EQ(closedBefore->GetState(), CTradeOffer::StateFree);
    // A null player has to be accepted.
    m_Helper.VoidTradeOffersWithPlayer(nullptr);
}

TEST_F(CHelperWorld, RebuildOfferedSalaryTotals)
{
    CTeam* team = Team(nullptr);
    // Starts above zero to show that the offers are added to what is there: 100 + 500,000 =
    // 500,100. A caller who wants a fresh sum has to clear the total first.
    team->m_iOfferedSalaryTotal = 100;
    // Both years get the same salary, yet the expected totals hold it once, so the years are not
    // added together.
    auto offer = [team](uint16_t status, int salary)
    {
        CContract c;
        c.m_iStatus = status;
        c.m_iContractTeamId = team->m_iId;
        c.SetYearSalary(0, 0, salary);
        c.SetYearSalary(1, 0, salary);
        return c;
    };
    CPlayer* p = m_World.AddPlayer();
    p->m_vContracts = {offer(CContract::StatusOffer, 500000), offer(CContract::StatusCurrent, 900000),
                       offer(CContract::StatusOffer, 0)};
    CPlayer* retired = m_World.AddPlayer();
    retired->m_bRetired = true;
    retired->m_vContracts = {offer(CContract::StatusOffer, 700000)};
    CPlayer* lost = m_World.AddPlayer();
    lost->m_vContracts = {offer(CContract::StatusOffer, 300000)};
    // No team in this test is meant to have this id, so the offer must not end up in another
    // club's total.
    lost->m_vContracts[0].m_iContractTeamId = 99;
    CPlayer* refused = m_World.AddPlayer();
    refused->m_vContracts = {offer(CContract::StatusOffer, 400000)};
    refused->m_vContracts[0].m_bAgreed = false;

    // A human who makes his own transactions keeps his turned-down offers' money.
    CTeam* human = Team(nullptr);
    // The exception needs the whole chain: a club managed by a human, its general manager found by
    // id, and that manager both human and making his own transactions.
    human->m_bHumanManaged = true;
    CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, human->m_iId);
    manager->m_bHumanManager = true;
    manager->m_bOwnTransactions = true;
    human->m_iGeneralManagerId = manager->m_iId;

    CPlayer* asked = m_World.AddPlayer();
    asked->m_vContracts = {offer(CContract::StatusOffer, 250000)};
    asked->m_vContracts[0].m_iContractTeamId = human->m_iId;
    asked->m_vContracts[0].m_bAgreed = false;

    m_Helper.RebuildOfferedSalaryTotals();
    EXPECT_EQ(team->m_iOfferedSalaryTotal, 500100) << "a turned-down offer of a computer club holds nothing";
    EXPECT_EQ(human->m_iOfferedSalaryTotal, 250000);
}

TEST_F(CHelperWorld, PickIndexKeepsEveryDrawInsideTheList)
{
    struct Case
    {
        const char* name;
        double u;
        int n;
        int expected;
    };
    // The index is u times n, cut to a whole number and held at n - 1: 0.5 x 6 = 3, 0.9999 x 6 =
    // 5.9994 gives 5, and 1.0 x 6 = 6 is brought back to 5. A count of zero or less gives -1, so
    // callers must check before they use the result as an index.
    const Case cases[] = {
        {"bottom draw picks the first", 0.0, 6, 0},
        {"a share picks its own entry", 0.5, 6, 3},
        {"just below the top picks the last", 0.9999, 6, 5},
        {"the top draw joins the last", 1.0, 6, 5},
        {"a single entry is always picked", 1.0, 1, 0},
        {"nothing to pick from", 0.5, 0, -1},
        {"a negative count picks nothing", 0.5, -2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHelper::PickIndex(c.u, c.n), c.expected) << c.name;
}
