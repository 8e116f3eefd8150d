/*
 * Shows one club's messages and hands nearly all the list work to its NewsInbox member. Both
 * constructors settle the club and the inbox state first, then build the page, which ends in a
 * refresh. The refresh fetches the club's messages under the current filter and has the inbox show
 * them for the acting manager. Most slots pass straight on to the inbox, and the destructor saves
 * the state for the history.
 */
#include "ui/screens/news/TeamNewsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/news/NewsAnswers.h"

#include <QLabel>
#include <QPushButton>

TeamNewsScreen::TeamNewsScreen(QWidget* parent, ClubRef club)
    : ScreenBase(parent, kScreenType), m_iTeam(club.club), m_Inbox(this, NewsInbox::TeamInbox)
{
    BuildLayout();
}

// Reads the values in the order SaveHistoryEntry writes them: club, selected message, filter, row.
// They must be in the inbox before BuildLayout, whose closing refresh already uses the filter.
TeamNewsScreen::TeamNewsScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iTeam(entry.GetIntValue(0, -1)), m_Inbox(this, NewsInbox::TeamInbox)
{
    m_Inbox.m_iSelected = entry.GetIntValue(1, -1);
    m_Inbox.m_iFilter = entry.GetIntValue(2, NewsInbox::kAllMessages);
    m_Inbox.m_iRow = entry.GetIntValue(3, 0);
    BuildLayout();
}

TeamNewsScreen::~TeamNewsScreen()
{
    // Members outlive the destructor's body, so m_Inbox can still be read here.
    SaveHistoryEntry();
}

void TeamNewsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iTeam, m_Inbox.m_iSelected, m_Inbox.m_iFilter, m_Inbox.m_iRow});
}

void TeamNewsScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, true);
    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("background_top"));
    top->setGeometry(0, 0, LeagueScreenFrame::ScreenWidth(), 28);
    LeagueScreenFrame::BuildSubBar(this);
    LeagueScreenFrame::BuildBottomBar(this);
    m_Inbox.Build(54, LeagueScreenFrame::ScreenHeight() - 28);
    connect(m_Inbox.RespondButton(), &QPushButton::clicked, this,
            qOverload<>(&TeamNewsScreen::respondToMessage));
    // Comes last because the refresh needs the built inbox.
    updateScreen();
}

void TeamNewsScreen::updateScreen()
{
    const CPersonnel* manager = ActingManager();
    const CTeam* club = DATABASE::GetTeam(m_iTeam);
    emit UpdateUpperAreaInfo(-1, -1, m_iTeam, -1, -1);
    if (club && g_pSettings && g_pSettings->m_bTeamColors)
        NewsInbox::TintBars(this, club->GetSecondaryColor());
    if (!club)
    {
        // The list and the pane keep what they showed.
        LogLine(QStringLiteral("Team News - Team -> NULL "));
    }
    else
    {
        // Fills the inbox's own list in place, so Show must come after it.
        if (g_pDatabase)
            g_pDatabase->GetTeamMessages(m_Inbox.Messages(), m_iTeam, m_Inbox.m_iFilter);
        m_Inbox.Show(manager);
        NewsAnswers::ShowRespondState(m_Inbox, manager);
        // Leaves before ScrollToRow, which is reached only when the club is not found.
        return;
    }
    m_Inbox.ScrollToRow();
}

void TeamNewsScreen::changeNewsItem(QTreeWidgetItem* item, int)
{
    m_Inbox.ChooseItem(item);
}

void TeamNewsScreen::newsFilterSlot(int iNumber)
{
    m_Inbox.ChooseFilterEntry(iNumber);
}

void TeamNewsScreen::readAllMessages()
{
    m_Inbox.ReadAll(ActingManager());
}

void TeamNewsScreen::deleteAllMessages()
{
    m_Inbox.DeleteListed();
}

void TeamNewsScreen::deleteMessage()
{
    m_Inbox.DeleteSelected();
}

void TeamNewsScreen::showInfoLabel(int)
{
    m_Inbox.HidePlayerPanel();
}

void TeamNewsScreen::closeScreen()
{
    emit updateOfficeScreen();
    close();
}

void TeamNewsScreen::respondToMessage()
{
    // A negative result means no message can be answered, and the click does nothing.
    const int message = NewsAnswers::AnswerableMessage(m_Inbox, ActingManager());
    if (message >= 0)
        emit openManagerNewsScreen(false, message);
}
