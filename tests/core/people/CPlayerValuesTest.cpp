/*
 * Checks what a player is worth and what his contracts cost: his trade value, his projected
 * ability, the compensation for an offer sheet, and the clearing of contracts at the end of a
 * season. The fixture sets the league's four contract levels and leaves the player without a
 * contract, so each test adds the ones it needs. Expected values start from the ability as the
 * club sees it, not from the stored number, and then add or take off the part being tested.
 */
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/ClubTest.h"
#include "support/TestWorld.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class ValuesTest : public ClubTest
{
protected:
    void SetUp() override
    {
        m_pLeague->m_iRulesId = 9999; // no rules record: no age limit
        const int basis[4] = {9000000, 5000000, 2000000, 500000};
        std::copy(std::begin(basis), std::end(basis), m_pLeague->m_aiContractBasis);
        m_pPlayer = m_World.AddPlayer();
        MakePlayer(*m_pPlayer, CPlayer::PosCentre, 27, 10);
        m_pPlayer->m_iFranchiseTeamId = m_pTeam->m_iId;
    }
    // Adds a contract with the same salary in each of its years, numbered from 0.
    void GiveContract(int salary, int years)
    {
        CContract* c = m_pPlayer->AppendContract();
        for (int y = 0; y < years; ++y)
            c->SetYearSalary(y, 0, salary);
    }
    CPlayer* m_pPlayer = nullptr;
};
} // namespace

using CPlayerValues = ValuesTest;

TEST_F(CPlayerValues, TradeValueWeighsContractInjuryOwnerAndPotential)
{
    m_pPlayer->m_dAbility = 7.2;
    m_pPlayer->m_dPotential = 7.2;
    // Taken from the player rather than written as 7.2, so the checks hold even if the club's view
    // differs from the stored ability.
    const double seen = m_pPlayer->GetAbilityAsSeenBy(m_pTeam, nullptr);
    EXPECT_NEAR(m_pPlayer->GetTradeValue(m_pTeam, m_pTeam), seen, 1e-9) << "no contract";

    GiveContract(5000000, 3); // the good basis: level 7
    // Each year adds a twentieth of the distance from level 7. If the club saw exactly 7.2, three
    // years would add 3 x 0.2 x 0.05 = 0.03.
    EXPECT_NEAR(m_pPlayer->GetTradeValue(m_pTeam, m_pTeam), seen + 3 * ((seen - 7) * 0.05), 1e-9);

    m_pPlayer->m_vContracts.clear();
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 5.0;
    const double a = m_pPlayer->GetAbilityAsSeenBy(m_pTeam, nullptr);
    GiveContract(9000000, 2); // overpaid at the maximum basis
    // Pay at the maximum costs a twelfth for each year and a share of his ability. With a view of
    // 5.0 that is 2 / 12 + 5 / 9 x 1.25, about 0.86.
    EXPECT_NEAR(m_pPlayer->GetTradeValue(m_pTeam, m_pTeam), a - (2 / 12.0 + a / 9 * 1.25), 1e-9);

    // The contracts are cleared first, so that the 0.2 for a player of another organisation is the
    // whole difference.
    m_pPlayer->m_vContracts.clear();
    CTeam* other = m_World.AddTeam(m_pLeague);
    EXPECT_NEAR(m_pPlayer->GetTradeValue(other, m_pTeam), a - 0.2, 1e-9) << "not his organisation";
    m_pPlayer->m_iInjuryId = 0;
    // The pairs stand on both sides of the limits: 28 days cost nothing, 29 to 84 cost 0.25, and
    // from 85 on the loss is 0.75.
    for (auto [days, loss] :
         {std::pair{28, 0.0}, std::pair{29, 0.25}, std::pair{84, 0.25}, std::pair{85, 0.75}})
    {
        m_pPlayer->m_iInjuryDays = static_cast<uint16_t>(days);
        EXPECT_NEAR(m_pPlayer->GetTradeValue(m_pTeam, m_pTeam), a - loss, 1e-9) << days;
    }
    // An id of -1 means no injury. Without this the 0.75 would still be taken off in the check
    // below.
    m_pPlayer->m_iInjuryId = -1;

    MakePlayer(*m_pPlayer, CPlayer::PosCentre, 22, 10);
    m_pPlayer->m_dPotential = 7.0;
    // Until here potential equalled ability and added nothing. At 22 four fifths of the gap count:
    // with views of 5.0 and 7.0 he would be worth 6.6.
    const double gap = m_pPlayer->GetPotentialAsSeenBy(m_pTeam, nullptr) - a;
    EXPECT_NEAR(m_pPlayer->GetTradeValue(m_pTeam, m_pTeam), a + gap * 0.8, 1e-9);
}

