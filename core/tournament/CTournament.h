#pragma once

#include "core/league/CGame.h"

#include <QString>
#include <QVector>
#include <cstdint>

class CTournament
{
public:
    int m_iId = -1;
    QString m_sName;
    QVector<CGame> m_vGames;

    uint16_t GetGameCount() const { return static_cast<uint16_t>(m_vGames.size()); }
    // Null for an index outside the competition's games.
    CGame* GetGame(uint16_t i)
    {
        if (i >= m_vGames.size())
            return nullptr;
        return &m_vGames[i];
    }
};
