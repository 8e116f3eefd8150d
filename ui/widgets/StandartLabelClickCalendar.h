#pragma once

#include <QLabel>

// A label with clickable links in the calendar strip and the top bar. A click on a link emits linkActivated
// with its target; the skin's style sheet styles the label by its class name.
class StandartLabelClickCalendar : public QLabel
{
    Q_OBJECT
public:
    explicit StandartLabelClickCalendar(QWidget* parent = nullptr) : QLabel(parent)
    {
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    }
};
