#pragma once

#include <QLabel>

// A heading of the live game's player box.
// It adds only its class name, by which the skin's style sheet styles it.
class PlayerInfoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PlayerInfoLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
