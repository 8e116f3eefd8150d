#pragma once

#include <QLabel>

// A text of the live game's score box.
// It adds only its class name, by which the skin's style sheet styles it.
class ScoreboardLabelText : public QLabel
{
    Q_OBJECT
public:
    explicit ScoreboardLabelText(QWidget* parent = nullptr) : QLabel(parent) {}
};
