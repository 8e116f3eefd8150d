/*
 * Follows a personal message from the inbox to its effect on the league. A test files a message,
 * opens the screen on it, takes an entry from the respond menu and passes it to respondToMessage,
 * then reads the offer, contract or club it changed and the manager's answered flag. The menu
 * depends on the message's code, its age and the state of the trade offer behind it. The closing
 * tests tie this to the run of days, which stops for a message that still waits.
 */
#include "ui/screens/news/ManagerNewsScreen.h"

#include "core/database/CCity.h"
#include "core/database/CState.h"
#include "core/people/CContract.h"
#include "ui/app/SimRunWorld.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/news/NewsWorld.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace manager_news_screen_test
{
QStringList Entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Matches the whole text, so the exact wording of an entry is part of what the tests check. A text
// that is not in the menu gives null.
QAction* Entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Named like the screen it tests, so the screen itself is written ::ManagerNewsScreen throughout
// this namespace.
class ManagerNewsScreen : public NewsWorld
{
protected:
    // A trade offer between the second club (proposer) and the first, or the
    // other way round, and the message about it for the manager.
    CMessage* TradeMessage(uint16_t state, bool received, bool trade = true, int other = 1)
    {
        // Kept in the fixture's field so that a test can read or change the offer's state after
        // the message is filed.
        offer = world.AddTradeOffer(state);
        offer->m_bTrade = trade;
        // clubs[0] is the manager's club: it is the partner of an offer received and the proposer
        // of its own.
        offer->m_iProposerId = received ? clubs[other]->m_iId : clubs[0]->m_iId;
        offer->m_iPartnerId = received ? clubs[0]->m_iId : clubs[other]->m_iId;
        // The offer's id goes where other messages have an answer code, which leads the message to
        // its offer. The club named is clubs[1] in every case, so with other = 3 the message and
        // the offer disagree.
        return Personal(offer->m_iId, clubs[1]->m_iId, true, QStringLiteral("Trade"));
    }

    // A restricted free agent of the first club who took the third club's
    // offer sheet.
    CPlayer* SheetPlayer()
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Rfa"), QStringLiteral("Player"));
        // The rights stay with the first club while the contract entry below belongs to the third.
        // That split is what the match decision settles.
        p->SetRightsHolder(major->GetId(), clubs[0]->m_iId);
        CContract& sheet = *p->AppendContract();
        sheet.m_iContractTeamId = clubs[2]->m_iId;
        sheet.m_iStatus = CContract::StatusOffer;
        sheet.m_bOfferSheet = true;
        // Final and agreed together: the player has accepted, and only the first club's answer is
        // open.
        sheet.m_bFinalOffer = true;
        sheet.m_bAgreed = true;
        sheet.SetYearSalary(0, 0, 500000);
        // Comes after the salary is set, so that 500000 is reserved. Matching the sheet has to
        // bring this total back to 0.
        clubs[2]->ReserveOfferMoney(sheet);
        return p;
    }

    // Null until TradeMessage runs; each further call points it to a new offer.
    CTradeOffer* offer = nullptr;
};

// One row of the menu table: the message to file and the menu expected for it. Which fields count
// depends on the code.
struct MenuCase
{
    const char* name;
    int code; // the request code; 100 for a trade offer of the state below
    // Read for code 100 only, like received, trade and other; the remaining rows fill these with 0
    // and false.
    uint16_t state;
    bool received;
    bool trade;
    int other; // the offer's other club
    // Used for messages with an answer code only. Trade messages ignore it, and waits too, since
    // TradeMessage files them as waiting.
    int daysAgo;
    bool waits;
    // Compared with its order. An empty list also means a greyed button with a tool tip.
    QStringList entries;
    // Compared only if entries are expected, so the 0 in rows without entries is never checked.
    // One entry goes with -29 and two with -48. With three it is -79 or -77, depending on the
    // texts.
    int offset;
};
// GoogleTest finds this through the namespace of the type, so it has to stay beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerNewsScreenMenu : public ManagerNewsScreen, public ::testing::WithParamInterface<MenuCase>
{
};

