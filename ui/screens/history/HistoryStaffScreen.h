#pragma once

#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/history/HistoryFrame.h"

#include <QList>
#include <cstdint>

class HistoryEntry;
class PersonnelTable;
class QPushButton;
class QTreeWidgetItem;

// The career registers of the league's general managers and head coaches
// (STAFF of the history tabs): each man's regular-season record in the league
// summed over his seasons, with his titles, awards, dismissals, earnings and
// reputation.
class HistoryStaffScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 62;
    // The list column that holds each row's staff index.
    static constexpr int kIdColumn = 26;

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    HistoryStaffScreen(QWidget* parent, LeagueRef league);
    HistoryStaffScreen(const HistoryEntry& entry, QWidget* parent);
    ~HistoryStaffScreen() override;

    void SaveHistoryEntry() override;

    int GetLeagueId() const { return m_iLeagueId; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeagueId}); }
    bool ShowsManagers() const { return m_bManagers; }
    PersonnelTable* List() const { return m_pList; }
    QPushButton* PageButton(int i) const { return m_PageButtons.value(i); }

signals:
    void openStaffInfoScreen(int staffId);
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
    void OpenStaffSlot(QTreeWidgetItem* item, int button);
    void setGms();
    void setCoaches();
    void showTable();

private:
    void BuildForm();

    int m_iLeagueId = 0;
    uint16_t m_usView = 0;
    // The register a screen opens with, new or restored, is the managers'.
    bool m_bManagers = true;
    QList<QPushButton*> m_PageButtons; // CAREER GM REGISTER, CAREER COACH REGISTER
    PersonnelTable* m_pList = nullptr;
    HistoryFrame::RebuildGuard m_Guard;
};
