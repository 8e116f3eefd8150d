#pragma once

#include <QLabel>

// A highlighted box of the playoff bracket.
// It adds only its class name, by which the skin's style sheet styles it.
class PlayoffLabelBlue : public QLabel
{
    Q_OBJECT
public:
    explicit PlayoffLabelBlue(QWidget* parent = nullptr) : QLabel(parent) {}
};
