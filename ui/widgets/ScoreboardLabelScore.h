#pragma once

#include <QLabel>

// A score of the live game's score box.
// It adds only its class name, by which the skin's style sheet styles it.
class ScoreboardLabelScore : public QLabel
{
    Q_OBJECT
public:
    explicit ScoreboardLabelScore(QWidget* parent = nullptr) : QLabel(parent) {}
};
