// The league's structure and its own competitions: playoffs, pre-playoffs,
// interleague stages and relegation. Each finder walks the world's competitions
// in order and gives the first that matches; a competition switched off in the
// editor never matches.
#include "core/league/CLeague.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPerson.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

namespace
{
// Null entries are skipped before the predicate runs, so it can take its argument by reference.
// Callers must expect a null result.
template <class Match> CTournament* FindLeagueCompetition(Match&& match)
{
    for (CTournament* t : g_Tournaments)
        if (t && !t->m_bRemoved && match(*t))
            return t;
    return nullptr;
}
} // namespace

CTournament* CLeague::GetPlayoffs(bool prePlayoffs) const
{
    return FindLeagueCompetition(
        [&](const CTournament& t)
        {
            return t.m_iKind == CTournament::KindPlayoffs && t.m_iLeagueId == m_iId && t.m_bActive &&
                   t.m_bPrePlayoffs == prePlayoffs;
        });
}

CTournament* CLeague::GetInterleaguePlayoffs() const
{
    return FindLeagueCompetition(
        [&](const CTournament& t)
        {
            // The second stage is left out because it carries the same kind and league id;
            // GetInterleagueFinal looks for that one.
            return t.m_iKind == CTournament::KindInterleague && t.m_iLeagueId == m_iId && !t.m_bSecondStage &&
                   t.m_bActive;
        });
}

// The stage is not tested here, so whichever active stage comes first in the list is returned.
CTournament* CLeague::GetInterleaguePlayoffsAsPartner() const
{
    return FindLeagueCompetition(
        [&](const CTournament& t)
        { return t.m_iKind == CTournament::KindInterleague && t.m_iOtherLeagueId == m_iId && t.m_bActive; });
}

// Unlike the first stage, the final is found even while it is not active.
CTournament* CLeague::GetInterleagueFinal() const
{
    return FindLeagueCompetition(
        [&](const CTournament& t)
        { return t.m_iKind == CTournament::KindInterleague && t.m_iLeagueId == m_iId && t.m_bSecondStage; });
}

// The league is matched by membership, not as the owner in m_iLeagueId, so several leagues can
// find the same relegation.
CTournament* CLeague::GetRelegation() const
{
    return FindLeagueCompetition(
        [&](const CTournament& t)
        { return t.m_iKind == CTournament::KindRelegation && !t.m_bPrePlayoffs && t.IncludesLeague(m_iId); });
}

bool CLeague::HasConferencesOrDivisions() const
{
    // A list that holds nothing but empty names counts as unused.
    const auto used = [](const QVector<QString>& names)
    { return std::any_of(names.begin(), names.end(), [](const QString& name) { return !name.isEmpty(); }); };
    return used(m_vConferenceNames) || used(m_vDivisionNames);
}

// One open competition that concerns the league is enough for false; a league with none gets true.
bool CLeague::AreCompetitionsFinished() const
{
    const QDate today = CPerson::Today();
    for (const CTournament* t : g_Tournaments)
    {
        // A competition switched off in the editor never starts, so it can
        // never end either: it does not hold the league up.
        if (!t || t->m_bRemoved)
            continue;
        bool concerns = t->m_iLeagueId == m_iId || t->m_iOtherLeagueId == m_iId;
        // A competition also concerns the league if one of its first two member competitions
        // belongs to it.
        for (int i = 0; i < std::min<qsizetype>(2, t->m_lMemberCompetitions.size()) && !concerns; ++i)
            if (const CTournament* member = DATABASE::GetTournament(t->m_lMemberCompetitions.at(i)))
                concerns = member->m_iLeagueId == m_iId;
        if (!concerns)
            continue;
        if (t->m_bRoundRobin)
        {
            // Without games the calendar decides: a start on 1 May and a length of 10 days hold
            // the league up through 10 May, and an invalid start does not hold it up. With games,
            // only the last entry counts.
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
    // Active playoffs with a valid start take precedence over the schedule: 10 April plus 60 days
    // gives 9 June.
    if (playoffs && playoffs->GetStartDate().isValid())
        return playoffs->GetStartDate().addDays(playoffs->GetLengthInDays());
    return GetLastGameDate();
}
