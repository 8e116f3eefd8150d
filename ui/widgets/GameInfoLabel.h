#pragma once

#include <QLabel>

// An information text of the live game view.
// It adds only its class name, by which the skin's style sheet styles it.
class GameInfoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit GameInfoLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
