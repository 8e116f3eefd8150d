/*
 * Fills the age tables of a league's rules and keeps its deadlines near the current season. Each
 * table is a flat list of numbers with a separate row count, and the Add methods advance both
 * together.
 */
#include "core/database/CRules.h"

CRules::CRules() = default;

void CRules::AddEntryLevelLength(uint16_t age, uint16_t years)
{
    m_vEntryLevelLength << age << years;
    ++m_iEntryLevelLengthCount;
}

void CRules::AddWaiverYears(uint16_t age, uint16_t skaters, uint16_t goalies)
{
    m_vWaiverYears << age << skaters << goalies;
    ++m_iWaiverYearsCount;
}

void CRules::AddWaiverGames(uint16_t age, uint16_t skaters, uint16_t goalies)
{
    m_vWaiverGames << age << skaters << goalies;
    ++m_iWaiverGamesCount;
}

void CRules::ApplyNewGameTables(int seasonYear)
{
    // The Add calls append, so a second run on the same rules would double the rows. From empty
    // tables, waivers give 8 rows of 3 values each.
    if (m_bWaivers)
    {
        static const uint16_t years[][3] = {{18, 5, 6}, {19, 4, 5}, {20, 3, 4}, {21, 3, 4},
                                            {22, 3, 4}, {23, 3, 3}, {24, 2, 2}, {25, 1, 1}};
        static const uint16_t games[][3] = {{18, 160, 80}, {19, 160, 80}, {20, 160, 80}, {21, 80, 60},
                                            {22, 70, 60},  {23, 60, 60},  {24, 60, 60},  {25, 60, 60}};
        m_bWaiverYears = true;
        for (const auto& row : years)
            AddWaiverYears(row[0], row[1], row[2]);
        m_bWaiverGames = true;
        for (const auto& row : games)
            AddWaiverGames(row[0], row[1], row[2]);
    }
    if (m_bEntryLevelContracts)
    {
        for (uint16_t age = 18; age <= 23; ++age)
            AddEntryLevelLength(age, 3);
    }
    // Moved whatever the stored year, unlike in RepairDeadline; an unset date stays unset.
    m_dTradingDeadline = SameDayInYear(m_dTradingDeadline, seasonYear + 1);
    m_dTransferDeadline = SameDayInYear(m_dTransferDeadline, seasonYear + 1);
}

QDate CRules::SameDayInYear(const QDate& date, int year)
{
    if (!date.isValid())
        return date;
    // 29 February has no twin in most years; it falls back to the 28th.
    QDate moved(year, date.month(), date.day());
    if (!moved.isValid())
        moved = QDate(year, date.month(), 28);
    return moved;
}

QDate CRules::RepairDeadline(const QDate& date, int seasonYear)
{
    // For season 2024, dates from 2024 to 2026 stay, while 5 March 2019 or 2027 becomes 5 March
    // 2025.
    if (!date.isValid() || (date.year() >= seasonYear && date.year() <= seasonYear + 2))
        return date;
    return SameDayInYear(date, seasonYear + 1);
}
