// The club's pick tables: three values a row (year, round, owner), four seasons
// of the draft's rounds. A row describes the club whose pick it is, whoever
// owns it now.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/CDraft.h"

#include <QCoreApplication>
#include <algorithm>

namespace CTeamDraftPicksLocal
{
// Keeps a club's future picks in two flat tables, one for each of its league's two drafts, and
// builds, rolls on, resizes, queries and edits them. The local helpers work on whichever table
// they are given; the CTeam and TeamDraftPicks methods choose the table, its row counter and the
// matching draft. Rows must stay in order of season, because advancing drops them from the front,
// and each counter must change together with its table.
constexpr int kColumns = 3;
constexpr int kYear = 0;
constexpr int kRound = 1;

uint16_t Cell(const QVector<int16_t>& table, int row, int column, const char* logLine)
{
    // Row 2, column 1 sits at 2 * 3 + 1 = 7. The row is widened before the product, so a huge one
    // cannot overflow int. The column needs its own test, because column 3 of row 0 would
    // otherwise read the year of row 1.
    const qsizetype index = static_cast<qsizetype>(row) * kColumns + column;
    if (row < 0 || column < 0 || column >= kColumns || index >= table.size())
    {
        LogLine(QString::fromLatin1(logLine));
        return 0;
    }
    return static_cast<uint16_t>(table.at(index));
}

// The round's ordinal ending, in the words of the language played in.
QString Ordinal(int n)
{
    switch (n)
    {
    case 1:
        return QCoreApplication::translate("CTeam", "st", "ordinal ending of 1");
    case 2:
        return QCoreApplication::translate("CTeam", "nd", "ordinal ending of 2");
    case 3:
        return QCoreApplication::translate("CTeam", "rd", "ordinal ending of 3");
    default:
        return QCoreApplication::translate("CTeam", "th", "ordinal ending of 4 and on");
    }
}
} // namespace CTeamDraftPicksLocal

using namespace CTeamDraftPicksLocal;

uint16_t CTeam::GetDraftPicks(int row, int column) const
{
    return Cell(m_viFirstPicks, row, column, "GetDraftPicks -> index out of range ");
}

// Reads the second draft's table; one letter in the name sets it apart from the first draft's
// getter.
uint16_t CTeam::GetDaftPicks(int row, int column) const
{
    return Cell(m_viSecondPicks, row, column, "GetDaftPicks -> index out of range ");
}

namespace CTeamDraftPicksLocal
{
// The name of the league's first or second draft; empty when it has none.
QString DraftName(const CTeam& team, bool firstDraft)
{
    const CLeague* league = DATABASE::GetLeague(team.m_iLeagueId);
    if (!league)
        return QString();
    const int id = firstDraft ? league->GetDraftOneId() : league->GetDraftTwoId();
    const CDraft* draft = id >= 0 ? DATABASE::GetDraft(id) : nullptr;
    return draft ? draft->GetName() : QString();
}
} // namespace CTeamDraftPicksLocal

QString CTeam::GetPickDescription(int row, bool firstDraft) const
{
    const int year = firstDraft ? GetDraftPicks(row, kYear) : GetDaftPicks(row, kYear);
    const int round = firstDraft ? GetDraftPicks(row, kRound) : GetDaftPicks(row, kRound);
    // All four texts go in through one arg call, so a "%1" inside a draft or club name is not
    // taken for a placeholder. A bad row still gives a text, with year 0 and round 0.
    return QCoreApplication::translate("CTeam", "%1  -  %2  -  %3  -  Round: %4")
        .arg(DraftName(*this, firstDraft), QString::number(year), GetDisplayName(), QString::number(round));
}

QString CTeam::GetPickName(int row, bool firstDraft) const
{
    const int year = firstDraft ? GetDraftPicks(row, kYear) : GetDaftPicks(row, kYear);
    const int round = firstDraft ? GetDraftPicks(row, kRound) : GetDaftPicks(row, kRound);
    return QCoreApplication::translate("CTeam", "%1%2 Round Draft Pick (%3), %4 %5")
        .arg(QString::number(round), Ordinal(round), GetDisplayName(), QString::number(year),
             DraftName(*this, firstDraft));
}

