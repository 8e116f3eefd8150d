#include "ui/dialogs/CloseGameDialog.h"

#include "core/database/GlobalState.h"

#include <QApplication>

CloseGameDialog::CloseGameDialog(QWidget* parent, int width, int height, const QString& title,
                                 const QString& displayText, const QString& okButton,
                                 const QString& cancelButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, QString())
{
    AddDisplayText();
}

void CloseGameDialog::okReactionSlot()
{
    g_bQuitConfirmed = true;
    QApplication::closeAllWindows();
}
