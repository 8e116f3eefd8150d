#pragma once

#include <QPushButton>

// The start screen's small buttons.
// It adds only its class name, by which the skin's style sheet styles it.
class StartScreenSmallButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StartScreenSmallButton(QWidget* parent = nullptr) : QPushButton(parent) {}
};
