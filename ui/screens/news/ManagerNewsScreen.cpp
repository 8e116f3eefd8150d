/*
 * Shows the acting manager's inbox, lets him answer messages that wait for a decision, and holds
 * his news subscription settings. updateScreen() fetches the messages, and BuildRespondMenu()
 * offers the answers that the chosen message still allows. A picked answer reaches
 * respondToMessage(), which carries it out through NewsAnswers or opens the screen where the
 * matter continues. Menu and handler share the answer numbers stored in the actions, so a new
 * answer needs an entry in both. The subscription controls work apart from the inbox and write
 * straight to the manager's settings.
 */
#include "ui/screens/news/ManagerNewsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/NewsAnswers.h"
#include "core/transactions/TradeMoves.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/market/TradeOfferScreen.h"
#include "ui/screens/news/NewsSubscriptionBoxes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace ManagerNewsScreenLocal
{
using NewsSubscriptionBoxes::kBoxes;
using NewsSubscriptionBoxes::kLevels;
using SubscriptionBox = NewsSubscriptionBoxes::Box;
// Finds what ties a message to this manager, including whether it awaits his answer. Without a
// manager or a database there is no link, so a link that is found also proves that there is a
// manager.
CMessageLink* LinkOf(int number, const CPersonnel* manager)
{
    return manager && g_pDatabase ? g_pDatabase->FindMessageLink(number, manager->m_iId) : nullptr;
}
} // namespace ManagerNewsScreenLocal

// The message to open is chosen before BuildLayout(), whose closing updateScreen() already shows
// it and builds its answers.
ManagerNewsScreen::ManagerNewsScreen(QWidget* parent, int message)
    : ManagerTabScreen(parent, kScreenType), m_iClubSlot(-1),
      m_iManagerId(ActingManagerId()), m_Inbox(this, NewsInbox::ManagerInbox)
{
    m_Inbox.m_iSelected = message;
    BuildLayout();
}

// Reads the fields in the order SaveHistoryEntry() writes them: slot, manager, then the inbox's
// selection, filter and row. An entry without a manager falls back to the acting one.
ManagerNewsScreen::ManagerNewsScreen(const HistoryEntry& entry, QWidget* parent)
    : ManagerTabScreen(parent, kScreenType), m_iClubSlot(entry.GetIntValue(0, -1)),
      m_iManagerId(entry.GetIntValue(1, ActingManagerId())), m_Inbox(this, NewsInbox::ManagerInbox)
{
    m_Inbox.m_iSelected = entry.GetIntValue(2, -1);
    m_Inbox.m_iFilter = entry.GetIntValue(3, NewsInbox::kAllMessages);
    m_Inbox.m_iRow = entry.GetIntValue(4, 0);
    BuildLayout();
}

ManagerNewsScreen::~ManagerNewsScreen()
{
    SaveHistoryEntry();
}

void ManagerNewsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {m_iClubSlot, m_iManagerId, m_Inbox.m_iSelected, m_Inbox.m_iFilter, m_Inbox.m_iRow});
}

void ManagerNewsScreen::BuildLayout()
{
    ManagerScreenFrame::BuildManagerFrame(this, ManagerScreenFrame::TabNews);
    const int h = LeagueScreenFrame::ScreenHeight();
    // The two lower panes are 172 high and leave 28 below them. With h = 768 they start at 568 and
    // end at 740, and the inbox is built with 566 as its limit.
    const int subscriptionsTop = h - 28 - 172;
    m_Inbox.Build(54, subscriptionsTop - 2);
    m_Inbox.RespondButton()->setEnabled(false);
    connect(m_Inbox.RespondButton(), &QPushButton::clicked, this, &ManagerNewsScreen::openRespondMenu);
    m_pMenu = new QMenu(this);
    m_pMenu->setFixedWidth(160);
    // Connected to the menu and not to single actions, so the answers can be replaced at each
    // refresh without new connections.
    connect(m_pMenu, &QMenu::triggered, this, &ManagerNewsScreen::respondToMessage);
    // The level box and check boxes must exist before updateScreen(), which fills them through
    // ShowSubscriptions().
    BuildSubscriptions(subscriptionsTop);
    BuildMicroblog(subscriptionsTop);
    updateScreen();
}

