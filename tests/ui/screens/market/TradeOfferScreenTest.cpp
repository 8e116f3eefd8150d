/*
 * Drives the trade offer page through making, changing, sending, answering and completing an
 * offer, and checks the CTradeOffer record behind it. Most tests build the screen straight on the
 * MarketWorld fixture and call its slots; the shell tests at the end open it through the program's
 * navigation to check the history. The record outlives the screen, and its state decides which
 * buttons can be pressed. Throughout, clubs[0] is the manager's club, clubs[1] the usual partner
 * and clubs[2] a third club, and money is stored in dollars whatever currency is shown.
 */
#include "ui/screens/market/MarketWorld.h"

#include "core/database/CSettings.h"
#include "app/Navigator.h"
#include "core/transactions/TradeMoves.h"
#include "support/ChosenCurrency.h"
#include "support/NavigationSupport.h"
#include "support/ParameterNames.h"
#include "support/ScreenShell.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/market/TradeOfferScreen.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/Table.h"
#include "ui/tables/TextEdit.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace trade_offer_screen_test
{
// Side 0 of the page is the proposer and side 1 the partner, in the money boxes as in the side
// tables. Offers from OfferFor() have clubs[0] on side 0 and clubs[1] on side 1.
class TradeOfferScreenPage : public MarketWorld
{
protected:
    // The manager's offer to the second club for one of its players.
    CTradeOffer* OfferFor(CPlayer* player, uint16_t state = CTradeOffer::StateOpen)
    {
        CTradeOffer* offer = world.AddTradeOffer(state);
        offer->m_dateMade = CPerson::Today();
        offer->m_iProposerId = clubs[0]->m_iId;
        offer->m_iPartnerId = clubs[1]->m_iId;
        offer->m_vecPartnerPlayers.append(player->GetId());
        // Marks the player the offer is about; the page does not let him be taken out again, as
        // the removal test below relies on.
        offer->m_iKeyPlayerId = player->GetId();
        return offer;
    }
    // A player of the second club wanted by the manager's club, which has
    // money enough for any amount typed.
    CPlayer* MoneyTrade()
    {
        clubs[0]->m_iBudget = 50000000;
        return AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    }
};

TEST_F(TradeOfferScreenPage, OpenedWithoutAnOfferTheManagersClubMakesOneWithNoPartnerYet)
{
    // The club shown is another one; the manager's club offers all the same.
    const CTradeOffer* offer = nullptr;
    {
        // The id -1 asks for a new offer; the second value is only the club being looked at.
        TradeOfferScreen screen(nullptr, TradeOfferRef{-1, clubs[2]->m_iId});
        // The pointer is kept beyond the inner block, because the record is not deleted with the
        // screen but goes back to the free state.
        offer = screen.Offer();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->m_iProposerId, clubs[0]->m_iId);
        EXPECT_EQ(offer->m_iPartnerId, -1);
        EXPECT_EQ(offer->GetState(), CTradeOffer::StateOpen);
        // An index of -1 is a combo box with nothing chosen, which matches the partner id of -1 in
        // the record.
        EXPECT_EQ(screen.PartnerBox()->currentIndex(), -1);
        EXPECT_EQ(screen.PartnerBox()->count(), 3);
        // With no partner there is nobody to send the offer to, so both buttons stay off.
        EXPECT_FALSE(screen.OfferButton()->isEnabled());
        EXPECT_FALSE(screen.FinalizeButton()->isEnabled());
        EXPECT_FALSE(screen.grab().isNull());
    }
    // Left untouched, the record is free for the next offer.
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree);
}