// Files the message of one row, opens the screen on it and compares the menu, the button and the
// menu's offset.
TEST_P(ManagerNewsScreenMenu, OffersTheAnswersOfTheMessage)
{
    // Code 100 is a marker of this table that selects TradeMessage; the other codes go to Personal
    // as they are.
    const MenuCase& c = GetParam();
    CMessage* message = c.code == 100
                            ? TradeMessage(c.state, c.received, c.trade, c.other)
                            : Personal(c.code, clubs[2]->m_iId, c.waits, QStringLiteral("Ask"), c.daysAgo);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    EXPECT_EQ(Entries(screen.RespondMenu()), c.entries);
    // A message that waits with nothing left to answer greys the button and
    // says why, rather than open an empty menu.
    EXPECT_EQ(screen.Inbox().RespondButton()->isEnabled(), !c.entries.isEmpty());
    // The tool tip is the reverse of the button's state: text only where there is nothing to
    // answer.
    EXPECT_EQ(screen.Inbox().RespondButton()->toolTip().isEmpty(), !c.entries.isEmpty());
    if (!c.entries.isEmpty())
    {
        EXPECT_EQ(screen.MenuOffset(), c.offset);
    }
}

// The job offer rows show the effect of age: nothing on the day itself, both answers a day later,
// and only the rejection after two days. Contract talks have an answer although they do not wait,
// unlike an offer sheet, which loses its answers then. An offer that is no trade has no entry to
// discuss it. The last row waits without an answer code and gets no menu.
const MenuCase kMenuCases[] = {
    {"received_trade",
     100,
     CTradeOffer::StateHumanProposal,
     true,
     true,
     1,
     0,
     true,
     {"Complete Trade", "Reject Trade", "Discuss Trade"},
     -79},
    {"received_transfer",
     100,
     CTradeOffer::StateHumanProposal,
     true,
     false,
     1,
     0,
     true,
     {"Finalize Offer", "Reject Trade"},
     -48},
    {"own_proposal_refused",
     100,
     CTradeOffer::StateRejected,
     false,
     true,
     1,
     0,
     true,
     {"Discuss Trade Again"},
     -29},
    {"own_proposal_accepted",
     100,
     CTradeOffer::StateAccepted,
     false,
     true,
     1,
     0,
     true,
     {"Complete Trade", "Reject Trade", "Discuss Trade Again"},
     -77},
    {"void_offer", 100, CTradeOffer::StateFree, true, true, 1, 0, true, {}, 0},
    {"offer_between_other_clubs", 100, CTradeOffer::StateHumanProposal, true, true, 3, 0, true, {}, 0},
    {"offer_sheet",
     CMessage::AnswerOfferSheet,
     0,
     false,
     false,
     0,
     0,
     true,
     {"Match Offer", "Don't Match Offer"},
     -48},
    {"job_offer_of_yesterday",
     CMessage::AnswerJobOffer,
     0,
     false,
     false,
     0,
     1,
     true,
     {"Negotiate Offer", "Reject Offer"},
     -48},
    {"job_offer_of_two_days_ago",
     CMessage::AnswerJobOffer,
     0,
     false,
     false,
     0,
     2,
     true,
     {"Reject Offer"},
     -29},
    {"job_offer_of_today", CMessage::AnswerJobOffer, 0, false, false, 0, 0, true, {}, 0},
    {"scouting_report", CMessage::AnswerScoutReport, 0, false, false, 0, 0, true, {"New Assignment"}, -29},
    {"compensation",
     CMessage::AnswerCompensation,
     0,
     false,
     false,
     0,
     0,
     true,
     {"Pay Compensation", "Withdraw Offer"},
     -48},
    {"contract_talks", CMessage::AnswerContractTalks, 0, false, false, 0, 0, false, {"Negotiate Offer"}, -29},
    {"waiting_without_answers", CMessage::AnswerNone, 0, false, false, 0, 0, true, {}, 0},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, ManagerNewsScreenMenu, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ManagerNewsScreen, AMessageThatDoesNotWaitHasNoAnswers)
{
    // The same code as the offer sheet row of the table, filed as not waiting, so only that flag
    // accounts for the empty menu.
    CMessage* message = Personal(CMessage::AnswerOfferSheet, 0, false);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    EXPECT_TRUE(screen.RespondMenu()->actions().isEmpty());
    EXPECT_FALSE(screen.Inbox().RespondButton()->isEnabled());
}

