#pragma once

#include <cstdint>

class QDataStream;

// One coach's or manager's record of games for one season, team, league (or
// competition) and kind. Lines of the same season, league and kind are numbered
// 0, 1, 2 ... when a staff member changes teams inside a league.
class CStaffSeasonLine
{
public:
    static constexpr uint16_t kNoLeague = 9999;
    static constexpr int kCounterCount = 6;

    uint16_t m_iSeason = 0;
    uint16_t m_iTeam = 0;
    uint16_t m_iLeague = 0;
    uint16_t m_iKind = 0; // 1 league season; 5 and 8 competitions
    uint16_t m_iNumber = 0;
    int32_t m_iCompetition = -1;
    // Set on the line of a staff member who was dismissed or replaced that season.
    bool m_bFlag1 = false;
    bool m_bFlag2 = false;
    bool m_bFlag3 = false;
    uint16_t m_iGames = 0;
    uint16_t m_iWins = 0;
    uint16_t m_iLosses = 0; // in regular time
    uint16_t m_iDraws = 0;
    uint16_t m_iOvertimeLosses = 0;
    uint16_t m_iPoints = 0;

    // target += source: the identity comes from the source, a flag once set stays
    // set, the counters are added.
    CStaffSeasonLine& Accumulate(const CStaffSeasonLine& source);
    void ClearCounters();
    void ClearFlagsAndCounters();

    // The line as it stands inside a personal.dat entry, read by the staff-file
    // version. Files before kStaffV6Passwords counted every game twice, so their
    // counters are halved on reading.
    void Save(QDataStream& out) const;
    void Load(QDataStream& in, int version);
};
