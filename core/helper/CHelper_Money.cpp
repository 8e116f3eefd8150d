#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"

#include <QChar>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
const QChar kEuroSign(0x20AC);

// The currency's rate in hundredths: amounts are converted by whole numbers,
// cut toward zero, which keeps the exact product ($72,000,000 is 49,680,000
// euros), where the double product falls a dollar short.
int64_t Hundredths(double rate)
{
    return std::llround(rate * 100.0);
}

int Currency()
{
    return g_pSettings ? g_pSettings->m_iCurrency : 0;
}
} // namespace

// The minus sign (if any) stays in front of the first group.
QString CHelper::GroupDigits(qint64 number, QChar separator)
{
    const bool negative = number < 0;
    const QString digits = QString::number(negative ? -number : number);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    const int lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    grouped += QStringView(digits).left(lead);
    for (int i = lead; i < digits.size(); i += 3)
    {
        grouped += separator;
        grouped += QStringView(digits).mid(i, 3);
    }
    return negative ? QLatin1Char('-') + grouped : grouped;
}

QChar CHelper::GetCurrencySeparator() const
{
    return Currency() == 2 ? QLatin1Char('.') : QLatin1Char(',');
}

QString CHelper::GetCurrencyPrefix() const
{
    switch (Currency())
    {
    case 0:
        return QStringLiteral("US$ ");
    case 1:
        return QStringLiteral("C$ ");
    case 2:
        return QString(kEuroSign) + QLatin1Char(' ');
    default:
        return QString();
    }
}

double CHelper::GetCurrencyRate() const
{
    switch (Currency())
    {
    case 1:
        return 0.94;
    case 2:
        return 0.69;
    default:
        return 1.0;
    }
}

qint64 CHelper::ShownAtRate(qint64 amount, double rate)
{
    const int64_t hundredths = Hundredths(rate);
    return hundredths == 100 ? amount : amount * hundredths / 100;
}

qint64 CHelper::StoredAtRate(qint64 shown, double rate)
{
    const int64_t hundredths = Hundredths(rate);
    if (hundredths == 100 || hundredths <= 0)
        return shown;
    // The smallest amount whose cut product reaches the shown one; a
    // negative amount mirrors a positive one, as the cut does.
    const int64_t magnitude = shown < 0 ? -shown : shown;
    const int64_t stored = (magnitude * 100 + hundredths - 1) / hundredths;
    return shown < 0 ? -stored : stored;
}

int CHelper::RoundMoney(int amount, bool up) const
{
    int64_t step = 100;
    if (amount >= 1000000)
        step = 10000;
    else if (amount >= 100000)
        step = 5000;
    else if (amount >= 10000)
        step = 1000;

    const int64_t value = amount;
    int64_t below = value - ((value % step) + step) % step;
    int64_t above = below == value ? value : below + step;
    // At the ends of the int range the next multiple may not exist; the
    // amount then moves to the one on the other side.
    if (above > std::numeric_limits<int>::max())
        above = below;
    if (below < std::numeric_limits<int>::min())
        below = above;
    return static_cast<int>(up ? above : below);
}

QString CHelper::GetGroupedNumberText(int number) const
{
    // Counts of ten digits and more are shown as they are.
    const int64_t magnitude = number < 0 ? -static_cast<int64_t>(number) : number;
    if (magnitude >= 1000000000)
        return QString::number(number);
    return GroupDigits(number, QLatin1Char(','));
}

QString CHelper::GetMoneyText(int amount) const
{
    switch (Currency())
    {
    case 0:
        return QStringLiteral("$%1").arg(GroupDigits(amount, QLatin1Char(',')));
    case 1:
        return QStringLiteral("$%1").arg(GroupDigits(ShownAtRate(amount, GetCurrencyRate()), QLatin1Char(',')));
    case 2:
        return GroupDigits(ShownAtRate(amount, GetCurrencyRate()), QLatin1Char('.')) + kEuroSign;
    default:
        return QString();
    }
}