// "Add Player" on the list of a club he looks at before choosing a partner
// makes that club the partner and puts the player in the offer.
TEST_F(TradeOfferScreenPage, AddingAPlayerOfTheClubLookedAtMakesItThePartner)
{
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[2]);
    TradeOfferScreen screen(nullptr, TradeOfferRef{-1, clubs[2]->m_iId});
    QSignalSpy message(&screen, &TradeOfferScreen::openMessageDialog);
    CTradeOffer* offer = screen.Offer();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->m_iPartnerId, -1);
    // The club looked at is shown already although it is not the partner yet; adding one of its
    // players is what closes that gap.
    ASSERT_EQ(screen.ShownTeam(), clubs[2]->m_iId);
    screen.SelectItem(wanted->GetId(), -1);
    screen.AddPlayerSlot();
    EXPECT_EQ(message.size(), 0);
    EXPECT_EQ(offer->m_iPartnerId, clubs[2]->m_iId);
    EXPECT_EQ(screen.PartnerBox()->currentData().toInt(), clubs[2]->m_iId);
    // He lands on the partner's side, since his club is not the one making the offer.
    EXPECT_EQ(offer->m_vecPartnerPlayers, QVector<int>{wanted->GetId()});
}

// Away to a player's profile and back: the partner he chose is still the
// partner, though the offer held nothing yet and was let go.
TEST_F(TradeOfferScreenPage, BackFromAProfileTheChosenPartnerStays)
{
    // Keeps hold of the record so that its state can be read after the screen is gone.
    const CTradeOffer* left = nullptr;
    {
        TradeOfferScreen screen(nullptr, TradeOfferRef{-1, clubs[0]->m_iId});
        left = screen.Offer();
        const int index = screen.PartnerBox()->findData(clubs[1]->m_iId);
        ASSERT_GE(index, 0);
        screen.PartnerBox()->setCurrentIndex(index);
        // The slot takes the index in the box, not a club id, so the index has to be looked up
        // with findData() first.
        screen.SelectTeamSlot(index);
        ASSERT_EQ(screen.Offer()->m_iPartnerId, clubs[1]->m_iId);
    }
    EXPECT_EQ(left->GetState(), CTradeOffer::StateFree) << "the empty offer is let go";
    ASSERT_GT(Nav().m_iCount, 0);
    // The page just left is the last of the m_iCount entries in the history.
    const HistoryEntry entry = Nav().m_vEntries[Nav().m_iCount - 1];
    ASSERT_EQ(entry.m_iScreenType, TradeOfferScreen::kScreenType);
    // Builds the page from its history entry, as going back does. The former record is free by
    // now, so the test asks for an offer with the same partner and not for the same record.
    TradeOfferScreen back(entry, nullptr);
    ASSERT_NE(back.Offer(), nullptr);
    EXPECT_EQ(back.Offer()->m_iPartnerId, clubs[1]->m_iId);
    EXPECT_EQ(back.PartnerBox()->currentData().toInt(), clubs[1]->m_iId);
}

TEST_F(TradeOfferScreenPage, AClauseNamingThePartnerKeepsThePlayerOut)
{
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    CPlayer* own = AddPlayer(QStringLiteral("Protected"), clubs[0]);
    // AddPlayer() has signed him to his club, so contract 0 exists and can take the clause.
    own->m_vContracts[0].m_bNoTradeClause = true;
    own->m_vContracts[0].m_lNoTradeTeams = {clubs[1]->m_iId};
    CTradeOffer* offer = OfferFor(wanted);
    TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
    QSignalSpy message(&screen, &TradeOfferScreen::openMessageDialog);
    // Place 0 of the box lists the manager's own players; place 2, used further down, lists the
    // partner's.
    screen.TableContentSlot(0);
    screen.SelectItem(own->GetId(), -1);
    screen.AddPlayerSlot();
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message.at(0).at(1).toString(),
              QStringLiteral("%1 is using his No Trade Clause!").arg(own->GetShortName()));
    // A refusal leaves the offer as it was, in addition to the message.
    EXPECT_TRUE(offer->m_vecProposerPlayers.isEmpty());
    // Another club on his list does not stop the trade.
    own->m_vContracts[0].m_lNoTradeTeams = {clubs[2]->m_iId};
    // The selection still stands after the refusal, and the clause is looked at anew on each try,
    // so the changed list counts at once without choosing the player again.
    screen.AddPlayerSlot();
    EXPECT_EQ(offer->m_vecProposerPlayers, QVector<int>{own->GetId()});
    // Now both sides give something and the offer can be sent.
    EXPECT_TRUE(screen.OfferButton()->isEnabled());
}

