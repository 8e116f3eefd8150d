#pragma once

#include <QLabel>

// The ordinary text label of most screens.
// It adds only its class name, by which the skin's style sheet styles it.
class StandartLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StandartLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