void ManagerNewsScreen::BuildMicroblog(int top)
{
    const int left = LeagueScreenFrame::ScreenWidth() / 2 + 4;
    const QRect pane(left, top, LeagueScreenFrame::ScreenWidth() - left - 2, 172);
    LeagueScreenFrame::BuildPanel(this, pane, tr("MICROBLOG"));
    auto* note = new QLabel(tr("Tell your followers about your club: link your microblog account once in "
                               "the browser, then post a status."),
                            this);
    note->setObjectName(QStringLiteral("panel_profile_label"));
    note->setWordWrap(true);
    note->setGeometry(pane.x() + 5, top + 24, pane.width() - 10, 40);
    auto* post = new QPushButton(tr("Post on Microblog"), this);
    post->setObjectName(QStringLiteral("action"));
    post->setProperty("role", QStringLiteral("microblog"));
    post->setGeometry(pane.x() + 5, top + 70, 180, 24);
    connect(post, &QPushButton::clicked, this, &ManagerNewsScreen::startMicroblog);
}

// Linking is left to the database object; without one the button does nothing.
void ManagerNewsScreen::startMicroblog()
{
    if (g_pDatabase)
        g_pDatabase->StartMicroblogLinking(ActingManager());
}

void ManagerNewsScreen::BuildSubscriptions(int top)
{
    using namespace ManagerNewsScreenLocal;
    const QRect pane(2, top, LeagueScreenFrame::ScreenWidth() / 2, 172);
    LeagueScreenFrame::BuildPanel(this, pane, tr("NEWS SUBSCRIPTION SETTINGS"));
    auto* subscribe = new QLabel(tr("Subscribe to:"), this);
    subscribe->setObjectName(QStringLiteral("panel_profile_label"));
    subscribe->setGeometry(pane.x() + 5, top + 24, 150, 20);
    m_pLevelBox = new QComboBox(this);
    m_pLevelBox->setObjectName(QStringLiteral("SubscriptionsBox"));
    m_pLevelBox->setGeometry(pane.x() + 160, top + 24, qMin(300, pane.width() - 170), 20);
    for (const char* level : kLevels)
        m_pLevelBox->addItem(tr(level));
    m_pLevelBox->view()->setMinimumHeight(75);
    // Reacts to the user's choice only, so setting the index in ShowSubscriptions() does not store
    // the level again.
    connect(m_pLevelBox, &QComboBox::activated, this, &ManagerNewsScreen::subscriptionsFilterSlot);
    auto* include = new QLabel(tr("Subscriptions include:"), this);
    include->setObjectName(QStringLiteral("panel_profile_label"));
    include->setGeometry(pane.x() + 5, top + 48, 250, 20);
    m_pBoxes = new QButtonGroup(this);
    // A button group is exclusive by default, which would allow just one subscription at a time.
    m_pBoxes->setExclusive(false);
    const int column = (pane.width() - 10) / 2;
    for (const SubscriptionBox& box : kBoxes)
    {
        // A check box reads "&" as the mark of its shortcut key.
        auto* check = new QCheckBox(tr(box.text).replace(QLatin1Char('&'), QLatin1String("&&")), this);
        check->setObjectName(QLatin1String(box.name));
        // Ids count from 1 and fill two columns row by row. Id 1 stands top left; id 10 gives row
        // 4 and the right column, at top + 150, which still fits the pane's 172.
        const int row = (box.id - 1) / 2;
        check->setGeometry(pane.x() + 5 + ((box.id - 1) % 2) * column, top + 70 + row * 20, column, 20);
        m_pBoxes->addButton(check, box.id);
    }
    // The id given to addButton() comes back here. Clicks raise this signal and setChecked() does
    // not, so ShowSubscriptions() can set the boxes without changing the settings.
    connect(m_pBoxes, &QButtonGroup::idClicked, this, &ManagerNewsScreen::changeSubsciptions);
}

