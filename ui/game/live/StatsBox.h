#pragma once

#include "ui/game/live/Module.h"

class Table;

// The two clubs of the game side by side in twelve team numbers: the
// visitors' value on the left, the statistic in the middle, the home club's
// on the right. Every refresh rebuilds the rows from the game record and the
// dressed skaters' lines of this game.
class StatsBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 232;
    static constexpr int kHeight = 325;

    explicit StatsBox(QWidget* parent);

    Table* StatsTable() const { return m_pStatsTable; }

public slots:
    void createBox();
    void updateBox();

private:
    Table* m_pStatsTable = nullptr;
};
