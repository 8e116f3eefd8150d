#pragma once

#include "ui/screens/PlayerRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/history/HistoryFrame.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

class CLeague;
class HistoryEntry;
class PlayerTable;
class QComboBox;
class QPushButton;
class QTreeWidgetItem;

// The career registers of the league (PLAYERS of the history tabs): every
// player, active or retired, who played regular-season games in the league,
// with his totals there, by the first letter of his last name.
class HistoryPlayerScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 61;
    static constexpr int kIdColumn = 26;
    // The list's views: the skaters' and the goalies' career totals.
    static constexpr int kSkaterView = 25;
    static constexpr int kGoalieView = 26;

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    HistoryPlayerScreen(QWidget* parent, LeagueRef league);
    // Restores letter, register and the shared sort state as the screen was left.
    HistoryPlayerScreen(const HistoryEntry& entry, QWidget* parent);
    ~HistoryPlayerScreen() override;

    void SaveHistoryEntry() override;

    int GetLeagueId() const { return m_iLeagueId; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeagueId}); }
    QString GetLetter() const { return m_sLetter; }
    bool ShowsSkaters() const { return m_bSkaters; }
    PlayerTable* List() const { return m_pList; }
    QComboBox* LetterCombo() const { return m_pLetters; }
    QPushButton* PageButton(int i) const { return m_PageButtons.value(i); }

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openHistoryPlayerScreen(bool hist);
    void openHistoryStaffScreen(bool hist);
    void openHistoryTeamScreen(bool hist);
    void openHistoryLeagueScreen(bool hist);
    void openHistoryLeaderboardsScreen(bool hist);
    void openHistoryAwardsScreen(bool hist);
    void openLabelLink(QString link);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    void setGoalies();
    void setSkater();
    void TableContentSlot(int letter);
    void showTable();

private:
    void BuildForm();
    void Rebuild();

    int m_iLeagueId = 0;
    CLeague* m_pLeague = nullptr;
    QString m_sLetter = QStringLiteral("A");
    bool m_bSkaters = true;
    uint16_t m_usView = 0;

    QList<QPushButton*> m_PageButtons; // CAREER SKATER REGISTER, CAREER GOALIE REGISTER
    QPointer<QWidget> m_pContent;
    QComboBox* m_pLetters = nullptr;
    PlayerTable* m_pList = nullptr;
    HistoryFrame::RebuildGuard m_Guard;
};