struct ChangeCase
{
    const char* name;
    // State of the offer just before money is put in; the next field is the state expected
    // afterwards.
    uint16_t before;
    uint16_t after;
};
// Has to stay in the namespace of ChangeCase, where GoogleTest looks for it when it prints a
// parameter.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds on the page fixture to keep OfferFor(), and takes its parameter through the interface
// class because a test base is already there.
class TradeOfferScreenChange : public TradeOfferScreenPage, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(TradeOfferScreenChange, AChangedOfferNeedsANewAnswer)
{
    const ChangeCase& c = GetParam();
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    CTradeOffer* offer = OfferFor(wanted, c.before);
    clubs[0]->m_iBudget = 50000000;
    TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
    // Even an amount of 0 put into the offer counts as a change that calls for a new answer.
    screen.MoneyBox(0)->setValue(0);
    // Set once more after the page is built and the box is touched, so that the state measured
    // below comes from AddMoneyOneToTrade() alone.
    offer->SetState(c.before);
    screen.AddMoneyOneToTrade();
    EXPECT_EQ(offer->GetState(), c.after);
}

// A change takes an answered offer, state 3 or 5, back to 0, because the answer was given to other
// terms. In state 4 it is still under way and stays there.
INSTANTIATE_TEST_SUITE_P(States, TradeOfferScreenChange,
                         ::testing::Values(ChangeCase{"RejectedOpensAgain", 3, 0},
                                           ChangeCase{"AcceptedOpensAgain", 5, 0},
                                           ChangeCase{"SentStaysSent", 4, 4}),
                         PrintedParamName());

// The money boxes show the amount in the currency of the settings and put
// stored dollars into the offer: euros typed are not taken for dollars.
TEST_F(TradeOfferScreenPage, TheMoneyBoxesShowAndTakeTheChosenCurrency)
{
    struct Case
    {
        int currency;
        const char* shown; // 500,000 stored dollars
        const char* typed;
        int stored;
    };
    // The rates can be read from the rows: 470,000 shown for 500,000 stored is 0.94, so C$ 47,000
    // goes back to 50,000; 345.000 for 500,000 is 0.69, so 69.000 euros become 100,000. The euro
    // rows also use a point between thousands, which the box has to read as such.
    const Case cases[] = {
        {0, "US$ 500,000", "US$ 300,000", 300000},
        {1, "C$ 470,000", "C$ 47,000", 50000},
        {2, "\u20AC 345.000", "\u20AC 69.000", 100000},
    };
    ChosenCurrency currency;
    CPlayer* wanted = MoneyTrade();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        // Chosen before the page is built, so the boxes start out in this currency.
        currency.settings.m_iCurrency = c.currency;
        CTradeOffer* offer = OfferFor(wanted);
        TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
        for (int side = 0; side < 2; ++side)
        {
            MoneySpinBox* box = screen.MoneyBox(side);
            // setValue() takes stored dollars while text() shows them converted, so one call
            // checks the way out to the screen.
            box->setValue(500000);
            EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
            // Writing into the inner line edit stands for typing. interpretText() then makes the
            // spin box parse the text at once, which otherwise waits until the entry is finished.
            box->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
            box->interpretText();
            EXPECT_EQ(box->value(), c.stored);
        }
        // The boxes hold their amounts until these slots carry them into the offer, one slot for
        // each side.
        screen.AddMoneyOneToTrade();
        screen.AddMoneyTwoToTrade();
        EXPECT_EQ(offer->m_iProposerMoney, c.stored);
        EXPECT_EQ(offer->m_iPartnerMoney, c.stored);
        // The same player is wanted in each round, so the finished offer is let go before the next
        // one is made.
        offer->SetState(CTradeOffer::StateFree);
    }
}

