#pragma once

#include "core/helper/PlayerListFilter.h"
#include "ui/dialogs/BaseDialog.h"

// The shared filter of the player lists (ListFilter()): age, ability and
// potential ranges, the six positions, signable players only and a
// nationality. Every control is found again by its object name. OK sets the
// filter and has the current screen rebuild its list; RESET puts the defaults
// back at once; CANCEL changes nothing.
class FilterDialog : public BaseDialog
{
    Q_OBJECT
public:
    FilterDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                 const QString& okButton, const QString& cancelButton, const QString& helpButton);

    // The filter the controls show.
    PlayerListFilter ChosenFilter() const;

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
