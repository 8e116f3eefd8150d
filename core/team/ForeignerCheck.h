#pragma once

class CLeague;
class CNation;
class CPlayer;
class CRegion;
class CTeam;

// Who counts as a foreigner at one club of a league, with the club's region or
// home nation looked up once: for a walk over many players, such as the free
// agents a club looks at. The club's foreigner limit is the caller's to test
// first: under a limit of 99 or more nobody counts (CLeague::IsPlayerForeigner).
class ForeignerCheck
{
public:
    ForeignerCheck(const CLeague& league, const CTeam* team);
    bool IsForeign(const CPlayer& player) const;

private:
    bool m_bByRegion = false;
    const CRegion* m_pRegion = nullptr;
    const CNation* m_pHome = nullptr;
};
