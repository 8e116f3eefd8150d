#pragma once

#include "core/league/CGame.h"

#include <QString>
#include <QVector>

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
};
