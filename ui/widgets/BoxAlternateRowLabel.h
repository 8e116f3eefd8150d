#pragma once

#include <QLabel>

// An alternate row of the tactics screens' boxes.
// It adds only its class name, by which the skin's style sheet styles it.
class BoxAlternateRowLabel : public QLabel
{
    Q_OBJECT
public:
    explicit BoxAlternateRowLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
