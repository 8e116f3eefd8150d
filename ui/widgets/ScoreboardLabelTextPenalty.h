#pragma once

#include <QLabel>

// A penalty line of the live game's score box.
// It adds only its class name, by which the skin's style sheet styles it.
class ScoreboardLabelTextPenalty : public QLabel
{
    Q_OBJECT
public:
    explicit ScoreboardLabelTextPenalty(QWidget* parent = nullptr) : QLabel(parent) {}
};
