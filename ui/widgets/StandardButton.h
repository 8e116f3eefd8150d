#pragma once

#include <QPushButton>

// The ordinary button of the player pages and the editors.
// It adds only its class name, by which the skin's style sheet styles it.
class StandardButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StandardButton(QWidget* parent = nullptr) : QPushButton(parent) {}
};
