// Series scores, the further games an open series needs, when a round is
// decided, and what a decided final brings: the champion's news and rewards, the
// end of the leagues' seasons, the playoff awards, and for a relegation which
// clubs change leagues.
#include "core/tournament/CTournament.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CompetitionNews.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/team/CTeam.h"
#include "core/tournament/CCompetitionHooks.h"

#include <QSet>

namespace CTournamentResultsLocal
{
// A competition or league id no season line carries.
constexpr int kNoMatch = -2;

QString SeriesText(int winnerCount, int loserCount)
{
    return QStringLiteral("%1 - %2").arg(winnerCount).arg(loserCount);
}
} // namespace CTournamentResultsLocal

// Each slot takes two entries in a round's vector, the club first and its wins second. A round
// without a vector gives -1, the same value as an empty slot.
int CTournament::SlotTeam(uint16_t round, int slot) const
{
    const QVector<int>* entries = RoundSlots(round);
    return entries ? SlotValue(*entries, slot, 0) : -1;
}

int CTournament::SlotWins(uint16_t round, int slot) const
{
    const QVector<int>* entries = RoundSlots(round);
    return entries ? SlotValue(*entries, slot, 1) : -1;
}

void CTournament::SetSlotWins(uint16_t round, int slot, int wins)
{
    if (QVector<int>* entries = RoundSlots(round))
        SetSlotValue(*entries, slot, 1, wins);
}

void CTournament::AddSeriesWin(int team)
{
    QVector<int>* entries = RoundSlots(m_iCurrentRound);
    // A negative id would match the -1 of empty slots and credit them with wins.
    if (!entries || team < 0)
        return;
    for (int s = 0; s < GetRoundSize(m_iCurrentRound); ++s)
        if (SlotValue(*entries, s, 0) == team)
            SetSlotValue(*entries, s, 1, static_cast<uint16_t>(SlotValue(*entries, s, 1) + 1));
}

bool CTournament::IsTwoLegRound() const
{
    if (m_iCurrentRound > RoundOfSixteen)
        return false;
    // The per-round arrays run from the round of sixteen at index 0 to the final at index 3, while
    // the round values fall towards the final. The check above keeps the index from going
    // negative.
    const int index = 3 - m_iCurrentRound;
    return m_aiSeriesLength[index] == SeriesBestOfThree && m_abTwoLegs[index];
}

// The credit goes to the round in m_iCurrentRound, so a game has to be counted before AdvanceRound
// steps on.
void CTournament::AddGameResult(const CGame& game)
{
    if (!game.m_bPlayed)
        return;
    const bool counts =
        game.m_iType == CGame::TypeCompetition || (game.m_iType == CGame::TypeRelegation && !m_bRoundRobin);
    if (!counts || (m_iKind == KindRelegation && m_bRoundRobin))
        return;
    if (IsTwoLegRound())
    {
        // In a two-legged round the slots' win entries hold goals: 3 - 1 at home and then 2 - 2
        // away make an aggregate of 5 - 3.
        for (int g = 0; g < game.m_iAwayGoals; ++g)
            AddSeriesWin(game.m_iAwayTeam);
        for (int g = 0; g < game.m_iHomeGoals; ++g)
            AddSeriesWin(game.m_iHomeTeam);
        return;
    }
    if (game.m_iHomeGoals > game.m_iAwayGoals)
        AddSeriesWin(game.m_iHomeTeam);
    else if (game.m_iAwayGoals > game.m_iHomeGoals)
        AddSeriesWin(game.m_iAwayTeam);
}

