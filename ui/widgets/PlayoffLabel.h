#pragma once

#include <QLabel>

// A box of the playoff bracket and the tactics screens.
// It adds only its class name, by which the skin's style sheet styles it.
class PlayoffLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PlayoffLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
