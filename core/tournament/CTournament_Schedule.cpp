// The opening games of a round, and how an interleague tournament arranges its
// group stage and knockout rounds before they are scheduled.
#include "core/tournament/CTournament.h"

#include "core/database/Log.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournamentSupport.h"

QDate CTournament::GetFirstGameDay(uint16_t round) const
{
    const QDate today = CPerson::Today();
    if (round > RoundOfSixteen)
        return today;
    const int rest = m_aiRestBeforeRound[3 - round];
    // A rest of 1 or more is a number of days, while zero or less is handed to DaysUntilWeekday as
    // a weekday code. With 3, the first game is three days from today.
    return rest >= 1 ? today.addDays(rest) : today.addDays(DaysUntilWeekday(today, rest));
}

void CTournament::GenerateSchedule()
{
    if ((m_iKind == KindPlayoffs || m_iKind == KindRelegation) && m_bRoundRobin)
        GenerateRoundRobinSchedule();
    else if (m_iKind == KindInterleague)
        ArrangeTournamentRound();
    if (m_iKind == KindRelegation && m_bRoundRobin)
        return;

    // This is read after ArrangeTournamentRound, which may switch m_iCurrentRound to the
    // quarterfinals for a tie-breaker.
    const uint16_t round = m_iCurrentRound;
    const QVector<QPair<int, int>> pairs = GetRoundPairs(round);
    if (pairs.isEmpty())
        return;
    const int index = 3 - round;
    // The opening games of a series, by the better seed (true) or the other.
    QList<bool> betterSeedHosts;
    // Only the games a series needs at the least are entered, such as four in a best of seven.
    // ScheduleNextSeriesGame adds further ones while the series is open.
    switch (m_aiSeriesLength[index])
    {
    case SeriesBestOfSeven:
        betterSeedHosts = {true, true, false, false};
        break;
    case SeriesBestOfFive:
        betterSeedHosts = {true, true, false};
        break;
    case SeriesBestOfThree:
        betterSeedHosts = {true, false};
        break;
    case SeriesSingleGame:
        betterSeedHosts = {true};
        break;
    default:
        return;
    }
    QDate day = GetFirstGameDay(round);
    for (bool betterSeedHome : betterSeedHosts)
    {
        // All pairs play on the same day. With 1 free day between games, a best of seven has its
        // opening games on days 0, 2, 4 and 6.
        for (const QPair<int, int>& pair : pairs)
        {
            const int h = SlotTeam(round, pair.first);
            const int l = SlotTeam(round, pair.second);
            AddGame(day, betterSeedHome ? h : l, betterSeedHome ? l : h, m_aiFixedArena[index]);
        }
        day = day.addDays(m_aiDaysBetweenGames[index] + 1);
    }
}

void CTournament::ArrangeTournamentRound()
{
    if (m_bGroupStage && m_iCurrentRound == RoundGroupStage)
    {
        GenerateRoundRobin();
        return;
    }
    if (m_iCurrentRound > RoundOfSixteen)
        return;

    if (m_iCurrentRound == m_iStartRound)
    {
        RebuildRound(m_iCurrentRound);
        const int places = GetRoundSize(m_iCurrentRound);
        if (!m_bGroupStage)
        {
            // Without a group stage, the order of the participants list is the seeding.
            PlaceInRound(m_iCurrentRound, 0, m_lParticipants.mid(0, places));
            return;
        }
        QList<CTeam*> table;
        GetSortedStandings(table);
        const auto teamAt = [&](int i) { return i < table.size() ? table.at(i)->m_iId : -1; };
        if (m_bFirstTeamSeeded && m_iStartRound == RoundSemifinals)
        {
            bool tie = false;
            // Only points are compared: third and fourth both on 7 make a tie. m_bTieBreakerPlayed
            // keeps the second pass, after the extra game, from asking for another one.
            if (m_bTieBreaker && !m_bTieBreakerPlayed && table.size() >= 4)
            {
                // The competition total holds every season of this competition.
                table.at(2)->SumStandingRecords(m_iId, 0);
                const int third = table.at(2)->m_CompetitionTotal.m_iPoints;
                table.at(3)->SumStandingRecords(m_iId, 0);
                tie = third == table.at(3)->m_CompetitionTotal.m_iPoints;
            }
            if (tie)
            {
                // The leaders have their places; third and fourth play one game.
                m_iCurrentRound = RoundQuarterfinals;
                m_aiSeriesLength[3 - RoundQuarterfinals] = SeriesSingleGame;
                m_bTieBreakerPlayed = true;
                RebuildRound(RoundQuarterfinals);
                // The leaders get one win, which is all a single game needs, so their series count
                // as decided. Third and fourth take slots 2 and 5, which meet when eight slots
                // fold: 7 - 2 = 5.
                SetQuarterfinalSlot(0, 0, teamAt(0));
                SetQuarterfinalSlot(0, 1, 1);
                SetQuarterfinalSlot(1, 0, teamAt(1));
                SetQuarterfinalSlot(1, 1, 1);
                SetQuarterfinalSlot(2, 0, teamAt(2));
                SetQuarterfinalSlot(5, 0, teamAt(3));
                return;
            }
            // The group winner goes straight to the final.
            SetSemifinalSlot(0, 0, teamAt(0));
            // Holding the full number of wins marks this series as already won.
            SetSemifinalSlot(0, 1, m_aiSeriesLength[3 - RoundSemifinals]);
            SetSemifinalSlot(1, 0, teamAt(1));
            SetSemifinalSlot(2, 0, teamAt(2));
            return;
        }
        // The flag is cleared because the final's shortcut below copies semifinal slot 0, which
        // fits only when the group winner was placed there directly.
        m_bFirstTeamSeeded = false;
        PlaceInRound(m_iCurrentRound, 0, CTournamentSupport::IdsOf(table.mid(0, places)));
        return;
    }

    if (m_bFirstTeamSeeded && m_iCurrentRound == RoundFinal)
    {
        RebuildRound(RoundFinal);
        SetFinalSlot(0, 0, GetSemifinalSlot(0, 0));
        SetFinalSlot(1, 0, SeriesWinner(RoundSemifinals, 1, 2));
        return;
    }
    const uint16_t before = static_cast<uint16_t>(m_iCurrentRound + 1);
    const int places = GetRoundSize(m_iCurrentRound);
    RebuildRound(m_iCurrentRound);
    for (int t = 0; t < places; ++t)
    {
        // The bracket folds: the best remaining seed meets the last one.
        const int other = m_iCurrentRound == RoundFinal ? 3 - t : 2 * places - 1 - t;
        // With four places, the feeding slots are 0 and 7, 1 and 6, 2 and 5, 3 and 4, so the
        // better seed's slot number carries over to the new round.
        const int team = SeriesWinner(before, t, other);
        // A pair without a winner places -1, an empty slot that ProcessRoundResults then treats as
        // a bye for the opponent.
        PlaceInRound(m_iCurrentRound, t, {team});
        if (team == -1 && m_iCurrentRound != RoundFinal)
            LogLine(
                QStringLiteral("Tournament - Calculate Participants - 0C0D - R%1").arg(4 - m_iCurrentRound));
    }
}
