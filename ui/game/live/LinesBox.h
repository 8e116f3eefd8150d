#pragma once

#include "ui/game/live/Module.h"

class GameLineupLabel;

// Who is on the ice: for each club (the visitors above) its name and the
// five skaters with their game and shift fitness, and the goalie in net
// ("-" while he is pulled or a slot is empty).
class LinesBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 780;
    static constexpr int kHeight = 202;

    explicit LinesBox(QWidget* parent);

    // The slot label of the side (0 away, 1 home) and slot (0 left wing,
    // 1 centre, 2 right wing, 3 left defence, 4 right defence, 5 goalie).
    GameLineupLabel* SlotLabel(int side, int slot) const;

signals:
    void openLabelLink(QString link);

public slots:
    void createBox();
    void updateLines();
};
