// Whether a player is on waivers, and whether he would have to clear them to be
// sent down: by the league's exemption tables, from the age at which his
// career in the league began, the years since and the games played in it.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <cmath>

namespace WaiverRulesLocal
{
// The days after clearing waivers within which he may be sent down again
// without going through them.
constexpr int kDaysAfterClearing = 14;

// Whole years of 365 days, rounded half up, in single precision as the
// exemption rules count them.
int RoundedYears(qint64 days)
{
    return static_cast<int>(std::trunc(static_cast<float>(days) / 365.0f + 0.5f));
}

// Row r, column c (0 age, 1 skaters, 2 goalies) of an exemption table.
struct ExemptionTable
{
    const QVector<uint16_t>& values;
    int rows;

    ExemptionTable(const QVector<uint16_t>& v, uint16_t count)
        : values(v), rows(std::min<int>(count, static_cast<int>(v.size() / 3)))
    {
    }
    int At(int row, int column) const { return values.at(3 * row + column); }
    // The row whose age equals the age; -1 none.
    int RowOfAge(int age) const
    {
        for (int r = 0; r < rows; ++r)
            if (At(r, 0) == age)
                return r;
        return -1;
    }
};

// The first day of his career in the league; null when nothing tells.
QDate CareerStart(const CPlayer& player, const CTeam& franchise)
{
    if (const CTeam* current = DATABASE::GetTeam(player.GetTeamId()))
    {
        for (const CContract& c : player.m_vContracts)
        {
            const CTeam* team = DATABASE::GetTeam(c.m_iContractTeamId);
            if (c.m_iKind == CContract::KindEntryLevel && team &&
                team->GetLeagueId() == current->GetLeagueId())
                return c.GetSignDate();
        }
    }
    int earliest = -1;
    for (const CSkaterSeasonLine& line : player.m_lSkaterSeasonLines)
        if (line.m_iLeagueId == franchise.GetLeagueId() && (earliest < 0 || line.m_iSeason < earliest))
            earliest = line.m_iSeason;
    if (earliest >= 0)
        return QDate(earliest, 9, 1);
    if (const CContract* contract = player.GetContract())
        return contract->GetSignDate();
    return QDate();
}

int GamesInLeague(const CPlayer& player, int league, bool goalie)
{
    int games = 0;
    if (goalie)
    {
        for (const CGoalieSeasonLine& line : player.m_lGoalieSeasonLines)
            if (line.m_iLeagueId == league)
                games += line.m_iGamesPlayed;
    }
    else
    {
        for (const CSkaterSeasonLine& line : player.m_lSkaterSeasonLines)
            if (line.m_iLeagueId == league)
                games += line.m_iGamesPlayed;
    }
    return games;
}
} // namespace WaiverRulesLocal

bool CPlayer::IsOnWaivers() const
{
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CLeague* league = franchise ? DATABASE::GetLeague(franchise->GetLeagueId()) : nullptr;
    if (!league)
        return false;
    for (uint16_t i = 0; i < league->GetWaiverEntryCount(); ++i)
        if (league->GetWaiverValue(i, 0) == m_iId)
            return true;
    return false;
}

bool CPlayer::IsWaiverEligible() const
{
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CRules* rules =
        franchise ? DATABASE::GetLeagueRules(DATABASE::GetLeague(franchise->GetLeagueId())) : nullptr;
    if (!rules || !rules->HasWaivers() || rules->GetWaiverCounter() == 0 || m_bWaiverClaimed)
        return false;
    // Unless the rules say otherwise, only a player with his own club can be waived.
    if (!rules->m_bWaiverSetting && m_iTeamId != m_iFranchiseTeamId)
        return false;

    // Just cleared waivers: he may go down again without them. A player who
    // never went through waivers has no date and is not held back by it.
    const QDate today = Today();
    if (m_dWaiverDate.isValid())
    {
        const qint64 sinceCleared = m_dWaiverDate.daysTo(today);
        if (sinceCleared >= 0 && sinceCleared <= WaiverRulesLocal::kDaysAfterClearing)
            return false;
    }

    const QDate start = WaiverRulesLocal::CareerStart(*this, *franchise);
    if (!start.isValid())
        return false;
    const int ageAtStart = WaiverRulesLocal::RoundedYears(m_dBirthDate.daysTo(start));
    const int yearsSince = WaiverRulesLocal::RoundedYears(start.daysTo(today));
    const bool goalie = GetBestPosition() == PosGoalie;
    const int column = goalie ? 2 : 1;

    if (rules->m_bWaiverYears)
    {
        const WaiverRulesLocal::ExemptionTable table(rules->m_vWaiverYears, rules->m_iWaiverYearsCount);
        int limit = 1;
        if (table.rows > 0 && ageAtStart <= table.At(0, 0))
            limit = table.At(0, column);
        else if (const int row = table.RowOfAge(ageAtStart); row >= 0)
            limit = table.At(row, column);
        if (limit <= yearsSince)
            return true;
    }
    if (rules->m_bWaiverGames)
    {
        const WaiverRulesLocal::ExemptionTable table(rules->m_vWaiverGames, rules->m_iWaiverGamesCount);
        int limit = 0;
        if (table.rows > 0 && ageAtStart <= table.At(0, 0))
            limit = table.At(0, column);
        else if (table.rows > 0 && ageAtStart >= table.At(table.rows - 1, 0))
            limit = table.At(table.rows - 1, column);
        else if (const int row = table.RowOfAge(ageAtStart); row >= 0)
            limit = table.At(row, column);
        if (WaiverRulesLocal::GamesInLeague(*this, franchise->GetLeagueId(), goalie) > limit)
            return true;
    }
    return false;
}
