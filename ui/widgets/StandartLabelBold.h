#pragma once

#include <QLabel>

// A bold text label (the transfer summary).
// It adds only its class name, by which the skin's style sheet styles it.
class StandartLabelBold : public QLabel
{
    Q_OBJECT
public:
    explicit StandartLabelBold(QWidget* parent = nullptr) : QLabel(parent) {}
};
