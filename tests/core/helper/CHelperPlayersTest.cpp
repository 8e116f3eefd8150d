/*
 * Checks how CHelper builds its player lists from a numeric code, and how the player filter, the
 * index lists for a team and the search by name behave. The fixture sets up a league with two
 * clubs and a human manager; each test then places players with a chosen team, franchise, status
 * and contract and compares the resulting ids in order. Browse passes the fixture's filter and
 * Work passes none, so the same code can be asked for in both ways. Most results depend on shared
 * state: the world's global lists, the date of the day, the league's rules and the acting manager.
 * The last test compares the club lists with a plain walk over a large random world.
 */
#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/CNamePoolEntry.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/helper/PlayerListFilter.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// Comparing ids checks content and order at once and gives readable numbers when a test fails. The
// players must not be null.
std::vector<int> Ids(const QList<CPlayer*>& players)
{
    std::vector<int> ids;
    for (const CPlayer* p : players)
        ids.push_back(p->m_iId);
    return ids;
}

// A human manager's club T in league L, a second club U in the same league,
// and players that a test places.
class PlayerListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pRules = m_World.AddRules();
        m_pLeague = m_World.AddLeague();
        // A league of full value keeps the strength test of the signable-only filter out of the
        // way; FilterTestsInOrder lowers it to 0.5 to bring that test into play.
        m_pLeague->m_dLeagueValue = 1.0;
        m_pTeam = m_World.AddTeam(m_pLeague);
        m_pOther = m_World.AddTeam(m_pLeague);
        // The manager is made the acting one, which the shortlist, the restricted free agents and
        // the signable test all depend on.
        m_pManager = m_World.AddActiveManager(m_pTeam);
        m_Shown.clear();
        m_Work.clear();
    }
    void TearDown() override
    {
        m_Shown.clear();
        m_Work.clear();
    }

    // A 25-year-old left wing of ability 50 who passes the default filter.
    CPlayer* Player(int team, int franchise, int status = 0)
    {
        // Team and franchise are given separately because the list codes tell them apart:
        // Player(U, T) is a man of T lent to U, Player(-1, T) belongs to T without playing
        // anywhere, and Player(-1, -1) is a free agent.
        CPlayer* p = m_World.AddPlayer();
        p->SetTeamId(team);
        p->SetFranchiseTeamId(franchise);
        p->m_iRosterStatus = status;
        p->m_iPosition = 3;
        p->m_dAbility = 50;
        p->m_dPotential = 60;
        p->m_iNationId = 1;
        p->SetBirthDate(1988, 1, 1);
        // Two slots with no rights holder, for league ids 0 and 1, so a test may add one more
        // league without resizing.
        p->m_vLeagueRights.fill(-1, 2);
        p->SetAttribute(CPlayer::AttrAging, 30); // still developing at 25
        return p;
    }

    // Each year gets a salary, and that is what makes the contract's length: one year is a deal
    // that expires this season, two years one that goes on.
    static CContract Contract(uint16_t status, int years)
    {
        CContract c;
        c.m_iStatus = status;
        for (int y = 0; y < years; ++y)
            c.SetYearSalary(y, 0, 500000);
        return c;
    }

    // The list is built with the filter and kept in m_Shown, apart from the unfiltered list of
    // Work, so a test can check that building one leaves the other as it was.
    std::vector<int> Browse(int code)
    {
        m_Shown = m_Helper.BuildPlayerList(code, m_pTeam->m_iId, 0, &m_Filter, ActingManager());
        return Ids(m_Shown);
    }
    std::vector<int> Work(int code)
    {
        m_Work = m_Helper.BuildPlayerList(code, m_pTeam->m_iId, 0, nullptr, ActingManager());
        return Ids(m_Work);
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 8, 15)};
    CHelper m_Helper;
    // The filter the lists a screen shows go through.
    PlayerListFilter m_Filter;
    // The last lists built through the filter (as a screen shows them) and
    // without it.
    QList<CPlayer*> m_Shown;
    QList<CPlayer*> m_Work;
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pTeam = nullptr;
    CTeam* m_pOther = nullptr;
    CPersonnel* m_pManager = nullptr;
};
} // namespace

using CHelperPlayers = PlayerListTest;

