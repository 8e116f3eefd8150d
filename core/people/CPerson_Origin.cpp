// Where a person comes from: birth place text and a name that fits it.

#include "core/database/CCity.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/people/CPerson.h"
#include "core/people/TextRing.h"

#include <QCoreApplication>

namespace
{
// Nations without name lists of their own are named from this nation's lists.
constexpr int kFallbackNation = 174;

// Draws a name-list code from (code, weight) pairs; -1 when nothing is picked.
int PickNameList(const QList<int32_t>& values, int pairs)
{
    pairs = std::min(pairs, static_cast<int>(values.size() / 2));
    if (pairs < 1)
        return -1;
    uint16_t sum = 0;
    for (int i = 0; i < pairs; ++i)
        sum = static_cast<uint16_t>(sum + values.at(2 * i + 1));
    const int target = static_cast<int>(g_Random.NextReal() * sum);
    int running = 0;
    for (int i = 0; i < pairs; ++i)
    {
        running += values.at(2 * i + 1);
        if (target < running)
            return values.at(2 * i);
    }
    return -1;
}
} // namespace

const QString& CPerson::GetBirthPlaceText(bool withState) const
{
    thread_local TextRing ring;
    QString& slot = ring.Next();
    const CCity* city = DATABASE::GetCity(m_iBirthCityId);
    if (!city)
    {
        slot = QCoreApplication::translate("CPerson", "Unknown");
        return slot;
    }
    slot = city->GetName();
    if (withState)
        if (const CState* state = DATABASE::FindStateById(city->GetStateId()))
            slot += QStringLiteral(", ") + state->GetAbbreviation();
    return slot;
}

void CPerson::GenerateName()
{
    int nationIndex = DATABASE::GetNation(m_iNationId) ? m_iNationId : kFallbackNation;
    int list = -1;
    if (m_iBirthCityId != -1)
        if (const CCity* city = DATABASE::GetCity(m_iBirthCityId))
            if (const CState* state = DATABASE::FindStateById(city->GetStateId()))
                list = PickNameList(state->m_lValues, state->m_iValue2);
    if (list == -1)
    {
        // A person with two nationalities is named after either with equal chance.
        if (DATABASE::GetNation(m_iSecondNationId) && static_cast<int>(g_Random.NextReal() * 100) < 50)
            nationIndex = m_iSecondNationId;
        if (const CNation* nation = DATABASE::GetNation(nationIndex))
            list = PickNameList(nation->m_lValues, nation->m_iValue);
    }
    g_NamePool.AssignRandomName(this, list, list, false);
}
