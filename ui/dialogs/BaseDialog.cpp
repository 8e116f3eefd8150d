#include "ui/dialogs/BaseDialog.h"

#include "core/database/GlobalState.h"

#include <QLabel>
#include <QPushButton>

BaseDialog::BaseDialog(QWidget* parent, int width, int height, const QString& title,
                       const QString& displayText, const QString& okButton, const QString& cancelButton,
                       const QString& helpButton)
    : QWidget(parent), m_sDisplayText(displayText)
{
    setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);

    m_pFrame = new QLabel(this);
    m_pFrame->setObjectName(QStringLiteral("PopupBg"));
    m_pFrame->setGeometry((g_usWindowWidth - width) / 2, (g_usWindowHeight - height) / 2, width, height);
    const QRect frame = m_pFrame->geometry();

    if (!title.isEmpty())
    {
        auto* header = new QLabel(title, this);
        header->setObjectName(QStringLiteral("dialog_header"));
        header->setGeometry(frame.x(), frame.y(), frame.width(), 34);
        header->setAlignment(Qt::AlignCenter);
    }

    // The buttons sit at the frame's bottom right: OK outermost.
    int right = frame.right() - 16;
    auto addButton = [this, &right, &frame](const QString& text, const char* name)
    {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(right - 110, frame.bottom() - 44, 110, 28);
        right -= 122;
        return button;
    };
    if (!okButton.isEmpty())
    {
        m_pOk = addButton(okButton, "dialog_button_ok");
        connect(m_pOk, &QPushButton::clicked, this, &BaseDialog::okReactionSlot);
    }
    if (!cancelButton.isEmpty())
    {
        m_pCancel = addButton(cancelButton, "dialog_button_cancel");
        connect(m_pCancel, &QPushButton::clicked, this, &BaseDialog::cancelReactionSlot);
    }
    if (!helpButton.isEmpty())
        m_pHelp = addButton(tr("HELP"), "dialog_button_help");
}

QRect BaseDialog::FrameRect() const
{
    return m_pFrame->geometry();
}

QLabel* BaseDialog::AddDisplayText()
{
    const QRect frame = FrameRect();
    auto* text = new QLabel(m_sDisplayText, this);
    text->setObjectName(QStringLiteral("dialog_text"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(frame.x() + 20, frame.y() + 40, frame.width() - 40, frame.height() - 92);
    return text;
}

void BaseDialog::okReactionSlot()
{
    emit closeDialog();
}

void BaseDialog::cancelReactionSlot()
{
    emit closeDialog();
}
