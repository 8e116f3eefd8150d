/*
 * Exercises the free agent market page and the summary of signings by club against a small league
 * from the MarketWorld fixture. Players, offers and transactions go into that world before a
 * screen is built, because the lists are read straight after construction. The tests then call the
 * screen's slots directly and compare widgets, contracts and club totals. Removing an offer and
 * building the offers menu both act on the player set through SetMenuPlayer, so that call comes
 * first. The summary works from the league's transaction log instead of from open offers.
 */
#include "support/WindowView.h"
#include "ui/screens/market/MarketWorld.h"

#include "core/league/CTransaction.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/market/TransferCenterScreen.h"
#include "ui/screens/market/TransferSummaryScreen.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/Table.h"
#include "ui/widgets/PlayerTabBar.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace transfer_center_screen_test
{
class TransferCenterScreenPage : public MarketWorld
{
protected:
    // Collects the labels in tab order, so one comparison covers the number of pages as well as
    // their ranges.
    QStringList Tabs(const PlayerTabBar* bar) const
    {
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
        return tabs;
    }
};

TEST_F(TransferCenterScreenPage, AHundredAndFiftyFreeAgentsMakeTwoPages)
{
    // A null club makes a free agent. At 100 rows a page, 150 of them fill one page and leave 50
    // for the second.
    for (int i = 0; i < 150; ++i)
        AddPlayer(QStringLiteral("Free%1").arg(i), nullptr);
    TransferCenterScreen screen(nullptr);
    EXPECT_EQ(Tabs(screen.Tabs()), (QStringList{"1 - 100", "101 - 150"}));
    // m_PlayerList holds the whole result, while the tree holds rows for the current page only.
    EXPECT_EQ(screen.List()->m_PlayerList.size(), 150);
    EXPECT_EQ(screen.List()->topLevelItemCount(), 100);
    // The slot is called directly, so the tab bar's index has to follow the page rather than lead
    // it.
    screen.changeTab(1);
    EXPECT_EQ(screen.List()->topLevelItemCount(), 50);
    EXPECT_EQ(screen.Tabs()->currentIndex(), 1);
}

TEST_F(TransferCenterScreenPage, AnEmptyMarketHasOneEmptyPage)
{
    TransferCenterScreen screen(nullptr);
    // The range runs from the first row to the last: with no players it starts at 1 and ends at 0.
    // The tab itself is still there.
    EXPECT_EQ(Tabs(screen.Tabs()), QStringList{"1 - 0"});
    EXPECT_EQ(screen.List()->topLevelItemCount(), 0);
    EXPECT_FALSE(screen.grab().isNull());
}

TEST_F(TransferCenterScreenPage, TheStartOfARunListsAtMostThirtyOne)
{
    // 40 is above the limit of 31, so a list that was not cut would fail.
    for (int i = 0; i < 40; ++i)
        AddPlayer(QStringLiteral("Free%1").arg(i), nullptr);
    // Only the upper bound is checked; a shorter list passes too. With false the same call returns
    // all 40.
    EXPECT_LE(TransferCenterScreen::FreeAgents(league, true).size(), 31);
    EXPECT_EQ(TransferCenterScreen::FreeAgents(league, false).size(), 40);
    TransferCenterScreen screen(nullptr, true);
    EXPECT_LE(screen.List()->m_PlayerList.size(), 31);
    // The next full fill lists every free agent again.
    screen.changeTab(0);
    EXPECT_EQ(screen.List()->m_PlayerList.size(), 40);
}

TEST_F(TransferCenterScreenPage, SimModeFreezesTheControlsAndTheSixteenthStepShowsTheFirstFrame)
{
    // Frame numbers are padded to two digits, so 1 gives 01 and 15 stays as it is.
    EXPECT_EQ(TransferCenterScreen::FrameFileName(1), QStringLiteral("01.png"));
    EXPECT_EQ(TransferCenterScreen::FrameFileName(15), QStringLiteral("15.png"));
    TransferCenterScreen screen(nullptr);
    for (int step = 1; step <= 15; ++step)
    {
        screen.UpdateTransferCenter(QStringLiteral("step"));
        EXPECT_EQ(screen.Animation()->property("frame").toInt(), step);
    }
    // Frames run from 1 to 15. Step 16 goes back to 1, not to 0 and not on to 16.
    screen.UpdateTransferCenter(QStringLiteral("step"));
    EXPECT_EQ(screen.Animation()->property("frame").toInt(), 1);
    EXPECT_FALSE(screen.ContentBox()->isEnabled());
    EXPECT_FALSE(screen.SplitBox()->isEnabled());
    EXPECT_FALSE(screen.FilterButton()->isEnabled());
    // isHidden is used because the screen is never shown: isVisible would be false for a child of
    // an unshown window whatever its own state.
    EXPECT_FALSE(screen.Animation()->isHidden());
    // Refilling the tables during the run must not switch the list back on.
    screen.UpdateTransferCenterTables();
    EXPECT_FALSE(screen.List()->isEnabled());
}

TEST_F(TransferCenterScreenPage, RemovingAnOfferClosesItAsEndedByTheClub)
{
    CPlayer* target = AddPlayer(QStringLiteral("Target"), nullptr);
    CContract offer;
    offer.m_iStatus = CContract::StatusOffer;
    offer.m_iContractTeamId = clubs[0]->m_iId;
    offer.SetYearSalary(0, 0, 700000);
    target->m_vContracts.append(offer);
    // The money is reserved for the entry in the player's list, after its salary is set, so the
    // club's total includes the 700000.
    clubs[0]->ReserveOfferMoney(target->m_vContracts.last());
    // Taken before the removal, so the check below measures the change alone: exactly 700000 must
    // come off.
    const int reserved = clubs[0]->m_iOfferedSalaryTotal;
    TransferCenterScreen screen(nullptr);
    ASSERT_EQ(screen.OffersList()->topLevelItemCount(), 1);
    screen.SetMenuPlayer(target->GetId());
    EXPECT_TRUE(MenuTexts(screen.BuildOffersMenu()).contains(QStringLiteral("Remove Offer")));
    screen.RemoveOfferSlot();
    // The entry stays in the player's list with a closed status instead of being erased, and
    // m_bEndedByTeam records which side ended it.
    EXPECT_EQ(target->m_vContracts.last().GetStatus(), CContract::StatusClosed);
    EXPECT_TRUE(target->m_vContracts.last().m_bEndedByTeam);
    EXPECT_EQ(clubs[0]->m_iOfferedSalaryTotal, reserved - 700000);
    // No updateScreen call comes before this, so the slot has to refresh the list itself.
    EXPECT_EQ(screen.OffersList()->topLevelItemCount(), 0);
}

TEST_F(TransferCenterScreenPage, ANewOfferIsOfferedOnlyWhileAnotherClubsOfferIsPreferred)
{
    CPlayer* target = AddPlayer(QStringLiteral("Target"), nullptr);
    // Entry 0 belongs to the club in view and entry 1 to a rival. Neither is marked final yet.
    for (const CTeam* club : {clubs[0], clubs[1]})
    {
        CContract offer;
        offer.m_iStatus = CContract::StatusOffer;
        offer.m_iContractTeamId = club->m_iId;
        offer.SetYearSalary(0, 0, 400000);
        target->m_vContracts.append(offer);
    }
    TransferCenterScreen screen(nullptr);
    screen.SetMenuPlayer(target->GetId());
    // With no offer marked final, a new offer is possible as well.
    EXPECT_TRUE(MenuTexts(screen.BuildOffersMenu()).contains(QStringLiteral("New Offer")));
    target->m_vContracts[1].m_bFinalOffer = true;
    EXPECT_TRUE(MenuTexts(screen.BuildOffersMenu()).contains(QStringLiteral("New Offer")));
    // The mark moves from the rival's entry to the own one, so only one offer is final at a time.
    target->m_vContracts[1].m_bFinalOffer = false;
    target->m_vContracts[0].m_bFinalOffer = true;
    // The whole menu is compared, including its order, so this also proves that New Offer has
    // gone.
    EXPECT_EQ(MenuTexts(screen.BuildOffersMenu()), (QStringList{"Add To Shortlist", "Remove Offer"}));
    screen.updateScreen();
    // Both clubs still have an open offer to the player, yet he takes a single row, and column 4
    // names the club whose offer is final.
    ASSERT_EQ(screen.OffersList()->topLevelItemCount(), 1);
    EXPECT_EQ(screen.OffersList()->topLevelItem(0)->text(4), clubs[0]->GetAbbreviation());
}

// --- Signings by team ---

TEST_F(TransferCenterScreenPage, ASigningThenATradeCountsOnceAtEachClub)
{
    // The log reads from club, type, to club, with -1 for no club. He is signed by clubs[1] and
    // traded on to clubs[2], where he now stands.
    CPlayer* moved = AddPlayer(QStringLiteral("Moved"), clubs[2]);
    league->AddTransaction(moved->GetId(), -1, 0, clubs[1]->m_iId, QStringLiteral("Signing"));
    league->AddTransaction(moved->GetId(), clubs[1]->m_iId, 1, clubs[2]->m_iId, QStringLiteral("Trade"));
    CPlayer* left = AddPlayer(QStringLiteral("Left"), nullptr);
    league->AddTransaction(left->GetId(), clubs[1]->m_iId, 8, -1, QStringLiteral("Free agency"));
    // Used for both players below, so the newly added players are expected to be worth the same.
    const int value = TransferSummaryScreen::ValueOf(moved->GetId());
    EXPECT_EQ(value, 5);
    using Move = TransferSummaryScreen::Move;
    // The signing does not count for clubs[1], as he has since moved on. His trade still counts
    // among its losses.
    EXPECT_TRUE(TransferSummaryScreen::Added(*league, *clubs[1]).isEmpty());
    EXPECT_EQ(TransferSummaryScreen::Added(*league, *clubs[2]), (QList<Move>{{moved->GetId(), true, value}}));
    // The flag is true for a trade and false for the departure to free agency. The departure
    // logged last comes first.
    EXPECT_EQ(TransferSummaryScreen::Lost(*league, *clubs[1]),
              (QList<Move>{{left->GetId(), false, value}, {moved->GetId(), true, value}}));

    // The ranking keeps its order itself: the league editor's division slot,
    // kept in the club's sort value, stays as it was.
    for (int i = 0; i < static_cast<int>(clubs.size()); ++i)
        clubs[i]->SetSortValue(100 + i);
    TransferSummaryScreen screen(nullptr, ClubInView());
    // Each club got a different value, so a ranking that wrote its own positions there would show
    // up.
    for (int i = 0; i < static_cast<int>(clubs.size()); ++i)
        EXPECT_EQ(clubs[i]->GetSortValue(), 100 + i) << i;
    QTreeWidget* ranking = screen.Ranking();
    ASSERT_EQ(ranking->topLevelItemCount(), 4);
    // clubs[2] gained 5 and lost nothing, so it leads with 5. clubs[1] gained nothing and lost two
    // players, 0 - 2 * 5 = -10, and comes last behind the clubs without moves.
    EXPECT_EQ(ranking->topLevelItem(0)->text(2), clubs[2]->GetFullName());
    EXPECT_EQ(ranking->topLevelItem(0)->text(3), QString::number(value));
    EXPECT_EQ(ranking->topLevelItem(3)->text(2), clubs[1]->GetFullName());
    EXPECT_EQ(ranking->topLevelItem(3)->text(3), QString::number(-2 * value));
    // A second fill lists each club once.
    screen.updateScreen();
    EXPECT_EQ(ranking->topLevelItemCount(), 4);
    EXPECT_FALSE(screen.grab().isNull());
}
} // namespace transfer_center_screen_test
