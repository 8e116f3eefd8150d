/*
 * Gives a league competitions and takes them away by setting or clearing the removed mark on
 * tournament records, which are never erased here. Each change first asks a refusal check, whose
 * empty text means permission, and gives up before touching anything when the text is not empty.
 * Adding looks for a removed record that fits and revives it, and appends a new one to
 * g_Tournaments otherwise. A change that was made ends in one shared step that reports it to the
 * rest of the program.
 */
#include "core/transactions/CompetitionMoves.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/tournament/CTournament.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace CompetitionMovesLocal
{
QString NotCommissioner()
{
    return QCoreApplication::translate(
        "CompetitionMoves", "Only a manager in commissioner mode can change the league: switch it on in "
                            "the manager options.");
}

// The first removed record of the list that matches, to be brought back.
template <class Match> CTournament* FindRemoved(Match&& match)
{
    // The list may hold null entries, so the pointer is tested before the caller's match runs.
    // With several fitting records the one earliest in the list comes back.
    for (CTournament* t : g_Tournaments)
        if (t && t->m_bRemoved && match(*t))
            return t;
    return nullptr;
}

// A new competition of the league, appended to the list.
CTournament* AppendCompetition(int league, const QString& name, const QDate& start)
{
    // The list keeps the record from here on. The id comes from append, so the record has to enter
    // the list before it can be given one.
    auto* t = new CTournament();
    t->SetId(g_Tournaments.append(t));
    t->SetLeagueId(league);
    t->SetName(name);
    t->SetStartDate(start);
    return t;
}

// Puts participants and fixtures on the complete league, with no places reserved for division or
// conference leaders.
void ClearSeeding(CTournament& t)
{
    t.m_iParticipantsMode = CTournament::ModeCompleteLeague;
    t.m_iFixturesMode = CTournament::ModeCompleteLeague;
    t.m_iParticipantsDivisionSeeding = 0;
    t.m_iParticipantsConferenceSeeding = 0;
    t.m_iFixturesDivisionSeeding = 0;
    t.m_iFixturesConferenceSeeding = 0;
}

// To be called after the records are changed, since listeners are told here. It returns true so
// that a caller can end with it.
bool Changed()
{
    ReportWorldChange(WorldChange::Competitions);
    return true;
}
} // namespace CompetitionMovesLocal

