#include "ui/game/ComplexMenuDialog.h"

#include "core/database/GlobalState.h"
#include "ui/game/GameMenuDialog.h"
#include "ui/game/LeagueMenuDialog.h"
#include "ui/game/ManagerMenuDialog.h"
#include "ui/game/SimMenuDialog.h"
#include "ui/game/TeamMenuDialog.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

ComplexMenuDialog::ComplexMenuDialog(QWidget* parent, int menu) : QWidget(parent)
{
    setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    switch (menu)
    {
    case LeagueMenu:
        m_pPopup = new LeagueMenuDialog(this);
        break;
    case TeamMenu:
        m_pPopup = new TeamMenuDialog(this);
        break;
    case GameMenu:
        m_pPopup = new GameMenuDialog(this);
        break;
    case ManagerMenu:
        m_pPopup = new ManagerMenuDialog(this);
        break;
    case PlayMenu:
        m_pPopup = new SimMenuDialog(this);
        connect(this, &ComplexMenuDialog::updateSimMenu, static_cast<SimMenuDialog*>(m_pPopup),
                &SimMenuDialog::updateDialog);
        // The day's progress dialog and the rebuilt screen took the focus:
        // the menu that stays open takes it back, so that Escape closes it
        // and the next key does not land on the screen below.
        connect(this, &ComplexMenuDialog::updateSimMenu, this,
                [this]
                {
                    if (!isVisible())
                        return;
                    raise();
                    activateWindow();
                    setFocus(Qt::PopupFocusReason);
                });
        break;
    default:
        return;
    }

    // Every signal of the pop-up reaches the host's signal of the same name;
    // the pop-up's own restyling of the top bar is the host's to do.
    const QMetaObject* meta = m_pPopup->metaObject();
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
    {
        const QMetaMethod signal = meta->method(i);
        // A signal's shorter forms (default arguments) are the same signal.
        if (signal.methodType() != QMetaMethod::Signal || (signal.attributes() & QMetaMethod::Cloned))
            continue;
        const QByteArray signature = signal.methodSignature();
        if (signature == "ReloadUpperArea()")
            continue;
        if (signature == "closeComplexMenu()")
        {
            connect(m_pPopup, signal, this, metaObject()->method(metaObject()->indexOfSlot("closeSlot()")));
            continue;
        }
        const int own = metaObject()->indexOfSignal(signature.constData());
        if (own >= 0)
            connect(m_pPopup, signal, this, metaObject()->method(own));
    }
}

void ComplexMenuDialog::closeSlot()
{
    emit ReloadUpperArea();
    close();
}

void ComplexMenuDialog::mousePressEvent(QMouseEvent* event)
{
    // A left click beside the pop-up closes the menu; clicks on it stay.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
    {
        emit ReloadUpperArea();
        close();
    }
}

void ComplexMenuDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The menu button that opened the menu keeps no focus under it: Escape
    // there would close nothing and leave the clear layer over the window.
    setFocus(Qt::PopupFocusReason);
}

void ComplexMenuDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
    {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    closeSlot();
}
