#pragma once

#include <QLabel>

// A text label whose links can be clicked (screens and table cells). A click on a link emits linkActivated
// with its target; the skin's style sheet styles the label by its class name. Set into a list's row, the
// colours its text names (the links' light blue of the dark pages, a club's colour) are made to read on
// that list's rows, light or dark.
class StandartLabelClick : public QLabel
{
    Q_OBJECT
public:
    explicit StandartLabelClick(QWidget* parent = nullptr) : QLabel(parent)
    {
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    }

    // The rich text with every colour it names made readable on the rows of the list around the label;
    // the text as it is outside a list.
    QString TextReadableOnRows() const;

protected:
    void showEvent(QShowEvent* event) override;
};
