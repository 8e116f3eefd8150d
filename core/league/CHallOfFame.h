#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

class CPlayer;
class QDataStream;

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

    // Induction types.
    enum Induction : uint16_t
    {
        InductionDisabled = 0,
        InductionAutomatic = 1,
        InductionCommittee = 2
    };

    // A retired player's career numbers in the league seasons he played, each
    // season weighed by the prestige of its league (HallOfFameVote::WeighCareer).
    struct Career
    {
        uint16_t goals = 0;
        uint16_t assists = 0;
        uint16_t points = 0;
        int16_t plusMinus = 0;
        uint16_t games = 0;
        uint16_t wins = 0;
        uint16_t shutouts = 0;
    };

    // Players are named by their place in the retired list. The nomination
    // and the vote are core/sim/HallOfFameVote.h.
    void AddInductee(int player);
    bool IsInducted(int player) const;
    // Votes of each nominee in his last ballot, by retired-list place; kept for
    // the run only.
    QHash<int, int> m_hLastVotes;

    // The block inside the world file (CHallOfFame_File.cpp). Load is all or
    // nothing: a damaged block leaves the record as it was and gives false.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};

// The hall of fame of the run; made at start-up, freed at shut-down.
extern CHallOfFame* g_pHallOfFame;
