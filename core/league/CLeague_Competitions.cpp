// The league's structure and its competitions: playoffs, pre-playoffs, its own
// relegation and pre-relegation, the relegation of the league above and the
// interleague tournament. Each finder walks the world's competitions in order
// and gives the first that matches; a competition taken out in the editor never
// matches.
#include "core/league/CLeague.h"

#include "core/database/RecordLists.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

namespace CLeagueCompetitionsLocal
{
template <class Match> CTournament* FindLeagueCompetition(Match&& match)
{
    for (CTournament* t : g_Tournaments)
        if (t && !t->m_bRemoved && match(*t))
            return t;
    return nullptr;
}
} // namespace CLeagueCompetitionsLocal

CTournament* CLeague::GetPlayoffs(bool prePlayoffs) const
{
    return CLeagueCompetitionsLocal::FindLeagueCompetition(
        [&](const CTournament& t)
        {
            return t.m_iKind == CTournament::KindPlayoffs && t.m_iLeagueId == m_iId && t.m_bActive &&
                   t.m_bPrePlayoffs == prePlayoffs;
        });
}

CTournament* CLeague::GetOwnRelegation() const
{
    return CLeagueCompetitionsLocal::FindLeagueCompetition(
        [&](const CTournament& t)
        {
            return t.m_iKind == CTournament::KindRelegation && t.m_iLeagueId == m_iId &&
                   !t.m_bQualifyingStage && t.m_bActive;
        });
}

CTournament* CLeague::GetPreRelegation() const
{
    // Its active flag says which end of the table it takes, not whether it is held.
    return CLeagueCompetitionsLocal::FindLeagueCompetition(
        [&](const CTournament& t) {
            return t.m_iKind == CTournament::KindRelegation && t.m_iLeagueId == m_iId && t.m_bQualifyingStage;
        });
}

CTournament* CLeague::GetRelegationUp() const
{
    return CLeagueCompetitionsLocal::FindLeagueCompetition(
        [&](const CTournament& t)
        { return t.m_iKind == CTournament::KindRelegation && t.m_iOtherLeagueId == m_iId && t.m_bActive; });
}

CTournament* CLeague::GetInterleagueTournament() const
{
    return CLeagueCompetitionsLocal::FindLeagueCompetition(
        [&](const CTournament& t) {
            return t.m_iKind == CTournament::KindInterleague && !t.m_bPrePlayoffs && t.IncludesLeague(m_iId);
        });
}

uint16_t CLeague::GetConferenceCount() const
{
    return static_cast<uint16_t>(std::count_if(m_vConferenceNames.begin(), m_vConferenceNames.end(),
                                               [](const QString& name) { return !name.isEmpty(); }));
}

uint16_t CLeague::GetDivisionCount() const
{
    return static_cast<uint16_t>(std::count_if(m_vDivisionNames.begin(), m_vDivisionNames.end(),
                                               [](const QString& name) { return !name.isEmpty(); }));
}

uint16_t CLeague::GetConferenceDivisionCount(uint16_t conference) const
{
    uint16_t count = 0;
    for (int d = 4 * conference; d < 4 * conference + 4; ++d)
        if (!GetDivisionName(d).isEmpty())
            ++count;
    return count;
}

void CLeague::GetActiveTeams(QList<CTeam*>& out) const
{
    out.clear();
    for (CTeam* team : g_Teams)
        if (team && team->m_bActive && team->m_iLeagueId == m_iId)
            out.append(team);
}

bool CLeague::HasConferencesOrDivisions() const
{
    return GetConferenceCount() > 0 || GetDivisionCount() > 0;
}
