#include "core/transactions/CTradeSearch.h"
#include "core/database/ActingManager.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/transactions/CTransferSearch.h"
#include "core/transactions/TradeTestSupport.h"
#include "support/ScriptedDraws.h"

#include <algorithm>
#include <ostream>

namespace
{
using Window = CTradeSearch::Window;

// One row of the attempts tables: F n = 10 (trade frequency 60, five clubs).
struct AttemptCase
{
    const char* name;
    bool transfer;
    bool pass;
    Window window;
    int d;
    bool firstOfJuly;
    double draw;
    int attempts;
};

void PrintTo(const AttemptCase& c, std::ostream* os)
{
    *os << c.name;
}

class CTradeSearchAttempts : public ::testing::TestWithParam<AttemptCase>
{
protected:
    void TearDown() override { g_Random.ClearScript(); }
};

const AttemptCase kAttemptCases[] = {
    // 22 days or more: a chance of 1000 against F n / 0.187 = 53.5, rounded to 53.
    {"TradeFarFromDeadlineHits", false, false, Window::InSeason, 22, false, 0.0529, 1},
    {"TradeFarFromDeadlineMisses", false, false, Window::InSeason, 22, false, 0.053, 0},
    // 21 days: a chance of 100 against 2 F n.
    {"TradeThreeWeeksHits", false, false, Window::InSeason, 21, false, 0.199, 1},
    {"TradeThreeWeeksMisses", false, false, Window::InSeason, 21, false, 0.2, 0},
    {"TradeLastDaysHit", false, false, Window::InSeason, 11, false, 0.389, 1},
    {"TradeLastDaysMiss", false, false, Window::InSeason, 1, false, 0.39, 0},
    // Deadline day: F n (0.7 + 0.7 u), and 8 more on 1 July.
    {"TradeDeadlineDayLow", false, false, Window::InSeason, 0, false, 0.0, 7},
    {"TradeDeadlineDayHigh", false, false, Window::InSeason, 0, false, 1.0, 14},
    {"TradeFirstOfJuly", false, false, Window::InSeason, 0, true, 0.0, 15},
    {"TradePastDeadline", false, false, Window::InSeason, -1, false, 0.0, 0},
    {"TradeOffSeasonFar", false, false, Window::OffSeason, 8, false, 0.0529, 1},
    {"TradeOffSeasonWeek", false, false, Window::OffSeason, 7, false, 0.2, 0},
    {"TradeDraftDay", false, false, Window::OffSeason, 0, false, 0.0, 3},
    {"TradeNoDeadlineHits", false, false, Window::NoDeadline, 0, false, 0.099, 1},
    {"TradeNoDeadlineMisses", false, false, Window::NoDeadline, 0, false, 0.1, 0},
    // The bids to human clubs get a quarter, and 2 more on 1 July.
    {"BidsDeadlineDay", false, true, Window::InSeason, 0, false, 0.0, 1},
    {"BidsFirstOfJuly", false, true, Window::InSeason, 0, true, 0.0, 3},
    {"BidsThreeWeeksMiss", false, true, Window::InSeason, 21, false, 0.05, 0},
    // Transfers: F n / 0.374 = 26.7, rounded to 27.
    {"TransferFarHits", true, false, Window::InSeason, 22, false, 0.0269, 1},
    {"TransferFarMisses", true, false, Window::InSeason, 22, false, 0.027, 0},
    {"TransferThreeWeeks", true, false, Window::InSeason, 12, false, 0.099, 1},
    {"TransferLastDays", true, false, Window::InSeason, 1, false, 0.199, 1},
    {"TransferDeadlineDay", true, false, Window::InSeason, 0, false, 1.0, 6},
    {"TransferOffSeasonLate", true, false, Window::OffSeason, 21, false, 0.0, 0},
    {"TransferOffSeasonEarly", true, false, Window::OffSeason, 22, false, 0.0, 1},
    {"TransferNoDeadline", true, false, Window::NoDeadline, 0, false, 0.049, 1},
    {"TransferBidsLikeTradeBids", true, true, Window::InSeason, 0, false, 0.0, 1},
};

TEST_P(CTradeSearchAttempts, Table)
{
    const AttemptCase& c = GetParam();
    g_Random.ScriptReals({c.draw});
    const double f = 60 / 30.0;
    const int attempts = c.transfer
                             ? CTradeSearch::TransferAttempts(c.pass, c.window, c.d, f, 5, c.firstOfJuly)
                             : CTradeSearch::TradeAttempts(c.pass, c.window, c.d, f, 5, c.firstOfJuly);
    EXPECT_EQ(attempts, c.attempts);
}

INSTANTIATE_TEST_SUITE_P(Rows, CTradeSearchAttempts, ::testing::ValuesIn(kAttemptCases),
                         [](const ::testing::TestParamInfo<AttemptCase>& info) { return info.param.name; });

using CTradeSearchCompose = TradeWorld;

// A trade frequency of 0 gives no deal in any row.
TEST(CTradeSearch, NoFrequencyNoAttempts)
{
    for (Window w : {Window::InSeason, Window::OffSeason, Window::NoDeadline})
        for (int d : {0, 5, 15, 30})
        {
            g_Random.ScriptReals({0.0});
            EXPECT_EQ(CTradeSearch::TradeAttempts(false, w, d, 0.0, 20, false), 0);
            g_Random.ClearScript();
        }
}
} // namespace

