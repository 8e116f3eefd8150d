#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/news/NewsInbox.h"

class HistoryEntry;
class QTreeWidgetItem;

// The club's inbox: every message that names the club the shell shows, news
// network reports included, newest first. The club follows the shell's
// choice at every refresh; its bars take the club's colour.
class TeamNewsScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 37;

    using Ref = ClubRef;

    // The news of the club it is opened for.
    TeamNewsScreen(QWidget* parent, ClubRef club);
    TeamNewsScreen(const HistoryEntry& entry, QWidget* parent);
    ~TeamNewsScreen() override;

    void SaveHistoryEntry() override;
    NewsInbox& Inbox() { return m_Inbox; }
    int GetTeam() const { return m_iTeam; }
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeam}); }

signals:
    void openManagerNewsScreen(bool hist, int messageId);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void updateOfficeScreen();
    void openLabelLink(QString link);
    void BackSlotClicked();
    void NextSlotClicked();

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

    int m_iTeam;
    NewsInbox m_Inbox;
};