// The same code, -1, is asked for with and without the filter: the man of 43 falls to the maximum
// age of 40 only in the filtered list. Codes -4 and 0 give an empty list here, not an error.
TEST_F(CHelperPlayers, FilterFlagChoosesBrowseOrWorkList)
{
    const int T = m_pTeam->m_iId;
    CPlayer* young = Player(T, T);
    CPlayer* old = Player(T, T);
    old->SetBirthDate(1970, 1, 1); // 43
    m_Filter.m_iMaxAge = 40;

    EXPECT_EQ(Browse(-1), (std::vector<int>{young->m_iId}));
    EXPECT_TRUE(m_Work.isEmpty());

    EXPECT_EQ(Work(-1), (std::vector<int>{young->m_iId, old->m_iId})) << "no filter on the work list";
    EXPECT_EQ(Ids(m_Shown), (std::vector<int>{young->m_iId})) << "the browse list stays";

    EXPECT_EQ(Work(-4), std::vector<int>{});
    EXPECT_EQ(Work(0), std::vector<int>{});
    EXPECT_EQ(Ids(m_Shown), (std::vector<int>{young->m_iId}));
}

// Each player differs from the others in one property, so every code can be seen to pick exactly
// its own. The ids are expected in the order in which the players were created.
TEST_F(CHelperPlayers, TeamListCodes)
{
    const int T = m_pTeam->m_iId;
    const int U = m_pOther->m_iId;
    CPlayer* active = Player(T, T, 0);
    CPlayer* injured = Player(T, T, 1);
    CPlayer* reserve = Player(T, T, 3);
    CPlayer* dressed = Player(T, T, 0);
    dressed->m_bDressed = true;
    CPlayer* freeAgent = Player(-1, -1);
    CPlayer* unassigned = Player(-1, T);
    CPlayer* loanedOut = Player(U, T);
    CPlayer* rightsOnly = Player(U, U);
    // He plays for and belongs to the other club, and only his league rights are held by T. That
    // makes him the single entry for code -7.
    rightsOnly->m_vLeagueRights[m_pLeague->m_iId] = T;
    CPlayer* expiring = Player(T, T);
    expiring->m_vContracts = {Contract(CContract::StatusCurrent, 1)};
    CPlayer* extended = Player(T, T);
    // The contract waiting behind the current one takes him off the list of expiring deals, code
    // -13, although his current one has a single year left like that of the player before.
    extended->m_vContracts = {Contract(CContract::StatusCurrent, 1), Contract(CContract::StatusNext, 3)};
    CPlayer* retired = Player(T, T);
    retired->m_bRetired = true;
    CPlayer* removed = Player(T, T);
    removed->m_bInactive = true;

    const int a = active->m_iId, i = injured->m_iId, r = reserve->m_iId, d = dressed->m_iId;
    const int e = expiring->m_iId, x = extended->m_iId;
    EXPECT_EQ(Work(-1), (std::vector<int>{a, d, e, x}));
    EXPECT_EQ(Work(-2), (std::vector<int>{a, i, r, d, unassigned->m_iId, loanedOut->m_iId, e, x}));
    EXPECT_EQ(Work(-3), (std::vector<int>{i}));
    EXPECT_EQ(Work(-5), (std::vector<int>{freeAgent->m_iId}));
    EXPECT_EQ(Work(-6), (std::vector<int>{unassigned->m_iId}));
    EXPECT_EQ(Work(-7), (std::vector<int>{rightsOnly->m_iId}));
    EXPECT_EQ(Work(-9), (std::vector<int>{r}));
    EXPECT_EQ(Work(-10), (std::vector<int>{d}));
    // This is the organisation of code -2 together with the rights-only player of -7. He stands
    // between the loaned and the expiring player, so the list follows the world's order and is not
    // two lists joined.
    EXPECT_EQ(Work(-11),
              (std::vector<int>{a, i, r, d, unassigned->m_iId, loanedOut->m_iId, rightsOnly->m_iId, e, x}));
    EXPECT_EQ(Work(-13), (std::vector<int>{e}));

    // The empty entry is skipped, but the retired man is listed even with the filter on. Code -17
    // is the other side of this list: the whole organisation less the protected players, which
    // here removes only the reserve.
    m_pTeam->m_lProtectedList = {reserve, nullptr, retired};
    EXPECT_EQ(Browse(-14), (std::vector<int>{r, retired->m_iId})) << "the protected list as it stands";
    EXPECT_EQ(Work(-17), (std::vector<int>{a, i, d, unassigned->m_iId, loanedOut->m_iId, e, x}));

    m_pManager->m_lShortlist = {nullptr, freeAgent, retired};
    EXPECT_EQ(Browse(-15), (std::vector<int>{freeAgent->m_iId, retired->m_iId}));
    // The shortlist belongs to the acting manager and not to the team passed in, so without a
    // manager the same call finds nothing.
    SetActingManager(kNoManager);
    EXPECT_EQ(Browse(-15), std::vector<int>{});
}

