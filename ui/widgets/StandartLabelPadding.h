#pragma once

#include <QLabel>

// A text label with room around its text (front office, histories, transactions).
// It adds only its class name, by which the skin's style sheet styles it.
class StandartLabelPadding : public QLabel
{
    Q_OBJECT
public:
    explicit StandartLabelPadding(QWidget* parent = nullptr) : QLabel(parent) {}
};
