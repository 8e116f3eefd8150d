/*
 * Decides for pairs of games, transactions, season lines, nations, cities and record lines which
 * of the two comes first. Except for RecordLineOrder, each test turns its pointers into optional
 * keys, empty for a null pointer, and lets SmallerFirst or GreaterFirst compare them, which puts
 * missing records last in either direction. RecordLineOrder compares by itself, because its
 * direction and its tie-breaks depend on m_iCode, but it treats missing lines alike.
 */
#include "core/sortkeys/RecordSortKeys.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/league/CGame.h"
#include "core/league/CTransaction.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPlayer.h"
#include "core/people/CRecordBook.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/sortkeys/RecordKeyOrder.h"

#include <QDate>
#include <optional>
#include <utility>

namespace RecordKeys
{
// The pair compares by season, then by m_iSequence. Only the season is negated for laterFirst, so
// one ascending comparison serves both directions: 2003 and 2005 become -2003 and -2005, and 2005
// comes first.
template <class Line> std::optional<std::pair<int, int>> SeasonOfLine(const Line* line, bool laterFirst)
{
    if (!line)
        return std::nullopt;
    // Within a season the line opened first comes first in either direction.
    return std::make_pair(laterFirst ? -line->m_iSeason : int(line->m_iSeason), int(line->m_iSequence));
}
} // namespace RecordKeys

bool CompareGameDate(const CGame* a, const CGame* b)
{
    // Earliest first. The address is taken only from an existing game, and a null pointer passes
    // on as no key.
    return RecordKeyOrder::SmallerFirst(RecordKeyOrder::Day(a ? &a->GetDate() : nullptr),
                                        RecordKeyOrder::Day(b ? &b->GetDate() : nullptr));
}

bool CompareTransactionDate(const CTransaction* a, const CTransaction* b)
{
    // Latest first, so a transaction whose date was never set, day 0, falls behind the dated ones
    // but stays ahead of a missing record.
    return RecordKeyOrder::GreaterFirst(RecordKeyOrder::Day(a ? &a->m_dDate : nullptr),
                                        RecordKeyOrder::Day(b ? &b->m_dDate : nullptr));
}

bool StatLineSeasonOrder::operator()(const CSkaterSeasonLine* a, const CSkaterSeasonLine* b) const
{
    return RecordKeyOrder::SmallerFirst(RecordKeys::SeasonOfLine(a, m_bLaterFirst),
                                        RecordKeys::SeasonOfLine(b, m_bLaterFirst));
}

bool StatLineSeasonOrder::operator()(const CGoalieSeasonLine* a, const CGoalieSeasonLine* b) const
{
    return RecordKeyOrder::SmallerFirst(RecordKeys::SeasonOfLine(a, m_bLaterFirst),
                                        RecordKeys::SeasonOfLine(b, m_bLaterFirst));
}

bool CompareSeasonYear(const CStaffSeasonLine* a, const CStaffSeasonLine* b)
{
    auto season = [](const CStaffSeasonLine* line) -> std::optional<int>
    {
        if (!line)
            return std::nullopt;
        return line->m_iSeason;
    };
    return RecordKeyOrder::SmallerFirst(season(a), season(b));
}

bool CompareNationName(const CNation* a, const CNation* b)
{
    auto name = [](const CNation* nation) -> std::optional<QString>
    {
        if (!nation)
            return std::nullopt;
        return nation->GetName();
    };
    // QString compares by character code, not by the rules of a language, so a name starting with
    // an accented capital comes after Z.
    return RecordKeyOrder::SmallerFirst(name(a), name(b));
}

bool CompareCityPopulation(const CCity* a, const CCity* b)
{
    auto population = [](const CCity* city) -> std::optional<int>
    {
        if (!city)
            return std::nullopt;
        return city->GetPopulation();
    };
    return RecordKeyOrder::GreaterFirst(population(a), population(b));
}

bool RecordLineOrder::operator()(const CRecordLine* a, const CRecordLine* b) const
{
    // Two missing lines give false both ways, as a strict order requires.
    if (!a || !b)
        return a && !b;
    const double va = RecordKeyOrder::Real(a->Value(m_iCode));
    const double vb = RecordKeyOrder::Real(b->Value(m_iCode));
    // Code 605 is the one where the smaller value leads, matching PlayerLeaderComparator.
    if (va != vb)
        return m_iCode == 605 ? va < vb : va > vb;
    // The same tie-breaks as in PlayerStatKeys::Points: more goals, then fewer games.
    if (m_iCode == 521)
    {
        if (a->m_iGoals != b->m_iGoals)
            return a->m_iGoals > b->m_iGoals;
        if (a->m_iGamesPlayed != b->m_iGamesPlayed)
            return a->m_iGamesPlayed < b->m_iGamesPlayed;
    }
    // Declared before the references because they may bind to it when a line has no player.
    const QString none;
    const QString& na = a->m_pPlayer ? a->m_pPlayer->GetLastName() : none;
    const QString& nb = b->m_pPlayer ? b->m_pPlayer->GetLastName() : none;
    return na < nb;
}
