#pragma once

#include "core/league/CGame.h"

#include <QString>
#include <QVector>
#include <cstdint>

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
};
