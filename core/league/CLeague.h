#pragma once

#include "core/league/CGame.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class CPlayer;

class CLeague
{
public:
    int m_iId = -1;
    QString m_sName;
    QVector<CGame> m_vSchedule;

    // --- Read by the display helper's world queries and player lists ---
    bool m_bActive = true;        // the league exists in the world now
    bool m_bFullyManaged = false; // staff, owners, training; processed daily
    bool m_bOtherLeague = false;  // offered under "Other Leagues" in the league menu
    uint16_t m_iNationId = 9999;  // nation index, 9999 none
    uint16_t m_iRulesId = 0;
    double m_dLeagueValue = 1.0;
    uint16_t m_aiStrength[5] = {0, 0, 0, 0, 0}; // mental, physical, offense, defense, goalie
    int m_iDraftOneId = -1;
    int m_iDraftTwoId = -1;
    QList<CPlayer*> m_lTradingBlock; // not owned

    bool IsActive() const { return m_bActive; }
    bool IsFullyManaged() const { return m_bFullyManaged; }
    uint16_t GetNationId() const { return m_iNationId; }
    uint16_t GetRulesId() const { return m_iRulesId; }
    double GetLeagueValue() const { return m_dLeagueValue; }
    int GetDraftOneId() const { return m_iDraftOneId; }
    int GetDraftTwoId() const { return m_iDraftTwoId; }
    // --- end of the display helper's block ---

    // --- World-record links (geography) ---
    int32_t m_iRegionId = -1;
    void SetNationId(uint16_t nation) { m_iNationId = nation; }
    void SetRegionId(int region) { m_iRegionId = region; }
    // The id stored in the league's nation record; 9999 without a nation.
    uint16_t GetNationRecordId() const;
    // --- end of world-record links ---

    // --- Read by the staff rules (salary demands, board, scouting) ---
    int m_iStaffSalaryRef = 0;  // 0 or less: not set
    int m_iStaffSalaryBase = 0; // base of the lower bound of a salary demand
    uint16_t m_iSeasonPhase = 0; // 0 regular season, 1 playoffs, 2 off-season, 3 preseason
    bool m_bNationRestriction = false;

    // 65 for a league value of exactly 1.0, then 55, 40, 20 or 0.
    int GetPrestigeLevel() const;
    // Mean budget of the active teams of the league with a positive budget.
    int GetAverageTeamBudget() const;
    uint16_t GetSeasonPhase() const { return m_iSeasonPhase; }
    // Earliest scheduled game; 2999-01-01 without games.
    QDate GetFirstGameDate() const;
    // --- end of the staff rules' block ---

    const QString& GetName() const { return m_sName; }
    int GetGameCount() const { return m_vSchedule.size(); }
    // Null for an index outside the schedule.
    CGame* GetGame(int i)
    {
        if (i < 0 || i >= m_vSchedule.size())
            return nullptr;
        return &m_vSchedule[i];
    }
};
