#pragma once

#include <QPushButton>

// A tab of the player pages' tab row that leads to another page.
// It adds only its class name, by which the skin's style sheet styles it.
class TabButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TabButton(QWidget* parent = nullptr) : QPushButton(parent) {}
};
