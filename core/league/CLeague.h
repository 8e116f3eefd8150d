#pragma once

#include "core/league/CGame.h"
#include "core/league/Rounding.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

class CPlayer;
class CTeam;
class CTournament;

class CLeague
{
public:
    int m_iId = -1;
    QString m_sName;
    QVector<CGame> m_vSchedule;

    // --- Read by the display helper's world queries and player lists ---
    bool m_bOtherLeague = false; // offered under "Other Leagues" in the league menu
    int m_iDraftOneId = -1;
    int m_iDraftTwoId = -1;
    QList<CPlayer*> m_lTradingBlock; // not owned

    int GetDraftOneId() const { return m_iDraftOneId; }
    int GetDraftTwoId() const { return m_iDraftTwoId; }
    // --- end of the display helper's block ---

    // --- Read by the text engine's tokens and conditions ---
    QStringList m_lDivisionNames;
    int m_iNationalTvMoney = 0;
    uint16_t m_iNationalTvYears = 0;

    QString GetDivisionName(int i) const { return m_lDivisionNames.value(i); }
    // --- end of the text engine's block ---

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
    double m_dLeagueValue = 1.0;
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

    // --- Read by the staff rules (salary demands, board, scouting) ---
    int m_iStaffSalaryRef = 0;   // 0 or less: not set
    int m_iStaffSalaryBase = 0;  // base of the lower bound of a salary demand
    uint16_t m_iSeasonPhase = 0; // 0 regular season, 1 playoffs, 2 off-season, 3 preseason
    bool m_bNationRestriction = false;

    // 65 for a league value of exactly 1.0, then 55, 40, 20 or 0.
    int GetPrestigeLevel() const;
    // Mean budget of the active teams of the league with a positive budget.
    int GetAverageTeamBudget() const;
    uint16_t GetSeasonPhase() const { return m_iSeasonPhase; }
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

    int GetJuniorType() const { return m_iJuniorType; }
    void SetEngineFactor(double f) { m_dEngineFactor = f; }
    // The levels on the 1..20 scale.
    int GetOffenseAverage() const { return RoundHalfUp(m_iOffenseLevel / 50.0); }
    int GetDefenseAverage() const { return RoundHalfUp(m_iDefenseLevel / 50.0); }
    int GetPhysicalAverage() const { return RoundHalfUp(m_iPhysicalLevel / 50.0); }
    // Offensive, defensive and goalie levels of players made for the league stay
    // at most a tenth above the cap when the flag is set.
    bool m_bLevelCap = false;
    uint16_t m_iLevelCap = 0;
    // Foreigners are judged by the team's (else the league's) region instead of
    // the nation of the team's home city.
    bool m_bRegionForeigners = false;
    // Whether the player counts against the team's foreigner limit
    // (CLeague_Foreigners.cpp); false without a player or without a limit.
    bool IsPlayerForeigner(const CPlayer* player, const CTeam* team) const;
    // --- end of the day-to-day rules' block ---

    // --- Read by the signing rules ---
    // How a club of this league may sign a player under contract in league i:
    // -1 at any time, -2 between 23 June and 31 August, above 0 a fee in the same
    // window, 0 or -3 not at all (-3 also keeps that league's clubs from this
    // league's free agents); one entry per league, a missing one reads 0.
    QVector<int> m_viTransferRules;
    int GetTransferRule(int league) const { return m_viTransferRules.value(league, 0); }
    // --- end of the signing rules' block ---

    // --- Structure and competitions, read by the news ---
    QStringList m_lConferenceNames; // conference name slots; an empty text marks a free slot

    // Some conference or division name slot is in use.
    bool HasConferencesOrDivisions() const;
    // The league's playoffs (or, asked so, its pre-playoffs) that are active and
    // not removed; null when there are none.
    CTournament* GetPlayoffs(bool prePlayoffs) const;
    // --- end of the news' block ---
};
