/*
 * Gives a new league its default engine averages and value table, and keeps access to the name
 * slots and the flat structure history within bounds. The setters change existing slots and do not
 * grow the lists.
 */
#include "core/league/CLeague.h"

#include <algorithm>
#include <iterator>

namespace
{
// The engine averages of a new league, by position.
constexpr double kDefaultEngineAverages[CLeague::EngineAverageCount] = {
    1.72, 14.17, 16.6,   22.5, 2.7,  1.47,  0.8,  5.25, 7.58, 10.17, 9.43, 9.43, 9.43, 0.9,
    0.36, 0.15,  109.52, 0.4,  15.5, 13.74, 45.5, 21.7, 7.09, 0,     0,    0,    0.4};

// (player value, money amount) of a new league.
constexpr int32_t kDefaultValueTable[] = {
    100, 15000,   125, 20000,   150, 25000,   175, 30000,   200, 35000,   230, 40000,
    260, 50000,   300, 60000,   325, 75000,   350, 80000,   375, 100000,  400, 200000,
    420, 250000,  440, 300000,  460, 450000,  480, 600000,  500, 700000,  520, 800000,
    540, 900000,  560, 1000000, 580, 1250000, 600, 1500000, 620, 1750000, 640, 2000000,
    660, 2500000, 680, 3000000, 700, 3500000, 720, 4500000, 740, 5000000, 760, 5500000,
    780, 6500000, 800, 7000000, 825, 7200000, 850, 7500000, 900, 7800000, 950, 8000000};
} // namespace

CLeague::CLeague()
{
    std::copy(std::begin(kDefaultEngineAverages), std::end(kDefaultEngineAverages), m_adEngineAverages);
    m_viValueTable = QVector<int32_t>(std::begin(kDefaultValueTable), std::end(kDefaultValueTable));
    // The table is flat, so its 72 numbers make 36 pairs.
    m_iValueTablePairs = static_cast<uint16_t>(m_viValueTable.size() / 2);
}

void CLeague::SetConferenceName(uint16_t i, const QString& name)
{
    // The index is unsigned, so the upper bound is the one check needed.
    if (i < m_vConferenceNames.size())
        m_vConferenceNames[i] = name;
}

void CLeague::SetDivisionName(uint16_t i, const QString& name)
{
    if (i < m_vDivisionNames.size())
        m_vDivisionNames[i] = name;
}

uint16_t CLeague::GetStructureHistory(int season, int column) const
{
    // The column needs its own check: column 42 of season 0 would otherwise read column 0 of
    // season 1.
    if (season < 0 || column < 0 || column >= kStructureColumns)
        return 9999;
    // Season 2, column 3 is entry 2 * 42 + 3 = 87; a season past the archive gives 9999.
    return m_viStructureHistory.value(static_cast<qsizetype>(season) * kStructureColumns + column, 9999);
}