// Makes the controls match the stored settings. Without a manager the level shows as 0 and the
// boxes are unchecked.
void ManagerNewsScreen::ShowSubscriptions(const CPersonnel* manager)
{
    using namespace ManagerNewsScreenLocal;
    const int level = manager ? manager->m_iNewsLevel : 0;
    // The index is kept within 0 to 5, so a stored level of 7 would show as entry 5.
    m_pLevelBox->setCurrentIndex(qBound(0, level, 5));
    for (const SubscriptionBox& box : kBoxes)
    {
        QAbstractButton* check = m_pBoxes->button(box.id);
        check->setChecked(manager && NewsSubscriptionBoxes::IsOn(*manager, box.id));
        // At level 0 the boxes are greyed, except the one with id 10, which can be changed at any
        // level.
        check->setEnabled(box.id == 10 || level != 0);
    }
}

void ManagerNewsScreen::updateScreen()
{
    CPersonnel* manager = ActingManager();
    // Off until BuildRespondMenu() finds an answer, so an answer of the message shown before
    // cannot be picked during the refresh.
    m_Inbox.RespondButton()->setEnabled(false);
    m_Inbox.Messages().clear();
    if (manager && g_pDatabase)
        g_pDatabase->GetInboxMessages(m_Inbox.Messages(), m_Inbox.m_iFilter, false,
                                      ActingManager() ? manager : nullptr);
    // Drawing the page counts as having seen the club's news. A manager without a club skips this.
    if (manager)
        if (CTeam* club = DATABASE::GetTeam(manager->m_iTeamId))
            NewsAnswers::NewsSeen(*club);
    m_Inbox.Show(manager);
    if (m_Inbox.m_iSelected != -1)
        BuildRespondMenu();
    ShowSubscriptions(manager);
}

// Refills the one menu from the chosen message and enables the button only if an answer came out
// of it. No message or no link to this manager leaves the menu empty.
QMenu* ManagerNewsScreen::BuildRespondMenu()
{
    using namespace ManagerNewsScreenLocal;
    // An answer refreshes the screen from inside its action's signal: the old
    // actions leave the menu now and are freed once that signal is done.
    if (m_Inbox.m_iSelected != -1)
        for (QAction* action : m_pMenu->actions())
        {
            m_pMenu->removeAction(action);
            action->deleteLater();
        }
    const CPersonnel* manager = ActingManager();
    const CMessage* message = g_pDatabase ? g_pDatabase->GetMessage(m_Inbox.m_iSelected) : nullptr;
    const CMessageLink* link = message ? LinkOf(message->m_iNumber, manager) : nullptr;
    if (link)
        FillRespondMenu(*message, *link);
    // A message that waits with nothing left to answer (a report filed as
    // waiting, an offer voided since, a job offer of today) greys the button
    // rather than open an empty menu.
    const bool answers = !m_pMenu->actions().isEmpty();
    m_Inbox.RespondButton()->setEnabled(answers);
    // The tip explains a grey button only for a message that still waits. The tests run in this
    // order because a link exists only with a message, so message can be read once link is known
    // to be set. A job offer dated today gets the hint about tomorrow.
    m_Inbox.RespondButton()->setToolTip(
        answers || !link || !link->m_bAwaitsAnswer || link->m_bAnswered ? QString()
        : message->m_iAnswerCode == CMessage::AnswerJobOffer && message->m_Date >= CPerson::Today()
            ? tr("The offer can be answered from tomorrow")
            : tr("This message leaves you nothing to answer"));
    return m_pMenu;
}

