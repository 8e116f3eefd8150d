/*
 * Shows a plain-text message in a fixed area and adds its own OK button, whose click goes to
 * closeSlot and not through okReactionSlot.
 */
#include "ui/dialogs/MessageDialogLong.h"

#include <QLabel>
#include <QPushButton>

MessageDialogLong::MessageDialogLong(QWidget* parent, int width, int height, const QString& title,
                                     const QString& displayText, const QString& okButton,
                                     const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    auto* text = new QLabel(displayText, m_pBox);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(35, 60, 400, 150);

    // Made after the frame's buttons, so it lies above a frame OK button.
    auto* ok = new QPushButton(tr("OK"), m_pBox);
    ok->setObjectName(QStringLiteral("dialog_button_ok"));
    // The position follows the size passed in: a width of 500 and a height of 300 put the button
    // at x 380, y 242.
    ok->setGeometry(width - 120, height - 58, 100, 33);
    connect(ok, &QPushButton::clicked, this, &MessageDialogLong::closeSlot);
}

void MessageDialogLong::closeSlot()
{
    close();
}
