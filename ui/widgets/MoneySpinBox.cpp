#include "ui/widgets/MoneySpinBox.h"

#include "core/helper/CHelper.h"


MoneySpinBox::MoneySpinBox(QWidget* parent) : QSpinBox(parent), m_Locale(QLocale::system()) {}

void MoneySpinBox::ShowChosenCurrency()
{
    if (!g_pHelper)
        return;
    m_dDisplayRate = g_pHelper->GetCurrencyRate();
    m_cGroupSeparator = g_pHelper->GetCurrencySeparator();
    setPrefix(g_pHelper->GetCurrencyPrefix());
}

qint64 MoneySpinBox::ShownOf(qint64 value) const
{
    return m_dDisplayRate <= 0 ? value : CHelper::ShownAtRate(value, m_dDisplayRate);
}

qint64 MoneySpinBox::ValueOfShown(qint64 shown) const
{
    return m_dDisplayRate <= 0 ? shown : CHelper::StoredAtRate(shown, m_dDisplayRate);
}

QString MoneySpinBox::textFromValue(int value) const
{
    const qint64 shown = ShownOf(value);
    if (!m_cGroupSeparator.isNull())
        return CHelper::GroupDigits(shown, m_cGroupSeparator);
    return m_Locale.toString(shown);
}

bool MoneySpinBox::ReadShown(const QString& text, qint64& shown) const
{
    QString digits = text;
    if (!prefix().isEmpty() && digits.startsWith(prefix()))
        digits.remove(0, prefix().size());
    if (!suffix().isEmpty() && digits.endsWith(suffix()))
        digits.chop(suffix().size());
    digits = digits.trimmed();
    bool ok = false;
    if (!m_cGroupSeparator.isNull())
    {
        digits.remove(m_cGroupSeparator);
        shown = digits.toLongLong(&ok);
    }
    else
        shown = m_Locale.toLongLong(digits, &ok);
    return ok;
}

int MoneySpinBox::valueFromText(const QString& text) const
{
    if (m_cGroupSeparator.isNull() && (m_dDisplayRate == 1.0 || m_dDisplayRate <= 0))
        return QSpinBox::valueFromText(text);
    qint64 shown = 0;
    if (!ReadShown(text, shown))
        return QSpinBox::valueFromText(text);
    // The box's own amount read back is that amount: a stored 550,001 shows
    // as 379,500 euros, which converts back to 550,000, and a manager who
    // only steps through a box must not change what it holds.
    if (shown == ShownOf(value()))
        return value();
    return static_cast<int>(ValueOfShown(shown));
}

QValidator::State MoneySpinBox::validate(QString& text, int& pos) const
{
    // The base box reads groups by the widget's locale; one written with the
    // currency's own separator is read here.
    if (m_cGroupSeparator.isNull())
        return QSpinBox::validate(text, pos);
    QString digits = text;
    if (!prefix().isEmpty() && digits.startsWith(prefix()))
        digits.remove(0, prefix().size());
    if (digits.trimmed().isEmpty())
        return QValidator::Intermediate;
    qint64 shown = 0;
    return ReadShown(text, shown) ? QValidator::Acceptable : QValidator::Invalid;
}
