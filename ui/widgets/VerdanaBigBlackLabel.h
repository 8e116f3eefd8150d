#pragma once

#include <QLabel>

// A large text of the team home screen.
// It adds only its class name, by which the skin's style sheet styles it.
class VerdanaBigBlackLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VerdanaBigBlackLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
