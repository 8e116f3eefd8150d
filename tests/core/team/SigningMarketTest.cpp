/*
 * Builds a small world of three leagues and twenty players, then checks that the lists a
 * SigningMarket hands out equal, in content and order, a plain walk over g_Players with
 * is_signing_possible. The main test rebuilds the world for each case, applies one change to it
 * and puts three clubs to one shared market: two of the same league, one of another. The other two
 * tests cover a player who is still undecided and clubs with special settings. The world lives in
 * globals, so a change must be made before the market is first asked.
 */
#include "core/team/SigningMarket.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

// At the turn of the season every computer club lists the players it may sign,
// club after club, from a market that reads what each player's case is in the
// club's league once for all its clubs. Each club's list is the one it gets by
// asking every player of the world in turn, whatever way the player might come
// or be kept away: rights the league keeps, offer sheets, free movement, the
// summer window, termination clauses, transfer agreements, draft picks, ages,
// a stronger league that bars him, a junior route, another continent.
namespace
{
// Nations and cities of the standard world.
constexpr int kCanada = 0;
constexpr int kSweden = 2;
constexpr int kToronto = 0;
constexpr int kOttawa = 1;
constexpr int kStockholm = 8;

// The members are public because the case functions below reach them through a SigningMarketLists
// reference, which protected access would not allow even inside a TEST_F body.
class SigningMarketLists : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_World.BuildStandardWorld();
        m_pOwn = m_World.AddLeague();
        m_pOther = m_World.AddLeague();
        m_pClosed = m_World.AddLeague();
        for (CLeague* league : {m_pOwn, m_pOther, m_pClosed})
        {
            // The vector is indexed by league id, as is m_vLeagueRights below, so three entries
            // fit only while the ids run from 0 to 2. A league's entry at another's id tells how
            // players of that other league may come to it.
            league->m_viTransferRules = QVector<int>(3, 0);
            league->SetSeasonPhase(2);
        }
        m_pRules = m_World.AddRules(m_pOwn);
        m_pRules->m_iMinimumAge = 17;
        m_pRules->m_iMaximumAge = 40;
        m_pClub = m_World.AddTeam(m_pOwn);
        m_pClub->m_iCityId = kToronto;
        m_pRival = m_World.AddTeam(m_pOwn);
        m_pRival->m_iCityId = kOttawa;
        m_pAbroad = m_World.AddTeam(m_pOther);
        // Seen from Stockholm the Canadians are the ones from another continent, so this club's
        // list tries the ocean rule the other way round.
        m_pAbroad->m_iCityId = kStockholm;
        // No test here asks for this club's list; it only holds players whom the rules let go or
        // keep.
        m_pShut = m_World.AddTeam(m_pClosed);
        // Players of every club and free ones, mixed as the world's list mixes
        // them, half of them Swedes; everyone has made up his mind on moving.
        const CTeam* clubs[] = {nullptr, m_pClub, m_pRival, m_pAbroad, m_pShut};
        // Five kinds of club against two nations gives each club two Canadians and two Swedes.
        // Player 7, for example, has 7 % 5 = 2 and plays for m_pRival, and being odd he is a
        // Swede.
        for (int i = 0; i < 20; ++i)
        {
            CPlayer* p = m_World.AddPlayer();
            p->m_dBirthDate = QDate(1990, 1, 1);
            p->m_iNationId = i % 2 ? kSweden : kCanada;
            // With the mind made up, asking a player draws no random number and changes nothing on
            // him, so the order in which the two lists are built cannot matter.
            p->m_iContinentMove = 1;
            p->m_vLeagueRights = QVector<int>(3, -1);
            if (const CTeam* club = clubs[i % 5])
            {
                p->SetFranchiseTeamId(club->m_iId);
                p->SetTeamId(club->m_iId);
                p->AppendContract()->m_iContractTeamId = club->m_iId;
            }
        }
    }
    void TearDown() override { TestWorld::Clear(); }

    // The yardstick for the market: it keeps the order of g_Players and must not itself go through
    // SigningMarket, or the comparison would prove nothing.
    static QList<CPlayer*> AskedOneByOne(const CTeam& club)
    {
        QList<CPlayer*> out;
        for (CPlayer* p : g_Players)
            if (p && !p->m_bRetired && !p->m_bInactive && club.is_signing_possible(p, true))
                out.append(p);
        return out;
    }

    // The free player, and the players of each club, of the first five.
    CPlayer* Free(int n = 0) const { return g_Players.at(5 * n); }
    // The offsets follow the order of the clubs array in SetUp, and n runs from 0 to 3. Rivals(1)
    // is player 5 + 2 = 7.
    CPlayer* Own(int n = 0) const { return g_Players.at(5 * n + 1); }
    CPlayer* Rivals(int n = 0) const { return g_Players.at(5 * n + 2); }
    CPlayer* Abroad(int n = 0) const { return g_Players.at(5 * n + 3); }
    CPlayer* Shut(int n = 0) const { return g_Players.at(5 * n + 4); }

    GameDate m_Date{QDate(2014, 10, 1)};
    TestWorld m_World;
    CLeague* m_pOwn = nullptr;
    CLeague* m_pOther = nullptr;
    CLeague* m_pClosed = nullptr;
    CRules* m_pRules = nullptr;
    CTeam* m_pClub = nullptr;
    CTeam* m_pRival = nullptr;
    CTeam* m_pAbroad = nullptr;
    CTeam* m_pShut = nullptr;
};