TEST_F(CHelperPlayers, TradingBlockEntriesOfTheTeam)
{
    const int T = m_pTeam->m_iId;
    const int U = m_pOther->m_iId;
    CPlayer* ours = Player(T, T);
    CPlayer* theirs = Player(U, U);
    CPlayer* ourLoan = Player(U, T);
    CPlayer* retired = Player(T, T);
    retired->m_bRetired = true;
    // The order on the block differs from the order of creation on purpose, so that the results
    // show which of the two is followed.
    m_pLeague->m_lTradingBlock = {ourLoan, theirs, retired, ours};

    EXPECT_EQ(Work(-8), (std::vector<int>{ourLoan->m_iId, retired->m_iId, ours->m_iId}))
        << "by organisation, in block order, without the in-game test";
    // The index list goes by the team he plays for and leaves out the retired, so the loaned
    // player and the retired one both drop out and one of the three remains.
    EXPECT_EQ(m_Helper.GetTeamPlayerIndexList(-8, T), (std::vector<int>{ours->m_iId})) << "by current team";

    // For the league the whole block is returned as it stands, whichever club the players belong
    // to.
    m_Shown = m_Helper.BuildLeaguePlayerList(-8, m_pLeague->m_iId, m_Filter, ActingManager());
    EXPECT_EQ(Ids(m_Shown), (std::vector<int>{ourLoan->m_iId, theirs->m_iId, retired->m_iId, ours->m_iId}));
}

// A player flagged as inactive and one of 63 are both kept, although the filter's maximum age is
// 30: this call takes no filter and looks only at the retired flag. BuildPlayerList, in contrast,
// drops inactive players too.
TEST_F(CHelperPlayers, IndexListTestsOnlyTheRetiredFlagAndNeverFilters)
{
    const int T = m_pTeam->m_iId;
    CPlayer* removed = Player(T, T);
    removed->m_bInactive = true;
    CPlayer* old = Player(T, T);
    old->SetBirthDate(1950, 1, 1);
    m_Filter.m_iMaxAge = 30;
    CPlayer* retired = Player(T, T);
    retired->m_bRetired = true;
    m_Shown = {retired};

    EXPECT_EQ(m_Helper.GetTeamPlayerIndexList(-1, T), (std::vector<int>{removed->m_iId, old->m_iId}));
    EXPECT_EQ(m_Helper.GetTeamPlayerIndexList(-14, T), std::vector<int>{});
    EXPECT_EQ(Ids(m_Shown), (std::vector<int>{retired->m_iId})) << "neither list is touched";
    EXPECT_TRUE(m_Work.isEmpty());
}

TEST_F(CHelperPlayers, FilterTestsInOrder)
{
    CPlayer* p = Player(-1, -1);
    // The lambda captures by reference, so each call sees the player and the filter as they are at
    // that moment. Each limit is put back before the next is tried, so a single test decides every
    // result.
    auto passes = [&] { return m_Helper.PassesPlayerFilter(p, m_Filter, ActingManager()); };
    EXPECT_TRUE(passes());

    m_Filter.m_iMinAge = 25;
    m_Filter.m_iMaxAge = 25;
    EXPECT_TRUE(passes()) << "ages are inclusive";
    m_Filter.m_iMaxAge = 24;
    EXPECT_FALSE(passes());
    m_Filter.m_iMaxAge = 99;

    // The limits include their own value: ability 50 passes a minimum of 50.0 and fails at 50.5.
    // In the same way a potential of 60 fails a maximum of 59.0.
    m_Filter.m_dMinAbility = 50.0;
    EXPECT_TRUE(passes());
    m_Filter.m_dMinAbility = 50.5;
    EXPECT_FALSE(passes());
    m_Filter.m_dMinAbility = 1.0;
    m_Filter.m_dMaxPotential = 59.0;
    EXPECT_FALSE(passes());
    m_Filter.m_dMaxPotential = 99.0;

    m_Filter.m_abPositions[3] = false;
    EXPECT_FALSE(passes());
    m_Filter.m_abPositions[3] = true;
    // The position is an index into the filter's boxes, so -1 has to be turned away before it is
    // used as one.
    p->m_iPosition = -1;
    EXPECT_FALSE(passes()) << "a player without a position has no box";
    p->m_iPosition = 3;

    m_Filter.m_iNation = 7;
    EXPECT_FALSE(passes());
    p->m_iSecondNationId = 7;
    EXPECT_TRUE(passes()) << "the second nationality counts";
    m_Filter.m_iNation = -1;

    m_Filter.m_bSignableOnly = true;
    m_pLeague->m_dLeagueValue = 0.5;
    EXPECT_TRUE(p->m_dAbility > 6.0);
    EXPECT_FALSE(passes()) << "too good for a weak league";
    // Ability and potential go down together so that he is weak enough for the league of value
    // 0.5. The minimums go to zero so that the range tests cannot be what rejects him.
    p->m_dAbility = 6.0;
    p->m_dPotential = 6.0;
    m_Filter.m_dMinPotential = 0.0;
    m_Filter.m_dMinAbility = 0.0;
    EXPECT_TRUE(passes());
    // Signable means signable by the acting manager's club. With no club the answer is no for the
    // same player who has just passed, and switching the option off lets him through again.
    m_pManager->m_iTeamId = -1;
    EXPECT_FALSE(passes()) << "a manager without a club signs nobody";
    m_Filter.m_bSignableOnly = false;
    EXPECT_TRUE(passes());
}

