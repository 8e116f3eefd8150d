#include "core/tournament/CTournament.h"

#include "core/database/DATABASE.h"

#include <QCoreApplication>

CTournament::CTournament()
{
    m_asRoundNames[0] = QCoreApplication::translate("CTournament", "Round Of Sixteen");
    m_asRoundNames[1] = QCoreApplication::translate("CTournament", "Quarterfinals");
    m_asRoundNames[2] = QCoreApplication::translate("CTournament", "Semifinals");
    m_asRoundNames[3] = QCoreApplication::translate("CTournament", "Finals");
}

bool CTournament::IncludesLeague(int league) const
{
    for (int id : m_lMemberCompetitions)
        if (const CTournament* member = DATABASE::GetTournament(id); member && member->m_iLeagueId == league)
            return true;
    return m_lMemberLeagues.contains(league);
}

int CTournament::GetWinnerId(bool loser) const
{
    if (m_vFinal.size() < 4)
        return -1;
    const int wins = m_aiSeriesLength[3];
    const int first = m_vFinal.at(0);
    const int second = m_vFinal.at(2);
    if (m_vFinal.at(1) >= wins)
        return loser ? second : first;
    if (m_vFinal.at(3) >= wins)
        return loser ? first : second;
    return -1;
}

int CTournament::GetBestRoundReached(int team) const
{
    if (team < 0)
        return -1;
    const QVector<int>* rounds[4] = {&m_vFinal, &m_vSemifinals, &m_vQuarterfinals, &m_vRoundOfSixteen};
    for (int r = 0; r < 4; ++r)
    {
        const int teams = 2 << r; // 2, 4, 8, 16 slots
        const QVector<int>& round = *rounds[r];
        for (int s = 0; s < teams && 2 * s < round.size(); ++s)
            if (round.at(2 * s) == team)
                return r + 1;
    }
    return -1;
}

uint16_t CTournament::GetLengthInDays() const
{
    // One game day every second day, and six days to spare; the count is kept
    // in 16 bits as the calendar keeps it.
    if (m_bRoundRobin)
    {
        const uint16_t rounds = static_cast<uint16_t>(m_iFirstRoundTeams - 1);
        return static_cast<uint16_t>((m_bDoubleRoundRobin ? 4 : 2) * rounds + 6);
    }
    int days = 6;
    for (int r = 0; r < 4; ++r)
    {
        const uint16_t code = m_aiSeriesLength[r];
        if (code == 0)
            continue;
        int games = 0;
        if (m_abTwoLegs[r])
            games = 2;
        else if (code >= 1 && code <= 4)
            games = 2 * code - 1; // best of 1, 3, 5 or 7
        const int rest = m_aiRestBeforeRound[r] < 0 ? 7 : m_aiRestBeforeRound[r];
        days += games + (games - 1) * m_aiDaysBetweenGames[r] + rest;
    }
    return static_cast<uint16_t>(days);
}

int CTournament::GetPairing(int row, int side) const
{
    // The final is the one pairing every competition of knockout rounds has.
    if (row != 0 || (side != 0 && side != 1))
        return -1;
    return m_vFinal.value(2 * side, -1);
}
