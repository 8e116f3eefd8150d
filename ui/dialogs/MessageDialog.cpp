#include "ui/dialogs/MessageDialog.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

MessageDialog::MessageDialog(QWidget* parent, int width, int height, const QString& title,
                             const QString& displayText, const QString& okButton, const QString& cancelButton,
                             const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    // Messages carry names from the world and from files: never rich text.
    auto* text = new QLabel(displayText, m_pBox);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A text of several lines (a list of what an action did) makes the box
    // taller, the buttons moving down with its bottom; one line keeps the box.
    text->ensurePolished();
    const int needed = std::max(20, text->heightForWidth(400));
    text->setGeometry(35, 60, 400, needed);
    const int room = height - 58 - 60 - 6;
    if (needed <= room)
        return;
    const int extra = needed - room;
    QRect box = m_pBox->geometry();
    box.adjust(0, -extra / 2, 0, extra - extra / 2);
    m_pBox->setGeometry(box);
    for (QPushButton* button : m_pBox->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->move(button->x(), button->y() + extra);
}
