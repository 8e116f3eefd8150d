// The club's payroll.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <limits>

int CTeam::GetPayroll(bool organisation, bool capHits) const
{
    qint64 main = 0;
    qint64 injured = 0;
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || player->HasTryoutContract())
            continue;
        const CContract* contract = player->GetContract();
        if (!contract)
            continue;
        const int status = player->GetRosterStatus();
        const bool ownContract = player->GetFranchiseTeamId() == m_iId;
        const bool playsHere = player->GetTeamId() == m_iId;
        if (organisation && !capHits)
        {
            // The season's bill: what the organisation's contracts pay this season.
            if (ownContract)
                main += player->GetSalary();
            continue;
        }
        if (!capHits)
        {
            if (playsHere)
                main += player->GetSalary();
            continue;
        }
        if (status == 3)
            continue; // the reserve list does not count against the cap
        bool onRoster = false;
        if (organisation && ownContract)
            onRoster = true;
        else if (organisation && playsHere)
            onRoster = false; // on loan here from another organisation
        else if (!organisation && playsHere)
            onRoster = status == 1;
        else
            continue;
        const qint64 hit = static_cast<qint64>(contract->GetCapHit(player, onRoster));
        (status == 1 ? injured : main) += hit;
    }
    if (capHits)
    {
        // Injured players count towards the floor only.
        const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
        if (rules && rules->GetSalaryFloor() > main)
            main += injured;
    }
    return static_cast<int>(std::clamp<qint64>(main, 0, std::numeric_limits<int>::max()));
}
