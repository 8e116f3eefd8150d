#pragma once

#include <QLabel>

// A large bold text of the team home screen.
// It adds only its class name, by which the skin's style sheet styles it.
class VerdanaBigBlackBoldLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VerdanaBigBlackBoldLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
