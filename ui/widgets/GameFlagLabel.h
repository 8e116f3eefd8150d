#pragma once

#include <QLabel>

// A flag or marker of the live game view; the skin's style sheet styles it by
// its class name.
class GameFlagLabel : public QLabel
{
    Q_OBJECT
public:
    explicit GameFlagLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // The place of the marker's event among the events the live view picked up.
    int m_iPlayIndex = -1;
};
