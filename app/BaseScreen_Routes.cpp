// Where the screens' and dialogs' signals go: each signal is named as the
// screen manager's slot or signal it reaches, or else as the top bar's slot.
#include "app/BaseScreen.h"
#include "app/UpperArea.h"
#include "core/database/Log.h"

#include <QMetaMethod>
#include <QSet>

namespace BaseScreenRoutesLocal
{
// The method of the same signature on the receiver: any slot or signal of
// the screen manager, only a slot of the top bar.
int MethodIndex(const QObject* receiver, const QByteArray& signature, bool slotsOnly)
{
    const QMetaObject* meta = receiver->metaObject();
    return slotsOnly ? meta->indexOfSlot(signature.constData()) : meta->indexOfMethod(signature.constData());
}
} // namespace BaseScreenRoutesLocal

using namespace BaseScreenRoutesLocal;

void BaseScreen::ConnectSignals(QObject* sender)
{
    const QMetaObject* meta = sender->metaObject();
    QSet<QByteArray> routed;
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
    {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        // A signal's shorter forms (its default arguments) are the same
        // signal: once its whole form has a route, a shorter one would call
        // the receiver again with the missing arguments at their defaults.
        if ((signal.attributes() & QMetaMethod::Cloned) && routed.contains(signal.name()))
            continue;
        const QByteArray signature = signal.methodSignature();
        QObject* receiver = this;
        int index = MethodIndex(this, signature, false);
        if (index < 0 && m_pUpperArea && sender != m_pUpperArea)
        {
            receiver = m_pUpperArea;
            index = MethodIndex(receiver, signature, true);
        }
        if (index < 0)
        {
            DebugLogLine(QStringLiteral("Screens - %1::%2 reaches nothing")
                             .arg(QString::fromLatin1(meta->className()), QString::fromLatin1(signature)));
            continue;
        }
        connect(sender, signal, receiver, receiver->metaObject()->method(index));
        routed.insert(signal.name());
    }
}
