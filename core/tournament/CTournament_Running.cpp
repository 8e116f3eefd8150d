// A competition's run through the season: its start on the start date, the
// step from one decided round to the next, the game day's checks, and the draw
// of an interleague tournament's host.
#include "core/tournament/CTournament.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CompetitionNews.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "core/team/CTeam.h"

namespace CTournamentRunningLocal
{
// The computer repairs a club's roster unless its human manager makes his own
// roster moves.
void CheckRosterOf(int id)
{
    // Start passes bracket slots without filtering them, so an id without a club ends here.
    CTeam* team = DATABASE::GetTeam(id);
    if (!team)
        return;
    if (team->m_bHumanManaged)
    {
        const CPersonnel* manager = DATABASE::GetPersonnel(team->GetManagerIndex());
        if (manager && manager->m_bOwnRosterMoves)
            return;
    }
    PersonnelHooks().checkRoster(team);
}
} // namespace CTournamentRunningLocal

void CTournament::Start()
{
    if (m_bRemoved)
        return;
    m_bRunning = true;
    if (m_iKind == KindInterleague)
    {
        // The round has to be set before the calls below, as GenerateSchedule works on
        // m_iCurrentRound. The host's arena is entered for every round, and AddGame receives it
        // with each game.
        m_iCurrentRound = m_bGroupStage ? RoundGroupStage : m_iStartRound;
        if (const CTeam* host = DATABASE::GetTeam(m_iHostTeam))
            for (int& arena : m_aiFixedArena)
                arena = host->GetArenaId();
    }
    else
        m_iCurrentRound = m_iStartRound;
    CalculateParticipants();
    GenerateSchedule();

    // Rosters come last, when the participants and slots have been filled. A club found in both is
    // checked twice.
    for (int id : m_lParticipants)
        CTournamentRunningLocal::CheckRosterOf(id);
    for (int s = 0; s < GetRoundSize(m_iCurrentRound); ++s)
        CTournamentRunningLocal::CheckRosterOf(SlotTeam(m_iCurrentRound, s));
}

void CTournament::AdvanceRound()
{
    // Clearing m_bRunning keeps CheckRoundAfterGameDay from looking at the competition again until
    // another Start.
    if (m_iCurrentRound == RoundFinal || m_bRoundRobin)
    {
        m_bRunning = false;
        return;
    }
    // RoundOfSixteen + 1 may still pass: ProcessRoundResults leaves that value when the first
    // knockout round is the round of sixteen, and the step below brings it down to that round.
    if (m_iCurrentRound > RoundOfSixteen + 1)
    {
        // No knockout round below: nothing more to play.
        LogLine(QStringLiteral("AdvanceRound - round %1 of %2 has no next round")
                    .arg(m_iCurrentRound)
                    .arg(m_sName));
        m_bRunning = false;
        return;
    }
    --m_iCurrentRound;
    CalculateParticipants();
    GenerateSchedule();
}

void CTournament::CalculateHostTeam()
{
    QList<const CTeam*> candidates;
    for (int id : m_lMemberCompetitions)
    {
        const CTournament* member = DATABASE::GetTournament(id);
        const CLeague* league = member ? DATABASE::GetLeague(member->m_iLeagueId) : nullptr;
        if (!league)
            continue;
        // A league with two member competitions has its clubs listed twice, which doubles their
        // chance in the draw.
        for (const CTeam* team : g_Teams)
            if (team && team->m_bActive && team->m_iLeagueId == league->m_iId)
                candidates.append(team);
    }
    // m_iHostTeam stays unchanged here, so DrawHostsForLeague can try again while it is -1.
    if (candidates.isEmpty())
    {
        LogLine(QStringLiteral("TOURNAMENT - Calculating Host Team not possible!"));
        return;
    }
    const int count = candidates.size();
    // The bound matters if the draw reaches 1.0. Of 8 candidates, 0.5 gives index 4, while 1.0
    // gives 8, one past the end, which becomes 7.
    const int index = std::min(static_cast<int>(g_Random.NextReal() * count), count - 1);
    const CTeam* host = candidates.at(index);
    m_iHostTeam = host->m_iId;
    m_iLeagueId = host->m_iLeagueId;
    for (int id : m_lMemberCompetitions)
        if (const CTournament* member = DATABASE::GetTournament(id))
            PostHostingNews(host, this, DATABASE::GetLeague(member->m_iLeagueId));
}

bool CTournament::IsRunByGameDay() const
{
    if (m_bRemoved)
        return false;
    if (m_iKind == KindInterleague)
        return true;
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    return league && league->IsActive() && league->IsFullyManaged();
}

void CTournament::StartIfDue()
{
    // The date has to match exactly, so this must run on the start day itself.
    if (!IsRunByGameDay() || m_dStartDate != CPerson::Today())
        return;
    if (m_bActive || m_bPrePlayoffs || m_bQualifyingStage)
    {
        CLeague* league = DATABASE::GetLeague(m_iLeagueId);
        if (!m_bPrePlayoffs && league)
        {
            // A pre-playoffs still running when its playoffs begin is over.
            CTournament* pre = league->GetPlayoffs(true);
            if (pre && pre->m_bRunning && pre->m_iId == m_iPrePlayoffsId)
                pre->m_bRunning = false;
        }
        if (league)
            league->SetSeasonPhase(CLeague::PhasePlayoffs);
        Start();
    }
    else if (m_iKind == KindInterleague)
    {
        // Here all active leagues the tournament includes enter the playoffs phase, while the
        // branch above changes just the league in m_iLeagueId.
        for (CLeague* league : g_Leagues)
            if (league && league->IsActive() && IncludesLeague(league->m_iId))
                league->SetSeasonPhase(CLeague::PhasePlayoffs);
        Start();
    }
}

void CTournament::CheckRoundAfterGameDay()
{
    if (!m_bRunning || !IsRunByGameDay())
        return;
    // A round of byes only lists no game of its own; it is decided at once.
    if (!m_vGames.isEmpty() && !m_vGames.last().m_bPlayed)
        return;
    // A game added on a false result is now the last in the list and unplayed, so later checks
    // wait until it has been played.
    if (ProcessRoundResults())
        AdvanceRound();
}

// A host of -1 means none has been drawn. CalculateHostTeam fills it in, so a later call for
// another included league does not draw again.
void CTournament::DrawHostsForLeague(int league)
{
    for (CTournament* t : g_Tournaments)
        if (t && t->m_iKind == KindInterleague && t->m_bHostMode && t->m_iHostTeam == -1 &&
            t->IncludesLeague(league))
            t->CalculateHostTeam();
}