// Adds the answers that fit the message's code and its state. It needs a manager, which the link
// passed in already guarantees. Cases that add nothing are allowed, and BuildRespondMenu() then
// greys the button.
void ManagerNewsScreen::FillRespondMenu(const CMessage& message, const CMessageLink& link)
{
    using namespace ManagerNewsScreenLocal;
    const CPersonnel* manager = ActingManager();
    // Stores the answer's number in the action, where respondToMessage() reads it; the visible
    // text is free to be translated.
    const auto add = [this](const QString& text, Answer answer)
    { m_pMenu->addAction(text)->setData(int(answer)); };
    const int code = message.m_iAnswerCode;
    if (link.m_bAwaitsAnswer && !link.m_bAnswered)
    {
        switch (code)
        {
        case CMessage::AnswerOfferSheet:
            add(tr("Match Offer"), AnswerMatch);
            add(tr("Don't Match Offer"), AnswerDontMatch);
            // The offset lifts the menu above the button and grows with its entries: -29 for one,
            // -48 for two, -77 or -79 for three. Adding an entry calls for a new offset.
            m_iMenuOffset = -48;
            break;
        case CMessage::AnswerJobOffer:
            // An open offer can be negotiated or rejected, and an older one only rejected. One
            // that is not open but dated today gets no entry yet.
            if (NewsAnswers::IsJobOfferOpen(message, CPerson::Today()))
            {
                add(tr("Negotiate Offer"), AnswerNegotiateJob);
                add(tr("Reject Offer"), AnswerRejectJob);
                m_iMenuOffset = -48;
            }
            else if (message.m_Date < CPerson::Today())
            {
                // Too late to talk; the offer can still be turned down.
                add(tr("Reject Offer"), AnswerRejectJob);
                m_iMenuOffset = -29;
            }
            break;
        case CMessage::AnswerScoutReport:
            add(tr("New Assignment"), AnswerNewAssignment);
            m_iMenuOffset = -29;
            break;
        case CMessage::AnswerCompensation:
            add(tr("Pay Compensation"), AnswerPayCompensation);
            add(tr("Withdraw Offer"), AnswerWithdrawOffer);
            m_iMenuOffset = -48;
            break;
        default:
            // A code of zero or more is the number of a trade offer, not a kind of answer.
            if (code >= 0)
            {
                CTeam* club = DATABASE::GetTeam(manager->m_iTeamId);
                if (club)
                    NewsAnswers::TradeMessageSeen(*club);
                if (!DATABASE::GetTradeOffer(code))
                {
                    LogLine(QStringLiteral("Manager News Screen - Trade -> NULL "));
                    break;
                }
                // The offer may exist and still leave this club nothing to answer; the menu then
                // stays empty.
                const CTradeOffer* offer = NewsAnswers::OfferToAnswer(message, club);
                if (!offer)
                    break;
                const QString complete = offer->m_bTrade ? tr("Complete Trade") : tr("Finalize Offer");
                // The club that received the offer decides on it at once. The other side can only
                // discuss it again, until the offer is accepted; then it may also complete or
                // reject it.
                if (offer->m_iPartnerId == club->GetId())
                {
                    add(complete, AnswerComplete);
                    add(tr("Reject Trade"), AnswerReject);
                    if (offer->m_bTrade)
                        add(tr("Discuss Trade"), AnswerDiscuss);
                    m_iMenuOffset = offer->m_bTrade ? -79 : -48;
                }
                else
                {
                    m_iMenuOffset = -29;
                    if (offer->m_usState == CTradeOffer::StateAccepted)
                    {
                        add(complete, AnswerComplete);
                        add(tr("Reject Trade"), AnswerReject);
                        m_iMenuOffset = -77;
                    }
                    add(tr("Discuss Trade Again"), AnswerDiscuss);
                }
            }
            break;
        }
    }
    else if (code == CMessage::AnswerContractTalks)
    {
        // Reached only when the message does not wait or is already answered, so contract talks
        // remain open from an old message.
        add(tr("Negotiate Offer"), AnswerNegotiateContract);
        m_iMenuOffset = -29;
    }
}

// exec() keeps the menu open until a choice is made or it is dismissed; a choice arrives in
// respondToMessage() through the menu's signal.
void ManagerNewsScreen::openRespondMenu()
{
    if (m_bShowMenu)
        m_pMenu->exec(m_Inbox.RespondButton()->mapToGlobal(QPoint(0, m_iMenuOffset)));
}

// Marks the message answered without carrying anything out, for answers that go on in another
// screen or dialog. Its callers pass false, as they go straight on to open that.
void ManagerNewsScreen::CloseAnswer(bool refresh)
{
    const CPersonnel* manager = ActingManager();
    if (const CMessage* message = g_pDatabase ? g_pDatabase->GetMessage(m_Inbox.m_iSelected) : nullptr;
        message && manager)
        NewsAnswers::MarkAnswered(*message, *manager);
    m_Inbox.RespondButton()->setEnabled(false);
    if (refresh)
        updateScreen();
}

