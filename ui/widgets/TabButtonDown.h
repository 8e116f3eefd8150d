#pragma once

#include <QPushButton>

// The tab of the player page that is shown.
// It adds only its class name, by which the skin's style sheet styles it.
class TabButtonDown : public QPushButton
{
    Q_OBJECT
public:
    explicit TabButtonDown(QWidget* parent = nullptr) : QPushButton(parent) {}
};
