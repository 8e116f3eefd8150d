#pragma once

#include <QLabel>

// A sub-heading of the history and salary screens.
// It adds only its class name, by which the skin's style sheet styles it.
class SubHeaderLabel : public QLabel
{
    Q_OBJECT
public:
    explicit SubHeaderLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
