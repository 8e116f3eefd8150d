#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class CLeague;
class QDataStream;

// An award of a league (most valuable player, top rookie, ...) with every winner
// it has had. The league owns its awards; the winner selection chooses by type.
class CAward
{
public:
    // A winner record: -1, the season (the year it ended minus 1), the winner
    // (a player id; a staff member's id for coaching awards), 0.
    static constexpr int kWinnerRecordSize = 4;
    enum WinnerColumn
    {
        WinnerSeason = 1,
        WinnerId = 2
    };

    QString m_sName;
    QString m_sDescription;
    uint16_t m_iType = 0; // the winner rule, 0 to 11
    int32_t m_iWinnerCount = 0;
    QList<int32_t> m_lWinners;         // kWinnerRecordSize values a record
    bool m_bAfterRegularSeason = true; // decided after the regular season, not after the playoffs
    bool m_bAutoDecide = true;         // the game chooses the winner

    // The value at (entry, column) of the winner records; 0 outside them.
    int GetWinnerValue(uint16_t entry, uint16_t column) const;
    void AddWinner(int season, int winnerId);

    // Picks this season's winner in the league by the award's type, records him
    // and files the news; a season without a fitting candidate records nobody
    // (CAward_Winners.cpp).
    void DetermineWinners(CLeague* league);
    // The award types.
    enum Type : uint16_t
    {
        TypeMostValuable = 0,
        TypePlayoffMostValuable = 1,
        TypeBestGoalie = 2,
        TypeBestDefenceman = 3,
        TypeChosenByLeague = 4,
        TypeGeneralManager = 5,
        TypeDefensiveForward = 6,
        TypeMostGoals = 7,
        TypeMostPoints = 8,
        TypeBestPlusMinus = 9,
        TypeSavePercentage = 10,
        TypeFewestGoalsAgainst = 11
    };

    bool Save(QDataStream& out) const;
    // Replaces the award with the stored one; false, with nothing changed, on a damaged entry.
    bool Load(QDataStream& in);
    static constexpr qint64 kMinStoredBytes = 4 + 4 + 2 + 1 + 1 + 4 + 4;
};
