#pragma once

#include "core/database/RecordLists.h"
#include "core/team/CTeamSeason.h"

#include <QList>
#include <QVector>
#include <cstdint>

class CPlayer;
class CScoutReport;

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

    // --- Read by the person records (contracts, scouting views) ---
    static constexpr int kAffiliateSlots = 8;
    // Team indexes, -1 empty; the first names the parent or main affiliate.
    int m_aiAffiliates[kAffiliateSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool m_bAffiliation = false;
    bool m_bHumanManaged = false;
    // The manager's plus the best scout's evaluation rating, 0..40.
    uint16_t m_iAbilityScouting = 0;
    uint16_t m_iPotentialScouting = 0;
    uint16_t m_iMarketSize = 0; // 0..5
    uint16_t m_iFanLoyalty = 0; // 0..5

    bool IsAffiliate(int team) const;
    bool HasAffiliates() const;
    // The n-th team (from 1, team-list order) that lists this team among its affiliates; -1 none.
    int GetAffiliate(int n) const;
    // The first report of this team in the player's report list, or null.
    CScoutReport* GetScoutReport(const CPlayer* player) const;
    // --- end of the person records' block ---

    // --- Read by the player's day-to-day rules (roster, manager, region) ---
    int32_t m_iCityId = -1;    // home city, -1 none
    int m_iRegionId = -1;      // region id whose cities give birth places, -1 none
    int m_iHeadCoachSlot = -1; // personnel index, -1 empty
    int m_iManagerSlot = -1;   // general manager, personnel index, -1 empty
    CTeamSeason m_currentSeason;
    // The players of the organisation; not owned.
    QList<CPlayer*> m_lPlayers;
    // The active roster by group; their sizes are the club's counts of the groups.
    QList<CPlayer*> m_lGoalieRoster;
    QList<CPlayer*> m_lDefenceRoster;
    QList<CPlayer*> m_lForwardRoster;
    // Index of the players whose current team is this club, in player-list order;
    // kept by CPlayer::SetTeamId, rebuilt by CPlayer::RebuildTeamIndexes; not saved.
    QVector<int> m_vPlayingIds;

    // The teams of the affiliate slots in slot order, empty slots left out.
    void GetAffiliateList(QList<CTeam*>& out) const
    {
        out.clear();
        for (int t : m_aiAffiliates)
            if (CTeam* team = g_Teams.at(t))
                out.append(team);
    }
    int GetGamesPlayed() const { return m_currentSeason.GetGamesPlayed(); }
    // The general manager, else the head coach; -1 when both slots are empty.
    int GetManagerIndex() const { return m_iManagerSlot >= 0 ? m_iManagerSlot : m_iHeadCoachSlot; }
    // --- end of the day-to-day rules' block ---
};
