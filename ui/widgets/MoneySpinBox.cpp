#include "ui/widgets/MoneySpinBox.h"

#include <cmath>

MoneySpinBox::MoneySpinBox(QWidget* parent) : QSpinBox(parent), m_Locale(QLocale::system()) {}

QString MoneySpinBox::textFromValue(int value) const
{
    if (m_dDisplayRate == 1.0)
        return m_Locale.toString(value);
    return m_Locale.toString(static_cast<qint64>(std::llround(value * m_dDisplayRate)));
}

int MoneySpinBox::valueFromText(const QString& text) const
{
    if (m_dDisplayRate == 1.0 || m_dDisplayRate <= 0)
        return QSpinBox::valueFromText(text);
    QString digits = text;
    if (!prefix().isEmpty() && digits.startsWith(prefix()))
        digits.remove(0, prefix().size());
    if (!suffix().isEmpty() && digits.endsWith(suffix()))
        digits.chop(suffix().size());
    bool ok = false;
    const qint64 shown = m_Locale.toLongLong(digits.trimmed(), &ok);
    if (!ok)
        return QSpinBox::valueFromText(text);
    return static_cast<int>(std::llround(shown / m_dDisplayRate));
}