// Carries out an answer and tells whether it was done. A refusal is shown to the manager in a
// dialog, and the button stays off until a refresh or the caller turns it on again.
bool ManagerNewsScreen::GiveAnswer(const CMessage& message, NewsAnswers::Answer answer)
{
    const NewsAnswers::Reply reply{&message, answer, ActingManager()};
    // Asked before Execute(), so the text describes the state that the answer met and not the one
    // it left behind.
    const QString refusal = NewsAnswers::Check(reply);
    const bool done = NewsAnswers::Execute(reply);
    m_Inbox.RespondButton()->setEnabled(false);
    if (!refusal.isEmpty())
        emit openMessageDialog(TradeOfferScreen::tr("Trade"), refusal, TradeOfferScreen::tr("Ok"), QString(),
                               QString());
    return done;
}

// Carries out the picked entry. The message, link and offer are looked up again instead of being
// kept from the time the menu was filled, and a missing one ends the call. Trade offers are
// handled first and return; the other kinds of answer follow in the second switch.
void ManagerNewsScreen::respondToMessage(QAction* action)
{
    using namespace ManagerNewsScreenLocal;
    CPersonnel* manager = ActingManager();
    const CMessage* message = g_pDatabase ? g_pDatabase->GetMessage(m_Inbox.m_iSelected) : nullptr;
    if (!action || !manager || !message || !LinkOf(message->m_iNumber, manager))
        return;
    CTeam* club = DATABASE::GetTeam(manager->m_iTeamId);
    CTradeOffer* offer = NewsAnswers::OfferToAnswer(*message, club);
    const int answer = action->data().toInt();
    if (message->m_iAnswerCode >= 0)
    {
        // A trade or transfer: only its own answers, only while it stands.
        if (!offer || answer > AnswerDiscuss)
            return;
        switch (answer)
        {
        case AnswerComplete:
        {
            // These values are read before GiveAnswer(), so the step after it depends on the offer
            // as it stood before the answer was carried out.
            const bool transfer = !offer->m_bTrade;
            const CTeam* proposer = DATABASE::GetTeam(offer->m_iProposerId);
            const bool humanBuyer = proposer && proposer->m_bHumanManaged;
            const int player = offer->m_iKeyPlayerId;
            // An answer days old: the world may have moved on since.
            if (!GiveAnswer(*message, NewsAnswers::Answer::CompleteTrade))
                break;
            // A transfer proposed by a human-managed club goes on to the player's contract. Other
            // completed deals are confirmed with a message.
            if (transfer && humanBuyer)
            {
                emit openContractOfferScreen(player);
            }
            else
                emit openMessageDialog(TradeOfferScreen::tr("Trade"), TradeOfferScreen::CompletedText(*offer),
                                       TradeOfferScreen::tr("Ok"), QString(), QString());
            break;
        }
        case AnswerReject:
            GiveAnswer(*message, NewsAnswers::Answer::RejectTrade);
            break;
        case AnswerDiscuss:
            // Discussing opens the offer and does not mark the message answered.
            emit openTradeOfferScreen({offer->m_iId});
            break;
        default:
            break;
        }
        return;
    }
    switch (answer)
    {
    case AnswerMatch:
        GiveAnswer(*message, NewsAnswers::Answer::MatchOfferSheet);
        // Refreshes whether or not the answer went through, so the menu shows what is still
        // possible.
        updateScreen();
        break;
    case AnswerDontMatch:
        GiveAnswer(*message, NewsAnswers::Answer::DontMatchOfferSheet);
        updateScreen();
        break;
    case AnswerNegotiateJob:
        // Checked again here, because the menu may have been filled before the offer changed.
        if (!NewsAnswers::IsJobOfferOpen(*message, CPerson::Today()))
            return;
        CloseAnswer(false);
        emit openApplyForJobScreen(false, {message->m_iRefId});
        break;
    case AnswerRejectJob:
        GiveAnswer(*message, NewsAnswers::Answer::RejectJob);
        updateScreen();
        break;
    case AnswerNegotiateContract:
        // Talks open only for a manager with a club and a player who is on no team (-1); a player
        // signed since then is passed over quietly.
        if (club && message->m_iRefId >= 0)
        {
            if (const CPlayer* player = DATABASE::GetPlayer(message->m_iRefId);
                player && player->m_iTeamId == -1)
                emit openContractOfferScreen(message->m_iRefId);
        }
        break;
    case AnswerNewAssignment:
    {
        const CPersonnel* scout = DATABASE::GetPersonnel(message->m_iRefId);
        CloseAnswer(false);
        // CloseAnswer() has just turned the button off. The page is not refreshed here, so it is
        // turned on again by hand and another assignment can be given.
        m_Inbox.RespondButton()->setEnabled(true);
        if (scout)
            emit openAddScoutJobDialog(scout->m_iId);
        break;
    }
    case AnswerPayCompensation:
        GiveAnswer(*message, NewsAnswers::Answer::PayCompensation);
        updateScreen();
        break;
    case AnswerWithdrawOffer:
        GiveAnswer(*message, NewsAnswers::Answer::WithdrawOffer);
        updateScreen();
        break;
    default:
        break;
    }
}

