#pragma once

#include <QCheckBox>

// The light check box of the new-game dialogs, styled by the skin's style
// sheet through its class name. A checked box carries a white tick over the
// skin's indicator, so that checked and unchecked rows are told apart at a
// glance whatever colours the skin gives them.
class CheckBoxWhite : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBoxWhite(QWidget* parent = nullptr) : QCheckBox(parent) {}

    // Where the box draws its indicator.
    QRect IndicatorRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
