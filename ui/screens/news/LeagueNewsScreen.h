#pragma once

#include "ui/screens/LeagueRef.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/news/NewsInbox.h"

class HistoryEntry;
class QTreeWidgetItem;

// The league's NEWS tab: every message that names the shell's current league,
// newest first, but the news network's reports, which have their own page.
class LeagueNewsScreen : public LeagueTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 35;

    using Ref = LeagueRef;

    // The news of the league it is opened for.
    LeagueNewsScreen(QWidget* parent, LeagueRef league);
    LeagueNewsScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueNewsScreen() override;

    void SaveHistoryEntry() override;
    NewsInbox& Inbox() { return m_Inbox; }
    int GetLeague() const { return m_iLeague; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }

signals:
    void openManagerNewsScreen(bool hist, int messageId);
    void updateOfficeScreen();

public slots:
    void updateScreen() override;
    void reloadNewsScreen() { updateScreen(); }
    void changeNewsItem(QTreeWidgetItem* item, int column);
    void newsFilterSlot(int iNumber);
    void readAllMessages();
    void deleteAllMessages();
    void deleteMessage();
    void showInfoLabel(int player);
    void closeScreen();
    // A message waiting for the manager's answer opens in his inbox.
    void respondToMessage();

private:
    void BuildLayout();

    int m_iLeague;
    NewsInbox m_Inbox;
};