// In the playoffs no search runs and no draw is taken.
TEST_F(CTradeSearchCompose, NoSearchInThePlayoffs)
{
    m_pLeague->m_bFullyManaged = true;
    m_pLeague->m_iSeasonPhase = 1;
    g_Random.ScriptReals(Draws({}, 10));
    CTradeSearch::RunLeagueDay(m_pLeague, ActingManager());
    EXPECT_EQ(g_Random.ScriptedLeft(), 10);
}

// Two sides within 0.3 of each other trade as they stand.
TEST_F(CTradeSearchCompose, CloseSidesTradeAsTheyStand)
{
    CPlayer* w = Player(m_pPartner, 6.0);
    CPlayer* g = Player(m_pProposer, 6.0);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    search.ComposeTrade(w, g, m_pProposer, m_pPartner, m_pLeague);
    EXPECT_EQ(w->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(g->GetFranchiseTeamId(), m_pPartner->m_iId);
    EXPECT_EQ(DealMoves().size(), 2);
}

// A club does not trade away a man of a group its organisation then has too
// few of for the league's least lineup: the club that gave its second goalie
// for a forward had nobody to call up in goal and filled the place on the eve
// of the season with whoever was left at the league's minimum.
TEST_F(CTradeSearchCompose, AClubKeepsTheGoaliesItMustDress)
{
    struct Case
    {
        const char* name;
        int partnerGoalies;
        bool traded;
    };
    const Case cases[] = {
        {"his club's second goalie", 2, false},
        {"a third goalie his club can spare", 3, true},
    };
    m_pLeague->m_aiMinRoster[0] = 2;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Two clubs of their own for each case.
        CTeam* proposer = m_World.AddTeam(m_pLeague);
        CTeam* partner = m_World.AddTeam(m_pLeague);
        for (CTeam* club : {proposer, partner})
        {
            club->m_iBudget = 100000000;
            club->m_iStrategy = 1;
        }
        Player(proposer, 5.0, CPlayer::PosGoalie);
        Player(proposer, 5.0, CPlayer::PosGoalie);
        CPlayer* w = Player(partner, 6.0, CPlayer::PosGoalie);
        for (int i = 1; i < c.partnerGoalies; ++i)
            Player(partner, 5.5, CPlayer::PosGoalie);
        CPlayer* g = Player(proposer, 6.0);
        CTradeSearch search;
        search.Prepare(m_pLeague, false);
        search.ComposeTrade(w, g, proposer, partner, m_pLeague);
        EXPECT_EQ(w->GetFranchiseTeamId(), c.traded ? proposer->m_iId : partner->m_iId);
        EXPECT_EQ(g->GetFranchiseTeamId(), c.traded ? partner->m_iId : proposer->m_iId);
    }
}

