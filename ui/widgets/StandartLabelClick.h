#pragma once

#include <QLabel>

// A text label whose links can be clicked (screens and table cells). A click on a link emits linkActivated
// with its target; the skin's style sheet styles the label by its class name.
class StandartLabelClick : public QLabel
{
    Q_OBJECT
public:
    explicit StandartLabelClick(QWidget* parent = nullptr) : QLabel(parent)
    {
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    }
};
