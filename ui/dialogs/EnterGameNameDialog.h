#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/DragText.h"

class QLineEdit;

// The name of a new game and the state of the world it starts from ("Opening
// Day" or the current one). OK hands both on; the start screen checks the name
// and closes the dialog.
class EnterGameNameDialog : public BaseDialog
{
    Q_OBJECT
public:
    EnterGameNameDialog(QWidget* parent, int width, int height, const QString& title,
                        const QString& displayText, const QString& okButton, const QString& cancelButton,
                        const QString& helpButton, const QString& presetText);

    QLineEdit* Field() const { return m_pField; }

signals:
    void okReaction(QString dest, QString game, USHORT dbId);

public slots:
    void okReactionSlot() override;

private:
    QLineEdit* m_pField = nullptr;
};