// The box rounds what is typed to the money step as the manager reads it, in
// the chosen currency: a round amount stays as typed, on the box and on the
// offer's money line, and an odd one goes to the next step in that currency.
TEST_F(TradeOfferScreenPage, TypedMoneyKeepsItsAmountInTheChosenCurrency)
{
    struct Case
    {
        int currency;
        const char* typed;
        const char* shown; // the box after the rounding
        const char* line;  // the offer's money text
    };
    // An odd amount goes up: 151.234 becomes 155.000. C$ 47,000 stays as typed although it is no
    // multiple of 5,000, so the step is not one fixed value.
    const Case cases[] = {
        {2, "\u20AC 150.000", "\u20AC 150.000", "150.000\u20AC"},
        {2, "\u20AC 205.000", "\u20AC 205.000", "205.000\u20AC"},
        {2, "\u20AC 151.234", "\u20AC 155.000", "155.000\u20AC"},
        {1, "C$ 150,000", "C$ 150,000", "$150,000"},
        {1, "C$ 47,000", "C$ 47,000", "$47,000"},
        {0, "US$ 150,000", "US$ 150,000", "$150,000"},
    };
    ChosenCurrency currency;
    CPlayer* wanted = MoneyTrade();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        currency.settings.m_iCurrency = c.currency;
        CTradeOffer* offer = OfferFor(wanted);
        TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
        MoneySpinBox* box = screen.MoneyBox(0);
        box->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
        // The rounding has to happen in the currency typed. At 0.69 to the dollar, 150.000 euros
        // are about 217,391 stored dollars; rounding that figure to a round dollar amount would
        // bring back something other than the 150.000 typed.
        box->interpretText();
        EXPECT_EQ(box->text().toStdString(), c.shown);
        screen.AddMoneyOneToTrade();
        // The money line is worked out again from the stored dollars, so it shows that the amount
        // survives the way there and back. Its layout differs from the box: the euro sign follows
        // the number and both dollars use a plain "$".
        EXPECT_EQ(g_pHelper->GetMoneyText(offer->m_iProposerMoney).toStdString(), c.line);
        offer->SetState(CTradeOffer::StateFree);
    }
}

TEST_F(TradeOfferScreenPage, TheContractMaximumStopsATradeThatWouldPassIt)
{
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    // Gives the manager's club one player under contract. The offer brings in one more and sends
    // nobody away, so the club would stand at two.
    AddPlayer(QStringLiteral("Own"), clubs[0]);
    CTradeOffer* offer = OfferFor(wanted);
    // A maximum of 0 means that there is no limit.
    rules->SetContractMaximum(0);
    EXPECT_TRUE(TradeMoves::Check(*offer).isEmpty());
    // Exactly at the maximum after the trade passes.
    rules->SetContractMaximum(2);
    EXPECT_TRUE(TradeMoves::Check(*offer).isEmpty());
    // Two after the trade is more than one, so the check refuses. Its text names the count before
    // the trade, which is 1.
    rules->SetContractMaximum(1);
    EXPECT_EQ(TradeMoves::Check(*offer),
              QStringLiteral("%1 have already 1 players under contract.").arg(clubs[0]->GetFullName()));
    TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
    QSignalSpy message(&screen, &TradeOfferScreen::openMessageDialog);
    // The page turns the same refusal into a message and reports false to its caller.
    EXPECT_FALSE(screen.CheckContractMax());
    EXPECT_EQ(message.size(), 1);
}

