/*
 * Shows one league's messages in an inbox widget and passes the user's actions on to it. The inbox
 * holds the message list, the selection, the filter and the row, while the screen itself keeps
 * just the league. updateScreen() refills the list from the database and then has the inbox and
 * its respond button drawn for the acting manager.
 */
#include "ui/screens/news/LeagueNewsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/people/CPersonnel.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/news/NewsAnswers.h"

#include <QPushButton>

LeagueNewsScreen::LeagueNewsScreen(QWidget* parent, LeagueRef league)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(league.league), m_Inbox(this, NewsInbox::LeagueInbox)
{
    BuildLayout();
}

// Takes the values in the order SaveHistoryEntry() stores them. The inbox state is set before
// BuildLayout(), because that ends in the first updateScreen() and the filter already decides what
// is fetched.
LeagueNewsScreen::LeagueNewsScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(entry.GetIntValue(0, 0)),
      m_Inbox(this, NewsInbox::LeagueInbox)
{
    m_Inbox.m_iSelected = entry.GetIntValue(1, -1);
    m_Inbox.m_iFilter = entry.GetIntValue(2, NewsInbox::kAllMessages);
    m_Inbox.m_iRow = entry.GetIntValue(3, 0);
    BuildLayout();
}

LeagueNewsScreen::~LeagueNewsScreen()
{
    SaveHistoryEntry();
}

void LeagueNewsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeague, m_Inbox.m_iSelected, m_Inbox.m_iFilter, m_Inbox.m_iRow});
}

void LeagueNewsScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, true);
    LeagueScreenFrame::BuildLeagueTabRow(this, LeagueScreenFrame::TabNews, m_iLeague);
    LeagueScreenFrame::BuildSubBar(this);
    LeagueScreenFrame::BuildBottomBar(this);
    m_Inbox.Build(54, LeagueScreenFrame::ScreenHeight() - 28);
    connect(m_Inbox.RespondButton(), &QPushButton::clicked, this,
            qOverload<>(&LeagueNewsScreen::respondToMessage));
    updateScreen();
}

// An unknown league is logged and the refresh goes on. Without a database the list is emptied, so
// no messages of an earlier refresh stay in it.
void LeagueNewsScreen::updateScreen()
{
    const CPersonnel* manager = ActingManager();
    if (!DATABASE::GetLeague(m_iLeague))
        LogLine(QStringLiteral("League News - League -> NULL "));
    if (g_pDatabase)
        g_pDatabase->GetLeagueMessages(m_Inbox.Messages(), m_iLeague, m_Inbox.m_iFilter);
    else
        m_Inbox.Messages().clear();
    m_Inbox.Show(manager);
    NewsAnswers::ShowRespondState(m_Inbox, manager);
}

void LeagueNewsScreen::changeNewsItem(QTreeWidgetItem* item, int)
{
    m_Inbox.ChooseItem(item);
}

void LeagueNewsScreen::newsFilterSlot(int iNumber)
{
    m_Inbox.ChooseFilterEntry(iNumber);
}

void LeagueNewsScreen::readAllMessages()
{
    m_Inbox.ReadAll(ActingManager());
}

void LeagueNewsScreen::deleteAllMessages()
{
    m_Inbox.DeleteListed();
}

void LeagueNewsScreen::deleteMessage()
{
    m_Inbox.DeleteSelected();
}

void LeagueNewsScreen::showInfoLabel(int)
{
    m_Inbox.HidePlayerPanel();
}

void LeagueNewsScreen::closeScreen()
{
    emit updateOfficeScreen();
    close();
}

// A negative number means that there is nothing to answer, and the click then does nothing.
// Otherwise the answer itself is given on the manager's news screen.
void LeagueNewsScreen::respondToMessage()
{
    const int message = NewsAnswers::AnswerableMessage(m_Inbox, ActingManager());
    if (message >= 0)
        emit openManagerNewsScreen(false, message);
}
