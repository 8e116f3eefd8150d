/*
 * Asks a buying club whether it may trade or transfer for a player, and what fee applies, while
 * the rules of two leagues change around it. The player is moved between a seller in the buyer's
 * league and one in another league, because the two cases consult different switches. Agreed fees
 * are kept on the buying club and counted down day by day, and a fee fixed by the buyer's league
 * takes precedence over them.
 */
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "support/ClubTest.h"

namespace
{
// The buying club (m_pTeam) in league A, a seller in the same league and one
// in league B; the player belongs to the seller of league A.
class CTeamTransfers : public ClubTest
{
protected:
    void SetUp() override
    {
        m_pRulesA = m_World.AddRules(m_pLeague);
        m_pRulesB = m_World.AddRules(m_pLeagueB);
        // The rights hold one entry per league, indexed by league id; -1 means that nobody holds
        // them.
        m_pPlayer->m_vLeagueRights = {-1, -1};
        Move(m_pSellerA);
    }
    // Sets the playing club and the owning club together. Only the ids change, not the clubs'
    // roster lists. Tests that need a free agent clear the franchise id afterwards.
    void Move(const CTeam* club)
    {
        m_pPlayer->SetTeamId(club->m_iId);
        m_pPlayer->SetFranchiseTeamId(club->m_iId);
    }

    // These initialisers run in declaration order, so the second league must stay above the seller
    // that is added to it.
    CLeague* m_pLeagueB = m_World.AddLeague();
    CRules* m_pRulesA = nullptr;
    CRules* m_pRulesB = nullptr;
    CTeam* m_pSellerA = m_World.AddTeam(m_pLeague);
    CTeam* m_pSellerB = m_World.AddTeam(m_pLeagueB);
    CPlayer* m_pPlayer = m_World.AddPlayer();
};
} // namespace

