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
    uint16_t m_iNationId = 0;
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
    QString m_sAbbreviation;
    // How far the league's ability levels lie below those of the league it is measured against.
    uint16_t m_aiLevelGaps[GapCount] = {};

    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    // Earliest and latest scheduled game; 2999-01-01 and 1900-01-01 without games.
    QDate GetFirstGameDate() const;
    QDate GetLastGameDate() const;
    // --- end of the person records' block ---
};
