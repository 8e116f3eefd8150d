#pragma once

#include "core/team/CTeamSeason.h"

#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class CLeague;
class CPlayer;
class CRegion;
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

    // --- World-record links (home city) ---
    int32_t m_iCityId = -1; // home city, -1 none
    // --- end of world-record links ---

    // --- Staff, board and scouting (read and written by the staff rules) ---
    QString m_sName;
    int m_iHeadCoachId = -1;      // personnel index, -1 empty
    int m_iGeneralManagerId = -1; // personnel index, -1 empty
    int m_iConferenceId = -1;
    int m_iRegionId = -1;
    uint16_t m_iNationRef = 9999;
    bool m_bHumanManaged = false;
    bool m_bPendingManager = false;
    bool m_bScoutFlag = false; // cleared when a human takes the team over
    uint16_t m_iBoardGoal = 2; // 0 the most demanding .. 4 the least
    int m_iBudget = 0;
    int m_iStaffBudget = 0;
    int m_iOtherStaffExpenses = 0;
    int m_iScoutingBudget = 0;
    double m_dStaffSalariesPaid = 0;
    CTeamSeason m_currentSeason;
    // The club's staff index: staff ids in staff-list order, kept by
    // CPersonnel::SetTeamId; never saved (rebuilt after a load).
    QVector<int> m_vStaffIds;

    // CTeam_Staff.cpp
    int GetManagerIndex() const;
    int GetOwnerIndex() const;
    int GetStaffBudgetLeft() const;
    CLeague* GetLeague() const;
    bool IsInHomeArea(const CRegion* region, const CLeague* league, const CTeam* team) const;
    CScoutReport* GetScoutReport(const CPlayer* player) const;
    void RemoveScoutReports();
    // Standings points of the last playoff place minus the team's own (positive:
    // behind the line); 0 without playoffs.
    int GetPlayoffGap() const;
    // --- end of the staff block ---
};
