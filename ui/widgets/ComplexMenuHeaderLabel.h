#pragma once

#include <QLabel>

// The heading of a pop-up menu.
// It adds only its class name, by which the skin's style sheet styles it.
class ComplexMenuHeaderLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ComplexMenuHeaderLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
