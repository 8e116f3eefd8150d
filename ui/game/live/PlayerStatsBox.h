#pragma once

#include "ui/game/live/Module.h"

#include <cstdint>

class CPlayer;
class QComboBox;
class QTreeWidgetItem;
class Table;

// One club's dressed players with their numbers of this game, in one of
// three column sets: "Skater Stats 1" (scoring, shots, physical play and ice
// time), "Skater Stats 2" (faceoffs and fights) and "Goalie Stats". The rows
// are rewritten in place on every refresh and built anew only when the club
// or the kind of set changes. A left click on a row shows that player on the
// live view's player card.
class PlayerStatsBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 780;
    static constexpr int kHeight = 320;
    // The hidden column that holds each row's player id.
    static constexpr int kIdColumn = 21;
    enum StatSet : uint16_t
    {
        SkaterSet1 = 0,
        SkaterSet2 = 1,
        GoalieSet = 2
    };

    explicit PlayerStatsBox(QWidget* parent);

    Table* StatsTable() const { return m_pTable; }
    QComboBox* TeamCombo() const { return m_pTeamCombo; }
    QComboBox* SetCombo() const { return m_pSetCombo; }
    int StatSetShown() const { return m_iStatSet; }
    bool ShowsHomeTeam() const { return m_bHomeTeam; }

signals:
    void openPlayerInfoGameScreen(int playerId);

public slots:
    void createBox();
    void updateBox();
    void changeTeam(int val);
    void changeSet(int val);
    void prepareTooltip(int column);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

private:
    void FillRow(QTreeWidgetItem* row, CPlayer* player) const;

    Table* m_pTable = nullptr;
    uint16_t m_iStatSet = SkaterSet1;
    bool m_bHomeTeam = true;
    QComboBox* m_pTeamCombo = nullptr;
    QComboBox* m_pSetCombo = nullptr;
};
