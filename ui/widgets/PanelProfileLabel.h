#pragma once

#include <QLabel>

// A value of a profile panel.
// It adds only its class name, by which the skin's style sheet styles it.
class PanelProfileLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PanelProfileLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
