// The league's structure and its competitions: playoffs, pre-playoffs, its own
// relegation and pre-relegation, the relegation of the league above and the
// interleague tournament. Each finder walks the world's competitions in order
// and gives the first that matches; a competition taken out in the editor never
// matches.
#include "core/league/CLeague.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/tournament/CTournament.h"
#include "core/world/WorldDate.h"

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

bool CLeague::AreCompetitionsFinished() const
{
    const QDate today = WorldToday();
    for (const CTournament* t : g_Tournaments)
    {
        // A competition switched off in the editor never starts, so it can
        // never end either: it does not hold the league up.
        if (!t || t->m_bRemoved)
            continue;
        bool concerns = t->m_iLeagueId == m_iId || t->m_iOtherLeagueId == m_iId;
        for (int i = 0; i < std::min<qsizetype>(2, t->m_lMemberCompetitions.size()) && !concerns; ++i)
            if (const CTournament* member = DATABASE::GetTournament(t->m_lMemberCompetitions.at(i)))
                concerns = member->m_iLeagueId == m_iId;
        if (!concerns)
            continue;
        if (t->m_bRoundRobin)
        {
            const QDate end = t->GetStartDate().addDays(t->GetLengthInDays());
            if (t->m_vGames.isEmpty() ? end.isValid() && today < end : !t->m_vGames.last().m_bPlayed)
                return false;
        }
        else if (t->GetWinnerId(false) == -1)
            return false;
    }
    return true;
}

QDate CLeague::GetLastPlayDate() const
{
    const CTournament* playoffs = GetPlayoffs(false);
    if (playoffs && playoffs->GetStartDate().isValid())
        return playoffs->GetStartDate().addDays(playoffs->GetLengthInDays());
    return GetLastGameDate();
}
