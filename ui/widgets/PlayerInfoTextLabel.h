#pragma once

#include <QLabel>

// A value of the live game's player box.
// It adds only its class name, by which the skin's style sheet styles it.
class PlayerInfoTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PlayerInfoTextLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