// True means the round is decided and AdvanceRound may follow; false means a series is still open.
// The call belongs after the listed games have been played, because a call on an open series can
// add another game to it.
bool CTournament::ProcessRoundResults()
{
    using namespace CTournamentResultsLocal;
    if (m_iKind == KindRelegation && m_bRoundRobin)
        return m_bQualifyingStage || FinishRelegationRoundRobin();
    // The second case is the tie-breaker, which ArrangeTournamentRound puts one round above the
    // start round. Its series wins are not read here.
    if (m_iKind == KindInterleague && m_bGroupStage &&
        (m_iCurrentRound == RoundGroupStage || (m_iCurrentRound > m_iStartRound && m_bTieBreaker)))
    {
        // The next-round step brings it down to the first knockout round.
        m_iCurrentRound = static_cast<uint16_t>(m_iStartRound + 1);
        return true;
    }
    if (m_iCurrentRound > RoundOfSixteen)
        return true;

    const uint16_t round = m_iCurrentRound;
    // The series code doubles as the number of wins needed: 4 for a best of seven, 1 for a single
    // game.
    const int wins = m_aiSeriesLength[3 - round];
    if (IsTwoLegRound())
    {
        if (round != RoundFinal)
            return true;
        const int first = SlotWins(round, 0);
        const int second = SlotWins(round, 1);
        if (first == second)
        {
            // Level on aggregate: a deciding game at the better seed, whose
            // goals settle the aggregate.
            if (SlotTeam(round, 0) >= 0 && SlotTeam(round, 1) >= 0)
            {
                // IsTwoLegRound still holds, so AddGameResult adds this game's goals to the
                // aggregate: 3 - 3 followed by a 2 - 1 ends 5 - 4. Another draw leads back here
                // for one more game.
                AddGame(CPerson::Today().addDays(m_aiDaysBetweenGames[3] + 1), SlotTeam(round, 0),
                        SlotTeam(round, 1), m_aiFixedArena[3]);
                return false;
            }
            return true;
        }
        const int winner = first > second ? 0 : 1;
        CarryOutFinal(winner, SeriesText(std::max(first, second), std::min(first, second)), true);
        return true;
    }

    bool decided = true;
    // The loop goes on after an open series, because each open pair needs its next game from this
    // call.
    for (const QPair<int, int>& pair : GetRoundPairs(round))
    {
        const int x = SlotTeam(round, pair.first);
        const int y = SlotTeam(round, pair.second);
        // Raising the count to the needed wins makes a bye look like a won series, for example 3
        // wins in a best of five. With both slots empty nothing is written, and the pair does not
        // hold up the round.
        if (x < 0 || y < 0)
        {
            // A bye: the club without an opponent goes through.
            if (x >= 0 && SlotWins(round, pair.first) < wins)
                SetSlotWins(round, pair.first, wins);
            if (y >= 0 && SlotWins(round, pair.second) < wins)
                SetSlotWins(round, pair.second, wins);
            continue;
        }
        if (SlotWins(round, pair.first) < wins && SlotWins(round, pair.second) < wins)
        {
            decided = false;
            ScheduleNextSeriesGame(x, y);
        }
    }
    if (!decided || round != RoundFinal || wins <= 0)
        return decided;
    // One finalist has the needed wins here, so if slot 0 is short of them, slot 1 has won. Two
    // empty slots also give 1, which the next check catches.
    const int winner = SlotWins(round, 0) >= wins ? 0 : 1;
    if (SlotTeam(round, winner) < 0)
        return true; // an empty final has no champion
    CarryOutFinal(winner, SeriesText(SlotWins(round, winner), SlotWins(round, 1 - winner)), false);
    return true;
}

// teamX has to be the better seed, the first slot of its pair. The number of games it already has
// in this round picks the host of the next one.
void CTournament::ScheduleNextSeriesGame(int teamX, int teamY)
{
    int n = 0;
    for (const CGame& game : m_vGames)
        if (game.m_iCompetitionRound == m_iCurrentRound && game.Involves(teamX))
            ++n;
    if (m_iCurrentRound > RoundOfSixteen)
        return;
    const int index = 3 - m_iCurrentRound;
    const uint16_t code = m_aiSeriesLength[index];
    int host = -1;
    // The hosts carry on from the opening games of GenerateSchedule: four in a best of seven,
    // three in a best of five, two in a best of three. A best of seven standing at 3 - 2 has n =
    // 5, so its sixth game is at teamY.
    switch (code)
    {
    case SeriesBestOfSeven:
        host = (n == 4 || n == 6) ? teamX : n == 5 ? teamY : -1;
        break;
    case SeriesBestOfFive:
        host = (n == 3 || n == 5) ? teamY : n == 4 ? teamX : -1;
        break;
    case SeriesBestOfThree:
        host = teamX;
        break;
    default:
        break;
    }
    // A drawn game leaves a series open after all its listed games: it is
    // replayed at the better seed, so the round can still be decided.
    if (host < 0 && code >= SeriesSingleGame && code <= SeriesBestOfSeven && n >= 2 * code - 1)
        host = teamX;
    if (host < 0)
        return;
    const QDate date = CPerson::Today().addDays(m_aiDaysBetweenGames[index] + 1);
    AddGame(date, host, host == teamX ? teamY : teamX, m_aiFixedArena[index]);
}

bool CTournament::FinishRelegationRoundRobin()
{
    QList<CTeam*> table;
    GetSortedStandings(table);
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = league ? DATABASE::GetLeagueRules(league) : nullptr;
    // Without a league or its rules this is 0: the first loop does nothing, and the second clears
    // the flag of every club in the table.
    const int places = rules ? rules->m_iRelegationTeams : 0;
    int moving = 0;
    // If one club of each league takes the two places on offer, moving ends at 1: the lower
    // league's club goes up and the lowest-placed club of the upper league goes down.
    for (int p = 0; p < places && p < table.size(); ++p)
    {
        CTeam* team = table.at(p);
        team->m_bLeagueSwitch = team->m_iLeagueId != m_iLeagueId;
        if (team->m_bLeagueSwitch)
            ++moving;
    }
    // From the bottom, as many clubs of the upper league go down as clubs of
    // the lower league came up.
    for (int p = table.size() - 1; p >= places; --p)
    {
        CTeam* team = table.at(p);
        team->m_bLeagueSwitch = moving > 0 && team->m_iLeagueId == m_iLeagueId;
        if (team->m_bLeagueSwitch)
            --moving;
    }
    return true;
}