// Code -12 lists the players whose contracts expire, for the whole league and not just the
// manager's club, but only on the day before offer sheets open. The player with two years left and
// the one without a contract stay out.
TEST_F(CHelperPlayers, PendingRestrictedFreeAgentsOnTheEveOfOfferSheets)
{
    const int T = m_pTeam->m_iId;
    CPlayer* pending = Player(T, T);
    pending->m_vContracts = {Contract(CContract::StatusCurrent, 1)};
    CPlayer* longer = Player(T, T);
    longer->m_vContracts = {Contract(CContract::StatusCurrent, 2)};
    CPlayer* none = Player(T, T);
    CPlayer* elsewhere = Player(-1, m_pOther->m_iId);
    elsewhere->m_vContracts = {Contract(CContract::StatusCurrent, 1)};

    // The rule's date is in 2014 while today is in 2013, so only month and day are compared: 15
    // August is the eve of 16 August whatever the year.
    m_pRules->m_dOfferSheetsDate = QDate(2014, 8, 16);
    EXPECT_EQ(Work(-12), std::vector<int>{}) << "the rules have no restricted free agents";
    m_pRules->SetRestrictedFreeAgents(true);
    EXPECT_EQ(Work(-12), (std::vector<int>{pending->m_iId, elsewhere->m_iId})) << "15 August, the day before";
    // On the opening day itself the list is empty, because the eve has passed.
    m_pRules->m_dOfferSheetsDate = QDate(2014, 8, 15);
    EXPECT_EQ(Work(-12), std::vector<int>{});

    // Offer sheets from 1 September: the eve is 31 August.
    m_pRules->m_dOfferSheetsDate = QDate(2014, 9, 1);
    EXPECT_EQ(Work(-12), std::vector<int>{});
    m_Date.SetToday(QDate(2013, 8, 31));
    EXPECT_EQ(Work(-12), (std::vector<int>{pending->m_iId, elsewhere->m_iId}));

    m_pManager->m_iTeamId = -1;
    EXPECT_EQ(Work(-12), std::vector<int>{}) << "only for a manager of the same league";
    (void)longer;
    (void)none;
}

// The league form of the list always goes through a filter, so the free agent of 53 is missing as
// well as the retired one.
TEST_F(CHelperPlayers, LeagueLists)
{
    const int T = m_pTeam->m_iId;
    const int L = m_pLeague->m_iId;
    CPlayer* freeAgent = Player(-1, -1);
    CPlayer* retiredFreeAgent = Player(-1, -1);
    retiredFreeAgent->m_bRetired = true;
    CPlayer* injured = Player(T, T, 1);
    CPlayer* healthy = Player(T, T, 0);
    CPlayer* oldFreeAgent = Player(-1, -1);
    oldFreeAgent->SetBirthDate(1960, 1, 1);
    m_Filter.m_iMaxAge = 40;

    m_Work = m_Helper.BuildLeaguePlayerList(-5, L, m_Filter, ActingManager());
    EXPECT_EQ(Ids(m_Work), (std::vector<int>{freeAgent->m_iId})) << "the filter applies either way";
    m_Shown = m_Helper.BuildLeaguePlayerList(-3, L, m_Filter, ActingManager());
    EXPECT_EQ(Ids(m_Shown), (std::vector<int>{injured->m_iId}));
    // A league id that does not exist gives an empty list, and so does code -7 below, although a
    // club can ask for it.
    m_Shown = m_Helper.BuildLeaguePlayerList(-3, L + 1, m_Filter, ActingManager());
    EXPECT_TRUE(m_Shown.isEmpty());
    m_Shown = m_Helper.BuildLeaguePlayerList(-7, L, m_Filter, ActingManager());
    EXPECT_TRUE(m_Shown.isEmpty());
    (void)healthy;
}

