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
    void Insert(const CTeam* team, int value);
    void Clear();

private:
    static constexpr int kUnset = -128;
    std::vector<signed char> m_vMarks;
    // Clubs without a number of their own (none in a running world).
    QHash<const CTeam*, int> m_hOthers;
};
