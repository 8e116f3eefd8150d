#include "ui/game/ComplexMenuDialog.h"

#include "core/database/GlobalState.h"
#include "ui/game/GameMenuDialog.h"
#include "ui/game/LeagueMenuDialog.h"
#include "ui/game/ManagerMenuDialog.h"
#include "ui/game/SimMenuDialog.h"
#include "ui/game/TeamMenuDialog.h"
#include "ui/screens/ShellState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QTimer>

namespace ComplexMenuDialogLocal
{
// True when the widget lies under the menu's layer: inside a sibling of the
// layer that is stacked below it (the screens, the top bar).
bool IsBelow(const QWidget* widget, const QWidget* layer)
{
    const QWidget* parent = layer->parentWidget();
    if (!parent)
        return false;
    const QWidget* top = widget;
    while (top && top->parentWidget() != parent)
        top = top->parentWidget();
    if (!top || top == layer)
        return false;
    const QObjectList& stack = parent->children();
    return stack.indexOf(const_cast<QWidget*>(top)) < stack.indexOf(const_cast<QWidget*>(layer));
}
} // namespace ComplexMenuDialogLocal

void ComplexMenuDialog::ReclaimFocus()
{
    if (!isVisible())
        return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && !isAncestorOf(focus) && !ComplexMenuDialogLocal::IsBelow(focus, this))
        return; // a dialog over the menu keeps it
    raise();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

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
        break;
    default:
        return;
    }

    // A menu that stays open behind a dialog of one of its entries (the save's
    // message, the day's progress) or behind the screen its run rebuilt takes
    // the focus back when the focus falls to nothing or to the screen below
    // its layer, so that Escape closes it and no key reaches the screen.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now)
            {
                if (isVisible() && (!now || ComplexMenuDialogLocal::IsBelow(now, this)))
                    QTimer::singleShot(0, this, [this] { ReclaimFocus(); });
            });
    connect(this, &ComplexMenuDialog::updateSimMenu, this, [this] { ReclaimFocus(); });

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
