#include "core/people/CPerson.h"

#include "core/people/TextRing.h"

#include "core/database/CNamePool.h"
#include "core/database/CRandom.h"
#include "core/database/CSettings.h"
#include "core/world/WorldDate.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>

namespace
{
const QString& EmptyText()
{
    static const QString empty;
    return empty;
}

const QString& NameOf(const CNamePoolEntry* entry)
{
    if (!entry || entry->m_sName.isEmpty())
        return EmptyText();
    return entry->m_sName;
}

// The installation's data folder lies somewhere above the program, or below the
// working folder.
QDir InstallationDataFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    while (!dir.exists(QStringLiteral("data")))
    {
        if (!dir.cdUp())
            return QDir(QDir::current().filePath(QStringLiteral("data")));
    }
    return QDir(dir.filePath(QStringLiteral("data")));
}
} // namespace

const QString& CPerson::GetFirstName() const
{
    return NameOf(m_pFirstName);
}

const QString& CPerson::GetLastName() const
{
    return NameOf(m_pLastName);
}

const QString& CPerson::GetNickName() const
{
    return NameOf(m_pNickName);
}

QString CPerson::GetFullName() const
{
    return QStringLiteral("%1 %2").arg(GetFirstName(), GetLastName());
}

QString CPerson::GetShortName() const
{
    const QString& first = GetFirstName();
    return (first.isEmpty() ? QString() : first.left(1)) + QStringLiteral(". ") + GetLastName();
}

const QString& CPerson::MakeLink(const QString& text, bool retired) const
{
    thread_local TextRing ring;
    QString& slot = ring.Next();
    QString kind = m_iRole == -1 ? QStringLiteral("player") : QStringLiteral("personal");
    if (retired)
        kind += QStringLiteral("_retired");
    slot = QStringLiteral("<a href=") + kind + QLatin1Char('#') + QString::number(m_iId) +
           QStringLiteral(" style=\"color: #8fd3ff;text-decoration:none\">") + text.toHtmlEscaped() +
           QStringLiteral("</a>");
    return slot;
}

const QString& CPerson::GetLink(bool fullName, bool retired) const
{
    return MakeLink(fullName ? GetFullName() : GetShortName(), retired);
}

const QString& CPerson::GetLastNameLink(bool retired) const
{
    return MakeLink(GetLastName(), retired);
}

const QString& CPerson::GetFirstNameLink(bool retired) const
{
    return MakeLink(GetFirstName(), retired);
}

QString CPerson::GetRoleText(int role)
{
    switch (role)
    {
    case -1:
        return QCoreApplication::translate("CPerson", "Player");
    case 0:
        return QCoreApplication::translate("CPerson", "GM / Head Coach");
    case 1:
        return QCoreApplication::translate("CPerson", "General Manager");
    case 2:
        return QCoreApplication::translate("CPerson", "Head Coach");
    case 3:
        return QCoreApplication::translate("CPerson", "Team Owner");
    case 4:
        return QCoreApplication::translate("CPerson", "Scout");
    case 5:
        return QCoreApplication::translate("CPerson", "Assistant Coach");
    case 6:
        return QCoreApplication::translate("CPerson", "Commissioner");
    default:
        return QString();
    }
}

QString CPerson::GetRoleText() const
{
    return GetRoleText(m_iRole);
}

QString CPerson::GetAgeText() const
{
    return QCoreApplication::translate("CPerson", "Age %1").arg(GetAge());
}

QDate CPerson::Today()
{
    return WorldToday();
}

int CPerson::CurrentYear()
{
    return Today().year();
}

namespace CPersonAgeLocal
{
// The year, month and day of a date's whole years before it, as Julian days:
// someone born on or before birthdays[k] is at least k years old on the day.
// A day that does not exist that year (29 February) stands for the day
// before it. Ages are asked for on the same day for thousands of people: the
// table is made once a day, and an age is then read from it without splitting
// the birth date into its parts.
struct AgeTable
{
    static constexpr int kYears = 120;
    bool set = false;
    // Every birthday of the table is a real date (not so near the year 1).
    bool whole = false;
    qint64 julian = 0;
    int year = 0, month = 0, day = 0;
    qint64 birthdays[kYears + 1] = {};

