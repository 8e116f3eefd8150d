#pragma once

#include <QLabel>

// The heading of a standings table.
// It adds only its class name, by which the skin's style sheet styles it.
class HeaderTableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HeaderTableLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
