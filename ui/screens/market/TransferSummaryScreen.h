#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

#include <QList>
#include <QString>

class CLeague;
class CTeam;
class HistoryEntry;
class QLabel;
class QScrollArea;
class QTreeWidgetItem;
class Table;

// FA SIGNINGS BY TEAM: for every club of the manager's league the players it
// added (free agency, trades) and lost over the last months, each with his
// value, and the clubs ranked by the value they gained.
class TransferSummaryScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 55;

    // One move of a club's list.
    struct Move
    {
        int player = -1;
        bool trade = false; // else free agency
        int value = 0;
        bool operator==(const Move&) const = default;
    };
    // What the club added (a signing or a trade that brought a player it
    // holds now, by the club the entry names as his new one) and lost (a
    // contract that ran out, or a trade away, this calendar year), newest first,
    // each walk ending after the first entry older than 90 days.
    static QList<Move> Added(const CLeague& league, const CTeam& club);
    static QList<Move> Lost(const CLeague& league, const CTeam& club);
    static int ValueOf(int player);

    // The page is opened for the club whose moves it shows first.
    using Ref = ClubRef;

    TransferSummaryScreen(QWidget* parent, ClubRef club);
    TransferSummaryScreen(const HistoryEntry& entry, QWidget* parent);
    ~TransferSummaryScreen() override;

    void SaveHistoryEntry() override;
    Table* Ranking() const { return m_pRanking; }

signals:
    void openTransferCenterScreen(bool hist = false);
    void openPlayerInfoScreen(PlayerRef player);
    void openRosterScreen(bool hist, int roster, ClubRef club = {});
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenTeamSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerTableSlot(QTreeWidgetItem* item, int column);

private:
    void BuildLayout();
    void Remember();
    Table* BuildMoveList(QWidget* inner, const QRect& rect, const QList<Move>& moves, bool added);

    int m_iTeamId = -1;
    int m_iTeamRow = 0;
    int m_iScrollValue = 0;
    QScrollArea* m_pScroll = nullptr;
    QLabel* m_pInner = nullptr;
    Table* m_pRanking = nullptr;
};
