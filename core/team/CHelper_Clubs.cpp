// The display helper's members that read the clubs: the counts of the playable
// world, the clubs' totals of salary on offer and the rink's active zone in
// the club's colour.
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
bool IsPlayableLeague(const CLeague* league)
{
    return league && league->IsActive() && league->IsFullyManaged();
}

bool IsPlayableTeam(const CTeam* team)
{
    return team && team->IsActive() && IsPlayableLeague(DATABASE::GetLeague(team->GetLeagueId()));
}

template <class T, class Test> uint16_t CountIf(const RecordList<T>& list, Test test)
{
    uint16_t count = 0;
    for (T* record : list)
    {
        if (test(record))
            ++count;
    }
    return count;
}
} // namespace

uint16_t CHelper::CountPlayableTeams() const
{
    return CountIf(g_Teams, IsPlayableTeam);
}

uint16_t CHelper::CountPlayersInPlayableLeagues() const
{
    return CountIf(g_Players,
                   [](const CPlayer* p) { return p && IsPlayableTeam(DATABASE::GetTeam(p->GetTeamId())); });
}

uint16_t CHelper::CountPlayableLeagues() const
{
    return CountIf(g_Leagues, IsPlayableLeague);
}

uint16_t CHelper::CountOtherLeagues() const
{
    return CountIf(g_Leagues, [](const CLeague* l) { return l && l->m_bOtherLeague; });
}

namespace
{
void AddOfferedSalaries(const CPlayer* p)
{
    if (!p || p->m_bRetired)
        return;
    for (const CContract& c : p->m_vContracts)
        if (CPlayer::OfferHoldsClubMoney(c) && c.GetAverageSalary(false) > 0)
            DATABASE::GetTeam(c.m_iContractTeamId)->m_iOfferedSalaryTotal += c.GetYearSalary(0, 0);
}
} // namespace

void CHelper::RebuildOfferedSalaryTotals() const
{
    for (const CPlayer* p : g_Players)
        AddOfferedSalaries(p);
}

void CHelper::RebuildOfferedSalaryTotalsOfOfferHolders() const
{
    // Only an open offer holds a club's money, and every player with one
    // stands in the index of offer holders: the day does not read the
    // contract lists of every man the world has made, retired men among them.
    for (const int id : g_OfferHolders.open)
        AddOfferedSalaries(DATABASE::GetPlayer(id));
}

QImage CHelper::GetActiveZoneImage(const CTeam* team) const
{
    return GetActiveZoneImageInColour(team ? team->GetPrimaryColor() : QColor(0xA3, 0xA3, 0xA3));
}
