#pragma once

#include "core/league/CGame.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class CPlayer;
class CTeam;

class CLeague
{
public:
    int m_iId = -1;
    QString m_sName;
    QVector<CGame> m_vSchedule;

    // --- World-record links (geography and rules) ---
    bool m_bActive = true;
    bool m_bFullyManaged = false;
    uint16_t m_iRulesId = 0;
    uint16_t m_iNationId = 9999; // nation index, 9999 none
    int32_t m_iRegionId = -1;

    bool IsActive() const { return m_bActive; }
    bool IsFullyManaged() const { return m_bFullyManaged; }
    uint16_t GetRulesId() const { return m_iRulesId; }
    uint16_t GetNationId() const { return m_iNationId; }
    void SetNationId(uint16_t nation) { m_iNationId = nation; }
    void SetRegionId(int region) { m_iRegionId = region; }
    // The id stored in the league's nation record; 9999 without a nation.
    uint16_t GetNationRecordId() const;

    // Plain fields the world set-ups fill.
    uint16_t m_iDetailLevel = 0; // 0 low, 1 medium, 2 full detail
    QString m_sAbbreviation;
    QString m_sCupName;
    double m_dLeagueValue = 0.0;
    QDate m_dFreeAgentsFileDate;
    uint16_t m_iWaiverEntryCount = 0; // freed entries included

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    void SetDetailLevel(uint16_t level) { m_iDetailLevel = level; }
    void SetName(const QString& name) { m_sName = name; }
    void SetAbbreviation(const QString& abbreviation) { m_sAbbreviation = abbreviation; }
    void SetCupName(const QString& name) { m_sCupName = name; }
    void SetLeagueValue(double value) { m_dLeagueValue = value; }
    void SetFreeAgentsFileDate(const QDate& date) { m_dFreeAgentsFileDate = date; }
    uint16_t GetWaiverEntryCount() const { return m_iWaiverEntryCount; }
    // --- end of world-record links ---

    const QString& GetName() const { return m_sName; }
    int GetGameCount() const { return m_vSchedule.size(); }
    // Null for an index outside the schedule.
    CGame* GetGame(int i)
    {
        if (i < 0 || i >= m_vSchedule.size())
            return nullptr;
        return &m_vSchedule[i];
    }

    // --- Read by the person records (contracts, scouting views) ---
    enum LevelGap
    {
        GapMental,
        GapPhysical,
        GapOffence,
        GapDefence,
        GapGoalie,
        GapCount
    };
    // How far the league's ability levels lie below those of the league it is measured against.
    uint16_t m_aiLevelGaps[GapCount] = {};

    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    double GetLeagueValue() const { return m_dLeagueValue; }
    // Earliest and latest scheduled game; 2999-01-01 and 1900-01-01 without games.
    QDate GetFirstGameDate() const;
    QDate GetLastGameDate() const;
    // --- end of the person records' block ---

    // --- Read by the display helper's world queries and player lists ---
    bool m_bOtherLeague = false; // offered under "Other Leagues" in the league menu
    uint16_t m_aiStrength[5] = {0, 0, 0, 0, 0}; // mental, physical, offense, defense, goalie
    int m_iDraftOneId = -1;
    int m_iDraftTwoId = -1;
    QList<CPlayer*> m_lTradingBlock; // not owned

    int GetDraftOneId() const { return m_iDraftOneId; }
    int GetDraftTwoId() const { return m_iDraftTwoId; }
    // --- end of the display helper's block ---

    // --- Read by the player texts ---
    // Foreigners are judged by the region instead of the team's nation.
    bool m_bRegionForeigners = false;
    // A foreigner counts against the league's foreign-player limits for the team.
    bool IsPlayerForeigner(const CPlayer* player, const CTeam* team) const;
    // --- end of the player texts' block ---
};
