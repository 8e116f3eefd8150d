// The club's members that read the competitions it plays in: its games today
// and next, its place in its league's playoffs and the gap to their line.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

bool CTeam::HasGameToday(bool onlyUnplayed) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return false;
    const QDate today = CPerson::Today();
    const auto playsIn = [&](const QVector<CGame>& games)
    {
        for (const CGame& game : games)
            if (game.m_dDate == today && game.Involves(m_iId) && !(onlyUnplayed && game.m_bPlayed))
                return true;
        return false;
    };
    if (playsIn(league->m_vSchedule))
        return true;
    // Every competition a club of the league can play in: the promotion
    // league's clubs play the relegation of the league above.
    for (const CTournament* competition :
         {league->GetPlayoffs(false), league->GetPlayoffs(true), league->GetOwnRelegation(),
          league->GetPreRelegation(), league->GetRelegationUp(), league->GetInterleagueTournament()})
        if (competition && playsIn(competition->m_vGames))
            return true;
    return false;
}

const CGame* CTeam::GetNextGame() const
{
    const CGame* next = nullptr;
    auto consider = [this, &next](const CGame& game)
    {
        if (game.m_bPlayed || (game.m_iHomeTeam != m_iId && game.m_iAwayTeam != m_iId))
            return;
        if (!next || game.m_dDate < next->m_dDate)
            next = &game;
    };
    if (const CLeague* league = DATABASE::GetLeague(m_iLeagueId))
        for (const CGame& game : league->m_vSchedule)
            consider(game);
    for (const CTournament* tournament : g_Tournaments)
        if (tournament)
            for (const CGame& game : tournament->m_vGames)
                consider(game);
    return next;
}

bool CTeam::HasPlayoffPlace() const
{
    const CLeague* league = GetLeague();
    const CTournament* playoffs = league ? league->GetPlayoffs(false) : nullptr;
    return playoffs && playoffs->IsTeamQualifying(this);
}

int CTeam::GetPointsBehindPlayoffs() const
{
    CLeague* league = GetLeague();
    const CTournament* playoffs = league ? league->GetPlayoffs(false) : nullptr;
    if (!playoffs)
        return 0;
    int places = playoffs->GetFirstRoundSize(false);
    int conference = -1;
    int division = -1;
    // Places shared by conference or by division: the line is drawn in the
    // club's own group.
    if (playoffs->m_iParticipantsMode == CTournament::ModeConferences && league->GetConferenceCount() > 0 &&
        m_iConferenceId >= 0)
    {
        places /= league->GetConferenceCount();
        conference = m_iConferenceId;
    }
    else if (playoffs->m_iParticipantsMode == CTournament::ModeDivisions && league->GetDivisionCount() > 0 &&
             m_iDivisionId >= 0)
    {
        places /= league->GetDivisionCount();
        division = m_iDivisionId;
    }
    QList<CTeam*> table;
    league->GetStandings(table, conference, division);
    if (table.isEmpty())
        return 0;
    // More places than clubs: the last club stands on the line.
    const CTeam* line = table.at(std::clamp(places, 1, static_cast<int>(table.size())) - 1);
    return line->GetPoints() - GetPoints();
}