// One change to a freshly built world; the text names the case in a failure's trace.
struct Case
{
    const char* what;
    std::function<void(SigningMarketLists&)> set;
};
} // namespace

TEST_F(SigningMarketLists, EveryClubListsThePlayersItGetsByAskingEachInTurn)
{
    using T = SigningMarketLists;
    const Case cases[] = {
        {"only the free players", [](T&) {}},
        {"the league keeps its rights: the club holds one, a rival another, one is open",
         [](T& t)
         {
             t.m_pRules->SetLeagueRights(true);
             // Free(3) keeps the -1 from SetUp, so the four free players show four different
             // states of the rights.
             t.Free(0)->m_vLeagueRights[t.m_pOwn->m_iId] = t.m_pClub->m_iId;
             t.Free(1)->m_vLeagueRights[t.m_pOwn->m_iId] = t.m_pRival->m_iId;
             t.Free(2)->m_vLeagueRights[t.m_pOwn->m_iId] = -2;
         }},
        {"a restricted free agent and clubs ready for offer sheets",
         [](T& t)
         {
             t.m_pRules->SetLeagueRights(true);
             t.m_pRules->SetRestrictedFreeAgents(true);
             for (int n : {0, 1})
             {
                 t.Free(n)->m_iRightsLeagueId = t.m_pOwn->m_iId;
                 // Free(0) belongs to m_pClub and Free(1) to m_pRival, so each of the two clubs
                 // meets one player whose rights it holds and one whose rights the other holds.
                 t.Free(n)->m_vLeagueRights[t.m_pOwn->m_iId] = n ? t.m_pRival->m_iId : t.m_pClub->m_iId;
             }
             // m_pRival is left unready, so one market has to answer for a ready and an unready
             // club of the same league.
             t.m_pClub->m_bOfferSheetReady = true;
         }},
        {"a restricted free agent and no club ready for an offer sheet",
         [](T& t)
         {
             t.m_pRules->SetLeagueRights(true);
             t.m_pRules->SetRestrictedFreeAgents(true);
             t.Free(1)->m_iRightsLeagueId = t.m_pOwn->m_iId;
             t.Free(1)->m_vLeagueRights[t.m_pOwn->m_iId] = t.m_pRival->m_iId;
         }},
        {"free movement from every league, the club's own included",
         [](T& t) { t.m_pOwn->m_viTransferRules = QVector<int>(3, -1); }},
        {"free movement and transfers in the summer window",
         [](T& t)
         {
             t.m_pOwn->m_viTransferRules[t.m_pOther->m_iId] = -2;
             t.m_pOwn->m_viTransferRules[t.m_pClosed->m_iId] = 2;
             t.m_Date.SetToday(QDate(2014, 7, 1));
         }},
        {"transfers out of the summer window",
         [](T& t) { t.m_pOwn->m_viTransferRules[t.m_pClosed->m_iId] = 2; }},
        {"termination clauses naming the club's league, one renewed since",
         [](T& t)
         {
             t.Abroad(0)->GetContract()->m_iTerminationLeagueId = t.m_pOwn->m_iId;
             t.Shut(1)->GetContract()->m_iTerminationLeagueId = t.m_pOwn->m_iId;
             t.Abroad(2)->GetContract()->m_iTerminationLeagueId = t.m_pOwn->m_iId;
             // The clause stays on the contract from SetUp; this second one, with the same club,
             // makes him the renewed player of the case.
             CContract* next = t.Abroad(2)->AppendContract();
             next->m_iContractTeamId = t.m_pAbroad->m_iId;
             next->m_iStatus = CContract::StatusNext;
         }},
        {"a termination clause while the other league still plays",
         [](T& t)
         {
             t.Abroad(0)->GetContract()->m_iTerminationLeagueId = t.m_pOwn->m_iId;
             t.m_pOther->SetSeasonPhase(1);
         }},
        {"transfer agreements, with a rival's player and with the club's own",
         [](T& t)
         {
             // An agreement belongs to one club while the market is shared, so m_pRival's list
             // shows whether it leaks to a league neighbour.
             t.m_pClub->m_lTransferAgreements.append({t.Shut(0)->m_iId, 1000, 5});
             t.m_pClub->m_lTransferAgreements.append({t.Rivals(1)->m_iId, 1000, 5});
             t.m_pClub->m_lTransferAgreements.append({t.Own(2)->m_iId, 1000, 5});
         }},
        {"a draft pick his club holds", [](T& t) { t.Free(1)->m_iHomeTeamHold = t.m_pRival->m_iId; }},
        {"too young and too old for the league",
         [](T& t)
         {
             // On 1 October 2014 these two are 14 and 54, outside the 17 to 40 set in SetUp;
             // everyone else is 24.
             t.Free(0)->m_dBirthDate = QDate(2000, 1, 1);
             t.Free(1)->m_dBirthDate = QDate(1960, 1, 1);
         }},
        {"a stronger league that bars its players from the club's",
         [](T& t)
         {
             // Here the entry stands in the league that holds the player, at the id of the league
             // that wants him, the reverse of the cases above. Free(0) has no club and is tied to
             // that league only by the rights m_pShut holds.
             t.m_pClosed->m_viTransferRules[t.m_pOwn->m_iId] = -3;
             t.m_pOwn->SetLeagueValue(0.5);
             t.Free(0)->m_vLeagueRights[t.m_pClosed->m_iId] = t.m_pShut->m_iId;
         }},
        {"a junior league and players of other junior routes",
         [](T& t)
         {
             t.m_pOwn->m_iJuniorType = 1;
             t.Free(0)->m_iJuniorPath = 1;
             t.Free(1)->m_iJuniorPath = 3;
             t.Free(2)->m_iJuniorPath = 2;
         }},
        {"Swedes who will not cross the ocean",
         [](T& t)
         {
             t.Free(1)->m_iContinentMove = 0;
             t.Free(3)->m_iContinentMove = 0;
             // Free(2) is player 10, a Canadian, who gets Sweden as second nation but keeps his
             // willingness to move.
             t.Free(2)->m_iSecondNationId = kSweden;
             t.m_pOwn->m_viTransferRules = QVector<int>(3, -1);
             t.Abroad(1)->m_iContinentMove = 0;
         }},
        {"players who stopped or retired",
         [](T& t)
         {
             t.Free(0)->m_bInactive = true;
             t.Free(1)->m_bRetired = true;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Free, Own and the others count from the start of g_Players, so the former players must
        // be gone before SetUp adds twenty new ones. SetUp also renews the league and club
        // pointers.
        TestWorld::Clear();
        SetUp();
        // SetUp does not touch the date, and the summer window case moves it.
        m_Date.SetToday(QDate(2014, 10, 1));
        c.set(*this);
        // A new market for each case, since what it has read about a player belongs to the world
        // before the change; within the case the three clubs share it.
        SigningMarket market;
        for (const CTeam* club : {m_pClub, m_pRival, m_pAbroad})
        {
            const QList<CPlayer*> listed = market.SignableBy(*club);
            EXPECT_EQ(listed, AskedOneByOne(*club)) << club->m_iId;
        }
    }
}

// A player from another continent who has not yet made up his mind decides
// once, on the first club's asking, with the one draw asking him takes.
TEST_F(SigningMarketLists, AnUndecidedPlayerFromAbroadDecidesOnceAsAskingHimWould)
{
    // Player 5, a Swede without a club, asked first by a club in Toronto.
    CPlayer* swede = Free(1);
    swede->m_iContinentMove = 99;
    // Draws made while the world was built must not count. Everyone else has decided, so the
    // single draw expected below can only be his.
    g_Random.ResetDrawCount();
    g_Random.ScriptReals({0.99});
    SigningMarket market;
    EXPECT_FALSE(market.SignableBy(*m_pClub).contains(swede));
    EXPECT_EQ(g_Random.DrawCount(), 1u);
    EXPECT_EQ(swede->m_iContinentMove, 0);
    // The second club finds the decision already taken: the count stays at 1.
    EXPECT_FALSE(market.SignableBy(*m_pRival).contains(swede));
    EXPECT_EQ(g_Random.DrawCount(), 1u);
    g_Random.ClearScript();

    swede->m_iContinentMove = 99;
    g_Random.ScriptReals({0.0});
    // A fresh market is needed because the first one has already read him as unwilling. The
    // scripted 0.99 made him stay, 0.0 makes him move.
    EXPECT_TRUE(SigningMarket().SignableBy(*m_pClub).contains(swede));
    EXPECT_EQ(swede->m_iContinentMove, 1);
    g_Random.ClearScript();
}

// The clubs the market leaves to the check player by player list the same.
TEST_F(SigningMarketLists, AHumansClubAFarmClubAndAClubWithoutACityAreAskedPlayerByPlayer)
{
    m_pClub->m_bHumanManaged = true;
    m_pRival->m_aiAffiliates[0] = m_pAbroad->m_iId;
    m_pAbroad->m_iCityId = -1;
    // Opens movement for the two clubs of m_pOwn, so their lists are compared on more than free
    // players; the league of m_pAbroad keeps its zero rules.
    m_pOwn->m_viTransferRules = QVector<int>(3, -1);
    SigningMarket market;
    for (const CTeam* club : {m_pClub, m_pRival, m_pAbroad})
        EXPECT_EQ(market.SignableBy(*club), AskedOneByOne(*club)) << club->m_iId;
}
