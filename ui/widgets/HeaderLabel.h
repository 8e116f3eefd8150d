#pragma once

#include <QLabel>

// The title of a dialog or a screen.
// It adds only its class name, by which the skin's style sheet styles it.
class HeaderLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HeaderLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
