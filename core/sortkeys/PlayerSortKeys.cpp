#include "core/sortkeys/PlayerSortKeys.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/development/CScoutReport.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

namespace
{
bool CompareValueThenName(double va, double vb, const CPlayer* a, const CPlayer* b)
{
    if (va != vb)
        return va > vb;
    const QString na = a ? a->GetLastName() : QString();
    const QString nb = b ? b->GetLastName() : QString();
    return na < nb;
}

int ManagerReportLevel(const CPlayer* player)
{
    const CPersonnel* manager = DATABASE::GetPersonnel(g_usCurrentManagerId);
    if (!player || !manager || manager->m_iTeamId < 0)
        return 0;
    for (const CScoutReport* report : player->m_lScoutReports)
        if (report && report->m_iTeamId == manager->m_iTeamId)
            return report->m_usLevel;
    return 0;
}
} // namespace

bool ComparePlayerAbility(const CPlayer* a, const CPlayer* b)
{
    return CompareValueThenName(a ? a->m_dAbility : 0, b ? b->m_dAbility : 0, a, b);
}

bool ComparePlayerPotential(const CPlayer* a, const CPlayer* b)
{
    return CompareValueThenName(a ? a->m_dPotential : 0, b ? b->m_dPotential : 0, a, b);
}

bool ComparePlayerReportLevel(const CPlayer* a, const CPlayer* b)
{
    const int la = ManagerReportLevel(a), lb = ManagerReportLevel(b);
    if (la != lb)
        return la < lb;
    return (a ? a->m_dAbility : 0) > (b ? b->m_dAbility : 0);
}

bool ComparePlayerSortValueDesc(const CPlayer* a, const CPlayer* b)
{
    const int a1 = a ? a->m_iSortValue : 0, b1 = b ? b->m_iSortValue : 0;
    if (a1 != b1)
        return a1 > b1;
    return (a ? a->m_iSecondarySortValue : 0) > (b ? b->m_iSecondarySortValue : 0);
}

bool ComparePlayerRankingScoreDesc(const CPlayer* a, const CPlayer* b)
{
    return CompareValueThenName(a ? a->m_dRankingScore : 0, b ? b->m_dRankingScore : 0, a, b);
}

bool ComparePlayerRankingScoreAsc(const CPlayer* a, const CPlayer* b)
{
    const double va = a ? a->m_dRankingScore : 9999, vb = b ? b->m_dRankingScore : 9999;
    if (va != vb)
        return va < vb;
    return (a ? a->GetLastName() : QString()) < (b ? b->GetLastName() : QString());
}

bool ComparePlayerAltRankingScore(const CPlayer* a, const CPlayer* b)
{
    return CompareValueThenName(a ? a->m_dSecondaryRankingScore : 0, b ? b->m_dSecondaryRankingScore : 0, a,
                                b);
}

bool CompareSeenAbilityDescending(const CPlayer* a, const CPlayer* b)
{
    return CompareValueThenName(a ? a->GetAbilityAsSeenBy(nullptr, nullptr) : 0,
                                b ? b->GetAbilityAsSeenBy(nullptr, nullptr) : 0, a, b);
}

bool CompareDraftProspects(const CPlayer* a, const CPlayer* b)
{
    return CompareValueThenName(a ? a->m_dDraftValue : 0, b ? b->m_dDraftValue : 0, a, b);
}

bool ComparePersonAgeAsc(const CPerson* a, const CPerson* b)
{
    if (!a || !b)
        return a && !b;
    const uint16_t ageA = a->GetAge(), ageB = b->GetAge();
    if (ageA != ageB)
        return ageA < ageB;
    return a->GetLastName() < b->GetLastName();
}
