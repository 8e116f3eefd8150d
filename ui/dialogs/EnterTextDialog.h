#pragma once

#include "ui/dialogs/BaseDialog.h"

class QLineEdit;

// One line of text to enter; OK (or Return) hands it on and leaves the dialog
// open until its receiver closes it.
class EnterTextDialog : public BaseDialog
{
    Q_OBJECT
public:
    EnterTextDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                    const QString& okButton, const QString& cancelButton, const QString& helpButton,
                    const QString& presetText);

    QLineEdit* Field() const { return m_pField; }

    // The entry row of the text dialogs: the label "dialog_msg" of that width
    // and the field at fieldX, at most 131 characters, holding the preset
    // text, with Return as OK and the keyboard focus once the dialog is shown.
    static QLineEdit* MakeEntryRow(BaseDialog* dialog, QWidget* box, const QString& label, int labelWidth,
                                   int fieldX, const QString& preset);

signals:
    void okReaction(QString dest, QString game);

public slots:
    void okReactionSlot() override;

private:
    QLineEdit* m_pField = nullptr;
};