TEST_F(CTeamTransfers, TradingIsOpenThroughTheDeadlineDay)
{
    m_pRulesA->SetHasTradingDeadline(true);
    m_pRulesA->SetTradingDeadlineDate(QDate(2014, 2, 28));
    struct Case
    {
        const char* name;
        QDate today;
        bool allowed;
    } const cases[] = {
        {"before the deadline", QDate(2014, 2, 27), true},
        {"on the deadline day", QDate(2014, 2, 28), true},
        {"the day after", QDate(2014, 3, 1), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Date.SetToday(c.today);
        EXPECT_EQ(m_pTeam->CanTradeForPlayer(m_pPlayer), c.allowed);
    }
    // Goes back to a day before the deadline, so that the refusals that follow come from their own
    // causes and not from the date.
    m_Date.SetToday(QDate(2014, 1, 10));
    m_pRulesA->m_bTrading = false;
    EXPECT_FALSE(m_pTeam->CanTradeForPlayer(m_pPlayer));
    // Trading is switched on again, or the checks below would be refused for that reason alone.
    m_pRulesA->m_bTrading = true;
    EXPECT_FALSE(m_pSellerA->CanTradeForPlayer(m_pPlayer)) << "his own club";
    Move(m_pSellerB);
    EXPECT_FALSE(m_pTeam->CanTradeForPlayer(m_pPlayer)) << "a club of another league";
    m_pPlayer->SetFranchiseTeamId(-1);
    EXPECT_FALSE(m_pTeam->CanTradeForPlayer(m_pPlayer)) << "a free agent";
}

TEST_F(CTeamTransfers, TransferPermissionsOfBothLeagues)
{
    // The buyer is always in league A. Within one league only its transfer switch counts: the
    // second row refuses although both buying switches are on. Between leagues both buying
    // switches are needed and the transfer switches do not matter: the third row passes with both
    // transfers off, and the last two fail with both on.
    struct Case
    {
        const char* name;
        bool fromLeagueB;
        bool transferA, buyA, transferB, buyB;
        bool allowed;
    } const cases[] = {
        {"same league, transfers on", false, true, false, false, false, true},
        {"same league, only buying on", false, false, true, true, true, false},
        {"other league, both buy", true, false, true, false, true, true},
        {"other league, seller's league does not sell", true, true, true, true, false, false},
        {"other league, buyer's league does not buy", true, true, false, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Move(c.fromLeagueB ? m_pSellerB : m_pSellerA);
        m_pRulesA->m_bTransferPlayers = c.transferA;
        m_pRulesA->m_bBuyPlayers = c.buyA;
        m_pRulesB->m_bTransferPlayers = c.transferB;
        m_pRulesB->m_bBuyPlayers = c.buyB;
        EXPECT_EQ(m_pTeam->CanTransferPlayer(m_pPlayer), c.allowed);
    }
}

TEST_F(CTeamTransfers, TransferDeadlinesRightsAndTheOwnClub)
{
    // The transfer switch opens the deal inside league A; the two buying switches open the one
    // with league B further down.
    m_pRulesA->m_bTransferPlayers = true;
    m_pRulesB->m_bBuyPlayers = true;
    m_pRulesA->m_bBuyPlayers = true;
    EXPECT_TRUE(m_pTeam->CanTransferPlayer(m_pPlayer));
    EXPECT_FALSE(m_pSellerA->CanTransferPlayer(m_pPlayer)) << "his own club";

    // Either league's passed deadline closes the market.
    Move(m_pSellerB);
    // The deadline is set in the seller's league while the buyer's league has its market open. One
    // day decides: 14 August 2013 counts as passed, 15 August does not.
    m_pRulesB->m_bTransferDeadline = true;
    m_pRulesB->m_dTransferDeadline = QDate(2013, 8, 14);
    EXPECT_FALSE(m_pTeam->CanTransferPlayer(m_pPlayer));
    m_pRulesB->m_dTransferDeadline = QDate(2013, 8, 15);
    EXPECT_TRUE(m_pTeam->CanTransferPlayer(m_pPlayer));

    struct Case
    {
        const char* name;
        int rights;
        bool allowed;
    } const cases[] = {
        {"nobody holds his rights", -1, false},
        {"his rights are renounced", -2, true},
        {"the buyer holds them", m_pTeam->m_iId, true},
        {"another club holds them", m_pSellerA->m_iId, false},
    };
    // His entry was already -1 when the transfer above was allowed; it blocks him only once this
    // rule is on in the buyer's league. The entry read is the one for the buyer's league, and -2
    // differs from -1 in that it lets any club buy.
    m_pRulesA->SetLeagueRights(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->m_vLeagueRights[m_pLeague->m_iId] = c.rights;
        EXPECT_EQ(m_pTeam->CanTransferPlayer(m_pPlayer), c.allowed);
    }
}

TEST_F(CTeamTransfers, AgreedFeesRunForFourteenDaysAndAreThenDropped)
{
    m_pTeam->AddTransferFee(m_pPlayer->m_iId, 250000);
    EXPECT_TRUE(m_pTeam->HasTransferFee(m_pPlayer->m_iId));
    EXPECT_EQ(m_pTeam->GetTransferFee(m_pPlayer->m_iId), 250000);
    // Thirteen countdowns leave the agreement on its last day with the full fee; the fourteenth
    // call drops it.
    for (int day = 1; day <= 13; ++day)
        m_pTeam->CountDownTransferFees();
    EXPECT_EQ(m_pTeam->GetTransferFee(m_pPlayer->m_iId), 250000) << "the last day";
    m_pTeam->CountDownTransferFees();
    EXPECT_FALSE(m_pTeam->HasTransferFee(m_pPlayer->m_iId));
    EXPECT_EQ(m_pTeam->GetTransferFee(m_pPlayer->m_iId), 0);
    // The entry itself must be gone, not merely reported as a fee of 0.
    EXPECT_TRUE(m_pTeam->m_lTransferAgreements.isEmpty());
}

TEST_F(CTeamTransfers, TheBuyersLeagueFixesTheFeeForPlayersOfTheSellersLeague)
{
    m_pTeam->AddTransferFee(m_pPlayer->m_iId, 250000);
    Move(m_pSellerB);
    // League B asks 900,000 of its own clubs' buyers; league A asks 400,000 for
    // players of league B. The buyer plays in league A.
    m_pLeagueB->m_viTransferRules = {0, 900000};
    // The list belongs to the buyer's league and is read by the seller's league, here the second
    // entry. So 400,000 applies, neither the 900,000 in league B's own list nor the 250,000
    // agreed.
    m_pLeague->m_viTransferRules = {0, 400000};
    EXPECT_EQ(m_pTeam->GetTransferFee(m_pPlayer->m_iId), 400000);
    m_pLeague->m_viTransferRules = {0, -2};
    EXPECT_EQ(m_pTeam->GetTransferFee(m_pPlayer->m_iId), 250000) << "no fixed fee: the agreed one";
    // The agreement for 250,000 is still stored, but a player without a franchise club has nobody
    // to be paid for him.
    m_pPlayer->SetFranchiseTeamId(-1);
    EXPECT_EQ(m_pTeam->GetTransferFee(m_pPlayer->m_iId), 0) << "a free agent costs nothing";
}