TEST_F(CPlayerValues, GoalieSalaryCountsThirtyPercentMore)
{
    m_pPlayer->m_iPosition = CPlayer::PosGoalie;
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 5.0;
    GiveContract(7200000, 1); // 80 % of the maximum counts as 104 %
    const double a = m_pPlayer->GetAbilityAsSeenBy(m_pTeam, nullptr);
    // At 104 % the salary is treated like one at the maximum, with 1 / 12 for its single year. For
    // the goalie another 0.25 comes off.
    EXPECT_NEAR(m_pPlayer->GetTradeValue(m_pTeam, m_pTeam), a - (1 / 12.0 + a / 9 * 1.25) - 0.25, 1e-9);
}

TEST_F(CPlayerValues, ProjectedAbilityShareAndHorizon)
{
    m_pPlayer->m_iTeamId = m_pTeam->m_iId;
    m_pPlayer->m_dAbility = 4.0;
    m_pPlayer->m_dPotential = 10.0;
    m_pLeague->m_iJuniorType = 0;
    MakePlayer(*m_pPlayer, CPlayer::PosCentre, 20, 10); // peak 24: limit 26, horizon 3.5
    const double a = m_pPlayer->GetAbilityAsSeenBy(m_pTeam, m_pLeague);
    const double gap = m_pPlayer->GetPotentialAsSeenBy(m_pTeam, m_pLeague) - a;
    // The gain is the smaller of a share of the gap and the horizon. With views of 4.0 and 10.0, a
    // share of 0.4 gives 2.4, below 3.5.
    EXPECT_NEAR(m_pPlayer->GetProjectedAbility(false, 0), a + std::min(gap * 0.4, 3.5), 1e-9);
    m_pTeam->m_aiAffiliates[0] = 5;
    m_pTeam->m_bAffiliation = true;
    // With the affiliation set, the second argument decides the share: 1 brings in the whole gap,
    // which the horizon then cuts to 3.5, while 3 leaves it at 0.4.
    EXPECT_NEAR(m_pPlayer->GetProjectedAbility(false, 1), a + std::min(gap, 3.5), 1e-9)
        << "share capped at 1";
    EXPECT_NEAR(m_pPlayer->GetProjectedAbility(false, 3), a + std::min(gap * 0.4, 3.5), 1e-9);

    // The horizon turns negative past the limit, so he is expected to lose ability: -4 x 0.5 = -2.
    // At 20 the same sum was 7 x 0.5 = 3.5.
    MakePlayer(*m_pPlayer, CPlayer::PosCentre, 31, 10); // (26 - 30) x 0.5
    EXPECT_NEAR(m_pPlayer->GetProjectedAbility(true, 0),
                m_pPlayer->GetAbilityAsSeenBy(m_pTeam, m_pLeague) - 2, 1e-9);
}

namespace
{
// The league's offer-sheet bands above 1,000 to 6,000 with their picks, and
// the player's agreed, preferred sheet from the club.
CContract* SheetUnderTable(CLeague& league, CPlayer& player, const CTeam& club, const uint16_t (&picks)[6][3])
{
    // Row b of the picks belongs to salaries above threshold b, and its three columns count the
    // picks of rounds 1 to 3. The returned sheet sits in the player's list of contracts, so
    // appending another one may move it.
    const int t[6] = {1000, 2000, 3000, 4000, 5000, 6000};
    std::copy(std::begin(t), std::end(t), league.m_aiOfferSheetThresholds);
    for (int b = 0; b < 6; ++b)
        std::copy(std::begin(picks[b]), std::end(picks[b]), league.m_aiOfferSheetPicks[b]);
    CContract* sheet = player.AppendContract();
    sheet->m_iStatus = CContract::StatusOffer;
    sheet->m_iContractTeamId = club.m_iId;
    sheet->m_bFinalOffer = true;
    sheet->m_bAgreed = true;
    return sheet;
}
} // namespace

