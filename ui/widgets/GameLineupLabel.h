#pragma once

#include <QLabel>

// A line of the live game's lines box.
// It adds only its class name, by which the skin's style sheet styles it.
class GameLineupLabel : public QLabel
{
    Q_OBJECT
public:
    explicit GameLineupLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