void ManagerNewsScreen::changeNewsItem(QTreeWidgetItem* item, int)
{
    m_Inbox.ChooseItem(item);
}

// The inbox turns the entry's index into its filter.
void ManagerNewsScreen::newsFilterSlot(int iNumber)
{
    m_Inbox.ChooseFilterEntry(iNumber);
}

void ManagerNewsScreen::readAllMessages()
{
    m_Inbox.ReadAll(ActingManager());
}

// Deletes the message for this manager and clears the choice, so the refresh does not look for the
// answers of a message that is gone.
void ManagerNewsScreen::deleteMessage()
{
    const CPersonnel* manager = ActingManager();
    const CMessage* message = g_pDatabase ? g_pDatabase->GetMessage(m_Inbox.m_iSelected) : nullptr;
    if (manager && message)
        NewsAnswers::Delete(*message, *manager);
    m_Inbox.m_iSelected = -1;
    updateScreen();
}

// Deletes what the inbox lists under the present filter, not every message the manager has.
void ManagerNewsScreen::deleteAllMessages()
{
    const CPersonnel* manager = ActingManager();
    // The inbox's own list, copied: the page refills it as it shows anew.
    const QList<CMessage*> messages = m_Inbox.Messages();
    if (manager)
        for (const CMessage* message : messages)
            if (message)
                NewsAnswers::Delete(*message, *manager);
    m_Inbox.m_iSelected = -1;
    updateScreen();
}

void ManagerNewsScreen::showInfoLabel(int)
{
    m_Inbox.HidePlayerPanel();
}

// The office is told to refresh before the page closes.
void ManagerNewsScreen::closeScreen()
{
    emit updateOfficeScreen();
    close();
}

// Changes one field in a full copy of the options and applies the copy, so the other settings keep
// their values. The controls are redrawn even when the level was out of range, which puts the box
// back to the stored level.
void ManagerNewsScreen::subscriptionsFilterSlot(int level)
{
    // The level is the manager's own choice, as on his options page.
    if (CPersonnel* manager = ActingManager(); manager && level >= 0 && level < ManagerSettings::kNewsLevels)
    {
        ManagerSettings::Options options = ManagerSettings::OptionsOf(*manager);
        options.newsLevel = level;
        ManagerSettings::Apply(*manager, options);
    }
    ShowSubscriptions(ActingManager());
}

// The box has already switched when this runs, so isChecked() is the state the user wants. If
// there is no manager or Turn() refuses the change, the box is cleared and nothing is stored.
void ManagerNewsScreen::changeSubsciptions(int id)
{
    using namespace ManagerNewsScreenLocal;
    CPersonnel* manager = ActingManager();
    QAbstractButton* check = m_pBoxes->button(id);
    if (!check)
        return;
    ManagerSettings::Options options = manager ? ManagerSettings::OptionsOf(*manager) : ManagerSettings::Options();
    if (manager && NewsSubscriptionBoxes::Turn(options, id, check->isChecked()))
        ManagerSettings::Apply(*manager, options);
    else
        check->setChecked(false);
}