// The window includes its first date and excludes its second, so with 15 and 16 August only the
// 15th counts. Both players have expiring contracts; the one without a qualifying offer is left
// out even on that day.
TEST_F(CHelperPlayers, LeagueRestrictedFreeAgentsInTheOfferSheetWindow)
{
    const int T = m_pTeam->m_iId;
    CPlayer* tendered = Player(T, T);
    tendered->m_bQualifyingOfferMade = true;
    tendered->m_vContracts = {Contract(CContract::StatusCurrent, 1)};
    CPlayer* untendered = Player(T, T);
    untendered->m_vContracts = {Contract(CContract::StatusCurrent, 1)};
    m_pRules->SetRestrictedFreeAgents(true);
    m_pRules->m_dOfferSheetsDate = QDate(2013, 8, 15);
    m_pRules->m_dOfferSheetsDate2 = QDate(2013, 8, 16);

    // The list is built afresh at each call, so moving today's date between calls is enough to
    // test both ends of the window.
    auto build = [&]
    {
        m_Shown = m_Helper.BuildLeaguePlayerList(-12, m_pLeague->m_iId, m_Filter, ActingManager());
        return Ids(m_Shown);
    };
    EXPECT_EQ(build(), (std::vector<int>{tendered->m_iId})) << "the first day is in the window";
    m_Date.SetToday(QDate(2013, 8, 16));
    EXPECT_EQ(build(), std::vector<int>{}) << "the second date is not";
    m_Date.SetToday(QDate(2013, 8, 14));
    EXPECT_EQ(build(), std::vector<int>{});
}

TEST_F(CHelperPlayers, NameSearch)
{
    // The players keep pointers to these entries, so the entries have to live as long as the
    // searches below.
    CNamePoolEntry john{"John"}, jane{"Jane"}, smith{"Smith"}, jones{"Jones"};
    auto name = [](CPlayer* p, CNamePoolEntry* first, CNamePoolEntry* last)
    {
        p->m_pFirstName = first;
        p->m_pLastName = last;
        // 7 is a marker value: where it is still there after a search, the search did not touch
        // the player; otherwise the mark is his place in the result, counted from 0.
        p->m_iSearchMark = 7;
        return p;
    };
    CPlayer* active = name(Player(-1, -1), &john, &smith);
    CPlayer* other = name(Player(-1, -1), &jane, &jones);
    CPlayer* removed = name(Player(-1, -1), &jane, &smith);
    // He is Jane Smith, so both "smi" and "ja" match his name; only the inactive flag keeps him
    // out of those results.
    removed->m_bInactive = true;
    CPlayer* retired = name(new CPlayer(), &john, &smith);
    retired->m_iId = g_RetiredPlayers.append(retired);

    EXPECT_EQ(m_Helper.FindPlayersByName("smi", false), (QList<CPlayer*>{active}));
    EXPECT_EQ(active->m_iSearchMark, 0);
    EXPECT_EQ(retired->m_iSearchMark, 7);
    // The search ignores case and runs over first and last name joined by a space: "n smith" is
    // found inside "John Smith". With true the retired players are searched as well and come after
    // the active ones, which gives this one mark 1.
    EXPECT_EQ(m_Helper.FindPlayersByName("N SMITH", true), (QList<CPlayer*>{active, retired}));
    EXPECT_EQ(retired->m_iSearchMark, 1);
    EXPECT_EQ(m_Helper.FindPlayersByName("ja", true), (QList<CPlayer*>{other}));
    EXPECT_TRUE(m_Helper.FindPlayersByName("Smyth", true).isEmpty());
}