namespace CompetitionMoves
{
using namespace CompetitionMovesLocal;

// The manager is tested before the league, so a manager without commissioner mode reads that
// reason even when the league is null.
QString ChangeRefusal(const CPersonnel* manager, const CLeague* league)
{
    if (!manager || !manager->IsCommissionerMode())
        return NotCommissioner();
    if (!league)
        return QCoreApplication::translate("CompetitionMoves", "There is no such league.");
    if (league->GetSeasonPhase() != CLeague::PhaseOffSeason)
        return QCoreApplication::translate(
            "CompetitionMoves", "Competitions can be created and removed only in the off-season, after the "
                                "playoffs.");
    return QString();
}

// Here the competition is tested first. One whose league is not found skips the season test and
// can be taken out at any time of the year.
QString RemoveRefusal(const CPersonnel* manager, const CTournament* competition)
{
    if (!competition || competition->m_bRemoved)
        return QCoreApplication::translate("CompetitionMoves", "There is no such competition to delete.");
    if (!manager || !manager->IsCommissionerMode())
        return NotCommissioner();
    const CLeague* league = DATABASE::GetLeague(competition->GetLeagueId());
    if (league && league->GetSeasonPhase() != CLeague::PhaseOffSeason)
        return QCoreApplication::translate(
            "CompetitionMoves", "Competitions can be deleted only in the off-season, after the playoffs.");
    return QString();
}

// Runs the refusal check itself, so a caller need not. A second call for the same competition
// returns false, because the mark is already set.
bool Remove(const CPersonnel* manager, CTournament* competition)
{
    if (!RemoveRefusal(manager, competition).isEmpty())
        return false;
    competition->m_bRemoved = true;
    return Changed();
}

bool AddPlayoffs(const CPersonnel* manager, CLeague& league, bool pre)
{
    if (!ChangeRefusal(manager, &league).isEmpty())
        return false;
    const int id = league.GetId();
    if (CTournament* removed = FindRemoved(
            [id, pre](const CTournament& t)
            {
                // Comparing the flag with pre keeps the two kinds apart: removed pre-playoffs do
                // not come back when the playoffs are asked for.
                return t.m_iKind == CTournament::KindPlayoffs && t.GetLeagueId() == id && t.IsActive() &&
                       t.m_bPrePlayoffs == pre;
            }))
    {
        // The revived record keeps the name, start date and settings it had when it was taken out.
        removed->m_bRemoved = false;
        return Changed();
    }
    // Starts the day after the league's last game: a last game on 10 April gives 11 April. No kind
    // is set here, so the record keeps the one it was constructed with.
    CTournament* t = AppendCompetition(id,
                                       pre ? QCoreApplication::translate("CompetitionMoves", "Pre-Playoffs")
                                           : QCoreApplication::translate("CompetitionMoves", "Playoffs"),
                                       league.GetLastGameDate().addDays(1));
    if (pre)
    {
        t->m_bPrePlayoffs = true;
        ClearSeeding(*t);
    }
    return Changed();
}

bool AddRelegation(const CPersonnel* manager, CLeague& league)
{
    if (!ChangeRefusal(manager, &league).isEmpty())
        return false;
    const int id = league.GetId();
    // Only a record the relegation finder shows again: never a pre-relegation.
    if (CTournament* removed = FindRemoved(
            [id](const CTournament& t)
            {
                return t.m_iKind == CTournament::KindRelegation && t.GetLeagueId() == id && t.IsActive() &&
                       !t.m_bPrePlayoffs && !t.m_bQualifyingStage;
            }))
    {
        removed->m_bRemoved = false;
        return Changed();
    }
    // The empty date leaves the start open, unlike the playoffs, which are dated from the last
    // game.
    CTournament* t = AppendCompetition(id, QCoreApplication::translate("CompetitionMoves", "Relegation"), QDate());
    t->m_iKind = CTournament::KindRelegation;
    // No partner league yet; -1 stands for none, as 0 could be a real id.
    t->m_iOtherLeagueId = -1;
    t->m_iRelegationLeagueTeams = 2;
    t->m_iPromotionLeagueTeams = 2;
    // The clubs of both leagues play one table.
    t->m_bRoundRobin = true;
    t->SetCurrentRound(CTournament::RoundFinal);
    ClearSeeding(*t);
    return Changed();
}

bool AddInterleague(const CPersonnel* manager, CLeague& league)
{
    if (!ChangeRefusal(manager, &league).isEmpty())
        return false;
    const int id = league.GetId();
    if (CTournament* removed =
            FindRemoved([id](const CTournament& t)
                        { return t.m_iKind == CTournament::KindInterleague && t.IncludesLeague(id); }))
    {
        // The match goes by membership, not by owner, so a tournament listed under another league
        // can come back too. It also leaves out the active test of the other kinds, because a new
        // tournament is created inactive and would fail it.
        removed->m_bRemoved = false;
        return Changed();
    }
    CTournament* t = AppendCompetition(id, QCoreApplication::translate("CompetitionMoves", "Tournament"),
                                       league.GetLastGameDate().addDays(1));
    t->m_iKind = CTournament::KindInterleague;
    t->SetActive(false);
    // The league is the tournament's one member until others join it.
    t->m_lMemberLeagues = {id};
    return Changed();
}

// One of the two is enough for success. Both get the mark, but AddPlayoffs revives one record a
// call, so bringing both back takes two calls.
bool RemovePlayoffs(const CPersonnel* manager, CLeague& league)
{
    CTournament* playoffs = league.GetPlayoffs(false);
    CTournament* pre = league.GetPlayoffs(true);
    if (!ChangeRefusal(manager, &league).isEmpty() || (!playoffs && !pre))
        return false;
    for (CTournament* t : {playoffs, pre})
        if (t)
            t->m_bRemoved = true;
    return Changed();
}

bool RemovePrePlayoffs(const CPersonnel* manager, CLeague& league)
{
    CTournament* pre = league.GetPlayoffs(true);
    if (!ChangeRefusal(manager, &league).isEmpty() || !pre)
        return false;
    pre->m_bRemoved = true;
    // Cuts the link, so that the playoffs no longer refer to a record marked as removed.
    if (CTournament* playoffs = league.GetPlayoffs(false))
        playoffs->m_iPrePlayoffsId = -1;
    return Changed();
}

bool RemoveRelegation(const CPersonnel* manager, CLeague& league)
{
    CTournament* relegation = league.GetOwnRelegation();
    if (!ChangeRefusal(manager, &league).isEmpty() || !relegation)
        return false;
    relegation->m_bRemoved = true;
    return Changed();
}
} // namespace CompetitionMoves
