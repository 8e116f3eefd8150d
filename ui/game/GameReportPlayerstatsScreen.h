#pragma once

#include "ui/game/PostGamePopup.h"

class QComboBox;
class Table;

// The players of one club in the selected game: skaters with their points,
// plus-minus, penalty minutes, shots, hits and ice time, then goaltenders
// with shots and goals against, save percentage and ice time.
class GameReportPlayerstatsScreen : public PostGamePopup
{
    Q_OBJECT
public:
    static const QStringList& SkaterCaptions();
    static const QStringList& GoalieCaptions();

    GameReportPlayerstatsScreen(QWidget* parent, GameRef game);

    int ShownTeam() const { return m_iShownTeam; }
    Table* SkaterTable() const { return m_pTable; }
    Table* GoalieTable() const { return m_pGoalieTable; }
    QComboBox* TeamChoice() const { return m_pCombo; }

public slots:
    void showReport();
    // 0 the home club, any other entry the away club.
    void TableContentSlot(int number);

private:
    int m_iShownTeam = -1;
    Table* m_pTable = nullptr;
    Table* m_pGoalieTable = nullptr;
    QComboBox* m_pCombo = nullptr;
};
