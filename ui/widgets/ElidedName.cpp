#include "ui/widgets/ElidedName.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

QString ElidedName::Fit(QWidget& widget, const QString& name, const QFont& font, int room)
{
    const QString shown = QFontMetrics(font).elidedText(name, Qt::ElideRight, std::max(room, 20));
    widget.setToolTip(shown == name ? QString() : name);
    return shown;
}

void ElidedName::Show(QLabel& label, const QString& name)
{
    label.ensurePolished();
    const int room = label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
    label.setText(Fit(label, name, label.font(), room));
}
