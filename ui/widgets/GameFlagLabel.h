#pragma once

#include <QLabel>

// A flag or marker of the live game view.
// It adds only its class name, by which the skin's style sheet styles it.
class GameFlagLabel : public QLabel
{
    Q_OBJECT
public:
    explicit GameFlagLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
