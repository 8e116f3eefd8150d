#pragma once

#include <QLabel>

// The section heading of a screen.
// It adds only its class name, by which the skin's style sheet styles it.
class StandartLabelHead : public QLabel
{
    Q_OBJECT
public:
    explicit StandartLabelHead(QWidget* parent = nullptr) : QLabel(parent) {}
};
