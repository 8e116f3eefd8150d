#pragma once

#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"

#include <QList>

class CMessage;
class HistoryEntry;
class QComboBox;
class QLabel;
class QTreeWidgetItem;
class QWidget;
class Table;

// The league's HOCKEY NEWS NETWORK page: the reports the news network filed
// about the league (its season and free-agency previews, the players' poll),
// listed under AVAILABLE REPORTS, and the chosen one beside the list with the
// league's logo.
class LeagueZevScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 36;
    // The bars' tint when the game shows club colours.
    static constexpr const char* kNetworkColour = "#0C4E8B";

    using Ref = LeagueRef;

    // The news network of the league it is opened for; its league choice
    // turns the page to another league.
    LeagueZevScreen(QWidget* parent, LeagueRef league);
    LeagueZevScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueZevScreen() override;
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }

    void SaveHistoryEntry() override;
    Table* ReportList() const { return m_pTable; }
    QLabel* BodyLabel() const { return m_pBody; }
    int ShownReport() const { return m_iShown; }
    const QList<CMessage*>& Messages() const { return m_lMessages; }

signals:
    // The league chosen in the page's chooser comes into view.
    void showLeague(LeagueRef league);
    void openLabelLink(QString link);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void changeNewsItem(QTreeWidgetItem* item, int column);
    void updateScreen() override;
    void reloadNewsScreen() { updateScreen(); }
    void closeScreen() { close(); }
    void readAllMessages();
    void deleteAllMessages();
    void deleteMessage();
    void newsFilterSlot(int iNumber);
    void ChangeLeagueSlot(int iNumber);

private:
    void BuildLayout();

    int m_iLeague;
    int m_iShown = -1;
    int m_iFilter = 2010;
    QList<CMessage*> m_lMessages;
    Table* m_pTable = nullptr;
    QComboBox* m_pLeagueBox = nullptr;
    QWidget* m_pPage = nullptr;
    QLabel* m_pHeader = nullptr;
    QLabel* m_pLogo = nullptr;
    QLabel* m_pBody = nullptr;
};
