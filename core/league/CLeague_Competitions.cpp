// The league's structure and its own competitions: playoffs, pre-playoffs,
// interleague stages and relegation. Each finder walks the world's competitions
// in order and gives the first that matches; a competition switched off in the
// editor never matches.
#include "core/league/CLeague.h"

#include "core/database/RecordLists.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

namespace
{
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
            return t.m_iKind == CTournament::KindInterleague && t.m_iLeagueId == m_iId && !t.m_bSecondStage &&
                   t.m_bActive;
        });
}

CTournament* CLeague::GetInterleagueFinal() const
{
    return FindLeagueCompetition(
        [&](const CTournament& t)
        { return t.m_iKind == CTournament::KindInterleague && t.m_iLeagueId == m_iId && t.m_bSecondStage; });
}

CTournament* CLeague::GetRelegation() const
{
    return FindLeagueCompetition(
        [&](const CTournament& t)
        { return t.m_iKind == CTournament::KindRelegation && !t.m_bPrePlayoffs && t.IncludesLeague(m_iId); });
}

bool CLeague::HasConferencesOrDivisions() const
{
    const auto used = [](const QVector<QString>& names)
    { return std::any_of(names.begin(), names.end(), [](const QString& name) { return !name.isEmpty(); }); };
    return used(m_vConferenceNames) || used(m_vDivisionNames);
}
