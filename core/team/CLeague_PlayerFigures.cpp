// The figures a league takes from its players: the ability averages that tune
// the match engine, the value levels of its players, the payroll a club of it
// is expected to pay, and its injured players.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <array>
#include <functional>

namespace CLeagueFiguresFileLocal
{
// A sum of ratings and how many were added.
struct Sum
{
    qint64 total = 0;
    int count = 0;
    void Add(int value)
    {
        total += value;
        ++count;
    }
};

// Stores the rounded average; a group without players keeps its last figure.
void StoreAverage(uint16_t& target, const Sum& sum)
{
    if (sum.count > 0)
        target = static_cast<uint16_t>(RoundHalfUp(static_cast<double>(sum.total) / sum.count));
}

// The team of a player who plays in the league, or null.
const CTeam* TeamInLeague(const CPlayer& player, int league)
{
    const CTeam* team = DATABASE::GetTeam(player.GetTeamId());
    return team && team->m_iLeagueId == league ? team : nullptr;
}
} // namespace CLeagueFiguresFileLocal

void CLeague::CalculateAbilityAverages()
{
    using namespace CLeagueFiguresFileLocal;
    Sum mental, physical, offence, defence, forwardRange, defenceRange;
    QVector<int> goalies;
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || !TeamInLeague(*player, m_iId))
            continue;
        const int position = player->GetBestPosition();
        if (position != CPlayer::PosGoalie)
        {
            offence.Add(player->GetOffensiveRating());
            defence.Add(player->GetDefensiveRating());
            physical.Add(player->GetPhysicalRating());
            (position >= CPlayer::PosLeftWing ? forwardRange : defenceRange)
                .Add(player->GetAttribute(CPlayer::AttrShootingRange));
        }
        else
            goalies.append(player->GetGoalieRating());
        mental.Add(player->GetMentalRating());
    }

    // Only the goalies who play count: two a team, the best first.
    std::sort(goalies.begin(), goalies.end(), std::greater<int>());
    int teams = 0;
    for (const CTeam* team : g_Teams)
        if (team && team->m_iLeagueId == m_iId)
            ++teams;
    Sum goalie;
    for (int i = 0; i < std::min<int>(2 * teams, goalies.size()); ++i)
        goalie.Add(goalies[i]);

    StoreAverage(m_aiAbilityLevels[AbilityIndex(AreaMental, LevelAverage)], mental);
    StoreAverage(m_aiAbilityLevels[AbilityIndex(AreaPhysical, LevelAverage)], physical);
    StoreAverage(m_aiAbilityLevels[AbilityIndex(AreaOffence, LevelAverage)], offence);
    StoreAverage(m_aiAbilityLevels[AbilityIndex(AreaDefence, LevelAverage)], defence);
    StoreAverage(m_aiAbilityLevels[AbilityIndex(AreaGoalie, LevelAverage)], goalie);
    StoreAverage(m_iForwardShootingRange, forwardRange);
    StoreAverage(m_iDefenceShootingRange, defenceRange);
    // A league's minimum level is never above what its players average: the
    // players just counted prove a set minimum too high, and it follows them.
    for (int area = 0; area < AreaCount; ++area)
    {
        uint16_t& minimum = m_aiAbilityLevels[AbilityIndex(Area(area), LevelMinimum)];
        minimum = std::min(minimum, m_aiAbilityLevels[AbilityIndex(Area(area), LevelAverage)]);
    }
}

void CLeague::CalculateValueLevels()
{
    std::array<int, 5> highest{0, 0, 0, 0, 0};
    std::array<int, 5> lowest{9999, 9999, 9999, 9999, 9999};
    const auto keep = [](std::array<int, 5>& kept, int value, auto before)
    {
        for (size_t k = 0; k < kept.size(); ++k)
        {
            if (!before(value, kept[k]))
                continue;
            std::copy_backward(kept.begin() + k, kept.end() - 1, kept.end());
            kept[k] = value;
            return;
        }
    };
    qint64 sum = 0;
    int count = 0;
    for (const CPlayer* player : g_Players)
    {
        if (!player || !CLeagueFiguresFileLocal::TeamInLeague(*player, m_iId))
            continue;
        const int value = player->m_iOverall;
        ++count;
        sum += value;
        keep(highest, value, std::greater<int>());
        keep(lowest, value, std::less<int>());
    }
    if (count == 0)
    {
        for (int level = 0; level < LevelCount; ++level)
            m_aiValueLevels[level] = GetAbilityLevel(AreaOffence, static_cast<Level>(level));
        return;
    }
    // A league of fewer than five players takes its lowest and its top figure
    // from the players it has.
    const int kept = std::min(count, 5);
    int top = 0;
    for (int k = 0; k < kept; ++k)
        top += highest[k];
    top /= kept;
    const int average = static_cast<int>(sum / count);
    const int maximum = static_cast<int>(top * 0.95);
    m_aiValueLevels[LevelMinimum] = static_cast<uint16_t>(count >= 5 ? lowest[4] : lowest[0]);
    m_aiValueLevels[LevelAverage] = static_cast<uint16_t>(average);
    m_aiValueLevels[LevelGood] = static_cast<uint16_t>(average + (maximum - average) * 0.65);
    m_aiValueLevels[LevelMaximum] = static_cast<uint16_t>(maximum);
}

int CLeague::EstimateTeamPayroll() const
{
    QList<CTeam*> teams;
    GetActiveTeams(teams);
    const qint64 n = teams.size();
    if (n == 0)
        return 0;
    const CRules* rules = DATABASE::GetLeagueRules(this);
    const qint64 places = n * (rules ? rules->GetActiveRosterSize() : 0);
    QList<CPlayer*> freeAgents;
    for (CPlayer* player : g_Players)
        if (player && !player->m_bRetired && !player->m_bInactive && player->GetFranchiseTeamId() < 0)
            freeAgents.append(player);
    std::stable_sort(freeAgents.begin(), freeAgents.end(), ComparePlayerAbilityDesc);
    qint64 sum = 0;
    for (qsizetype k = 0; k < freeAgents.size() && k <= places; ++k)
        sum += freeAgents.at(k)->GetMarketSalary(this, nullptr, false, false, false);
    return TruncateToInt(double(sum / n));
}

QVector<int> CLeague::GetInjuredPlayers() const
{
    QVector<int> ids(20, -1);
    int found = 0;
    for (const CPlayer* player : g_Players)
    {
        if (found == ids.size())
            break;
        if (player && !player->m_bRetired && player->m_iInjuryId >= 0 &&
            CLeagueFiguresFileLocal::TeamInLeague(*player, m_iId))
            ids[found++] = player->m_iId;
    }
    return ids;
}