// Of the 40 players made in the loop one is retired, which leaves 39 who qualify, and the list
// stops after 31 of them. The unsigned draft pick comes first in the world but takes no place,
// because a club holds him.
TEST_F(CHelperPlayers, LeagueFreeAgentsStopAtThirtyOne)
{
    const int L = m_pLeague->m_iId;
    CPlayer* drafted = Player(-1, -1);
    drafted->m_iHomeTeamHold = m_pOther->m_iId; // an unsigned draft pick is not free
    Player(m_pTeam->m_iId, m_pTeam->m_iId);
    QList<CPlayer*> freeAgents;
    for (int i = 0; i < 40; ++i)
    {
        CPlayer* p = Player(-1, -1);
        p->m_bRetired = i == 3;
        if (!p->m_bRetired)
            freeAgents.append(p);
    }
    m_Shown = m_Helper.BuildLeaguePlayerList(-99, L, m_Filter, ActingManager());
    EXPECT_EQ(Ids(m_Shown), Ids(freeAgents.mid(0, 31))) << "the first 31 in player-list order";

    // Under league rights only those whose rights are open to the whole league.
    m_pRules->SetLeagueRights(true);
    // With league rights in force -2 means open to everyone. The player whose rights are held by
    // the manager's own club is not listed, nor are those still at -1, so one remains.
    freeAgents[5]->m_vLeagueRights[L] = -2;
    freeAgents[7]->m_vLeagueRights[L] = m_pTeam->m_iId;
    m_Work = m_Helper.BuildLeaguePlayerList(-99, L, m_Filter, ActingManager());
    EXPECT_EQ(Ids(m_Work), (std::vector<int>{freeAgents[5]->m_iId}));

    // Ages are judged by the league's limits.
    m_pRules->SetLeagueRights(false);
    // All of them are 25, so a league maximum of 24 rules out every one although the filter would
    // let them pass.
    m_pRules->SetMaxAge(24);
    m_Shown = m_Helper.BuildLeaguePlayerList(-99, L, m_Filter, ActingManager());
    EXPECT_TRUE(m_Shown.isEmpty());
}

TEST_F(CHelperPlayers, ForeignersOfTheOrganisationNotOnLoan)
{
    const int T = m_pTeam->m_iId;
    const int U = m_pOther->m_iId;
    CNation* home = m_World.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
    CNation* abroad = m_World.AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), 0, 1000);
    CState* state = m_World.AddState(home->m_iId, QStringLiteral("Dalarna"), QStringLiteral("DA"));
    // The club's nation follows from its city by way of the state, so the club is Swedish and the
    // Finnish players are its foreigners.
    m_pTeam->m_iCityId = m_World.AddCity(state->m_iId, QStringLiteral("Mora"), 100)->m_iId;
    // Foreigners only count where the rules limit them.
    m_pRules->m_iMaxForeignPlayers = 4;
    m_pRules->m_iMaxForeignPlayersAbroad = 4;
    m_pRules->m_iMaxForeignPlayersRoster = 6;
    // The second nation defaults to none. A player counts as a foreigner only if neither nation is
    // the club's own.
    auto make = [&](int team, int franchise, int nation, int second = CPerson::kNoNation)
    {
        CPlayer* p = Player(team, franchise);
        p->m_iNationId = static_cast<uint16_t>(nation);
        p->m_iSecondNationId = static_cast<uint16_t>(second);
        return p;
    };
    make(T, T, home->m_iId);
    CPlayer* foreigner = make(T, T, abroad->m_iId);
    make(U, T, abroad->m_iId);              // lent to another club
    make(T, T, abroad->m_iId, home->m_iId); // a second passport makes him domestic
    make(U, U, abroad->m_iId);              // another organisation's
    // He belongs to the club but plays nowhere. That is not a loan, so he is listed, unlike the
    // man lent to the other club.
    CPlayer* unplaced = make(-1, T, abroad->m_iId);

    EXPECT_EQ(Work(-16), (std::vector<int>{foreigner->m_iId, unplaced->m_iId}));
    // At 53 he still matches code -16 itself; only the filter's maximum age of 40 takes him out,
    // which the filtered call shows.
    unplaced->SetBirthDate(1960, 1, 1);
    m_Filter.m_iMaxAge = 40;
    EXPECT_EQ(Browse(-16), (std::vector<int>{foreigner->m_iId})) << "the filter applies";
}