namespace CTeamDraftPicksLocal
{
constexpr int kPickOwner = 2;
constexpr int kPickSeasons = 4;

const CDraft* PickDraftOf(const CTeam& team, bool firstDraft)
{
    const CLeague* league = DATABASE::GetLeague(team.m_iLeagueId);
    if (!league)
        return nullptr;
    return DATABASE::GetDraft(firstDraft ? league->GetDraftOneId() : league->GetDraftTwoId());
}

// Does no range check of its own: the row must be below table.size() / kColumns, as the loops that
// call it ensure.
uint16_t PickRoundAt(const QVector<int16_t>& table, int row)
{
    return static_cast<uint16_t>(table.at(row * kColumns + kRound));
}

// Growing the table and its counter in one place keeps them in step. The values are narrowed to 16
// bits, so an owner id above 32767 would not read back as itself.
void AppendPickRow(QVector<int16_t>& table, uint16_t& rows, int year, int round, int owner)
{
    table << static_cast<int16_t>(year) << static_cast<int16_t>(round) << static_cast<int16_t>(owner);
    ++rows;
}

// Forgets every trade: the club owns all the new rows. With a draft dated 2024, two rounds and
// nextSeason set, the rows run from 2025 round 1 to 2028 round 2, eight in all. Without a draft
// the table is left empty.
void ResetPickTable(QVector<int16_t>& table, uint16_t& rows, const CDraft* draft, int teamId, bool nextSeason)
{
    table.clear();
    rows = 0;
    if (!draft)
        return;
    const int base = draft->GetDate().year() + (nextSeason ? 1 : 0);
    for (int s = 0; s < kPickSeasons; ++s)
        for (int r = 1; r <= draft->GetRounds(); ++r)
            AppendPickRow(table, rows, base + s, r, teamId);
}

// Drops one season's rows from the front by count, without looking at their years, and appends a
// new season owned by the club. This fits a table that starts in the draft's own year: dated 2024,
// it holds 2024 to 2027, loses 2024 and gains 2028. The draft's date must therefore not have moved
// on yet.
void AdvancePickTable(QVector<int16_t>& table, uint16_t& rows, const CDraft* draft, int teamId)
{
    if (!draft)
        return;
    const int rounds = draft->GetRounds();
    // A table shorter than a season loses what it has and no more.
    const int removed = std::min<int>(rounds, table.size() / kColumns);
    table.remove(0, removed * kColumns);
    rows = static_cast<uint16_t>(std::max(0, rows - removed));
    for (int r = 1; r <= rounds; ++r)
        AppendPickRow(table, rows, draft->GetDate().year() + 4, r, teamId);
}

// Filters by round and keeps the order and owners of the rows that stay; a dropped round is lost
// even if another club owned it.
void KeepPickRoundsUpTo(QVector<int16_t>& table, uint16_t& rows, int rounds)
{
    QVector<int16_t> kept;
    uint16_t count = 0;
    for (int row = 0; row < table.size() / kColumns; ++row)
        if (PickRoundAt(table, row) <= rounds)
            AppendPickRow(kept, count, table.at(row * kColumns + kYear), PickRoundAt(table, row),
                          table.at(row * kColumns + kPickOwner));
    table = kept;
    rows = count;
}

// Behind every season's row of round `old` come the rounds old + 1 .. rounds.
void AddPickRoundsAfter(QVector<int16_t>& table, uint16_t& rows, int old, int rounds, int teamId)
{
    // With no old round there is no row to add behind, so an empty table stays empty here and
    // needs a reset instead.
    if (old <= 0 || rounds <= old)
        return;
    QVector<int16_t> widened;
    uint16_t count = 0;
    for (int row = 0; row < table.size() / kColumns; ++row)
    {
        const int16_t year = table.at(row * kColumns + kYear);
        AppendPickRow(widened, count, year, PickRoundAt(table, row), table.at(row * kColumns + kPickOwner));
        // Going from 2 rounds to 4, each season's round 2 row is followed by new rows for rounds 3
        // and 4. They belong to this club, while the copied rows keep their owners.
        if (PickRoundAt(table, row) == old)
            for (int r = old + 1; r <= rounds; ++r)
                AppendPickRow(widened, count, year, r, teamId);
    }
    table = widened;
    rows = count;
}

// Compares the row count with four full seasons. Eight rows against a three-round draft give 8 -
// 12 = -4, so the old count is 8 / 4 = 2 and round 3 is added to each season.
void FitPickTable(QVector<int16_t>& table, uint16_t& rows, const CDraft* draft, int teamId)
{
    if (!draft)
        return;
    const int rounds = draft->GetRounds();
    const int excess = rows - kPickSeasons * rounds;
    if (excess > 0)
        KeepPickRoundsUpTo(table, rows, rounds);
    else if (excess < 0)
        AddPickRoundsAfter(table, rows, rows / kPickSeasons, rounds, teamId);
}

// Returns the first match or -1. Both sides are compared as unsigned 16-bit values, the width of
// the stored cells.
int FindPickRow(const QVector<int16_t>& table, int year, int round)
{
    for (int row = 0; row < table.size() / kColumns; ++row)
        if (static_cast<uint16_t>(table.at(row * kColumns + kYear)) == static_cast<uint16_t>(year) &&
            PickRoundAt(table, row) == static_cast<uint16_t>(round))
            return row;
    return -1;
}

// Overwrites an existing cell only: an index past the end is logged and dropped, and the row
// counter is not touched.
void SetPickCell(QVector<int16_t>& table, int row, int column, uint16_t value, const char* logLine)
{
    const qsizetype index = static_cast<qsizetype>(row) * kColumns + column;
    if (row < 0 || column < 0 || column >= kColumns || index >= table.size())
    {
        LogLine(QString::fromLatin1(logLine));
        return;
    }
    table[index] = static_cast<int16_t>(value);
}
} // namespace CTeamDraftPicksLocal

