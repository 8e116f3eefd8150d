#pragma once

#include <QList>
#include <cstdint>

class CPlayer;

class CTeam
{
public:
    int m_iId = -1;

    // --- Read by the display helper's world queries and player lists ---
    bool m_bActive = true;
    int m_iLeagueId = -1;
    int m_iOfferedSalaryTotal = 0;   // first-year salaries of the club's open offers
    QList<CPlayer*> m_lProtectedList; // not owned

    int GetId() const { return m_iId; }
    bool IsActive() const { return m_bActive; }
    int GetLeagueId() const { return m_iLeagueId; }
    bool IsPlayerProtected(const CPlayer* player) const { return player && m_lProtectedList.contains(player); }
    // --- end of the display helper's block ---

    // --- World-record links (home city) ---
    int32_t m_iCityId = -1; // home city, -1 none
    // --- end of world-record links ---
};
