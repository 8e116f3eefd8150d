#pragma once

#include <QDataStream>
#include <cstdint>

// One event of a played game: a shot, a goal or a penalty. The game keeps them in
// the order they happened; box scores, shot charts and statistics read them.
class CGameEvent
{
public:
    enum Kind : uint16_t
    {
        ShotOnGoal = 1,
        Goal = 2,
        Penalty = 3
    };

    uint16_t m_iKind = 0;
    // Shots and goals: 1 even strength, 2 power play, 3 short-handed. Penalties: the
    // league's penalty type id (9999 none). 0 in the shootout.
    uint16_t m_iDetail = 0;
    uint16_t m_iTime = 0;           // seconds into the period
    uint16_t m_iPeriod = 0;         // 1..3, 4 overtime, 5 shootout
    uint16_t m_iOvertimeNumber = 0; // 0 in regulation
    uint16_t m_iTeam = 0;
    // Rink diagram position, 0 for shootout attempts. A penalty has no place on
    // the rink: its X is 1 and its Y the power plays it gave the other club
    // (both 0 in games stored before they were kept; see GameStatSums.h).
    uint16_t m_iX = 0;
    uint16_t m_iY = 0;
    int32_t m_iPlayer1 = 0; // shooter, scorer or penalised player
    int32_t m_iPlayer2 = 0; // first assist or the player who drew the penalty; -1 none
    int32_t m_iPlayer3 = 0; // second assist; -1 none
    int32_t m_iPlayer4 = 0; // the goalie faced; -1 none

    // The coordinates are stored after the players although they come first here.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};