TEST_F(TradeOfferScreenPage, OnlyAnAcceptedOfferCanBeFinalised)
{
    // The first number grades the offer and is not an offer state: 2 is far too weak, 4 too weak,
    // 5 nearly enough and 6 a deal.
    EXPECT_EQ(TradeOfferScreen::AnswerText(5, CTradeOffer()),
              QStringLiteral("This is an interesting offer but you have to increase your offer a little."));
    EXPECT_TRUE(
        TradeOfferScreen::AnswerText(6, CTradeOffer()).startsWith(QStringLiteral("Ok, let's make a deal.")));
    EXPECT_TRUE(
        TradeOfferScreen::AnswerText(4, CTradeOffer()).startsWith(QStringLiteral("The offer is too weak.")));
    EXPECT_TRUE(TradeOfferScreen::AnswerText(2, CTradeOffer())
                    .startsWith(QStringLiteral("The offer is far too weak")));
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    CPlayer* own = AddPlayer(QStringLiteral("Own"), clubs[0]);
    CTradeOffer* offer = OfferFor(wanted, CTradeOffer::StateRejected);
    offer->m_vecProposerPlayers.append(own->GetId());
    {
        // A rejected offer may be improved and sent again, so only the finalise button is off.
        TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
        EXPECT_FALSE(screen.FinalizeButton()->isEnabled());
        EXPECT_TRUE(screen.OfferButton()->isEnabled());
    }
    offer->SetState(CTradeOffer::StateAccepted);
    // A second page is built after the state changes, because this test sets the state on the
    // record behind the page's back. The two buttons have now changed places.
    TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
    EXPECT_TRUE(screen.FinalizeButton()->isEnabled());
    EXPECT_FALSE(screen.OfferButton()->isEnabled());
    EXPECT_TRUE(screen.InfoBox()->toPlainText().contains(QStringLiteral("This offer is accepted!")));
}

TEST_F(TradeOfferScreenPage, ACounterToAComputerProposalFreesItAndIsSent)
{
    CPlayer* theirs = AddPlayer(QStringLiteral("Theirs"), clubs[1]);
    CPlayer* mine = AddPlayer(QStringLiteral("Mine"), clubs[0]);
    // Here the computer's club is the proposer and the manager's club the partner, the reverse of
    // OfferFor().
    CTradeOffer* proposal = world.AddTradeOffer(CTradeOffer::StateComputerProposal);
    proposal->m_dateMade = CPerson::Today();
    proposal->m_iProposerId = clubs[1]->m_iId;
    proposal->m_iPartnerId = clubs[0]->m_iId;
    proposal->m_vecProposerPlayers.append(theirs->GetId());
    proposal->m_vecPartnerPlayers.append(mine->GetId());
    proposal->m_iProposerMoney = 1000;
    TradeOfferScreen screen(nullptr, {proposal->m_iId, clubs[0]->m_iId});
    QSignalSpy home(&screen, &TradeOfferScreen::openHomeScreen);
    // Sending from this page answers the proposal with a counter-offer in a record of its own, in
    // which the two sides are swapped.
    screen.OfferTradeSlot();
    EXPECT_EQ(proposal->GetState(), CTradeOffer::StateFree);
    // Read from the screen again, since the page now works on the counter and the pointer to the
    // proposal leads to a freed record.
    const CTradeOffer* counter = screen.Offer();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter, proposal);
    EXPECT_EQ(counter->GetState(), CTradeOffer::StateHumanProposal);
    EXPECT_EQ(counter->m_iProposerId, clubs[0]->m_iId);
    EXPECT_EQ(counter->m_vecProposerPlayers, QVector<int>{mine->GetId()});
    EXPECT_EQ(counter->m_vecPartnerPlayers, QVector<int>{theirs->GetId()});
    // The 1,000 came from the computer's club as proposer. It still pays them in the counter,
    // where it is the partner.
    EXPECT_EQ(counter->m_iPartnerMoney, 1000);
    // The delay is checked only as a range, from 1 to 4.
    EXPECT_GE(counter->m_usReplyDelay, 1);
    EXPECT_LE(counter->m_usReplyDelay, 4);
    EXPECT_EQ(home.size(), 1);
}

