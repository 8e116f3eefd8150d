// Construction, the small queries of a competition, its membership and its
// length in days.
#include "core/tournament/CTournament.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>

// Sets a new competition's default names and answers questions about it from its stored rounds,
// games and lists. Knockout rounds live in four flat slot vectors: RoundSlots turns a round code
// into its vector, and SlotValue and SetSlotValue do the bounds-checked access that the winner,
// membership and placement code builds on. Round codes fall to 0 for the final, while the
// per-round arrays end with the final at index 3, so code r belongs to index 3 - r. The playoff
// gap and league membership also look up other records through DATABASE.
CTournament::CTournament()
{
    m_sName = QCoreApplication::translate("CTournament", "BLANK");
    m_asRoundNames[0] = QCoreApplication::translate("CTournament", "Round Of Sixteen");
    m_asRoundNames[1] = QCoreApplication::translate("CTournament", "Quarterfinals");
    m_asRoundNames[2] = QCoreApplication::translate("CTournament", "Semifinals");
    m_asRoundNames[3] = QCoreApplication::translate("CTournament", "Finals");
}

namespace CTournamentLocal
{
// The round names the shipped worlds give their playoffs, named here for the
// translators (the others are named where a new competition takes them).
[[maybe_unused]] const char* const kShippedRoundNames[] = {
    QT_TRANSLATE_NOOP("CTournament", "First Round"), QT_TRANSLATE_NOOP("CTournament", "Second Round"),
    QT_TRANSLATE_NOOP("CTournament", "Final")};
} // namespace CTournamentLocal

QString CTournament::GetRoundName(uint16_t round) const
{
    if (round > 3)
        return QString();
    const QString& name = m_asRoundNames[3 - round];
    // The stored name itself is the lookup key. Qt returns the source text when it has no
    // translation, which is how a custom name comes through unchanged.
    return name.isEmpty() ? name : QCoreApplication::translate("CTournament", name.toUtf8().constData());
}

int CTournament::SlotValue(const QVector<int>& round, int i, int p)
{
    // Slot 3 keeps its club at index 6 and its wins at index 7. Checking p as well as the index
    // matters, because p = 2 would silently land on the next slot's club.
    const int at = 2 * i + p;
    return i >= 0 && (p == 0 || p == 1) && at < round.size() ? round.at(at) : -1;
}

void CTournament::SetSlotValue(QVector<int>& round, int i, int p, int value)
{
    const int at = 2 * i + p;
    if (i >= 0 && (p == 0 || p == 1) && at < round.size())
        round[at] = value;
}

QVector<int>* CTournament::RoundSlots(uint16_t round)
{
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is legal because this object is not const here.
    return const_cast<QVector<int>*>(std::as_const(*this).RoundSlots(round));
}

const QVector<int>* CTournament::RoundSlots(uint16_t round) const
{
    switch (round)
    {
    case RoundFinal:
        return &m_vFinal;
    case RoundSemifinals:
        return &m_vSemifinals;
    case RoundQuarterfinals:
        return &m_vQuarterfinals;
    case RoundOfSixteen:
        return &m_vRoundOfSixteen;
    // The group stage code 99 ends up here too, so callers taking an arbitrary round code must
    // handle null.
    default:
        return nullptr;
    }
}

int CTournament::GetRoundSize(uint16_t round)
{
    return round <= RoundOfSixteen ? 2 << round : 0;
}

int CTournament::GetFirstRoundSize(bool series) const
{
    const int clubs = m_iStartRound <= RoundOfSixteen ? GetRoundSize(m_iStartRound) : 16;
    return series ? clubs / 2 : clubs;
}

void CTournament::RebuildRound(uint16_t round)
{
    if (QVector<int>* entries = RoundSlots(round))
    {
        // fill with a size also resizes, so a relegation final that held extra clubs shrinks back
        // to 2 slots. Counters become 0, unlike the -1 they have in a new competition.
        entries->fill(0, 2 * GetRoundSize(round));
        for (int i = 0; i < entries->size(); i += 2)
            (*entries)[i] = -1;
    }
}

int CTournament::SeriesWinner(uint16_t round, int x, int y) const
{
    const QVector<int>* entries = RoundSlots(round);
    if (!entries)
        return -1;
    // A level count sends y on, so the order of the arguments decides ties: with 2 wins each,
    // SeriesWinner(round, x, y) gives the club in slot y.
    return SlotValue(*entries, y, 1) < SlotValue(*entries, x, 1) ? SlotValue(*entries, x, 0)
                                                                 : SlotValue(*entries, y, 0);
}

bool CTournament::StandsInRound(uint16_t round, int team) const
{
    const QVector<int>* entries = RoundSlots(round);
    if (!entries || team < 0)
        return false;
    // Runs over the vector's real size rather than GetRoundSize, so the extra clubs of a larger
    // relegation final are found as well.
    for (int s = 0; s < entries->size() / 2; ++s)
        if (SlotValue(*entries, s, 0) == team)
            return true;
    return false;
}

void CTournament::PlaceInRound(uint16_t round, int first, const QList<int>& teams)
{
    QVector<int>* entries = RoundSlots(round);
    if (!entries)
        return;
    // Writes club ids and leaves the win counters alone; a round that must start from 0 wins needs
    // RebuildRound first.
    for (int k = 0; k < teams.size(); ++k)
        SetSlotValue(*entries, first + k, 0, teams.at(k));
}

