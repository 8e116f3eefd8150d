/*
 * Shortens a name to the room its label has and puts the full name in the tool tip, which is
 * cleared when the name fits. Polishing comes first so that the style sheet's font is the one
 * measured.
 */
#include "ui/widgets/ElidedName.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocumentFragment>
#include <algorithm>

QString ElidedName::Fit(QWidget& widget, const QString& name, const QFont& font, int room)
{
    const QString shown = QFontMetrics(font).elidedText(name, Qt::ElideRight, std::max(room, 20));
    widget.setToolTip(shown == name ? QString() : name);
    return shown;
}

namespace
{
int Room(const QLabel& label)
{
    return label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
}
} // namespace

void ElidedName::Show(QLabel& label, const QString& name)
{
    label.ensurePolished();
    label.setText(Fit(label, name, label.font(), Room(label)));
}

void ElidedName::ShowLink(QLabel& label, const QString& link)
{
    label.ensurePolished();
    const QString name = QTextDocumentFragment::fromHtml(link).toPlainText();
    const QString shown = Fit(label, name, label.font(), Room(label));
    QString text = link;
    // Only the visible name is swapped, in its escaped form as the markup holds it: "A & B" is
    // sought as "A &amp; B".
    if (shown != name)
        text.replace(name.toHtmlEscaped(), shown.toHtmlEscaped());
    label.setText(text);
}
