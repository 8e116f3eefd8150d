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

    // --- Plain fields the world set-ups fill ---
    uint16_t m_iRounds = 0; // knockout rounds
    uint16_t m_iCurrentRound = 0;
    bool m_bActive = false;

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    void SetName(const QString& name) { m_sName = name; }
    void SetRounds(uint16_t rounds) { m_iRounds = rounds; }
    void SetCurrentRound(uint16_t round) { m_iCurrentRound = round; }
    void SetActive(bool active) { m_bActive = active; }
    // --- end of plain fields ---

    uint16_t GetGameCount() const { return static_cast<uint16_t>(m_vGames.size()); }
    // Null for an index outside the competition's games.
    CGame* GetGame(uint16_t i)
    {
        if (i >= m_vGames.size())
            return nullptr;
        return &m_vGames[i];
    }
};
