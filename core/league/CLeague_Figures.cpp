// The figures that describe how strong a league's players are, the averages
// that tune the match engine to its style of play, the choice of a penalty
// type, and the league's money references.
#include "core/database/CRandom.h"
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

double CLeague::GetGoalsPerGame() const
{
    const double* a = m_adEngineAverages;
    return a[EngineGoals1] + a[EngineGoals2] + a[EngineGoals3] + a[EngineGoals4];
}

double CLeague::GetShotsPerGame() const
{
    const double* a = m_adEngineAverages;
    return GetGoalsPerGame() + a[EngineShots1] + a[EngineShots2] + a[EngineShots3] + a[EngineShots4];
}

double CLeague::GetPenaltyFigure(int n) const
{
    if (n < 1 || n > 4)
        return 0;
    return m_adEngineAverages[EnginePenaltiesPerGame + n - 1];
}

double CLeague::GetPenaltyMinutesFigure() const
{
    return GetPenaltyFigure(1) + GetPenaltyFigure(2) + GetPenaltyFigure(3) + GetPenaltyFigure(4);
}

void CLeague::SetGoalsPerGame(double total)
{
    double* a = m_adEngineAverages;
    const int kinds[] = {EngineGoals1, EngineGoals2, EngineGoals3};
    const int shots[] = {EngineShots1, EngineShots2, EngineShots3};
    const double sum = a[EngineGoals1] + a[EngineGoals2] + a[EngineGoals3];
    // The fourth kind keeps its share; the three others never go below none.
    const double target = std::max(0.0, total - a[EngineGoals4]);
    for (int i = 0; i < 3; ++i)
    {
        // The kinds keep their proportions; kinds that are all 0 share the total evenly.
        const double now = sum > 0 ? a[kinds[i]] / sum * target : target / 3;
        // A shot that becomes a goal is a shot that no longer misses.
        a[shots[i]] -= now - a[kinds[i]];
        a[kinds[i]] = now;
    }
}

uint16_t CLeague::ChoosePenaltyType(uint16_t category, uint16_t column) const
{
    if ((category >= 1 && category <= 6) || category == 100)
    {
        uint16_t id = 9999;
        for (const CPenaltyType& type : m_vPenaltyTypes)
            if (category == 100 ? type.m_sName == QLatin1String("Roughing") : type.m_iClass == category)
                id = static_cast<uint16_t>(type.m_iId);
        return id;
    }
    const int weight = std::min<int>(column, 2);
    double total = 0;
    for (const CPenaltyType& type : m_vPenaltyTypes)
        if (type.m_iClass == category)
            total += type.m_adWeights[weight];
    if (!(total > 0))
        return 9999;
    const double threshold = g_Random.NextReal() * total;
    double running = 0;
    for (const CPenaltyType& type : m_vPenaltyTypes)
    {
        if (type.m_iClass != category)
            continue;
        running += type.m_adWeights[weight];
        if (running >= threshold)
            return static_cast<uint16_t>(type.m_iId);
    }
    return 9999;
}

double CLeague::GetSalaryScore(int amount) const
{
    // The references: the average, good and maximum contract basis. Each band
    // scores the amount against the band's own threshold, the inverse of how a
    // player's transfer value turns an ability into money: the maximum scores
    // 9, half of maximum and good together 8, a quarter of them 7.5, the good
    // salary 7 and the average 6. A reference of 0 or less scores nothing.
    const double low = m_aiContractBasis[2];
    const double good = m_aiContractBasis[1];
    const double top = m_aiContractBasis[0];
    const double both = top + good;
    const auto ratio = [amount](double reference) { return reference > 0 ? amount / reference : 0.0; };
    if (top > 0 && amount >= top)
        return ratio(top) * 9;
    if (both > 0 && amount >= both * 0.5)
        return ratio(both * 0.5) * 8;
    if (both > 0 && amount >= both * 0.25)
        return ratio(both * 0.25) * 7.5;
    if (good > 0 && amount >= good)
        return ratio(good) * 7;
    if (low > 0 && amount >= low)
        return ratio(low) * 6;
    return ratio(low) * 5;
}

int CLeague::GetMaximumSalary() const
{
    const CRules* rules = DATABASE::GetLeagueRules(this);
    if (!rules || rules->GetSalaryCap() <= 0)
        return 10000000;
    return rules->GetSalaryCap() / 100 * rules->m_iMaxSalaryPercent;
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

uint16_t CLeague::GetLevelForPosition(Level level, uint16_t position, bool blend) const
{
    const Area area = position == 0 ? AreaGoalie : position <= 2 ? AreaDefence : AreaOffence;
    const int value = GetAbilityLevel(area, level);
    if (!blend)
        return static_cast<uint16_t>(value);
    return static_cast<uint16_t>(
        (value + GetAbilityLevel(AreaPhysical, level) + GetAbilityLevel(AreaMental, level)) / 3);
}
