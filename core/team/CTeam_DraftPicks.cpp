// The club's pick tables: three values a row (year, round, owner), four seasons
// of the draft's rounds. A row describes the club whose pick it is, whoever
// owns it now.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/transactions/CDraft.h"

#include <QCoreApplication>

namespace CTeamDraftPicksLocal
{
// The table is flat, so Cell finds row r at r * 3: row 2, column 1 is entry 7.
constexpr int kColumns = 3;
constexpr int kYear = 0;
constexpr int kRound = 1;

// Takes any row or column: one outside the table is logged with the caller's text and read as 0,
// so callers need no check of their own but must expect a year or round of 0. The cast to unsigned
// turns a stored -1 into 65535.
uint16_t Cell(const QVector<int16_t>& table, int row, int column, const char* logLine)
{
    const qsizetype index = static_cast<qsizetype>(row) * kColumns + column;
    if (row < 0 || column < 0 || column >= kColumns || index >= table.size())
    {
        LogLine(QString::fromLatin1(logLine));
        return 0;
    }
    return static_cast<uint16_t>(table.at(index));
}

// Gives the suffix alone; GetPickName puts the number in front. 11, 12 and 13 fall to the default
// and get "th".
QString Ordinal(int n)
{
    switch (n)
    {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}
} // namespace CTeamDraftPicksLocal

using namespace CTeamDraftPicksLocal;

uint16_t CTeam::GetDraftPicks(int row, int column) const
{
    return Cell(m_viFirstPicks, row, column, "GetDraftPicks -> index out of range ");
}

uint16_t CTeam::GetDaftPicks(int row, int column) const
{
    return Cell(m_viSecondPicks, row, column, "GetDaftPicks -> index out of range ");
}

namespace CTeamDraftPicksLocal
{
// The name of the league's first or second draft; empty when it has none.
QString DraftName(const CTeam& team, bool firstDraft)
{
    // A missing league, a negative draft id and an unknown draft all end in an empty name, which
    // leaves a gap in the pick's text rather than stopping it.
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
    // The values go in through one arg call, which fills all places in a single pass, so a "%1"
    // inside a draft or club name is not taken for a place to fill.
    return QCoreApplication::translate("CTeam", "%1  -  %2  -  %3  -  Round: %4")
        .arg(DraftName(*this, firstDraft), QString::number(year), GetDisplayName(), QString::number(round));
}

QString CTeam::GetPickName(int row, bool firstDraft) const
{
    const int year = firstDraft ? GetDraftPicks(row, kYear) : GetDaftPicks(row, kYear);
    const int round = firstDraft ? GetDraftPicks(row, kRound) : GetDaftPicks(row, kRound);
    // Round 2 of 2030 reads "2nd Round Draft Pick (club), 2030 draft name".
    return QCoreApplication::translate("CTeam", "%1%2 Round Draft Pick (%3), %4 %5")
        .arg(QString::number(round), Ordinal(round), GetDisplayName(), QString::number(year),
             DraftName(*this, firstDraft));
}
