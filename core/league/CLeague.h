#pragma once

#include "core/league/CGame.h"
#include "core/league/Rounding.h"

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

    // --- Read by the player's day-to-day rules ---
    // 0 Major Junior, 1 European Junior, 2 College, 3 Junior A; other values none of these.
    int m_iJuniorType = -1;
    // Fewest goalies, defencemen and forwards on an active roster.
    uint16_t m_aiMinRoster[3] = {2, 7, 13};
    // Contract basis salaries: maximum, good, average, minimum.
    int m_aiContractBasis[4] = {0, 0, 0, 0};
    // Average yearly salaries above which an offer sheet costs picks, ascending.
    int m_aiOfferSheetThresholds[6] = {0, 0, 0, 0, 0, 0};
    double m_dEngineFactor = 0.4; // fourth game-engine average
    // Average ability levels on the 0..1000 scale.
    uint16_t m_iOffenseLevel = 650;
    uint16_t m_iDefenseLevel = 650;
    uint16_t m_iPhysicalLevel = 650;
    uint16_t m_iSeasonPhase = 0; // 0 regular season, 1 playoffs, 2 off-season, 3 preseason

    int GetJuniorType() const { return m_iJuniorType; }
    void SetEngineFactor(double f) { m_dEngineFactor = f; }
    uint16_t GetSeasonPhase() const { return m_iSeasonPhase; }
    // The levels on the 1..20 scale.
    int GetOffenseAverage() const { return RoundHalfUp(m_iOffenseLevel / 50.0); }
    int GetDefenseAverage() const { return RoundHalfUp(m_iDefenseLevel / 50.0); }
    int GetPhysicalAverage() const { return RoundHalfUp(m_iPhysicalLevel / 50.0); }
    // Neither of the player's nationalities is the nation of the team's home city
    // (CLeague_Foreigners.cpp); false without a player or a home nation.
    bool IsPlayerForeigner(const CPlayer* player, const CTeam* team) const;
    // --- end of the day-to-day rules' block ---
};
