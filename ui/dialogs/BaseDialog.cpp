#include "ui/dialogs/BaseDialog.h"

#include "core/database/GlobalState.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/StyledBackground.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

BaseDialog::BaseDialog(QWidget* parent, int width, int height, const QString& title,
                       const QString& displayText, const QString& okButton, const QString& cancelButton,
                       const QString& helpButton)
    : QWidget(parent), m_sDisplayText(displayText)
{
    setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);
    setAutoFillBackground(false);
    // The dialog takes the keyboard when none of its fields has it, so that
    // Escape reaches it.
    setFocusPolicy(Qt::StrongFocus);

    m_pBox = new QLabel(this);
    m_pBox->setObjectName(QStringLiteral("PopupBg"));
    m_pBox->setGeometry(BoxX(g_usWindowWidth, width, height), g_usWindowHeight / 2 - height / 2, width,
                        height);

    if (!title.isEmpty())
    {
        auto* header = new QLabel(title, m_pBox);
        header->setObjectName(QStringLiteral("dialog_header"));
        header->setGeometry(15, 10, 300, 20);
    }

    // The buttons run from the box's right edge leftwards: CANCEL outermost,
    // then OK; HELP stands alone at the left.
    const int y = height - 58;
    int right = width - 20;
    if (!cancelButton.isEmpty())
    {
        right -= 97;
        m_pCancel = new QPushButton(tr("CANCEL"), m_pBox);
        m_pCancel->setObjectName(QStringLiteral("dialog_button_cancel"));
        m_pCancel->setGeometry(right, y, 97, 33);
        connect(m_pCancel, &QPushButton::clicked, this, &BaseDialog::cancelReactionSlot);
        right -= 10;
    }
    if (!okButton.isEmpty())
    {
        right -= 75;
        m_pOk = new QPushButton(tr("OK"), m_pBox);
        m_pOk->setObjectName(QStringLiteral("dialog_button_ok"));
        m_pOk->setGeometry(right, y, 75, 33);
        connect(m_pOk, &QPushButton::clicked, this, &BaseDialog::okReactionSlot);
        right -= 20;
    }
    if (!helpButton.isEmpty())
    {
        // No dialog of the game has help of its own yet: the button only shows.
        m_pHelp = new QPushButton(tr("HELP"), m_pBox);
        m_pHelp->setGeometry(20, y, m_pOk ? 75 : 97, 33);
    }
}

int BaseDialog::BoxX(int windowWidth, int width, int height)
{
    if (windowWidth >= 1024)
        return windowWidth / 2 - width / 2;
    return static_cast<int>(windowWidth / 2 - height / 1.5);
}

void BaseDialog::paintEvent(QPaintEvent*)
{
    // Drawn as a plain styled widget, so the skin can give the cover a look.
    PaintStyledBackground(this);
}

void BaseDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_pCancel && m_pCancel->isVisibleTo(this) && m_pCancel->isEnabled())
    {
        event->accept();
        cancelReactionSlot();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BaseDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!focusWidget())
        setFocus();
}

void BaseDialog::cancelReactionSlot()
{
    emit closeDialog();
}

void BaseDialog::okReactionSlot()
{
    emit closeDialog();
}
