#pragma once

#include "core/league/CGame.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class CPlayer;
#include <QVector>

class CLeague
{
public:
    int m_iId = -1;
    QString m_sName;
    QVector<CGame> m_vSchedule;

    // --- Read by the display helper's world queries and player lists ---
    bool m_bActive = false;       // the league exists in the world now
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

    // --- Read by the text engine's tokens and conditions ---
    QString m_sAbbreviation;
    QStringList m_lDivisionNames;
    uint16_t m_iSeasonPhase = 2; // 0 regular season, 1 playoffs, 2 offseason, 3 preseason
    int m_iNationalTvMoney = 0;
    uint16_t m_iNationalTvYears = 0;

    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    uint16_t GetSeasonPhase() const { return m_iSeasonPhase; }
    QString GetDivisionName(int i) const { return m_lDivisionNames.value(i); }
    // --- end of the text engine's block ---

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