void CTeam::ResetDraftPicks(bool nextSeason)
{
    ResetPickTable(m_viFirstPicks, m_iFirstPickRows, PickDraftOf(*this, true), m_iId, nextSeason);
}

void CTeam::ResetDraftTwoPicks(bool nextSeason)
{
    ResetPickTable(m_viSecondPicks, m_iSecondPickRows, PickDraftOf(*this, false), m_iId, nextSeason);
}

void TeamDraftPicks::AdvanceDraftPicks(CTeam& team)
{
    AdvancePickTable(team.m_viFirstPicks, team.m_iFirstPickRows, PickDraftOf(team, true), team.m_iId);
}

void TeamDraftPicks::AdvanceDraftTwoPicks(CTeam& team)
{
    AdvancePickTable(team.m_viSecondPicks, team.m_iSecondPickRows, PickDraftOf(team, false), team.m_iId);
}

void TeamDraftPicks::FitDraftPicksToRounds(CTeam& team)
{
    FitPickTable(team.m_viFirstPicks, team.m_iFirstPickRows, PickDraftOf(team, true), team.m_iId);
}

void TeamDraftPicks::FitDraftTwoPicksToRounds(CTeam& team)
{
    FitPickTable(team.m_viSecondPicks, team.m_iSecondPickRows, PickDraftOf(team, false), team.m_iId);
}

void TeamDraftPicks::AdjustDraftPicksToRounds(CTeam& team)
{
    const CDraft* draft = PickDraftOf(team, true);
    if (!draft)
        return;
    // Whole rounds per season, rounded down, so stray rows do not count: nine rows against a
    // two-round draft give 2 and change nothing, where FitDraftPicksToRounds would filter the
    // table.
    const int old = team.m_iFirstPickRows / kPickSeasons;
    const int rounds = draft->GetRounds();
    if (old > rounds)
        KeepPickRoundsUpTo(team.m_viFirstPicks, team.m_iFirstPickRows, rounds);
    else if (rounds > old)
        AddPickRoundsAfter(team.m_viFirstPicks, team.m_iFirstPickRows, old, rounds, team.m_iId);
}

int TeamDraftPicks::GetPickOwner(const CTeam& team, int year, int round)
{
    const int row = FindPickRow(team.m_viFirstPicks, year, round);
    // The owner is read as a signed value, unlike in GetDraftPicks, and -1 reports that no such
    // pick is listed.
    return row < 0 ? -1 : team.m_viFirstPicks.at(row * kColumns + kPickOwner);
}

int TeamDraftPicks::GetDraftTwoPickOwner(const CTeam& team, int year, int round)
{
    const int row = FindPickRow(team.m_viSecondPicks, year, round);
    return row < 0 ? -1 : team.m_viSecondPicks.at(row * kColumns + kPickOwner);
}

void TeamDraftPicks::SetPickOwner(CTeam& team, int year, int round, int owner)
{
    const int row = FindPickRow(team.m_viFirstPicks, year, round);
    // A pick that is not in the table is skipped without a log line, so a caller that must know
    // has to ask GetPickOwner first.
    if (row >= 0)
        team.m_viFirstPicks[row * kColumns + kPickOwner] = static_cast<int16_t>(owner);
}

void TeamDraftPicks::SetDraftTwoPickOwner(CTeam& team, int year, int round, int owner)
{
    const int row = FindPickRow(team.m_viSecondPicks, year, round);
    if (row >= 0)
        team.m_viSecondPicks[row * kColumns + kPickOwner] = static_cast<int16_t>(owner);
}

void CTeam::SetDraftPicksDirect(int row, int column, uint16_t value)
{
    SetPickCell(m_viFirstPicks, row, column, value, "SetDraftPicksDirect -> index out of range ");
}

void CTeam::SetDaftPicksDirect(int row, int column, uint16_t value)
{
    SetPickCell(m_viSecondPicks, row, column, value, "SetDaftPicksDirect -> index out of range ");
}
