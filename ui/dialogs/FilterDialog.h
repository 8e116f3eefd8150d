#pragma once

#include "ui/dialogs/BaseDialog.h"

// The shared filter of the player lists: age, ability and potential ranges,
// the six positions, signable players only and a nationality. The values live
// in the world state; every control is found again by its object name. OK
// writes the filter and has the current screen rebuild its list; RESET puts
// the defaults back at once; CANCEL changes nothing.
class FilterDialog : public BaseDialog
{
    Q_OBJECT
public:
    FilterDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                 const QString& okButton, const QString& cancelButton, const QString& helpButton);

signals:
    void ReloadUpperArea();
    void openProgressDialog(int max);
    void closeProgressDialog();
    void updateProgressDialog(int step, QString desc);
    void updateMainScreen();

public slots:
    void okReactionSlot() override;
    void resetFilter();
    void updateDialog();
};