// Sending an offer and carrying out an accepted one each tell the manager
// what happened, over the home page they lead to.
TEST_F(TradeOfferScreenPage, SendingAndFinalisingTellTheManagerWhatHappened)
{
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    CPlayer* own = AddPlayer(QStringLiteral("Own"), clubs[0]);
    CTradeOffer* offer = OfferFor(wanted);
    offer->m_vecProposerPlayers.append(own->GetId());
    {
        TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
        QSignalSpy home(&screen, &TradeOfferScreen::openHomeScreen);
        QSignalSpy message(&screen, &TradeOfferScreen::openMessageDialog);
        screen.OfferTradeSlot();
        // The state after sending is the human proposal, and the page leads home at once without
        // waiting for the reply.
        EXPECT_EQ(offer->GetState(), CTradeOffer::StateHumanProposal);
        EXPECT_EQ(home.size(), 1);
        ASSERT_EQ(message.size(), 1);
        const QString text = message.at(0).at(1).toString();
        EXPECT_TRUE(text.contains(clubs[1]->GetFullName())) << text.toStdString();
        // "day" also matches "days", so the test holds for whatever delay was chosen.
        EXPECT_TRUE(text.contains(QStringLiteral("day"))) << text.toStdString();
    }
    // The partner's consent is set by hand, so that no days have to be played between sending and
    // finalising.
    offer->SetState(CTradeOffer::StateAccepted);
    TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
    QSignalSpy message(&screen, &TradeOfferScreen::openMessageDialog);
    screen.FinalizeTradeSlot();
    // Both halves of the exchange are checked, as each player must now belong to the other club.
    EXPECT_EQ(wanted->GetFranchiseTeamId(), clubs[0]->m_iId);
    EXPECT_EQ(own->GetFranchiseTeamId(), clubs[1]->m_iId);
    ASSERT_EQ(message.size(), 1);
    const QString text = message.at(0).at(1).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("is complete"))) << text.toStdString();
    EXPECT_TRUE(text.contains(wanted->GetFullName())) << text.toStdString();
    EXPECT_TRUE(text.contains(own->GetFullName())) << text.toStdString();
}

TEST_F(TradeOfferScreenPage, AnAcceptedOfferWhosePlayerLeftIsVoidNotCarriedOut)
{
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    CPlayer* own = AddPlayer(QStringLiteral("Own"), clubs[0]);
    CTradeOffer* offer = OfferFor(wanted, CTradeOffer::StateAccepted);
    offer->m_vecProposerPlayers.append(own->GetId());
    // Days later the partner traded him elsewhere.
    wanted->SetFranchiseTeamId(clubs[2]->m_iId);
    // Both team ids move while the offer stays accepted, so the record now promises a player its
    // partner no longer has.
    wanted->SetTeamId(clubs[2]->m_iId);
    // CompletionRefusal() gives the reason as text; an empty one would mean that the trade can go
    // through.
    EXPECT_FALSE(TradeMoves::CompletionRefusal(*offer).isEmpty());
    TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
    QSignalSpy message(&screen, &TradeOfferScreen::openMessageDialog);
    screen.FinalizeTradeSlot();
    EXPECT_EQ(message.size(), 1);
    // The void offer is freed instead of being left accepted, so it cannot be tried again.
    EXPECT_EQ(offer->GetState(), CTradeOffer::StateFree);
    // Neither half may be carried out: the manager's player stays although nothing is wrong on his
    // side.
    EXPECT_EQ(own->GetFranchiseTeamId(), clubs[0]->m_iId);
    EXPECT_EQ(wanted->GetFranchiseTeamId(), clubs[2]->m_iId);
}