// Counts games won, from the game list. In a two-legged round this differs from SlotWins, which
// holds goals there.
uint16_t CTournament::CountRoundWins(int team) const
{
    uint16_t wins = 0;
    for (const CGame& game : m_vGames)
    {
        if (!game.m_bPlayed || game.m_iCompetitionRound != m_iCurrentRound)
            continue;
        if ((game.m_iHomeTeam == team && game.m_iHomeGoals > game.m_iAwayGoals) ||
            (game.m_iAwayTeam == team && game.m_iAwayGoals > game.m_iHomeGoals))
            ++wins;
    }
    return wins;
}

void CTournament::EndSeasonOfLeague(int id) const
{
    if (CLeague* league = DATABASE::GetLeague(id); league && league->AreCompetitionsFinished())
        league->SetSeasonPhase(CLeague::PhaseOffSeason);
}

void CTournament::SetLeagueSwitchFlags(int winnerSlot)
{
    CTeam* winner = DATABASE::GetTeam(SlotTeam(RoundFinal, winnerSlot));
    CTeam* loser = DATABASE::GetTeam(SlotTeam(RoundFinal, 1 - winnerSlot));
    // The clubs change places only when the lower league's club beats the upper
    // league's club; a final between two clubs of one league moves nobody.
    const bool swap = winner && loser && winner->m_iLeagueId == m_iOtherLeagueId &&
                      loser->m_iLeagueId == m_iLeagueId && m_iOtherLeagueId != m_iLeagueId;
    // Both flags are written even when no swap follows, so a mark left from earlier does not reach
    // ProcessSeasonEnd.
    if (winner)
        winner->m_bLeagueSwitch = swap;
    if (loser)
        loser->m_bLeagueSwitch = swap;
}

void CTournament::CarryOutFinal(int winnerSlot, const QString& seriesText, bool twoLegFinal)
{
    using namespace CTournamentResultsLocal;
    // The news below takes the last game of the list, so there has to be one; a final settled by a
    // bye without any game brings no rewards.
    if (m_vGames.isEmpty())
        return;
    if (m_iKind == KindRelegation)
    {
        if (!twoLegFinal)
        {
            EndSeasonOfLeague(m_iLeagueId);
            EndSeasonOfLeague(m_iOtherLeagueId);
        }
        SetLeagueSwitchFlags(winnerSlot);
        return;
    }
    if (m_bPrePlayoffs)
        return;
    CTeam* winner = DATABASE::GetTeam(SlotTeam(RoundFinal, winnerSlot));
    if (!winner)
        return;
    PostCompetitionWinnerNews(winner, &m_vGames.last(), this, seriesText);

    // The manager and the general manager share the credit; one person holding
    // both jobs is rewarded once.
    QSet<int> rewarded;
    for (int id : {winner->GetManagerIndex(), winner->m_iGeneralManagerId})
    {
        CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (!staff || rewarded.contains(id))
            continue;
        rewarded.insert(id);
        staff->m_iReputation = static_cast<uint16_t>(staff->m_iReputation + 10);
        // Up to two lines get the mark, one found by this competition and one by the winner's
        // league. A missing line is skipped.
        if (CStaffSeasonLine* line = staff->FindSeasonLine(kNoMatch, m_iId, winner->m_iId, 5, -1))
            line->m_bFlag2 = true; // the champion mark
        if (CStaffSeasonLine* line =
                staff->FindSeasonLine(winner->m_iLeagueId, kNoMatch, winner->m_iId, 1, -1))
            line->m_bFlag2 = true;
    }

    EndSeasonOfLeague(m_iLeagueId);
    for (const CLeague* league : g_Leagues)
        if (league && IncludesLeague(league->m_iId))
            EndSeasonOfLeague(league->m_iId);

    if (m_iKind == KindInterleague)
        return;
    CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return;
    // MoveDeadlinesPast moves a deadline at the season's end only while it is not after today, so
    // one that this step has put into the future stays as it is.
    if (CRules* rules = DATABASE::GetLeagueRules(league))
    {
        rules->SetTradingDeadlineDate(rules->GetTradingDeadlineDate().addYears(1));
        rules->m_dTransferDeadline = rules->m_dTransferDeadline.addYears(1);
    }
    for (CAward& award : league->m_vAwards)
        if (!award.m_bAfterRegularSeason && award.m_bAutoDecide)
            CompetitionHooks().determineAwardWinners(award, *league);
}
