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

    // The entry field of the text dialogs: at most 131 characters, the preset
    // text, Return as OK and the keyboard focus once the dialog is shown.
    static QLineEdit* MakeField(BaseDialog* dialog, QWidget* box, const QRect& geometry,
                                const QString& preset);

signals:
    void okReaction(QString dest, QString game);

public slots:
    void okReactionSlot() override;

private:
    QLineEdit* m_pField = nullptr;
};