// Code -18 gathers everybody the club could sign today: free agents, players of a league whose
// transfers are open, and those for whom a transfer agreement exists. Retired men, its own players
// and a rival's contracted players are left out.
TEST_F(CHelperPlayers, PlayersTheClubCanSignNow)
{
    const int T = m_pTeam->m_iId;
    const int U = m_pOther->m_iId;
    CLeague* abroad = m_World.AddLeague();
    CTeam* foreignClub = m_World.AddTeam(abroad);
    m_pLeague->m_viTransferRules = {0, -1}; // players of the other league move freely

    CPlayer* freeAgent = Player(-1, -1);
    CPlayer* oldFreeAgent = Player(-1, -1);
    oldFreeAgent->SetBirthDate(1960, 1, 1);
    // The old free agent is 53, yet he is expected in both lists, so the filter plays no part for
    // this code.
    m_Filter.m_iMaxAge = 30;
    Player(U, U); // under contract with a rival of the league
    Player(T, T); // already ours
    CPlayer* retired = Player(-1, -1);
    retired->m_bRetired = true;
    CPlayer* fromAbroad = Player(foreignClub->m_iId, foreignClub->m_iId);
    fromAbroad->m_vContracts = {Contract(CContract::StatusCurrent, 2)};
    CPlayer* agreed = Player(U, U);
    // The agreement is what sets him apart from the other player of the same rival club, who is
    // not listed. It counts only while it has days left: with 3 he can be signed, with 0 no
    // longer.
    m_pTeam->m_lTransferAgreements = {{agreed->m_iId, 250000, 3}};

    const std::vector<int> expected{freeAgent->m_iId, oldFreeAgent->m_iId, fromAbroad->m_iId, agreed->m_iId};
    EXPECT_EQ(Browse(-18), expected) << "never filtered";
    EXPECT_EQ(Work(-18), expected);

    m_pTeam->m_lTransferAgreements[0].iDaysLeft = 0;
    EXPECT_EQ(Work(-18), (std::vector<int>{freeAgent->m_iId, oldFreeAgent->m_iId, fromAbroad->m_iId}))
        << "a lapsed agreement allows nothing";
}

// Without league rights only the hold on a draft pick keeps a player from the list, and rights
// held elsewhere do not matter. With league rights in force he must be open to all, at -2, or have
// his rights with the asking club.
TEST_F(CHelperPlayers, TradeScreenFreeAgentsAreThoseTheClubMaySign)
{
    const int T = m_pTeam->m_iId;
    const int U = m_pOther->m_iId;
    const int L = m_pLeague->m_iId;
    CPlayer* open = Player(-1, -1);
    CPlayer* drafted = Player(-1, -1);
    drafted->m_iHomeTeamHold = U;
    CPlayer* rightsElsewhere = Player(-1, -1);
    rightsElsewhere->m_vLeagueRights[L] = U;
    CPlayer* ownRights = Player(-1, -1);
    ownRights->m_vLeagueRights[L] = T;
    CPlayer* removed = Player(-1, -1);
    removed->m_bInactive = true;
    Player(T, T);

    EXPECT_EQ(m_Helper.GetTeamPlayerIndexList(-5, T),
              (std::vector<int>{open->m_iId, rightsElsewhere->m_iId, ownRights->m_iId}));
    m_pRules->SetLeagueRights(true);
    open->m_vLeagueRights[L] = -2;
    EXPECT_EQ(m_Helper.GetTeamPlayerIndexList(-5, T), (std::vector<int>{open->m_iId, ownRights->m_iId}));
}

// The answer for the rival's player turns on the agreement alone: no without it, yes while it
// stands. The option is switched off at the end, and he passes again without any agreement.
TEST_F(CHelperPlayers, SignableOnlyFilterAsksWhetherTheClubCanSignNow)
{
    CPlayer* freeAgent = Player(-1, -1);
    CPlayer* rival = Player(m_pOther->m_iId, m_pOther->m_iId);
    m_Filter.m_bSignableOnly = true;
    EXPECT_TRUE(m_Helper.PassesPlayerFilter(freeAgent, m_Filter, ActingManager()));
    EXPECT_FALSE(m_Helper.PassesPlayerFilter(rival, m_Filter, ActingManager()));
    m_pTeam->m_lTransferAgreements = {{rival->m_iId, 100000, 5}};
    EXPECT_TRUE(m_Helper.PassesPlayerFilter(rival, m_Filter, ActingManager()));
    m_pTeam->m_lTransferAgreements.clear();
    m_Filter.m_bSignableOnly = false;
    EXPECT_TRUE(m_Helper.PassesPlayerFilter(rival, m_Filter, ActingManager()));
}

