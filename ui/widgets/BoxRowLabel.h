#pragma once

#include <QLabel>

// A row of the tactics screens' boxes.
// It adds only its class name, by which the skin's style sheet styles it.
class BoxRowLabel : public QLabel
{
    Q_OBJECT
public:
    explicit BoxRowLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