TEST_F(CPlayerValues, OfferSheetTiers)
{
    // The usual table: its bands read as the six familiar sentences.
    const uint16_t picks[6][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 1, 1}, {3, 0, 0}};
    CContract* sheet = SheetUnderTable(*m_pLeague, *m_pPlayer, *m_pTeam, picks);
    // The salaries lie just above each threshold, and 1000 itself still costs nothing, so a band
    // starts strictly above its limit. Several picks of one round are taken in successive years
    // from 2014.
    const std::pair<int, const char*> cases[] = {
        {6001, "The 2014, 2015 and 2016 1st round picks."},
        {5001, "The 2014 and 2015 1st round picks, the 2014 2nd round pick and the 2014 3rd round pick."},
        {4001, "The 2014 1st round pick, the 2014 2nd round pick and the 2014 3rd round pick."},
        {3001, "The 2014 1st round pick, and the 2014 3rd round pick."},
        {2001, "The 2014 2nd round pick."},
        {1001, "The 2014 3rd round pick."},
        {1000, "No compensation needed."},
    };
    for (auto [salary, text] : cases)
    {
        sheet->SetYearSalary(0, 0, salary);
        EXPECT_EQ(m_pPlayer->GetOfferSheetCompensationText(m_pTeam), QString::fromUtf8(text)) << salary;
    }
    sheet->SetYearSalary(0, 0, 9999);
    // The salary is in the top band, but a sheet that he has not agreed to costs nothing.
    sheet->m_bAgreed = false;
    EXPECT_EQ(m_pPlayer->GetOfferSheetCompensationText(m_pTeam), QStringLiteral("No compensation needed."));
}

// The text names what the league's own table takes, not a fixed table.
TEST_F(CPlayerValues, OfferSheetTextFollowsTheLeaguesTable)
{
    // The lowest band has no picks, so 1001 must read like no compensation although it passes a
    // threshold. Other rows leave out the first or the middle round, which tries the joining
    // words.
    const uint16_t picks[6][3] = {{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {1, 0, 0}, {2, 2, 0}, {1, 2, 3}};
    CContract* sheet = SheetUnderTable(*m_pLeague, *m_pPlayer, *m_pTeam, picks);
    const std::pair<int, const char*> cases[] = {
        {6001, "The 2014 1st round pick, the 2014 and 2015 2nd round picks and the 2014, 2015 and 2016 3rd "
               "round picks."},
        {5001, "The 2014 and 2015 1st round picks, and the 2014 and 2015 2nd round picks."},
        {4001, "The 2014 1st round pick."},
        {3001, "The 2014 and 2015 2nd round picks."},
        {2001, "The 2014 and 2015 3rd round picks."},
        {1001, "No compensation needed."},
    };
    for (auto [salary, text] : cases)
    {
        sheet->SetYearSalary(0, 0, salary);
        EXPECT_EQ(m_pPlayer->GetOfferSheetCompensationText(m_pTeam), QString::fromUtf8(text)) << salary;
    }
}

TEST_F(CPlayerValues, SeasonRolloverPrunesFinishedAndLapsedEntries)
{
    m_pTeam->m_iOfferedSalaryTotal = 5000;
    m_pPlayer->AppendContract(); // current
    m_pPlayer->AppendContract()->m_iStatus = CContract::StatusEnded;
    // Each entry is filled in before the next is appended. The contracts are stored by value in a
    // vector, which may move them when it grows, so an older pointer must not be used again.
    CContract* kept = m_pPlayer->AppendContract();
    kept->m_iStatus = CContract::StatusOffer;
    kept->m_iContractTeamId = m_pTeam->m_iId;
    CContract* lapsed = m_pPlayer->AppendContract();
    lapsed->m_iStatus = CContract::StatusOffer;
    lapsed->m_bAgreed = false;
    lapsed->m_iContractTeamId = m_pTeam->m_iId;
    lapsed->SetYearSalary(0, 0, 1200);
    CContract* own = m_pPlayer->AppendContract();
    own->m_iStatus = CContract::StatusOffer;
    own->m_bOwnTeamOffer = true;
    own->m_iContractTeamId = m_pTeam->m_iId;
    own->SetYearSalary(0, 0, 700);
    m_pPlayer->AddTryoutOffer(m_pTeam);
    EXPECT_TRUE(m_pPlayer->HasTryoutContract());

    m_pPlayer->PruneContractsForNewSeason();
    // Stops the test on a wrong size, since the lines below index into the list. The current
    // contract, the open offer and the tryout remain.
    ASSERT_EQ(m_pPlayer->m_vContracts.size(), 3);
    EXPECT_EQ(m_pPlayer->m_vContracts[0].m_iStatus, CContract::StatusCurrent);
    EXPECT_EQ(m_pPlayer->m_vContracts[1].m_iStatus, CContract::StatusOffer);
    EXPECT_EQ(m_pPlayer->m_vContracts[2].m_iStatus, 7);
    // The offer he turned down gave its money back the day he did; the club's
    // own offer that lapses gives its money back now.
    EXPECT_EQ(m_pTeam->m_iOfferedSalaryTotal, 4300);
    // The entries left take no more room than they need, season after season.
    EXPECT_EQ(m_pPlayer->m_vContracts.capacity(), m_pPlayer->m_vContracts.size());
}
