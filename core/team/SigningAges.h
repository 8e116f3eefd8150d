#pragma once

class CPlayer;
class CTeam;

// The ages at which a club may sign a player, read once from its league's
// rules for a look at many players: a club that searches the free agents asks
// it of every young man of the pool, most of them a year or two short of the
// league's youngest age and asked again every day the club still looks.
class SigningAges
{
public:
    // Without an over-age place the oldest age a league allows is kept for
    // those places; a club without rules lets every age through.
    SigningAges(const CTeam& club, bool allowOverAge);

    // His age in the season being played lies within the league's ages.
    bool Allow(const CPlayer& player) const;
    // The same for a man born in the year given, without a look at his record.
    bool AllowBornIn(int birthYear) const;

private:
    int m_iSeason = 0;
    int m_iYoungest = 0;
    int m_iOldest = 0;
    bool m_bAny = true;
};