int CTournament::GetWinnerId(bool loser) const
{
    // A final of no games (code 0) is never won.
    const int wins = m_aiSeriesLength[3];
    if (wins <= 0)
        return -1;
    const int first = GetFinalSlot(0, 0);
    const int second = GetFinalSlot(1, 0);
    if (wins == SeriesBestOfThree && m_abTwoLegs[3])
    {
        // Two legs count goals: the final is won once both legs (and any
        // deciding game) are played and the aggregate is not level.
        int played = 0;
        for (const CGame& game : m_vGames)
        {
            if (game.m_iCompetitionRound != RoundFinal)
                continue;
            // One unplayed final game, a deciding one included, keeps the result open whatever the
            // goals say.
            if (!game.m_bPlayed)
                return -1;
            ++played;
        }
        const int goalsFirst = GetFinalSlot(0, 1);
        const int goalsSecond = GetFinalSlot(1, 1);
        if (played < 2 || goalsFirst == goalsSecond)
            return -1;
        // The comparison with loser swaps the answer. At 3-2 on aggregate the first club is
        // returned, or the second when the loser is asked for.
        return (goalsFirst > goalsSecond) != loser ? first : second;
    }
    if (GetFinalSlot(0, 1) >= wins)
        return loser ? second : first;
    if (GetFinalSlot(1, 1) >= wins)
        return loser ? first : second;
    return -1;
}

int CTournament::GetBestRoundReached(int team) const
{
    // Searches from the final outwards, so the first hit is the deepest round. Codes 0 to 3 all
    // have a vector, so the dereference below never meets null.
    for (uint16_t round = RoundFinal; round <= RoundOfSixteen; ++round)
    {
        // A relegation final may hold more than two clubs; the best-round answer
        // looks at the two that meet, as in every other final.
        const QVector<int>& entries = *RoundSlots(round);
        for (int s = 0; team >= 0 && s < GetRoundSize(round); ++s)
            if (SlotValue(entries, s, 0) == team)
                return round + 1;
    }
    return -1;
}

int CTournament::GetPlayoffGap(const CTeam& team) const
{
    CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return 0;
    int places = GetFirstRoundSize(false);
    int conference = -1;
    const int conferences = league->GetConferenceCount();
    if (m_iParticipantsMode == ModeConferences && conferences > 0 && team.m_iConferenceId >= 0)
    {
        // Integer division: 16 places over 2 conferences leave 8 each. More conferences than
        // places gives 0, which the check below turns into a gap of 0.
        places /= conferences;
        conference = team.m_iConferenceId;
    }
    QList<CTeam*> table;
    league->GetStandings(table, conference, -1);
    if (table.isEmpty() || places <= 0)
        return 0;
    // The 8th place is index 7; a table with fewer clubs than places uses its last club as the
    // line. With 40 points on the line and 36 for the team, the gap is 4.
    const CTeam* line = table.at(std::min<qsizetype>(places, table.size()) - 1);
    return line->GetPoints() - team.GetPoints();
}

CGame* CTournament::GetTodaysGameOfTeam(int team)
{
    return CGame::FindUnplayedToday(m_vGames, team);
}

int CTournament::DaysUntilWeekday(const QDate& date, int code)
{
    const int weekday = -code;
    const int today = date.dayOfWeek();
    // Qt numbers weekdays 1 Monday to 7 Sunday. Code -5 (Friday) gives 2 days from a Wednesday and
    // 7 - 6 + 5 = 6 from a Saturday.
    return weekday > today ? weekday - today : 7 - today + weekday;
}

bool CTournament::IsParticipant(int team) const
{
    if (team < 0)
        return false;
    // When the competition starts with its group stage, the start round has no slots and the
    // participant list alone decides.
    return m_lParticipants.contains(team) || StandsInRound(m_iStartRound, team);
}

bool CTournament::IncludesLeague(int league) const
{
    for (int id : m_lMemberCompetitions)
        if (const CTournament* member = DATABASE::GetTournament(id); member && member->m_iLeagueId == league)
            return true;
    return m_lMemberLeagues.contains(league);
}

uint16_t CTournament::GetLengthInDays() const
{
    constexpr int kSeasonEndDays = 6;
    if (m_bRoundRobin)
    {
        // One game day every second day; an odd number of clubs needs one round
        // more, as every club sits out once. Fewer than two clubs play nothing.
        const int n = m_iFirstRoundTeams;
        const int rounds = n < 2 ? 0 : (n % 2 == 0 ? n - 1 : n);
        // Five clubs need 5 rounds: 2 * 5 + 6 = 16 days, or 26 with the double round robin.
        return static_cast<uint16_t>((m_bDoubleRoundRobin ? 4 : 2) * rounds + kSeasonEndDays);
    }
    int days = kSeasonEndDays;
    for (int r = 0; r < 4; ++r)
    {
        const uint16_t code = m_aiSeriesLength[r];
        if (code == 0)
            continue;
        int games = 0;
        if (m_abTwoLegs[r])
            games = 2;
        else if (code >= SeriesSingleGame && code <= SeriesBestOfSeven)
            games = 2 * code - 1;
        // A negative rest is a weekday code, counted as 7 days, the longest wait DaysUntilWeekday
        // can give for it.
        const int wait = m_aiRestBeforeRound[r] < 0 ? 7 : m_aiRestBeforeRound[r];
        days += wait;
        if (games > 0) // an unknown code plays no games and has no days between them
            days += games + (games - 1) * m_aiDaysBetweenGames[r];
    }
    return static_cast<uint16_t>(days);
}
