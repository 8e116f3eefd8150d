#pragma once

#include <QHash>
#include <vector>

class CTeam;

// One small mark per club for the length of a search (a candidate, a club
// already tried), kept by the club's number: the searches ask for it tens of
// thousands of times a day. A club never marked reads as `fallback`.
class TeamMarks
{
public:
    int Value(const CTeam* team, int fallback) const;
    // The mark of the club with that number (0 or more), read in place: the
    // searches' choices ask it for every club of the league, many times a day.
    int ValueOfNumber(int number, int fallback) const
    {
        const size_t at = static_cast<size_t>(number);
        return at < m_vMarks.size() && m_vMarks[at] != kUnset ? m_vMarks[at] : fallback;
    }
    void Insert(const CTeam* team, int value);
    void Clear();

private:
    static constexpr int kUnset = -128;
    std::vector<signed char> m_vMarks;
    // Clubs without a number of their own (none in a running world).
    QHash<const CTeam*, int> m_hOthers;
};
