#pragma once

#include <QList>
#include <cstdint>

class CPlayer;

class CTeam
{
public:
    int m_iId = -1;

    // --- World-record links (league and home city) ---
    bool m_bActive = true;
    int32_t m_iLeagueId = -1;
    int32_t m_iCityId = -1; // home city, -1 none

    int GetId() const { return m_iId; }
    bool IsActive() const { return m_bActive; }
    int GetLeagueId() const { return m_iLeagueId; }
    // --- end of world-record links ---

    // --- Read by the display helper's player lists and salary upkeep ---
    int m_iOfferedSalaryTotal = 0;    // first-year salaries of the club's open offers
    QList<CPlayer*> m_lProtectedList; // not owned

    bool IsPlayerProtected(const CPlayer* player) const
    {
        return player && m_lProtectedList.contains(player);
    }
    // --- end of the display helper's block ---
};
