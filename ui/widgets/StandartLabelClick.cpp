#include "ui/widgets/StandartLabelClick.h"

#include "ui/widgets/ReadableColour.h"

#include <QAbstractItemView>
#include <QRegularExpression>

QString StandartLabelClick::TextReadableOnRows() const
{
    const QAbstractItemView* list = nullptr;
    for (const QWidget* w = parentWidget(); w && !list; w = w->parentWidget())
        list = qobject_cast<const QAbstractItemView*>(w);
    QString html = text();
    if (!list || !html.contains(QLatin1String("color")))
        return html;
    static const QRegularExpression kColour(QStringLiteral("(color\\s*[:=]\\s*\"?)(#[0-9a-fA-F]{6})"));
    QString out;
    qsizetype from = 0;
    for (auto it = kColour.globalMatch(html); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(html).mid(from, m.capturedStart(2) - from);
        out += ReadableColour::OnRows(QColor(m.captured(2)), list).name();
        from = m.capturedEnd(2);
    }
    out += QStringView(html).mid(from);
    return out;
}

void StandartLabelClick::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    // Shown in a list for the first time, or after a new text: the colours
    // are read against the rows the label now stands on.
    const QString readable = TextReadableOnRows();
    if (readable != text())
        setText(readable);
}
