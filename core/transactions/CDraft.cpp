// Who may be drafted: a group's ages on the cut-off day and its nation or region.
#include "core/transactions/CDraft.h"

#include "core/database/CCity.h"
#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

int CDraft::FindLeagueIndex() const
{
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        const CLeague* league = g_Leagues.at(i);
        if (league && (league->GetDraftOneId() == m_iId || league->GetDraftTwoId() == m_iId))
            return i;
    }
    return -1;
}

bool CDraft::IsOpenToLeagues(const CPlayer& player, const QList<CLeague*>& leagues)
{
    const CTeam* owner = DATABASE::GetTeam(player.GetFranchiseTeamId());
    // One league is enough to shut him out. Any rights value other than -1 counts as held, so the
    // -2 given to undrafted players closes him too.
    for (const CLeague* league : leagues)
        if (player.GetRightsHolder(league->GetId()) != -1 || (owner && owner->GetLeagueId() == league->GetId()))
            return false;
    return true;
}

bool CDraft::IsAgeEligible(const CPlayer* player, int group) const
{
    if (!player)
        return false;
    const QDate& birth = player->GetBirthDate();
    // His age on the cut-off day of the draft's year.
    uint16_t age = static_cast<uint16_t>(m_dateDraft.year() - birth.year());
    // A birthday after the cut-off day takes a year off. With a cut-off of 15 September in a 2018
    // draft, a man born on 15 September 2000 counts as 18 and one born a day later as 17.
    if (m_usCutOffMonth < birth.month() || (m_usCutOffMonth == birth.month() && m_usCutOffDay < birth.day()))
        --age;
    // Any group number other than 2 is read as group one.
    const int minimum = group == 2 ? m_iMinAgeTwo : m_iMinAgeOne;
    const int maximum = group == 2 ? m_iMaxAgeTwo : m_iMaxAgeOne;
    if (maximum >= 0 && age > maximum)
        return false;
    if (minimum >= 0 && age < minimum)
        return false;
    return true;
}

bool CDraft::IsNationRegionEligible(const CPlayer* player, int group) const
{
    if (!player)
        return false;
    const uint16_t nation = group == 2 ? m_usNationTwo : m_usNationOne;
    const int regionId = group == 2 ? m_iRegionTwo : m_iRegionOne;
    // This admits everybody, even a player whose own nation is not known.
    if (nation == kAnyNation && regionId == -1)
        return true;
    const uint16_t own = player->GetNationId();
    // A named nation decides alone; the group's region is not looked at then.
    if (nation < kAnyNation)
        return own == nation;
    // A region rule needs a known nation; a region id that names no region
    // admits nobody.
    if (regionId < 0 || own >= kAnyNation)
        return false;
    const CRegion* region = DATABASE::FindRegionById(regionId);
    if (!region)
        return false;
    // The player's nation can put him in the region as a whole; failing that, his birth city can.
    if (region->ContainsNation(DATABASE::GetNation(own)))
        return true;
    const CCity* city = DATABASE::GetCity(player->GetBirthCityId());
    return city && region->ContainsCity(city);
}