TEST_F(TradeOfferScreenPage, APlayerInTheOfferLeavesTheListAndComesBackWhenRemoved)
{
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    CPlayer* other = AddPlayer(QStringLiteral("Other"), clubs[1]);
    CTradeOffer* offer = OfferFor(wanted);
    TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
    screen.TableContentSlot(2); // the partner's players (no drafts in this league)
    EXPECT_EQ(screen.ShownTeam(), clubs[1]->m_iId);
    // The partner has two players, but the one in the offer is left out of the list.
    EXPECT_EQ(screen.List()->topLevelItemCount(), 1);
    screen.SelectItem(other->GetId(), -1);
    screen.AddPlayerSlot();
    EXPECT_EQ(offer->m_vecPartnerPlayers.size(), 2);
    // With both in the offer the list is empty, while the side table holds two rows.
    EXPECT_EQ(screen.List()->topLevelItemCount(), 0);
    ASSERT_EQ(screen.SideTable(1)->topLevelItemCount(), 2);
    // The player the offer is about cannot be taken out.
    screen.SelectSideItem(1, 0);
    EXPECT_TRUE(screen.BuildRemoveMenu(1)->isEmpty());
    // Rows follow the order in which players were put in: row 0 is the player the offer is about
    // and row 1 the one just added.
    screen.SelectSideItem(1, 1);
    EXPECT_EQ(MenuTexts(screen.BuildRemoveMenu(1)), QStringList{"Remove"});
    // Takes out what is selected on side 1, so the choice above has to come first. The player then
    // returns to the list on the left of the trade.
    screen.RemoveTwoSlot();
    EXPECT_EQ(offer->m_vecPartnerPlayers, QVector<int>{wanted->GetId()});
    EXPECT_EQ(screen.List()->topLevelItemCount(), 1);
}
TEST_F(TradeOfferScreenPage, AnotherPartnerEmptiesHisSideAndTheManagersPlayersButKeepsTheRest)
{
    CPlayer* wanted = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    CPlayer* own = AddPlayer(QStringLiteral("Own"), clubs[0]);
    CPlayer* rights = AddPlayer(QStringLiteral("Rights"), nullptr);
    CTradeOffer* offer = OfferFor(wanted);
    // The offer is filled with one thing of each sort, a player, rights, a pick and money, to show
    // which of them survive a change of partner.
    offer->m_vecProposerPlayers.append(own->GetId());
    offer->m_vecProposerRights.append(rights->GetId());
    offer->AddProposerPick(3, clubs[0]->m_iId);
    offer->m_iProposerMoney = 2000;
    offer->m_iPartnerMoney = 500;
    TradeOfferScreen screen(nullptr, {offer->m_iId, clubs[0]->m_iId});
    const int entry = screen.PartnerBox()->findData(clubs[2]->m_iId);
    ASSERT_GE(entry, 0);
    // Choosing another club in the box changes the offer in place; the same record goes on with a
    // new partner id.
    screen.SelectTeamSlot(entry);
    EXPECT_EQ(offer->m_iPartnerId, clubs[2]->m_iId);
    EXPECT_TRUE(offer->m_vecPartnerPlayers.isEmpty());
    // The manager's own players go as well, while the rights, the pick and the money he offers
    // stay.
    EXPECT_TRUE(offer->m_vecProposerPlayers.isEmpty());
    EXPECT_EQ(offer->m_vecProposerRights, QVector<int>{rights->GetId()});
    EXPECT_TRUE(offer->IsPickListed(3, clubs[0]->m_iId, true));
    EXPECT_EQ(offer->m_iProposerMoney, 2000);
}
} // namespace trade_offer_screen_test

namespace trade_offer_screen_test
{
// Runs the page inside the real shell, with the helpers of the page fixture such as OfferFor()
// still at hand.
class TradeOfferScreenShell : public ScreenShell<TradeOfferScreenPage>
{
public:
    void SetUp() override
    {
        // Another suite may have put a screen of its own in this row, so the real page is set
        // before the shell starts over.
        SetRow<TradeOfferScreen>();
        BackToStart(true);
    }
    // Runs before the destructor of the fixture, so the shell leaves the offer pages while their
    // world still exists.
    void TearDown() override { BackToStart(true); }
};

// Each offer asked for gets a screen of its own: the way back shows the first
// offer again (the screen used to show whichever offer was asked for last, so
// the first was lost from the history), and a new offer leaves both alone.
TEST_F(TradeOfferScreenShell, AnotherOfferIsAScreenOfItsOwnAndBackShowsTheFirst)
{
    CTradeOffer* first = OfferFor(AddPlayer(QStringLiteral("Wanted"), clubs[1]));
    CTradeOffer* second = OfferFor(AddPlayer(QStringLiteral("Other"), clubs[1]));
    // Only the id is given here; the club keeps the default of TradeOfferRef.
    Screens()->openTradeOfferScreen({first->m_iId});
    TradeOfferScreen* shown = Shown<TradeOfferScreen>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Offer(), first);
    // Asked for again while shown, the same offer's screen is only redrawn.
    Screens()->openTradeOfferScreen({first->m_iId});
    // The same pointer shows that no second page was built for an offer already on screen.
    EXPECT_EQ(Shown<TradeOfferScreen>(), shown);

