#include "core/database/CNation.h"

#include "core/database/CCity.h"
#include "core/database/CRandom.h"
#include "core/database/FileNames.h"
#include "core/database/RecordLists.h"

#include <QDir>
#include <algorithm>
#include <limits>

bool CNation::LoadFlag(const QString& userDataFolder)
{
    QDir folder(userDataFolder);
    if (!folder.cd(QStringLiteral("database")) || !folder.cd(QStringLiteral("nation_flags")))
        return false;
    QImage flag;
    if (!flag.load(folder.filePath(FlagFileName())))
        return false;
    m_pFlag = flag;
    return true;
}

QString CNation::FlagFileName() const
{
    // The abbreviation comes from the saved game: it never names a path.
    return SanitizeFileName(m_sAbbreviation.toLower() + QStringLiteral(".png"));
}

bool CNation::HasTalent() const
{
    // T0..T9 are the ten levels of talent a player generation draws from.
    return std::any_of(m_dStrength, m_dStrength + 10, [](double weight) { return weight > 0; });
}

int CNation::GetStrengthLevel(double x) const
{
    // T9 is the rarest talent: a fraction below it reaches the top level.
    for (int t = 9; t >= 1; --t)
    {
        if (x < m_dStrength[t])
            return t + 1;
    }
    return 1;
}

int CNation::PickRandomCity() const
{
    const int target = static_cast<int>(g_Random.NextReal() * m_iCityWeightTotal);
    int64_t sum = 0; // many large cities pass any 32-bit sum
    for (const CCity* city : m_lCities)
    {
        sum += city->m_iPopulation;
        if (sum >= target)
            return city->m_iId;
    }
    return -1;
}

int32_t CNation::SumCityPopulations(const QList<CCity*>& cities)
{
    int64_t total = 0;
    for (const CCity* city : cities)
        if (city)
            total += city->m_iPopulation;
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

int CNation::GetListIndex() const
{
    return g_Nations.indexOfId(m_iId);
}