// The giving side adds its best player worth no more than the key player less 2.
TEST_F(CTradeSearchCompose, BalancingAddsAPlayerWithinTheLimit)
{
    CPlayer* w = Player(m_pPartner, 9.0);
    CPlayer* g = Player(m_pProposer, 5.0);
    CPlayer* tooGood = Player(m_pProposer, 8.0);
    CPlayer* filler = Player(m_pProposer, 6.0);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    search.ComposeTrade(w, g, m_pProposer, m_pPartner, m_pLeague);
    EXPECT_EQ(w->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(filler->GetFranchiseTeamId(), m_pPartner->m_iId);
    EXPECT_EQ(tooGood->GetFranchiseTeamId(), m_pProposer->m_iId);
}

// Over the cap after the trade, the club sending the key player keeps the
// excess: on his contract as a fixed cap hit, and in its compensation list.
TEST_F(CTradeSearchCompose, SenderKeepsTheExcessCapHit)
{
    m_pRules->SetSalaryCap(10000000);
    m_pProposer->m_iRunningSalaryCeiling = 10000000;
    m_pPartner->m_iRunningSalaryCeiling = 10000000;
    Player(m_pProposer, 0.0, CPlayer::PosCentre, {8000000});
    CPlayer* g = Player(m_pProposer, 6.0, CPlayer::PosCentre, {3000000});
    CPlayer* w = Player(m_pPartner, 6.0, CPlayer::PosCentre, {3000000});
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    search.ComposeTrade(w, g, m_pProposer, m_pPartner, m_pLeague);
    EXPECT_EQ(w->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(w->GetContract()->m_iFixedCapHit, 3000000 - 950000);
    EXPECT_EQ(m_pPartner->m_viCompensation.at(0), 950000);
    EXPECT_EQ(m_pPartner->m_viCompensation.at(1), 0);
}

// A key player who holds only rights has no contract to keep salary on: the
// trade is dropped rather than left to fail.
TEST_F(CTradeSearchCompose, RightsOnlyKeyPlayerCannotCarryTheExcess)
{
    m_pRules->SetSalaryCap(10000000);
    m_pProposer->m_iRunningSalaryCeiling = 10000000;
    m_pPartner->m_iRunningSalaryCeiling = 10000000;
    Player(m_pProposer, 0.0, CPlayer::PosCentre, {12000000});
    CPlayer* g = Player(m_pProposer, 6.0, CPlayer::PosCentre, {3000000});
    CPlayer* w = RightsPlayer(m_pPartner, 6.0);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    search.ComposeTrade(w, g, m_pProposer, m_pPartner, m_pLeague);
    EXPECT_EQ(g->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(w->GetRightsHolder(m_pLeague->GetId()), m_pPartner->m_iId);
    EXPECT_TRUE(m_pLeague->m_vTransactions.isEmpty());
    const CTradeOffer* offer = g_TradeOffers.at(g_TradeOffers.size() - 1);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateRejected);
}

// The players of live offers are served from a set kept by the search: one in
// a rejected or free offer is available again.
TEST_F(CTradeSearchCompose, PlayersInLiveOffersAreUnavailable)
{
    CPlayer* offered = Player(m_pPartner, 6.0);
    CPlayer* rejected = Player(m_pPartner, 6.0);
    Offer({}, {offered});
    Offer({}, {rejected})->SetState(CTradeOffer::StateRejected);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    EXPECT_FALSE(search.IsAvailable(offered));
    EXPECT_TRUE(search.IsAvailable(rejected));
    EXPECT_EQ(search.IsAvailable(offered), !offered->IsInOpenTradeOffer());
}

// The index of a club's contract and rights players holds what a walk over
// the whole player list finds, in the same order.
TEST_F(CTradeSearchCompose, ContractOrRightsIndexMatchesTheWalk)
{
    m_pRules->m_bLeagueRights = true;
    Player(m_pProposer, 6.0);
    RightsPlayer(m_pProposer, 5.0);
    Player(m_pPartner, 6.0);
    Player(m_pProposer, 4.0);
    RightsPlayer(m_pPartner, 5.0);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    QVector<CPlayer*> walk;
    for (CPlayer* p : g_Players)
        if ((p->GetFranchiseTeamId() == m_pProposer->m_iId && p->GetContract()) ||
            p->GetRightsHolder(m_pLeague->GetId()) == m_pProposer->m_iId)
            walk.append(p);
    EXPECT_EQ(search.ContractOrRightsPlayers(m_pProposer), walk);
}

// The clubs' rights players the search reads from their own lists are those a
// walk over the whole player list finds, in its order: rights that went to
// another club, rights of another league and a retired man are left out.
TEST_F(CTradeSearchCompose, RightsIndexMatchesTheWalk)
{
    m_pRules->m_bLeagueRights = true;
    CLeague* other = m_World.AddLeague();
    const auto rights = [&](CTeam* club, CLeague* league)
    {
        CPlayer* p = RightsPlayer(club, 5.0);
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        p->SetRightsHolder(league->GetId(), club->m_iId);
        return p;
    };
    rights(m_pPartner, m_pLeague);
    CPlayer* moved = rights(m_pProposer, m_pLeague);
    rights(m_pProposer, other);
    CPlayer* retired = rights(m_pPartner, m_pLeague);
    rights(m_pProposer, m_pLeague);
    moved->SetRightsHolder(m_pLeague->GetId(), m_pPartner->m_iId);
    retired->m_bRetired = true;
    // One club's list out of order, as a list read from an old save may be.
    std::reverse(m_pProposer->m_vRightsIds.begin(), m_pProposer->m_vRightsIds.end());
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    for (const CTeam* club : {m_pProposer, m_pPartner})
    {
        SCOPED_TRACE(club->m_iId);
        QVector<CPlayer*> walk;
        for (CPlayer* p : g_Players)
            if (!p->m_bRetired && p->GetRightsHolder(m_pLeague->GetId()) == club->m_iId)
                walk.append(p);
        EXPECT_EQ(search.RightsPlayers(club), walk);
    }
    EXPECT_EQ(search.RightsPlayers(m_pPartner).size(), 2) << "the partner's own and the one it took over";
}

// A club whose best defenceman is below 8.0 trades for the partner's weaker
// of two good defencemen, giving a forward above him that it does not keep.
TEST_F(CTradeSearchCompose, TradeForTopDefenceman)
{
    const auto [given, wanted] = TopTrade(CPlayer::PosLeftDefence, CPlayer::PosCentre, CPlayer::PosCentre,
                                          CPlayer::PosLeftDefence, CPlayer::PosRightDefence);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    g_Random.ScriptReals(Draws({0.0, 0.0}, 10));
    EXPECT_TRUE(search.KiTradeForTopDefenceman(m_pLeague));
    EXPECT_EQ(wanted->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(given->GetFranchiseTeamId(), m_pPartner->m_iId);
}

// A target of exactly 8.0 is not taken: the partner can spare nobody.
TEST_F(CTradeSearchCompose, TargetMustBeAboveTheLevel)
{
    Player(m_pProposer, 7.0, CPlayer::PosLeftDefence);
    Player(m_pPartner, 8.5, CPlayer::PosLeftDefence);
    CPlayer* level = Player(m_pPartner, 8.0, CPlayer::PosRightDefence);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    g_Random.ScriptReals(Draws({}, 10, 0.0));
    EXPECT_FALSE(search.KiTradeForTopDefenceman(m_pLeague));
    EXPECT_EQ(level->GetFranchiseTeamId(), m_pPartner->m_iId);
}

// A club whose best goalie is exactly 7.5 as it sees him buys no goalie.
TEST_F(CTradeSearchCompose, GoalieAtTheLevelIsNotReplaced)
{
    Player(m_pProposer, 7.5, CPlayer::PosGoalie);
    Player(m_pPartner, 8.0, CPlayer::PosGoalie);
    CTransferSearch search;
    search.Prepare(m_pLeague, false);
    g_Random.ScriptReals(Draws({}, 10, 0.0));
    EXPECT_FALSE(search.KiBuyGoalie(m_pLeague));
}

// A purchase from a human club whose assistant handles trades becomes a
// proposal: the player stays until the club answers.
TEST_F(CTradeSearchCompose, PurchaseFromAHumanClubIsAProposal)
{
    m_pPartner->m_bHumanManaged = true;
    CPlayer* key = Player(m_pPartner, 7.0);
    CTransferSearch search;
    search.Prepare(m_pLeague, false);
    search.MakeTransfer(key, 500000, m_pProposer, m_pPartner);
    const CTradeOffer* offer = g_TradeOffers.at(g_TradeOffers.size() - 1);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateComputerProposal);
    EXPECT_FALSE(offer->m_bTrade);
    EXPECT_EQ(offer->m_iProposerMoney, 500000);
    EXPECT_EQ(key->GetFranchiseTeamId(), m_pPartner->m_iId);
    EXPECT_FALSE(search.IsAvailable(key));
}

// On the trading deadline day the search gets the deadline day's count.
TEST_F(CTradeSearchCompose, DeadlineDayCount)
{
    m_pRules->SetHasTradingDeadline(true);
    m_pRules->SetTradingDeadlineDate(QDate(2013, 10, 15));
    m_pLeague->m_iTradeFrequency = 60;
    CGame game;
    game.m_dDate = QDate(2014, 4, 1);
    m_pLeague->m_vSchedule.append(game);
    g_Random.ScriptReals({1.0});
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    // F n (0.7 + 0.7) with F = 2 and two clubs.
    EXPECT_EQ(search.m_iAttempts, 5);
    EXPECT_EQ(search.m_lTeams.size(), 2);
}

// A receiver without a free contract slot cannot take a balancing player: in a
// league without a draft the trade is dropped; with a draft the giver pays
// with a pick instead.
TEST_F(CTradeSearchCompose, ReceiverWithoutSlots)
{
    m_pRules->m_iContractMaximum = 1;
    CPlayer* w = Player(m_pPartner, 9.0);
    CPlayer* g = Player(m_pProposer, 5.0);
    Player(m_pProposer, 6.0);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    search.ComposeTrade(w, g, m_pProposer, m_pPartner, m_pLeague);
    EXPECT_EQ(g_TradeOffers.at(g_TradeOffers.size() - 1)->GetState(), CTradeOffer::StateFree);
    EXPECT_EQ(w->GetFranchiseTeamId(), m_pPartner->m_iId);

    AddDraft()->m_lstPickValues = {3.0, 3.0, 3.0, 3.0};
    const int pick = AddPick(m_pProposer, 1);
    search.Prepare(m_pLeague, false);
    search.ComposeTrade(w, g, m_pProposer, m_pPartner, m_pLeague);
    EXPECT_EQ(w->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(m_pProposer->GetDraftPicks(pick, 2), m_pPartner->m_iId);
}

// A computer club bids for a human club's trading-block player with one of its
// own players worth less; the bid waits for the manager's answer.
TEST_F(CTradeSearchCompose, ProposalToAHumanClub)
{
    CPersonnel* manager = m_World.AddStaff(0, m_pPartner->m_iId);
    manager->m_bHumanManager = true;
    manager->m_bOwnTrades = true;
    m_pPartner->m_iGeneralManagerId = manager->m_iId;
    m_pPartner->m_bHumanManaged = true;
    CPlayer* listed = Player(m_pPartner, 6.5);
    m_pLeague->m_lTradingBlock.append(listed);
    CPlayer* better = Player(m_pProposer, 6.8);
    CPlayer* cheaper = Player(m_pProposer, 6.0);
    CTradeSearch search;
    search.Prepare(m_pLeague, true);
    // The human club, its player, the bidder, no pick, the first fitting player.
    g_Random.ScriptReals({0.0, 0.0, 0.0, 0.9, 0.0});
    search.KiProposeTradeToHuman(m_pLeague);
    const CTradeOffer* offer = g_TradeOffers.at(g_TradeOffers.size() - 1);
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateAccepted);
    EXPECT_EQ(offer->m_iProposerId, m_pProposer->m_iId);
    EXPECT_EQ(offer->m_vecPartnerPlayers, QVector<int>{listed->m_iId});
    EXPECT_EQ(offer->m_vecProposerPlayers, QVector<int>{cheaper->m_iId});
    EXPECT_EQ(better->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(listed->GetFranchiseTeamId(), m_pPartner->m_iId);
}

// A club whose best goalie is below 7.5 buys the seller's weaker of two good
// goalies for a fee; a fee the market rates below the player costs 10 % more.
TEST_F(CTradeSearchCompose, BuyGoalie)
{
    Player(m_pProposer, 7.0, CPlayer::PosGoalie);
    Player(m_pPartner, 8.0, CPlayer::PosGoalie);
    CPlayer* bought = Player(m_pPartner, 7.8, CPlayer::PosGoalie);
    const int value = bought->GetTransferValue(m_pProposer, 0.0);
    CTransferSearch search;
    search.Prepare(m_pLeague, false);
    // The buyer, its own league as the market, the seller.
    g_Random.ScriptReals(Draws({0.0, 0.0, 0.0}, 10, 0.0));
    EXPECT_TRUE(search.KiBuyGoalie(m_pLeague));
    EXPECT_EQ(bought->GetFranchiseTeamId(), m_pProposer->m_iId);
    EXPECT_EQ(m_pPartner->m_iTransferFeesReceived, static_cast<int>(1.1 * value));
}

// After a trade the search's indexes follow the players to their new clubs.
TEST_F(CTradeSearchCompose, IndexesFollowATrade)
{
    CPlayer* w = Player(m_pPartner, 6.0);
    CPlayer* g = Player(m_pProposer, 6.0);
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    ASSERT_TRUE(search.ContractOrRightsPlayers(m_pProposer).contains(g));
    search.ComposeTrade(w, g, m_pProposer, m_pPartner, m_pLeague);
    EXPECT_FALSE(search.ContractOrRightsPlayers(m_pProposer).contains(g));
    EXPECT_TRUE(search.ContractOrRightsPlayers(m_pProposer).contains(w));
}

namespace
{
// The search's protected marks, for the tests of its random choices.
class MarkedSearch : public CTradeSearch
{
public:
    using CTradeSearch::ClearCandidate;
    using CTradeSearch::IsCandidate;
    using CTradeSearch::IsTried;
    using CTradeSearch::MarkCandidates;
    using CTradeSearch::SetTried;
};
} // namespace

// A roster sorted again by the search is in the order a fresh sort of the list
// as it stands gives, after every change the builders and the trades make: a
// player added, one gone, two moved, another comparator in between, ratings
// that tie.
TEST_F(CTradeSearchCompose, RosterSortsFollowEveryChangeOfTheList)
{
    CRandom draws;
    draws.InitGenrand(2014);
    for (int i = 0; i < 30; ++i)
    {
        // Ratings in steps of a half, so that many players tie.
        CPlayer* p = Player(m_pPartner, 4.0 + 0.5 * static_cast<int>(draws.NextReal() * 8));
        p->m_dPotential = p->m_dAbility + 0.5 * static_cast<int>(draws.NextReal() * 4);
        if (i % 3 == 0)
            m_World.SetName(p, QStringLiteral("Aron"), QStringLiteral("Haugvik"));
    }
    CTradeSearch search;
    search.Prepare(m_pLeague, false);
    QList<CPlayer*>& roster = m_pPartner->m_lPlayers;
    const auto sortAndCompare = [&](bool (*compare)(const CPlayer*, const CPlayer*), const char* step)
    {
        QList<CPlayer*> fresh = roster;
        fresh.removeAll(nullptr);
        SortPlayers(fresh, compare);
        search.SortRoster(m_pPartner, compare);
        EXPECT_EQ(roster, fresh) << step;
    };
    sortAndCompare(ComparePlayerAbilityDesc, "first sort");
    sortAndCompare(ComparePlayerAbilityDesc, "sorted again");
    sortAndCompare(ComparePlayerPotentialDesc, "another key");
    sortAndCompare(ComparePlayerAbilityDesc, "back to the first key");
    roster.append(Player(nullptr, 9.5));
    sortAndCompare(ComparePlayerAbilityDesc, "a player added");
    roster.removeAt(3);
    roster.insert(0, nullptr);
    sortAndCompare(ComparePlayerAbilityDesc, "one gone, an empty place");
    roster.swapItemsAt(0, roster.size() - 1);
    sortAndCompare(ComparePlayerAbilityDesc, "two moved");
    roster.at(5)->m_dAbility = 1.0;
    search.RefreshOfferedPlayers(true);
    sortAndCompare(ComparePlayerAbilityDesc, "a rating changed by a deal");
    sortAndCompare(ComparePlayerAbilityAsc, "the other direction");
}

// The forward builders read each player's best position once while no deal is
// made: a deal and a new preparation read them afresh. Here the partner's
// second centre was a left wing at the first look; after the deal (or the new
// preparation) the search sees him as a centre and takes him.
TEST_F(CTradeSearchCompose, BestPositionsAreReadAfreshAfterADealAndAPreparation)
{
    for (const bool byDeal : {true, false})
    {
        SCOPED_TRACE(byDeal ? "after a deal" : "after a new preparation");
        for (CTeam* club : {m_pProposer, m_pPartner})
            club->m_lPlayers.clear();
        const auto [given, wanted] =
            TopTrade(CPlayer::PosCentre, CPlayer::PosLeftDefence, CPlayer::PosRightDefence,
                     CPlayer::PosCentre, CPlayer::PosLeftWing);
        CTradeSearch search;
        search.Prepare(m_pLeague, false);
        g_Random.ScriptReals(Draws({}, 10, 0.0));
        EXPECT_FALSE(search.KiTradeForTopForward(m_pLeague, CPlayer::PosCentre));
        g_Random.ClearScript();
        wanted->SetPositionValue(CPlayer::PosLeftWing, 0, 0);
        wanted->SetPositionValue(CPlayer::PosCentre, 0, 20);
        if (byDeal)
            search.RefreshOfferedPlayers(true);
        else
            search.Prepare(m_pLeague, false);
        g_Random.ScriptReals(Draws({0.0, 0.0}, 10));
        EXPECT_TRUE(search.KiTradeForTopForward(m_pLeague, CPlayer::PosCentre));
        EXPECT_EQ(wanted->GetFranchiseTeamId(), m_pProposer->m_iId);
        EXPECT_EQ(given->GetFranchiseTeamId(), m_pPartner->m_iId);
        g_Random.ClearScript();
    }
}

// The search picks a club among those that pass its test as a draw over the
// list of them would: the (j+1)-th of the n eligible for j = draw n, none
// (with the draw taken) when none is eligible.
TEST_F(CTradeSearchCompose, ClubChoicesMatchADrawOverTheEligibleList)
{
    for (int i = 0; i < 5; ++i)
        m_World.AddTeam(m_pLeague);
    MarkedSearch search;
    search.Prepare(m_pLeague, false);
    const QList<CTeam*> clubs = search.m_lTeams;
    ASSERT_EQ(clubs.size(), 7);
    search.MarkCandidates(false);
    search.ClearCandidate(clubs.at(1));
    search.ClearCandidate(clubs.at(4));
    search.SetTried(clubs.at(2));
    search.SetTried(clubs.at(5));
    const auto drawnFrom = [](const QList<CTeam*>& eligible, double draw) -> CTeam*
    {
        const int j = static_cast<uint16_t>(static_cast<int>(draw * eligible.size()));
        return j < eligible.size() ? eligible.at(j) : nullptr;
    };
    QList<CTeam*> candidates, partners;
    for (CTeam* t : clubs)
    {
        if (search.IsCandidate(t))
            candidates.append(t);
        if (!search.IsTried(t) && t != clubs.at(0))
            partners.append(t);
    }
    ASSERT_EQ(candidates.size(), 5);
    ASSERT_EQ(partners.size(), 4);
    for (double draw : {0.0, 0.19, 0.2, 0.45, 0.61, 0.8, 0.999})
    {
        g_Random.ScriptReals({draw, draw});
        EXPECT_EQ(search.PickCandidateTeam(false), drawnFrom(candidates, draw)) << draw;
        EXPECT_EQ(search.PickPartnerTeam(clubs.at(0)), drawnFrom(partners, draw)) << draw;
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }
    // No human club is a candidate: none is chosen, and the draw is taken.
    g_Random.ScriptReals({0.5});
    EXPECT_EQ(search.PickCandidateTeam(true), nullptr);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}