    Screens()->openTradeOfferScreen({second->m_iId});
    Settle();
    // The page is asked for anew after each move, because the pointer held from before may no
    // longer be the one shown.
    ASSERT_NE(Shown<TradeOfferScreen>(), nullptr);
    EXPECT_EQ(Shown<TradeOfferScreen>()->Offer(), second);
    // Step(true) goes one page back in the history.
    Step(true);
    ASSERT_NE(Shown<TradeOfferScreen>(), nullptr);
    EXPECT_EQ(Shown<TradeOfferScreen>()->Offer(), first);

    // A default reference names no offer, so the page makes a record of its own.
    Screens()->openTradeOfferScreen(TradeOfferRef{});
    Settle();
    ASSERT_NE(Shown<TradeOfferScreen>(), nullptr);
    const CTradeOffer* made = Shown<TradeOfferScreen>()->Offer();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, first);
    EXPECT_NE(made, second);
    // Neither of the earlier offers was taken over or let go while the pages changed; both are
    // still open.
    EXPECT_EQ(first->GetState(), CTradeOffer::StateOpen);
    EXPECT_EQ(second->GetState(), CTradeOffer::StateOpen);
}

// A commissioner of a game of several managers offers from the club the page
// was opened from; brought back
// from the history it still is that club's page, wherever the top bar's view
// has moved since (the page took the club in view anew and offered from it).
TEST_F(TradeOfferScreenShell, BroughtBackThePageOffersFromTheClubItWasOpenedFrom)
{
    // With this flag and the next one set, the page offers for the club in view. Without them the
    // manager's own club offers whatever club is shown, as the first test of the page fixture
    // checks.
    manager->m_bCommissionerMode = true;
    m_Date.World().m_bSeveralHumanManagers = true;
    CTradeOffer* other = OfferFor(AddPlayer(QStringLiteral("Other"), clubs[1]));
    // The view has to be set before the page is opened, as the empty reference below takes its
    // club from there.
    Navigator::PutInView(QVariant::fromValue(ClubRef{clubs[2]->m_iId}));
    Screens()->openTradeOfferScreen(TradeOfferRef{});
    ASSERT_NE(Shown<TradeOfferScreen>(), nullptr);
    // The page's own reference must name the club, since this is what can bring it back later.
    EXPECT_EQ(Shown<TradeOfferScreen>()->ShownRef().value<TradeOfferRef>().club, clubs[2]->m_iId);
    ASSERT_NE(Shown<TradeOfferScreen>()->Offer(), nullptr);
    EXPECT_EQ(Shown<TradeOfferScreen>()->Offer()->m_iProposerId, clubs[2]->m_iId);
    // Opening another offer pushes the first page into the history, so that there is something to
    // step back to.
    Screens()->openTradeOfferScreen({other->m_iId, clubs[0]->m_iId});
    Settle();
    // Moves the view to a third value: a page that took its club from the view again would now
    // offer from clubs[1] and fail below.
    Navigator::PutInView(QVariant::fromValue(ClubRef{clubs[1]->m_iId}));
    Step(true);
    ASSERT_NE(Shown<TradeOfferScreen>(), nullptr);
    ASSERT_NE(Shown<TradeOfferScreen>()->Offer(), nullptr);
    // The proposer and the club shown must both still be clubs[2].
    EXPECT_EQ(Shown<TradeOfferScreen>()->Offer()->m_iProposerId, clubs[2]->m_iId);
    EXPECT_EQ(Shown<TradeOfferScreen>()->ShownTeam(), clubs[2]->m_iId);
}
} // namespace trade_offer_screen_test
