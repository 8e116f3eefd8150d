// The team comparison: the scouted player set beside the team's own players of
// his position group, on ability and on potential, then a line on his level.

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <array>

namespace CScoutReportSummaryFileLocal
{
enum PositionGroup
{
    GroupNone = -1,
    GroupGoalie,
    GroupDefence,
    GroupForward
};

PositionGroup GroupOf(const CPlayer& p)
{
    if (!p.IsSkater())
        return GroupGoalie;
    if (p.IsDefenceman())
        return GroupDefence;
    return p.IsForward() ? GroupForward : GroupNone;
}

// The found of a scan, in the order in which the first filled one is named:
// the teammate he equals, half a point below or above him, a point below or
// above, two or more below, and the last of the list.
enum Slot
{
    SlotEqual,
    SlotHalfBelow,
    SlotHalfAbove,
    SlotOneBelow,
    SlotOneAbove,
    SlotTwoBelow,
    SlotLast,
    SlotCount
};

// Categories by position group (goalie, defence, forward) and slot.
constexpr int kAbilityCategories[3][SlotCount] = {{101, 104, 113, 104, 113, 120, 123},
                                                  {102, 99, 112, 99, 112, 119, 122},
                                                  {103, 100, 98, 100, 98, 118, 121}};
constexpr int kPotentialCategories[3][SlotCount] = {{108, 105, 115, 105, 115, 124, 127},
                                                    {109, 111, 114, 111, 114, 125, 129},
                                                    {110, 107, 106, 107, 106, 126, 128}};

using Slots = std::array<const CPlayer*, SlotCount>;

// Finds the teammates of the found against the value r; each teammate's
// ranking score holds his value.
Slots Scan(const QVector<CPlayer*>& list, double r)
{
    Slots found{};
    for (const CPlayer* mate : list)
    {
        const double v = mate->m_dRankingScore;
        if (v == r)
        {
            found[SlotEqual] = mate;
            break;
        }
        if (!found[SlotHalfBelow] && v == r - 0.5)
            found[SlotHalfBelow] = mate;
        else if (!found[SlotHalfAbove] && v == r + 0.5)
            found[SlotHalfAbove] = mate;
        else if (!found[SlotOneBelow] && v == r - 1)
            found[SlotOneBelow] = mate;
        else if (!found[SlotOneAbove] && v == r + 1)
            found[SlotOneAbove] = mate;
        else if (!found[SlotTwoBelow] && v <= r - 2)
            found[SlotTwoBelow] = mate;
    }
    found[SlotLast] = list.isEmpty() ? nullptr : list.last();
    return found;
}

int FirstFilled(const Slots& found)
{
    for (int s = 0; s < SlotCount; ++s)
        if (found[s])
            return s;
    return -1;
}

// The level line of an unrounded seen value: four steps up from base, the
// lowest from 5 for the potential and for any value for the ability.
int LevelCategory(double seen, int base, bool potential)
{
    if (seen >= 8)
        return base + 3;
    if (seen >= 7)
        return base + 2;
    if (seen >= 6)
        return base + 1;
    return !potential || seen >= 5 ? base : -1;
}

} // namespace CScoutReportSummaryFileLocal

QVector<CPlayer*> CScoutReport::ComparisonList(const CPlayer& player, const CTeam& team)
{
    namespace L = CScoutReportSummaryFileLocal;
    const L::PositionGroup group = L::GroupOf(player);
    QVector<CPlayer*> list;
    if (group == L::GroupNone)
        return list;
    // The club's index of who plays for it holds the team's players in the
    // order of the player list, so no walk over the world is needed.
    Batch* batch = Batch::Current();
    const qint64 key = qint64(team.m_iId) * 4 + group;
    if (batch && batch->m_hGroups.contains(key))
    {
        const Batch::Group& cached = batch->m_hGroups[key];
        for (int i = 0; i < cached.players.size(); ++i)
        {
            CPlayer* mate = cached.players[i];
            mate->m_dRankingScore = cached.abilities[i];
            if (mate != &player)
                list.append(mate);
        }
        return list;
    }
    QVector<CPlayer*> members;
    for (int id : team.m_vPlayingIds)
    {
        CPlayer* mate = DATABASE::GetPlayer(id);
        if (!mate || mate->m_bRetired || mate->m_iTeamId != team.m_iId || L::GroupOf(*mate) != group)
            continue;
        mate->m_dRankingScore = HalfValue(mate->GetAbilityAsSeenBy(&team, nullptr));
        members.append(mate);
    }
    std::stable_sort(members.begin(), members.end(), ComparePlayerRankingScoreDesc);
    if (batch)
    {
        Batch::Group& cached = batch->m_hGroups[key];
        cached.players = members;
        for (const CPlayer* mate : members)
            cached.abilities.append(mate->m_dRankingScore);
    }
    for (CPlayer* mate : members)
        if (mate != &player)
            list.append(mate);
    return list;
}

void CScoutReport::WriteComparisonTexts(const CPlayer& player, const CTeam& team, const CLeague* league,
                                        const QVector<CPlayer*>& list)
{
    namespace L = CScoutReportSummaryFileLocal;
    const L::PositionGroup group = L::GroupOf(player);
    const int row = group == L::GroupNone ? L::GroupForward : group;
    const double ability = HalfValue(m_dSeenAbility);
    const double potential = HalfValue(m_dSeenPotential);

    m_sAbilityText = QByteArray("");
    L::Slots found = L::Scan(list, ability);
    if (const int first = L::FirstFilled(found); first >= 0)
        m_sAbilityText += AskText(L::kAbilityCategories[row][first], &player, found[first], &team, league);
    m_sAbilityText += QByteArrayLiteral("<br>");
    m_sAbilityText +=
        AskText(L::LevelCategory(m_dSeenAbility, 140, false), &player, found[L::SlotEqual], &team, league);

    m_sPotentialText = QByteArray("");
    if (ability == potential)
    {
        // Nothing left to grow: one sentence says so.
        m_sPotentialText += AskText(130 + row, &player, &team, league);
        return;
    }
    for (CPlayer* mate : list)
        mate->m_dRankingScore = HalfValue(mate->GetPotentialAsSeenBy(&team, nullptr));
    found = L::Scan(list, potential);
    if (const int first = L::FirstFilled(found); first >= 0)
        m_sPotentialText +=
            AskText(L::kPotentialCategories[row][first], &player, found[first], &team, league);
    if (const int level = L::LevelCategory(m_dSeenPotential, 144, true); level >= 0)
        m_sPotentialText +=
            QByteArrayLiteral("<br>") + AskText(level, &player, found[L::SlotEqual], &team, league);
}

void CScoutReport::WriteSummary()
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    const CPlayer* player = DATABASE::GetPlayer(m_iPlayerId);
    if (!team || !player)
        return;
    const QVector<CPlayer*> list = ComparisonList(*player, *team);
    WriteComparisonTexts(*player, *team, DATABASE::GetLeague(team->m_iLeagueId), list);
}
