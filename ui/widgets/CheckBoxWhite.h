#pragma once

#include <QCheckBox>

// The light check box of the new-game dialogs.
// It adds only its class name, by which the skin's style sheet styles it.
class CheckBoxWhite : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBoxWhite(QWidget* parent = nullptr) : QCheckBox(parent) {}
};
