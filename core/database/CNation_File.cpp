#include "core/database/CNation.h"

#include "core/database/CCity.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/RecordWriter.h"
#include "core/database/StreamCounts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

bool CNation::Save(QDataStream& out) const
{
    // A nation names hundreds of cities: its fields go to the file in blocks.
    RecordWriter w(out);
    w << m_iId << m_iContinentId << m_sName << m_sAbbreviation << m_sText3 << m_iPopulation;
    for (double t : m_dStrength)
        w << t;
    w << m_iValue;
    w << static_cast<int32_t>(m_lValues.size());
    for (int32_t v : m_lValues)
        w << v;
    w << m_iCityWeightTotal;
    w << static_cast<int32_t>(m_lCities.size());
    for (const CCity* city : m_lCities)
        w << static_cast<int32_t>(city ? city->m_iId : -1);
    w.Flush();
    return StreamOk(out);
}

// The cities are loaded before the nations, and a nation names its cities by
// their index in the city list.
bool CNation::Load(QDataStream& in)
{
    RecordReader r(in);
    r >> m_iId >> m_iContinentId >> m_sName >> m_sAbbreviation >> m_sText3 >> m_iPopulation;
    for (double& t : m_dStrength)
        r >> t;
    r >> m_iValue;
    if (!r.Ok() || !ReadCountedList(r, m_lValues))
        return false;
    r >> m_iCityWeightTotal;
    // Weights must be counts, and the strength table fractions of a sane size:
    // T5 multiplies the nation's weight in a region's pick.
    const bool strengthsOk =
        std::all_of(std::begin(m_dStrength), std::end(m_dStrength),
                    [](double t) { return std::isfinite(t) && std::fabs(t) <= kMaxStrength; });
    if (r.Ok() && (m_iPopulation < 0 || m_iCityWeightTotal < 0 || !strengthsOk))
    {
        LogLine(QStringLiteral("CNation::Load - %1 holds a damaged population or strength ").arg(m_sName));
        r.SetStatus(QDataStream::ReadCorruptData);
        return false;
    }
    int32_t count = 0;
    if (!ReadCount(r, sizeof(int32_t), count))
        return false;
    m_lCities.clear();
    bool skipped = false;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t cityId = -1;
        r >> cityId;
        if (!r.Ok())
            return false;
        if (CCity* city = g_Cities.at(cityId))
        {
            m_lCities.append(city);
            continue;
        }
        LogLine(QStringLiteral("CNation::Load - City %1 of %2 -> NULL ").arg(cityId).arg(m_sName));
        skipped = true;
    }
    // A stored total that counts a missing city would make the last part of every
    // draw fall on nothing.
    if (skipped)
        m_iCityWeightTotal = SumCityPopulations(m_lCities);
    return true;
}
