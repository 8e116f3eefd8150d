#include "core/tournament/CTournament.h"

#include "core/database/DATABASE.h"

bool CTournament::IncludesLeague(int league) const
{
    for (int id : m_lMemberCompetitions)
        if (const CTournament* member = DATABASE::GetTournament(id); member && member->m_iLeagueId == league)
            return true;
    return m_lMemberLeagues.contains(league);
}
