#pragma once

#include "ui/game/PostGamePopup.h"

class Table;

// The play-by-play of the selected game: the report lines a game played
// live keeps, one row a line with the game time of its moment.
class GameReportPbPScreen : public PostGamePopup
{
    Q_OBJECT
public:
    GameReportPbPScreen(QWidget* parent, GameRef game);

    Table* ReportTable() const { return m_pTable; }

public slots:
    void showReport();

private:
    Table* m_pTable = nullptr;
};
