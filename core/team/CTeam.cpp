#include "core/team/CTeam.h"

#include "core/database/RecordLists.h"
#include "core/development/CScoutReport.h"
#include "core/people/CPlayer.h"

bool CTeam::IsAffiliate(int team) const
{
    if (team < 0)
        return false;
    for (int slot : m_aiAffiliates)
        if (slot == team)
            return true;
    return false;
}

bool CTeam::HasAffiliates() const
{
    for (int slot : m_aiAffiliates)
        if (slot != -1)
            return true;
    return false;
}

int CTeam::GetAffiliate(int n) const
{
    int found = 0;
    for (const CTeam* other : g_Teams)
    {
        // The first two slots count only for a team that keeps an affiliation.
        for (int slot = other->m_bAffiliation ? 0 : 2; slot < kAffiliateSlots; ++slot)
        {
            if (other->m_aiAffiliates[slot] == m_iId)
            {
                if (++found == n)
                    return other->m_iId;
                break;
            }
        }
    }
    return -1;
}

CScoutReport* CTeam::GetScoutReport(const CPlayer* player) const
{
    return player ? player->FindScoutReport(m_iId) : nullptr;
}
