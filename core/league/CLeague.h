#pragma once

#include "core/league/CGame.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <cstdint>

class CLeague
{
public:
    int m_iId = -1;
    QString m_sName;
    QVector<CGame> m_vSchedule;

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
    double m_dLeagueValue = 0;
    uint16_t m_iRulesId = 0;
    // How far the league's ability levels lie below those of the league it is measured against.
    uint16_t m_aiLevelGaps[GapCount] = {};
    bool m_bActive = true;
    bool m_bFullyManaged = false;

    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    double GetLeagueValue() const { return m_dLeagueValue; }
    bool IsActive() const { return m_bActive; }
    bool IsFullyManaged() const { return m_bFullyManaged; }
    // Earliest and latest scheduled game; 2999-01-01 and 1900-01-01 without games.
    QDate GetFirstGameDate() const;
    QDate GetLastGameDate() const;
    // --- end of the person records' block ---
};
