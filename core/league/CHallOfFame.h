#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

// The hall of fame of the world: its settings, the date of the next vote, the
// nominees and the inductees. One record for the program's run, made at
// start-up with these defaults; the world file carries it with a saved game.
class CHallOfFame
{
public:
    QString m_sName = QStringLiteral("Hockey Hall Of Fame");
    uint16_t m_iInducteesPerYear = 4;
    uint16_t m_iYearsRetired = 3;
    uint16_t m_iSettingA = 2;
    uint16_t m_iSettingB = 0;
    uint16_t m_iCommitteeSize = 18;
    QDate m_VoteDate = QDate(2013, 6, 26);
    // Pairs of (retired player, year of induction), in induction order.
    QList<int32_t> m_lInductees;
    uint16_t m_iInducteeCount = 0;
    QList<int32_t> m_lNominees;
    QList<int32_t> m_lReservedOne;
    uint16_t m_iReservedCount = 0;
    QList<int32_t> m_lReservedTwo;
    // 0 disabled, 1 automatic, 2 committee.
    uint16_t m_iInductionType = 1;
    uint16_t m_iMinimumCriteria = 3;
    uint16_t m_iForwardPlusMinus = 150;
    uint16_t m_iForwardPoints = 1100;
    uint16_t m_iForwardGoals = 450;
    uint16_t m_iForwardAssists = 750;
    uint16_t m_iDefenceGames = 1050;
    uint16_t m_iDefencePoints = 325;
    uint16_t m_iDefenceGoals = 200;
    uint16_t m_iDefencePlusMinus = 225;
    uint16_t m_iGoalieGames = 700;
    uint16_t m_iGoalieWins = 300;
    double m_dGoalieSavePercentage = 0.91;
    uint16_t m_iGoalieShutouts = 60;
};

// The hall of fame of the run; made at start-up, freed at shut-down.
extern CHallOfFame* g_pHallOfFame;
