// The summer market of the shipped "Majors" world, played headless as the run
// of days plays it from 5 March through the playoffs, the draft and the summer
// into the next season: the free agents' new salaries spread with their
// quality, and an offer the player's club submits gives the contract it named.
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/QuickstartGame.h"
#include "core/sim/SummerMarket.h"
#include "core/team/CTeam.h"
#include "core/transactions/OfferDecision.h"
#include "support/ShippedSeasonFixture.h"

#include <gtest/gtest.h>

namespace
{
class SummerMarketSeason : public ShippedSeasonFixture
{
protected:
    void SetUp() override
    {
        ShippedSeasonFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartSet(QStringLiteral("Majors.quick"), QStringLiteral("Market")));
        // The manager the new-game route sets up at the first club of the major league.
        CPersonnel* manager = NewGame::AppendHumanManager();
        manager->m_bHumanManager = true;
        manager->m_iRole = CPersonnel::RoleManagerCoach;
        NewGame::SetStartTeam(*manager, 0);
        NewGame::FinishNewGame(manager->m_iId, {});
        TakeActingManagerFromWorld();
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
};

TEST_F(SummerMarketSeason, FreeAgentsSalariesSpreadWithTheirQuality)
{
    const CLeague* major = DATABASE::GetLeague(0);
    ASSERT_NE(major, nullptr);
    const int year = major->m_dSeasonEnd.year();
    ASSERT_NO_FATAL_FAILURE(PlayUntil(QDate(year, 10, 1)));
    const SummerMarket market = SummerMarket::Take(*major, QDate(year, 7, 1), QDate(year, 9, 30));
    ASSERT_GT(market.minimumSalary, 0);
    // The clubs keep their men over the summer and sign a few dozen men
    // between them besides their own draft picks: a handful of free agents
    // (four to six in the summers of this set), and the men they bring over
    // from the European leagues.
    ASSERT_GE(market.signings, 3) << "the league's clubs sign free agents over the summer";
    ASSERT_GE(market.signings + market.fromOtherLeagues, 15)
        << market.signings << " free agents and " << market.fromOtherLeagues << " from other leagues";
    // Before, every one of them signed at the league's minimum: the better
    // free agents asked on the weakest league's scale, and the scale read the
    // world's abilities where only its best few dozen players reach; in the
    // world's first summer everybody was a newcomer besides. Later a third of
    // them still did: the clubs let a third of their men go as hopeless on the
    // last day of August and signed each other's back at the minimum on the
    // eve of the season. The best fifth now earn three times the minimum and
    // fewer than half sign at it: the eve's fringe fills, men of the fourth
    // line and the press box signed for a season at the floor as real clubs
    // sign theirs (6 of 24 in an earlier summer of the set, 3 of 7 once its
    // physical forwards and enforcers were drawn tougher; a third as the bound
    // left a summer of seven signings two men at the floor).
    const QString figures =
        QStringLiteral("median %1, 90th percentile %2, best fifth %3, at the floor %4, own picks %5")
            .arg(market.median)
            .arg(market.percentile90)
            .arg(market.bestFifthMean)
            .arg(market.minimumShare)
            .arg(market.draftPicks);
    EXPECT_GE(market.bestFifthMean, 3.0 * market.minimumSalary) << figures.toStdString();
    EXPECT_LT(market.minimumShare, 0.5) << figures.toStdString();
    EXPECT_GE(market.percentile90, 3 * market.minimumSalary / 2) << figures.toStdString();
}

// The contract offer page's calls for an offer at the player's demand, raised
// by the given amount: the talks opened, the salary and his asked length written
// in every year, submitted.
CContract* SubmitOffer(CPlayer& player, CTeam& club, int raise)
{
    player.SetNewContractOfferIni(club.m_iId);
    CContract* offer = player.GetContractAt(static_cast<uint16_t>(player.GetContractCount() - 1));
    if (!offer || offer->m_iContractTeamId != club.m_iId || offer->m_iAskedSalary <= 0)
        return nullptr;
    const int salary = offer->m_iAskedSalary + raise;
    for (int year = 0; year < CContract::kYearSlots; ++year)
    {
        const int value = year < offer->m_usAskedYears ? salary : -1;
        offer->SetYearSalary(year, 0, value);
        offer->SetYearSalary(year, 1, value);
    }
    offer->m_iStatus = CContract::StatusOffer;
    offer->m_bAskedForResponse = true;
    offer->m_bAgreed = true;
    club.ReserveOfferMoney(*offer);
    return offer;
}

TEST_F(SummerMarketSeason, ASubmittedOfferGivesTheContractItNamed)
{
    const CLeague* major = DATABASE::GetLeague(0);
    ASSERT_NE(major, nullptr);
    CTeam* club = DATABASE::GetTeam(0);
    ASSERT_NE(club, nullptr);
    ActingManager()->m_bOwnTransactions = true;
    const int year = major->m_dSeasonEnd.year();
    ASSERT_NO_FATAL_FAILURE(PlayUntil(QDate(year, 7, 1)));

    struct Case
    {
        const char* name;
        int raise;
    };
    const Case cases[] = {{"at his demand", 0}, {"above it", 15000}};
    QList<CPlayer*> taken;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The best free agent the club may talk to who is not spoken for.
        CPlayer* target = nullptr;
        for (CPlayer* p : g_Players)
            if (p && !p->m_bRetired && !taken.contains(p) && p->GetFranchiseTeamId() < 0 && p->GetAge() >= 24 &&
                p->IsAvailableFreeAgent(club->m_iId, major->GetId()) && club->is_signing_possible(p, false) &&
                !p->HasOpenContractOffer() && (!target || p->m_iOverall > target->m_iOverall))
                target = p;
        ASSERT_NE(target, nullptr);
        taken.append(target);
        CContract* offer = SubmitOffer(*target, *club, c.raise);
        ASSERT_NE(offer, nullptr);
        const int salary = offer->GetFirstYearSalary();
        const int years = offer->GetRemainingYears();
        offer->m_iDecisionDays = 0;
        OfferDecision::DecideOnContractOffers(*target, ActingManager());
        ASSERT_EQ(target->GetFranchiseTeamId(), club->m_iId) << "he signs the offer he agreed to";
        const CContract* signedContract = target->GetContract();
        ASSERT_NE(signedContract, nullptr);
        EXPECT_EQ(signedContract->GetFirstYearSalary(), salary);
        EXPECT_EQ(signedContract->GetRemainingYears(), years);
    }
}
} // namespace