TEST_F(ManagerNewsScreen, RejectingATradeClosesTheAnswerAndFilesNothing)
{
    CMessage* message = TradeMessage(CTradeOffer::StateHumanProposal, true);
    // Set before the screen is built, because opening the inbox is what clears it.
    clubs[0]->m_bInboxMessageArrived = true;
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    EXPECT_FALSE(clubs[0]->m_bInboxMessageArrived);
    // Counted once the screen is open, so the later comparison covers the answer alone.
    const int filed = m_Store.Messages().size();
    screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Reject Trade")));
    EXPECT_EQ(offer->m_usState, CTradeOffer::StateRejected);
    EXPECT_TRUE(Link(message)->m_bAnswered);
    // Checked before updateScreen, so the answer has to grey the button by itself. The refresh
    // that follows must not bring the entries back.
    EXPECT_FALSE(screen.Inbox().RespondButton()->isEnabled());
    EXPECT_EQ(m_Store.Messages().size(), filed);
    screen.updateScreen();
    EXPECT_TRUE(screen.RespondMenu()->actions().isEmpty());
}

TEST_F(ManagerNewsScreen, CompletingATradeTellsTheManagerWhatItDid)
{
    struct Case
    {
        const char* name;
        bool playerLeavesFirst; // the partner's player changed clubs since the answer
        const char* said;
    };
    const Case cases[] = {{"carried out", false, "is complete"},
                          {"void since", true, "This offer is void"}};
    // Both cases share one world, but each files its own offer, player and message.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMessage* message = TradeMessage(CTradeOffer::StateHumanProposal, true);
        CPlayer* sent = world.AddPlayer();
        world.SetName(sent, QStringLiteral("Sent"), QStringLiteral("Over"));
        // The offer was received, so its proposer is clubs[1], and the player sent has to belong
        // there for the trade to hold.
        sent->SetTeamId(clubs[1]->m_iId);
        sent->SetFranchiseTeamId(clubs[1]->m_iId);
        offer->m_vecProposerPlayers = {sent->GetId()};
        ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
        QSignalSpy told(&screen, &::ManagerNewsScreen::openMessageDialog);
        // Happens after the screen is built, so the menu still has Complete Trade from the time
        // when the offer was good. The trade must be checked again when the answer is given.
        if (c.playerLeavesFirst)
            sent->SetFranchiseTeamId(clubs[2]->m_iId);
        screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Complete Trade")));
        ASSERT_EQ(told.count(), 1) << "the button greyed out without a word";
        // The second argument of the signal is the text shown to the manager.
        EXPECT_TRUE(told.at(0).at(1).toString().contains(QString::fromLatin1(c.said)))
            << told.at(0).at(1).toString().toStdString();
        // The message counts as answered in both cases, even when the trade fell through.
        EXPECT_TRUE(Link(message)->m_bAnswered);
    }
}

TEST_F(ManagerNewsScreen, DiscussingATradeOpensItsOfferAndKeepsTheMessageWaiting)
{
    CMessage* message = TradeMessage(CTradeOffer::StateHumanProposal, true);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    QSignalSpy opened(&screen, &::ManagerNewsScreen::openTradeOfferScreen);
    screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Discuss Trade")));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).value<TradeOfferRef>().id, offer->m_iId);
    // Discussing is no decision: the offer stays open, so the message goes on waiting for one.
    EXPECT_FALSE(Link(message)->m_bAnswered);
}

