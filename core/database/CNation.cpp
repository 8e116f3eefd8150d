#include "core/database/CNation.h"

#include "core/database/CCity.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"

#include <QDir>

bool CNation::LoadFlag(const QString& userDataFolder)
{
    QDir folder(userDataFolder);
    if (!folder.cd(QStringLiteral("database")) || !folder.cd(QStringLiteral("nation_flags")))
        return false;
    QImage flag;
    if (!flag.load(folder.filePath(m_sAbbreviation.toLower() + QStringLiteral(".png"))))
        return false;
    m_pFlag = flag;
    return true;
}

bool CNation::HasManagedLeague() const
{
    for (const CLeague* league : g_Leagues)
    {
        if (league && league->IsActive() && league->IsFullyManaged() && league->GetNationRecordId() == m_iId)
            return true;
    }
    return false;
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
    int sum = 0;
    for (const CCity* city : m_lCities)
    {
        sum += city->m_iPopulation;
        if (sum >= target)
            return city->m_iId;
    }
    return -1;
}

int CNation::GetListIndex() const
{
    return g_Nations.indexOfId(m_iId);
}