    void MakeFor(const QDate& date)
    {
        date.getDate(&year, &month, &day);
        julian = date.toJulianDay();
        whole = date.isValid();
        for (int k = 0; k <= kYears; ++k)
        {
            QDate birthday(year - k, month, day);
            if (!birthday.isValid())
                birthday = QDate(year - k, month, day - 1);
            whole = whole && birthday.isValid();
            birthdays[k] = birthday.toJulianDay();
        }
        set = true;
    }
};

// The plain reckoning: the month decides before the day, so someone born on
// 29 February is a year older on 1 March of a common year.
int AgeByParts(const AgeTable& today, const QDate& birth)
{
    int birthYear = 0, birthMonth = 0, birthDay = 0;
    birth.getDate(&birthYear, &birthMonth, &birthDay);
    int age = today.year - birthYear;
    if (today.month < birthMonth || (today.month == birthMonth && today.day < birthDay))
        --age;
    return age;
}

// A few days' tables: the day's work asks for ages today and on a league's
// opening day in turn, and one table would be made afresh at every turn.
struct AgeTables
{
    static constexpr unsigned kTables = 4;
    AgeTable tables[kTables];
    unsigned next = 0;
    // The table last read: nearly every age asked for is on the same day.
    const AgeTable* last = nullptr;
};

constinit thread_local AgeTables t_Tables;

// The table of the day, found among the kept ones or made in the place of
// the oldest; out of the way of the ages read from the last one.
[[gnu::noinline]] const AgeTable& TableFor(const QDate& date, qint64 julian)
{
    AgeTables& kept = t_Tables;
    for (const AgeTable& table : kept.tables)
        if (table.set && table.julian == julian)
            return *(kept.last = &table);
    AgeTable& table = kept.tables[kept.next++ % AgeTables::kTables];
    table.MakeFor(date);
    return *(kept.last = &table);
}
} // namespace CPersonAgeLocal

uint16_t CPerson::GetAgeAt(const QDate& date) const
{
    using CPersonAgeLocal::AgeTable;
    const qint64 julian = date.toJulianDay();
    const AgeTable* last = CPersonAgeLocal::t_Tables.last;
    const AgeTable& today = last && last->julian == julian ? *last : CPersonAgeLocal::TableFor(date, julian);
    const qint64 birth = m_dBirthDate.toJulianDay();
    // Not yet born, a hundred and twenty or more, or no valid date on either
    // side: the plain reckoning.
    if (!today.whole || !m_dBirthDate.isValid() || birth > today.birthdays[0] ||
        birth <= today.birthdays[AgeTable::kYears])
        return static_cast<uint16_t>(CPersonAgeLocal::AgeByParts(today, m_dBirthDate));
    int age = std::clamp(static_cast<int>((today.birthdays[0] - birth) / 365.2425), 0, AgeTable::kYears - 1);
    while (age < AgeTable::kYears && birth <= today.birthdays[age + 1])
        ++age;
    while (age > 0 && birth > today.birthdays[age])
        --age;
    return static_cast<uint16_t>(age);
}

uint16_t CPerson::GetAge() const
{
    return GetAgeAt(Today());
}

uint16_t CPerson::GetAgeThisYear() const
{
    return static_cast<uint16_t>(CurrentYear() - GetBirthYear());
}

uint16_t CPerson::GetAgeAtSeasonCutoff(int year, int month) const
{
    int age = year - GetBirthYear();
    if (m_dBirthDate.month() < month)
        ++age;
    return static_cast<uint16_t>(age);
}

void CPerson::SetRandomBirthDate(int age)
{
    const int year = CurrentYear() - age;
    const int month = static_cast<int>(g_Random.NextReal() * 12) + 1;
    const int safeMonth = std::min(month, 12);
    const int days = QDate(year, safeMonth, 1).daysInMonth();
    const int day = std::min(days, static_cast<int>(g_Random.NextReal() * days) + 1);
    m_dBirthDate = QDate(year, safeMonth, day);
}

QString CPerson::GetMoodText(int value)
{
    if (value >= 85)
        return QCoreApplication::translate("CPerson", "Very Happy");
    if (value >= 65)
        return QCoreApplication::translate("CPerson", "Happy");
    if (value >= 35)
        return QCoreApplication::translate("CPerson", "Okay");
    if (value < 15)
        return QCoreApplication::translate("CPerson", "Angry");
    return QCoreApplication::translate("CPerson", "Unhappy");
}

QString CPerson::GetContentmentText() const
{
    return GetMoodText(m_iContentment);
}

void CPerson::ChangeContentment(int amount)
{
    const int value = std::clamp(static_cast<int>(m_iContentment) + amount, 0, 100);
    m_iContentment = static_cast<uint16_t>(value);
}

QString CPerson::PickMoodIconName(int value, const std::array<int, 6>& bounds)
{
    // bounds: great, very good, good, undecided, unhappy, and the value below which he is angry.
    static const char* const names[] = {"player_mood_great", "player_mood_very_good", "player_mood_good",
                                        "player_mood_undecided", "player_mood_unhappy"};
    for (int i = 0; i < 5; ++i)
        if (value >= bounds[i])
            return QString::fromLatin1(names[i]);
    if (value < bounds[5])
        return QStringLiteral("player_mood_angry");
    return QStringLiteral("player_mood_very_unhappy");
}

QString CPerson::GetMoodIconName(int value)
{
    return PickMoodIconName(value, {17, 13, 10, 7, 5, 3});
}

QImage CPerson::LoadSkinIcon(const QString& name)
{
    const QString skin = g_pSettings ? g_pSettings->m_sSkinName : QStringLiteral("default");
    const QDir data = InstallationDataFolder();
    return QImage(data.filePath(QStringLiteral("skins/") + skin + QStringLiteral("/icons/") + name +
                                QStringLiteral(".png")));
}

QImage CPerson::GetMoodIcon(int value)
{
    return LoadSkinIcon(GetMoodIconName(value));
}