// The lists of who plays for a club (-1 active, -3 injured reserve, -9 reserve,
// -10 dressed) are served from the club's index of its players: after any run
// of signings and moves they hold exactly what a walk over the world finds, in
// the same order, with and without the filter and in the trade screen's form.
TEST_F(CHelperPlayers, ClubListsFromTheIndexMatchTheFullWalk)
{
    std::vector<int> clubs = {m_pTeam->m_iId, m_pOther->m_iId};
    for (int i = 0; i < 3; ++i)
        clubs.push_back(m_World.AddTeam()->m_iId);
    // The fixed seed makes the generator give the same numbers in every run, so a failure can be
    // repeated.
    std::mt19937 draw(2014);
    auto pick = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    // One pick in eight gives no club at all; otherwise it is one of the five, and the 5 here must
    // stay equal to the number of clubs.
    auto anyClub = [&]() { return pick(8) == 0 ? -1 : clubs[static_cast<size_t>(pick(5))]; };
    for (int i = 0; i < 300; ++i)
    {
        CPlayer* p = Player(anyClub(), anyClub(), pick(4));
        p->m_bDressed = pick(2) == 0;
        p->m_bRetired = pick(20) == 0;
        p->m_bInactive = pick(20) == 0;
        // Days stop at 28 so that the date exists in every month. Birth years from 1975 to 1994
        // give ages from 18 to 38, so the maximum age of 30 set below splits the players.
        p->SetBirthDate(1975 + pick(20), 1 + pick(12), 1 + pick(28));
    }
    for (int move = 0; move < 400; ++move)
    {
        CPlayer* p = g_Players.at(pick(g_Players.size()));
        // Team and franchise are changed through their setters while the roster status is written
        // straight into the field. The lists have to be right after both, so the status must be
        // read when a list is built.
        p->SetTeamId(anyClub());
        if (pick(3) == 0)
            p->SetFranchiseTeamId(anyClub());
        p->m_iRosterStatus = pick(4);
    }
    m_Filter.m_iMaxAge = 30;

    struct Code
    {
        int code;
        // The plain condition for each code, used to work out the expected list without the index.
        // Codes -2 and -6 go by franchise; the other four go by the team he plays for.
        bool (*takes)(const CPlayer*, int);
    } codes[] = {
        {-1, [](const CPlayer* p, int t) { return p->GetTeamId() == t && p->GetRosterStatus() == 0; }},
        {-3, [](const CPlayer* p, int t) { return p->GetTeamId() == t && p->GetRosterStatus() == 1; }},
        {-9, [](const CPlayer* p, int t) { return p->GetTeamId() == t && p->GetRosterStatus() == 3; }},
        {-10, [](const CPlayer* p, int t)
         { return p->GetTeamId() == t && p->GetRosterStatus() == 0 && p->m_bDressed; }},
        {-2, [](const CPlayer* p, int t) { return p->GetFranchiseTeamId() == t; }},
        {-6, [](const CPlayer* p, int t) { return p->GetFranchiseTeamId() == t && p->GetTeamId() < 0; }},
    };
    std::vector<int> teams = clubs;
    teams.push_back(-1); // no club: the players without one
    size_t listed = 0;
    for (const Code& c : codes)
    {
        for (int t : teams)
        {
            // Three expected lists come from one walk: players in the game, those who also pass
            // the filter, and all who are not retired.
            std::vector<int> inGame, filtered, notRetired;
            for (CPlayer* p : g_Players)
            {
                if (!c.takes(p, t))
                    continue;
                // This must come before the inactive players are skipped, because the index list
                // looks only at the retired flag and still holds them.
                if (!p->m_bRetired)
                    notRetired.push_back(p->m_iId);
                if (p->m_bRetired || p->m_bInactive)
                    continue;
                inGame.push_back(p->m_iId);
                if (m_Helper.PassesPlayerFilter(p, m_Filter, ActingManager()))
                    filtered.push_back(p->m_iId);
            }
            m_Work = m_Helper.BuildPlayerList(c.code, t, 0, nullptr, ActingManager());
            EXPECT_EQ(Ids(m_Work), inGame) << "code " << c.code << " team " << t;
            m_Shown = m_Helper.BuildPlayerList(c.code, t, 0, &m_Filter, ActingManager());
            EXPECT_EQ(Ids(m_Shown), filtered) << "code " << c.code << " team " << t;
            EXPECT_EQ(m_Helper.GetTeamPlayerIndexList(c.code, t), notRetired) << "code " << c.code << " team " << t;
            // Adds up the sizes of all 36 lists, six codes for six teams. Without the check at the
            // end the comparisons would also succeed if every list were empty.
            listed += inGame.size();
        }
    }
    EXPECT_GT(listed, 100u) << "the world gives every list something to hold";
}
