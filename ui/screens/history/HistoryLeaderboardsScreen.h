#pragma once

#include "ui/screens/PlayerRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/history/HistoryFrame.h"

#include <QPointer>
#include <QStringList>
#include <cstdint>

class CLeague;
class CPlayer;
class HistoryEntry;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The record books and leaderboards of the league (LEADERBOARDS of the history
// tabs): the best season and the best career of every statistic, each leading
// to its ranked board of careers or of single seasons. All of it is computed
// from the players' regular-season lines in the league, active and retired.
class HistoryLeaderboardsScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 65;

    enum Mode : uint16_t
    {
        ModeSkaterBook = 0,
        ModeGoalieBook = 1,
        ModeCareerBoard = 2,
        ModeSeasonBoard = 3,
    };
    // The season board keeps this many lines while it scans and shows the first ones.
    static constexpr int kSeasonBoardKept = 133;
    static constexpr int kSeasonBoardShown = 34;
    static constexpr int kCareerBoardShown = 100;

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    HistoryLeaderboardsScreen(QWidget* parent, LeagueRef league);
    // Restores league and mode; a board comes back without its statistic.
    HistoryLeaderboardsScreen(const HistoryEntry& entry, QWidget* parent);
    ~HistoryLeaderboardsScreen() override;

    void SaveHistoryEntry() override;

    uint16_t GetMode() const { return m_usMode; }
    int GetBoardCode() const { return m_iBoardCode; }
    const QString& GetBoardName() const { return m_sBoardName; }
    int GetLeagueId() const { return m_iLeagueId; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeagueId}); }
    Table* GetTable() const { return m_pTable; }
    QWidget* Content() const { return m_pContent; }
    QPushButton* PageButton(int i) const { return m_PageButtons.value(i); }

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openHistoryPlayerScreen(bool hist);
    void openHistoryTeamScreen(bool hist);
    void openHistoryLeagueScreen(bool hist);
    void openHistoryLeaderboardsScreen(bool hist);
    void openHistoryAwardsScreen(bool hist);
    void openLabelLink(QString link);
    void openHistoryStaffScreen(bool hist);
    void openProgressDialog(int max);
    void closeProgressDialog();
    void updateProgressDialog(int step, QString desc);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    void OpenLeaderboardSlot(QTreeWidgetItem* item, int button);
    void setGoalies();
    void setSkater();
    void openLabelLinkSlot(QString text);

private:
    struct Record;
    void BuildForm();
    void Rebuild();
    // The season years of the scan: every archived season, then the running one.
    template <class Step> void ScanSeasons(Step&& step);
    void BuildRecordBook(bool goalies);
    void BuildCareerBoard();
    void BuildSeasonBoard();
    void AddRecordRow(int k, const Record& season, const Record& career, bool goalies);
    // The board's statistic for row k of the book last built.
    void ChooseBoard(int k);

    int m_iLeagueId = 0;
    CLeague* m_pLeague = nullptr;
    uint16_t m_usMode = ModeSkaterBook;
    int m_iBoardCode = -1;
    QString m_sBoardName;
    QStringList m_RowLabels;
    bool m_bSkaterRows = true;
    int m_iKeyColumn = 10;

    QList<QPushButton*> m_PageButtons; // SKATER LEADERBOARDS, GOALIE LEADERBOARDS
    QPointer<QWidget> m_pContent;
    Table* m_pTable = nullptr;
    HistoryFrame::RebuildGuard m_Guard;
};
