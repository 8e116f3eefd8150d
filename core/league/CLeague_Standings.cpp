// The league's standing positions: the order of its clubs by their season
// record, with division leaders seeded ahead where the league asks for it.
#include "core/league/CLeague.h"

#include "core/database/RecordLists.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"

#include <algorithm>

void CLeague::CalculateStandingPositions(int conference, int division, uint16_t seedingMode,
                                         bool byLastSeason)
{
    // The clubs are taken in the order of the world's list and sorted stably, so
    // clubs equal on every key keep the lower id first.
    QList<CTeam*> teams;
    for (CTeam* team : g_Teams)
        if (team && team->m_bActive && team->m_iLeagueId == m_iId &&
            (conference < 0 || team->m_iConferenceId == conference) &&
            (division < 0 || team->m_iDivisionId == division))
            teams.append(team);
    std::stable_sort(teams.begin(), teams.end(),
                     byLastSeason ? CompareTeamLastSeasonStandings : CompareTeamStandings);
    const auto setPosition = [](CTeam* team, int position)
    { team->m_currentSeason.m_iStandingPosition = static_cast<uint16_t>(position); };

    // One division (with or without its conference) has no leaders to seed.
    if (division >= 0 || GetDivisionCount() == 0 || seedingMode == 0)
    {
        for (int i = 0; i < teams.size(); ++i)
            setPosition(teams.at(i), i + 1);
        return;
    }
    const int divisions = conference < 0 ? GetDivisionCount() : GetConferenceDivisionCount(conference);
    // The places of the seeded clubs are reserved whether or not every division
    // has a club, so a missing division leaves a gap.
    int nextUnseeded = seedingMode * divisions + 1;
    QList<CTeam*> seeded;
    QList<int> tiers; // tier of each seeded club: 0 a division's best, 1 its second ...
    for (CTeam* team : teams)
    {
        int alreadySeeded = 0;
        for (const CTeam* s : seeded)
            if (s->m_iDivisionId == team->m_iDivisionId)
                ++alreadySeeded;
        if (alreadySeeded >= seedingMode)
        {
            setPosition(team, nextUnseeded++);
            continue;
        }
        // After the last seeded club of the same or a better tier: all leaders in
        // standings order, then all second-placed clubs, and so on.
        int at = 0;
        for (int i = 0; i < tiers.size(); ++i)
            if (tiers.at(i) <= alreadySeeded)
                at = i + 1;
        seeded.insert(at, team);
        tiers.insert(at, alreadySeeded);
    }
    for (int i = 0; i < seeded.size(); ++i)
        setPosition(seeded.at(i), i + 1);
}
