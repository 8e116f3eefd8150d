// Whether a player must clear waivers before his club may send him down.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QVector>
#include <algorithm>

namespace PlayerWaiversFileLocal
{
// A table of (age, skater value, goalie value) rows.
struct ExemptionTable
{
    const QVector<uint16_t>& m_vRows;
    int m_iRows;

    ExemptionTable(const QVector<uint16_t>& rows, uint16_t count)
        : m_vRows(rows), m_iRows(std::min<int>(count, rows.size() / 3))
    {
    }
    int Age(int row) const { return m_vRows.at(row * 3); }
    int Value(int row, bool goalie) const { return m_vRows.at(row * 3 + (goalie ? 2 : 1)); }
    int RowOfAge(int age) const
    {
        for (int row = 0; row < m_iRows; ++row)
            if (Age(row) == age)
                return row;
        return -1;
    }
};

// Whole years between two days, rounded to the nearest year.
int RoundedYears(const QDate& from, const QDate& to)
{
    return static_cast<int>(static_cast<float>(from.daysTo(to)) / 365.0f + 0.5f);
}
} // namespace PlayerWaiversFileLocal

bool CPlayer::IsWaiverEligible() const
{
    using PlayerWaiversFileLocal::ExemptionTable;
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CLeague* league = franchise ? DATABASE::GetLeague(franchise->GetLeagueId()) : nullptr;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules || !rules->HasWaivers() || rules->GetWaiverCounter() == 0 || m_bWaiverClaimed)
        return false;
    if (!rules->m_bWaiverSetting && m_iTeamId != m_iFranchiseTeamId)
        return false;

    // When his professional career in the league began: his entry-level deal
    // with a club of the league he plays in, else his first season there, else
    // the contract he plays under now.
    QDate start;
    if (const CTeam* current = DATABASE::GetTeam(m_iTeamId))
        for (const CContract& contract : m_vContracts)
        {
            const CTeam* signer = DATABASE::GetTeam(contract.m_iContractTeamId);
            if (contract.m_iKind == CContract::KindEntryLevel && signer &&
                signer->GetLeagueId() == current->GetLeagueId())
            {
                start = contract.GetSignDate();
                break;
            }
        }
    if (!start.isValid())
    {
        int firstSeason = 0;
        for (const CSkaterSeasonLine& line : m_lSkaterSeasonLines)
            if (line.m_iLeagueId == league->GetId() && (firstSeason == 0 || line.m_iSeason < firstSeason))
                firstSeason = line.m_iSeason;
        if (firstSeason > 0)
            start = QDate(firstSeason, 9, 1);
    }
    if (!start.isValid())
        if (const CContract* current = GetContract())
            start = current->GetSignDate();
    if (!start.isValid() || !m_dBirthDate.isValid())
        return false;

    const int ageAtStart = PlayerWaiversFileLocal::RoundedYears(m_dBirthDate, start);
    const int yearsSince = PlayerWaiversFileLocal::RoundedYears(start, Today());
    const bool goalie = GetBestPosition() == PosGoalie;
    bool eligible = false;
    if (rules->m_bWaiverYears)
    {
        const ExemptionTable table(rules->m_vWaiverYears, rules->m_iWaiverYearsCount);
        int limit = 1;
        if (table.m_iRows > 0 && ageAtStart <= table.Age(0))
            limit = table.Value(0, goalie);
        else if (const int row = table.RowOfAge(ageAtStart); row >= 0)
            limit = table.Value(row, goalie);
        eligible = eligible || limit <= yearsSince;
    }
    if (rules->m_bWaiverGames)
    {
        const ExemptionTable table(rules->m_vWaiverGames, rules->m_iWaiverGamesCount);
        int limit = 0;
        if (table.m_iRows > 0 && ageAtStart <= table.Age(0))
            limit = table.Value(0, goalie);
        else if (table.m_iRows > 0 && ageAtStart >= table.Age(table.m_iRows - 1))
            limit = table.Value(table.m_iRows - 1, goalie);
        else if (const int row = table.RowOfAge(ageAtStart); row >= 0)
            limit = table.Value(row, goalie);
        int games = 0;
        if (goalie)
        {
            for (const CGoalieSeasonLine& line : m_lGoalieSeasonLines)
                if (line.m_iLeagueId == league->GetId())
                    games += line.m_iGamesPlayed;
        }
        else
        {
            for (const CSkaterSeasonLine& line : m_lSkaterSeasonLines)
                if (line.m_iLeagueId == league->GetId())
                    games += line.m_iGamesPlayed;
        }
        eligible = eligible || games > limit;
    }
    // For two weeks after a claim his club may send him down without waivers;
    // a player never claimed has no such window.
    if (m_dWaiverDate.isValid() && m_dWaiverDate.daysTo(Today()) <= 14)
        return false;
    return eligible;
}
