#pragma once

#include "core/team/CTeamSeason.h"

#include <QString>
#include <cstdint>

class QDataStream;

// One archived season of a club: the year, the names and league it played under,
// its home that season, its results and goal counters and how its playoffs went.
// The league's season end adds one per club; the historical start and the
// history pages read them.
class CTeamHistoryEntry
{
public:
    explicit CTeamHistoryEntry(int club = -1) : m_iTeamId(club) {}

    int32_t m_iSeason = -1; // the year the season started
    QString m_sName;
    QString m_sNickname;
    QString m_sAbbreviation;
    int32_t m_iTeamId = -1;
    int32_t m_iLeagueId = -1;
    // Entries of the league's past conference and division names; -1 none.
    int32_t m_iConferenceId = -1;
    int32_t m_iDivisionId = -1;
    int32_t m_iCityId = -1;
    int32_t m_iArenaId = 0;
    int32_t m_iBasisAttendance = 0;
    bool m_bMadePlayoffs = false;
    bool m_bChampion = false;
    uint16_t m_iRegulationWins = 0;
    uint16_t m_iRegulationLosses = 0;
    uint16_t m_iTies = 0;
    uint16_t m_iOvertimeWins = 0;
    uint16_t m_iOvertimeLosses = 0;
    uint16_t m_iShootoutWins = 0;
    uint16_t m_iShootoutLosses = 0;
    uint16_t m_iPoints = 0;
    // Of the record only kind, competition and the first nine counters (goals
    // and special teams) are archived.
    CStandingRecord m_Record;
    // Reserved values: carried in the file for the database import and the
    // history pages, no rule of the club reads them.
    int32_t m_iReserved1 = -1;
    bool m_bReservedFlag3 = false;
    uint16_t m_iReserved2 = 0; // the club's final standing position of the season (its "FINISH")
    uint16_t m_iReserved3 = 0;
    uint16_t m_iReserved4 = 0;
    int16_t m_iReserved5 = 0;
    bool m_bReservedFlag4 = false;
    bool m_bReservedFlag5 = false;

    // The season's games by its nine result counters (the points left out), and
    // the wins among them.
    int GetResultGames() const
    {
        return m_iRegulationWins + m_iRegulationLosses + m_iTies + m_iOvertimeWins + m_iOvertimeLosses +
               m_iShootoutWins + m_iShootoutLosses + m_iReserved3 + m_iReserved4;
    }
    int GetResultWins() const { return m_iRegulationWins + m_iOvertimeWins + m_iShootoutWins + m_iReserved3; }
    // The season's row as the standings showed it on its last day.
    StandingsLine GetStandingsLine() const
    {
        return StandingsLine::Of(m_iRegulationWins, m_iRegulationLosses, m_iOvertimeWins, m_iOvertimeLosses,
                                 m_iShootoutWins, m_iShootoutLosses, m_iTies, m_iPoints);
    }

    bool Save(QDataStream& out) const;
    // Reads an entry into this one; a damaged entry changes nothing and gives false.
    bool Load(QDataStream& in);
    static constexpr qint64 kMinStoredBytes = 4 + 3 * 4 + 5 * 4 + 3 + 11 * 2 + 2 + 2 + 3 * 4 + 2 + 4 + 9 * 2;
};