TEST_F(ManagerNewsScreen, AnAnswerForAnOfferThatWentVoidDoesNothing)
{
    CMessage* message = TradeMessage(CTradeOffer::StateHumanProposal, true);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    // Fetched while the offer is still open, since a void offer has an empty menu and no such
    // entry.
    QAction* reject = Entry(screen.RespondMenu(), QStringLiteral("Reject Trade"));
    offer->m_usState = CTradeOffer::StateFree;
    // The answer is now out of date. The slot has to look at the offer's state again, or it would
    // turn a free offer into a rejected one.
    screen.respondToMessage(reject);
    EXPECT_EQ(offer->m_usState, CTradeOffer::StateFree);
    EXPECT_FALSE(Link(message)->m_bAnswered);
}

// The owner's confidence before and after the manager turns his job offer down.
struct ConfidenceCase
{
    const char* name;
    uint16_t before;
    uint16_t after;
};
void PrintTo(const ConfidenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerNewsScreenRejectJob : public ManagerNewsScreen,
                                   public ::testing::WithParamInterface<ConfidenceCase>
{
};

// Rejecting takes 25 off only where more than 25 is there: 30 - 25 = 5 and 26 - 25 = 1, while 25
// stays 25 and does not drop to 0.
TEST_P(ManagerNewsScreenRejectJob, TheOwnerLoses25OnlyAbove25)
{
    const ConfidenceCase& c = GetParam();
    CPersonnel* owner = world.AddStaff(CPersonnel::RoleOwner, clubs[2]->m_iId);
    owner->m_iConfidence = c.before;
    // Filed one day back, because a job offer of the same day has no answers yet.
    CMessage* message = Personal(CMessage::AnswerJobOffer, clubs[2]->m_iId, true, QStringLiteral("Job"), 1);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Reject Offer")));
    EXPECT_EQ(owner->m_iConfidence, c.after);
    EXPECT_TRUE(Link(message)->m_bAnswered);
    EXPECT_FALSE(screen.Inbox().RespondButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(, ManagerNewsScreenRejectJob,
                         ::testing::Values(ConfidenceCase{"thirty_leaves_five", 30, 5},
                                           ConfidenceCase{"twenty_six_leaves_one", 26, 1},
                                           ConfidenceCase{"twenty_five_stays", 25, 25}),
                         [](const ::testing::TestParamInfo<ConfidenceCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ManagerNewsScreen, AnAnswerChosenInTheMenuRefreshesItSafely)
{
    CMessage* message = Personal(CMessage::AnswerJobOffer, clubs[2]->m_iId, true, QStringLiteral("Job"), 1);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    // The refresh inside the action's own signal empties the menu.
    Entry(screen.RespondMenu(), QStringLiteral("Reject Offer"))->trigger();
    EXPECT_TRUE(Link(message)->m_bAnswered);
    EXPECT_TRUE(screen.RespondMenu()->actions().isEmpty());
    // Carries out deletions put off with deleteLater, which otherwise wait for the event loop. An
    // action dropped during its own signal is gone after this, and the menu must still be usable.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.RespondMenu()->actions().isEmpty());
}

TEST_F(ManagerNewsScreen, NegotiatingAJobOfferOpensTheApplicationForTheClub)
{
    CMessage* message = Personal(CMessage::AnswerJobOffer, clubs[2]->m_iId, true, QStringLiteral("Job"), 1);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    QSignalSpy apply(&screen, &::ManagerNewsScreen::openApplyForJobScreen);
    screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Negotiate Offer")));
    ASSERT_EQ(apply.count(), 1);
    // The club is taken from the message's reference and arrives as the signal's second argument.
    EXPECT_EQ(apply.at(0).at(1).value<ClubRef>().club, clubs[2]->m_iId);
    // Opening the application already settles the message, unlike discussing a trade.
    EXPECT_TRUE(Link(message)->m_bAnswered);
}

TEST_F(ManagerNewsScreen, ANewAssignmentOpensTheScoutsDialog)
{
    CPersonnel* scout = world.AddStaff(CPersonnel::RoleScout, clubs[0]->m_iId);
    // What the second argument refers to depends on the code: a scout here, a club for a job
    // offer, a player for an offer sheet or compensation.
    CMessage* message = Personal(CMessage::AnswerScoutReport, scout->m_iId, true);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    QSignalSpy dialog(&screen, &::ManagerNewsScreen::openAddScoutJobDialog);
    screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("New Assignment")));
    ASSERT_EQ(dialog.count(), 1);
    EXPECT_EQ(dialog.at(0).at(0).toInt(), scout->m_iId);
    EXPECT_TRUE(Link(message)->m_bAnswered);
}

TEST_F(ManagerNewsScreen, MatchingAnOfferSheetKeepsThePlayer)
{
    CPlayer* p = SheetPlayer();
    CMessage* message = Personal(CMessage::AnswerOfferSheet, p->m_iId, true);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Match Offer")));
    EXPECT_EQ(p->GetFranchiseTeamId(), clubs[0]->m_iId);
    // The sheet's own entry is handed over to the first club and loses its offer sheet mark; the
    // third club gets its reserved money back.
    EXPECT_EQ(p->GetContractAt(0)->m_iContractTeamId, clubs[0]->m_iId);
    EXPECT_FALSE(p->GetContractAt(0)->m_bOfferSheet);
    EXPECT_EQ(clubs[2]->m_iOfferedSalaryTotal, 0);
    EXPECT_TRUE(Link(message)->m_bAnswered);
    EXPECT_FALSE(screen.Inbox().RespondButton()->isEnabled());
}

TEST_F(ManagerNewsScreen, MatchingWithoutASheetKeepsTheMessageWaiting)
{
    // This player has no contract entry, so there is nothing to match although the menu has the
    // entry.
    CPlayer* p = world.AddPlayer();
    CMessage* message = Personal(CMessage::AnswerOfferSheet, p->m_iId, true);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Match Offer")));
    // An answer that could not be carried out must not use up the message, so the button stays on
    // as well.
    EXPECT_FALSE(Link(message)->m_bAnswered);
    EXPECT_TRUE(screen.Inbox().RespondButton()->isEnabled());
}

struct DontMatchCase
{
    const char* name;
    bool foreigner;
    // The foreigners expected at the signing club afterwards.
    int foreigners;
};
void PrintTo(const DontMatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerNewsScreenDontMatch : public ManagerNewsScreen,
                                   public ::testing::WithParamInterface<DontMatchCase>
{
};

// Declining the match turns the sheet into a current contract with the third club. A player from
// abroad raises its count of foreigners by one, a native leaves it at 0.
TEST_P(ManagerNewsScreenDontMatch, ThePlayerSignsWithTheSheetsClubWhichCountsAForeigner)
{
    const DontMatchCase& c = GetParam();
    world.BuildStandardWorld();
    // Each limit leaves room for one more foreigner, so the rules do not stand in the way of the
    // signing.
    majorRules->m_iMaxForeignPlayers = 4;
    majorRules->m_iMaxForeignPlayersAbroad = 4;
    majorRules->m_iMaxForeignPlayersRoster = 4;
    clubs[2]->m_iCityId = 0;
    // The club's home nation is found through its city and that city's state, which is why the
    // city is fixed first.
    const int home = DATABASE::GetState(DATABASE::GetCity(0)->m_iStateId)->m_iNationId;
    CPlayer* p = SheetPlayer();
    // For a home from 0 to 5 the shift by two lands on a different nation: 5 gives 7 % 6 = 1.
    p->m_iNationId = c.foreigner ? (home + 2) % 6 : home;
    // A second nation unlike the home one, so the first nation alone decides whether he is a
    // foreigner.
    p->m_iSecondNationId = 9999;
    CMessage* message = Personal(CMessage::AnswerOfferSheet, p->m_iId, true);
    ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
    screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Don't Match Offer")));
    EXPECT_EQ(p->GetFranchiseTeamId(), clubs[2]->m_iId);
    EXPECT_EQ(p->GetContractAt(0)->m_iStatus, CContract::StatusCurrent);
    EXPECT_EQ(clubs[2]->m_iForeignersCount, c.foreigners);
    EXPECT_TRUE(Link(message)->m_bAnswered);
}

INSTANTIATE_TEST_SUITE_P(, ManagerNewsScreenDontMatch,
                         ::testing::Values(DontMatchCase{"native", false, 0},
                                           DontMatchCase{"foreigner", true, 1}),
                         [](const ::testing::TestParamInfo<DontMatchCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ManagerNewsScreen, PayingCompensationSignsThePlayerAndWithdrawingFreesTheMoney)
{
    // The reverse of SheetPlayer: here the manager's own club made the offer, so the choice is to
    // pay for the player or to back out.
    const auto ownSheet = [this]
    {
        CPlayer* p = world.AddPlayer();
        CContract& offer = *p->AppendContract();
        offer.m_iContractTeamId = clubs[0]->m_iId;
        offer.m_iStatus = CContract::StatusOffer;
        offer.m_bFinalOffer = true;
        offer.m_bAgreed = true;
        offer.SetYearSalary(0, 0, 400000);
        clubs[0]->ReserveOfferMoney(offer);
        return p;
    };
    CPlayer* paid = ownSheet();
    CPlayer* withdrawn = ownSheet();
    // Two offers of 400000 each, both reserved at the same club.
    ASSERT_EQ(clubs[0]->m_iOfferedSalaryTotal, 800000);
    CMessage* pay = Personal(CMessage::AnswerCompensation, paid->m_iId, true, QStringLiteral("Pay"));
    {
        ::ManagerNewsScreen screen(nullptr, pay->m_iNumber);
        screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Pay Compensation")));
    }
    EXPECT_EQ(paid->GetFranchiseTeamId(), clubs[0]->m_iId);
    // The offer itself becomes the running contract; entry 0 is still the one made above.
    EXPECT_EQ(paid->GetContractAt(0)->m_iStatus, CContract::StatusCurrent);
    EXPECT_TRUE(Link(pay)->m_bAnswered);

    CMessage* withdraw =
        Personal(CMessage::AnswerCompensation, withdrawn->m_iId, true, QStringLiteral("Withdraw"));
    // Read again after the payment, so that the check sees only the 400000 of the withdrawn offer.
    const int reserved = clubs[0]->m_iOfferedSalaryTotal;
    {
        ::ManagerNewsScreen screen(nullptr, withdraw->m_iNumber);
        screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Withdraw Offer")));
    }
    const CContract* entry = withdrawn->GetContractAt(0);
    EXPECT_EQ(entry->m_iStatus, CContract::StatusClosed);
    // The final and agreed marks go along with the status, so the closed entry no longer looks
    // accepted.
    EXPECT_FALSE(entry->m_bFinalOffer);
    EXPECT_FALSE(entry->m_bAgreed);
    EXPECT_EQ(clubs[0]->m_iOfferedSalaryTotal, reserved - 400000);
    EXPECT_EQ(withdrawn->GetFranchiseTeamId(), -1);
    EXPECT_TRUE(Link(withdraw)->m_bAnswered);
}

TEST_F(ManagerNewsScreen, TheSubscriptionBoxesDecideWhichLaterNewsReachTheManager)
{
    // Set before the screen is built, so that the level box opens on index 5.
    manager->m_iNewsLevel = 5;
    ::ManagerNewsScreen screen(nullptr, -1);
    auto* injuries = screen.findChild<QCheckBox*>(QStringLiteral("_Injury_News"));
    ASSERT_NE(injuries, nullptr);
    EXPECT_TRUE(injuries->isChecked());
    CMessage* before = File(CMessage::CategoryInjuries, QStringLiteral("Before"));
    // click() toggles the box and emits its signals as a user's click would, which is what writes
    // the choice to the manager.
    injuries->click();
    EXPECT_FALSE(manager->m_bNewsInjuries);
    CMessage* after = File(CMessage::CategoryInjuries, QStringLiteral("After"));
    // The choice applies when news is filed: the earlier message keeps its link, the later one
    // gets none for this manager, and the rival still receives it.
    EXPECT_NE(Link(before), nullptr);
    EXPECT_EQ(Link(after), nullptr);
    EXPECT_NE(Link(after, rival), nullptr);
    // Personal messages arrive whatever he chose.
    CMessage* personal = Personal(CMessage::AnswerNone, 0, false);
    personal->m_iCategory = CMessage::CategoryInjuries;
    EXPECT_NE(Link(personal), nullptr);

    // At level 0 only the shortlist box stays open.
    auto* level = screen.findChild<QComboBox*>(QStringLiteral("SubscriptionsBox"));
    EXPECT_EQ(level->currentIndex(), 5);
    // Level 0 is stored and disables the injury box at once, without a refresh of the screen.
    screen.subscriptionsFilterSlot(0);
    EXPECT_EQ(manager->m_iNewsLevel, 0);
    EXPECT_FALSE(injuries->isEnabled());
    EXPECT_TRUE(screen.findChild<QCheckBox*>(QStringLiteral("_Shortlisted_Player"))->isEnabled());
}

// The run of days stops for a waiting message until the manager answers it.
class ManagerNewsScreenRun : public SimRunWorld
{
protected:
    // Files a personal message that waits for the manager, dated back by the given number of days.
    CMessage* File(int code, int daysAgo)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindPersonal;
        message->m_iRecipientId = manager->m_iId;
        message->m_iAnswerCode = code;
        // A default reference only; a test whose code needs a player replaces it.
        message->m_iRefId = other->m_iId;
        message->m_Date = CPerson::Today().addDays(-daysAgo);
        message->SetSubject(QStringLiteral("Waiting"));
        m_Store.AddMessage(message, true);
        // Cleared after filing, so that each run starts with the waiting message and not with a
        // flag for new arrivals.
        club->m_bNewsArrived = false;
        return message;
    }
};

TEST_F(ManagerNewsScreenRun, AJobOfferHoldsTheRunUpOnTheDayItCanBeAnsweredOnly)
{
    manager->m_bBreakMessage = true;
    // One day old, the age at which a job offer can still be negotiated.
    File(CMessage::AnswerJobOffer, 1);
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    QSignalSpy messages(&bar, &UpperArea::openMessageDialog);
    runner.Run(-1);
    // days counts the days played: 0 means that the run stopped before the first one.
    EXPECT_EQ(days, 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("You have to answer a PM!"));
    // A day later it can no longer be taken up, and the season goes on.
    m_Date.SetToday(CPerson::Today().addDays(1));
    runner.Run(-1);
    // At two days old the offer has only its rejection left, and that no longer holds the run up.
    EXPECT_EQ(days, 1);
}

TEST_F(ManagerNewsScreenRun, TheAnswerInTheInboxLetsTheRunGoOn)
{
    g_iScreenWidth = 1280;
    g_iScreenHeight = 700;
    CPlayer* p = world.AddPlayer();
    CMessage* message = File(CMessage::AnswerCompensation, 0);
    // The player has no offer to withdraw, so it is the answered message alone that frees the run.
    message->m_iRefId = p->m_iId;
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    runner.Run(-1);
    EXPECT_EQ(days, 0);
    {
        ::ManagerNewsScreen screen(nullptr, message->m_iNumber);
        screen.respondToMessage(Entry(screen.RespondMenu(), QStringLiteral("Withdraw Offer")));
    }
    // The same runner starts again after the inbox is closed, so it has to look at the message
    // anew and not remember the earlier stop.
    runner.Run(-1);
    EXPECT_EQ(days, 1);
}
} // namespace manager_news_screen_test
