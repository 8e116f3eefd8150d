#include "core/sim/RosterSpares.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace RosterSparesLocal
{
// A roster's count of each position, goalies first.
using PositionCounts = std::array<int, CPlayer::kPositions>;

// The dressed team and its spares: goalies, defencemen, forwards.
constexpr int kGoalies = 3;
constexpr int kDefencemen = 7;
constexpr int kForwards = 13;

// A man who takes a place of the club's active roster as the league counts
// it: one on the injury list, on waivers or on the reserve list holds none,
// and a spare beside him is what the club needs the nights he is out.
bool HoldsRosterPlace(const CTeam& club, const CPlayer* p)
{
    return p && !p->m_bRetired && !p->m_bInactive && p->GetTeamId() == club.m_iId &&
           p->GetRosterStatus() == RosterActive && p->CountsAgainstRosterLimit(&club);
}

PositionCounts CountPositions(const CTeam& club)
{
    PositionCounts counts{};
    for (int id : club.m_vPlayingIds)
        if (const CPlayer* p = DATABASE::GetPlayer(id);
            HoldsRosterPlace(club, p) && p->m_iPosition >= 0 && p->m_iPosition < CPlayer::kPositions)
            ++counts[p->m_iPosition];
    return counts;
}

int Defencemen(const PositionCounts& counts)
{
    return counts[CPlayer::PosLeftDefence] + counts[CPlayer::PosRightDefence];
}

int Forwards(const PositionCounts& counts)
{
    return counts[CPlayer::PosLeftWing] + counts[CPlayer::PosCentre] + counts[CPlayer::PosRightWing];
}

bool LacksSpare(const PositionCounts& counts)
{
    return counts[CPlayer::PosGoalie] < kGoalies || Defencemen(counts) < kDefencemen ||
           Forwards(counts) < kForwards;
}

// The position of the group the club is shortest of: a goalie while it has
// fewer than three, then a defenceman while it has fewer than seven, then a
// forward; within a group the side or spot it has fewest of.
int NeededPosition(const PositionCounts& counts)
{
    if (counts[CPlayer::PosGoalie] < kGoalies)
        return CPlayer::PosGoalie;
    if (Defencemen(counts) < kDefencemen)
        return counts[CPlayer::PosLeftDefence] <= counts[CPlayer::PosRightDefence] ? CPlayer::PosLeftDefence
                                                                                   : CPlayer::PosRightDefence;
    int position = CPlayer::PosLeftWing;
    for (int p : {CPlayer::PosCentre, CPlayer::PosRightWing})
        if (counts[p] < counts[position])
            position = p;
    return position;
}

// A new player under contract with the club, rated as the weakest players of
// a league of its level are drawn. His career runs until he is 35, so that
// later seasons retire him in his time.
CPlayer* AddSpare(CTeam& club, int position, int season)
{
    auto* p = new CPlayer();
    p->m_iId = g_Players.append(p);
    p->GenerateTryoutPlayer(position, club.m_iId, false);
    p->GenerateByQuality(club.GetLeagueId() == 0 ? 4 : 2, position);
    p->CalcOverallRating(true);
    p->CalcAbilityOrPotential(true, false);
    p->CalcAbilityOrPotential(false, false);
    p->m_aCareerYears[4] = static_cast<uint16_t>(season + std::max(0, 35 - int(p->GetAge())));
    p->CreateNewContract(true, 0, false, false, false);
    // He stands on the club's franchise roster as every player under its contract does.
    club.AddToFranchiseRoster(p);
    p->AssignJerseyNumber(true);
    return p;
}
// The weakest player of a group the club holds more of than the team and its
// spare need, that it can send to its farm club to make room for the spare it
// lacks; null when it holds no such player.
CPlayer* SurplusPlayer(const CTeam& club, const PositionCounts& counts)
{
    const bool defence = Defencemen(counts) > kDefencemen;
    const bool forwards = Forwards(counts) > kForwards;
    CPlayer* weakest = nullptr;
    for (int id : club.m_vPlayingIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!HoldsRosterPlace(club, p) || p->m_iPosition == CPlayer::PosGoalie)
            continue;
        if ((p->IsDefenceman() && defence) || (!p->IsDefenceman() && forwards))
            if (!weakest || p->m_iOverall < weakest->m_iOverall)
                weakest = p;
    }
    return weakest;
}

// The goalies under the club's contract who play for its farm club.
int GoaliesAtFarm(const CTeam& club, const CTeam& farm)
{
    int goalies = 0;
    for (int id : club.m_vOrganisationIds)
        if (const CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired && !p->m_bInactive &&
                                                        p->GetFranchiseTeamId() == club.m_iId &&
                                                        p->GetTeamId() == farm.m_iId &&
                                                        p->m_iPosition == CPlayer::PosGoalie)
            ++goalies;
    return goalies;
}

// The club's first farm club that plays (a club that names it its parent).
CTeam* FarmClub(const CTeam& club)
{
    CTeam* farm = DATABASE::GetTeam(club.GetAffiliate(1));
    return farm && farm != &club && farm->IsActive() ? farm : nullptr;
}
} // namespace RosterSparesLocal

namespace RosterSpares
{
int AddSpares(int season)
{
    using namespace RosterSparesLocal;
    int added = 0;
    QSet<CTeam*> touched;
    for (CTeam* club : g_Teams)
    {
        const CLeague* league = club && club->IsActive() ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        if (!league || !league->IsActive() || !league->IsFullyManaged() || !rules)
            continue;
        if (const CDraft* draft = DATABASE::GetDraft(league->m_iCurrentDraftId);
            draft && draft->m_bInitialDraft && !draft->m_bFinished)
            continue;
        PositionCounts counts = CountPositions(*club);
        int players = 0;
        for (int n : counts)
            players += n;
        const int dressed = int(rules->m_iPlayersDressed);
        const int roster = rules->GetActiveRosterSize() > 0 ? int(rules->GetActiveRosterSize()) : dressed + 3;
        const int wanted = std::min(roster, dressed + 3);
        // A full roster without its spare goalie, defenceman or forward sends
        // the weakest man of a group it holds too many of to its farm club.
        const int addedBefore = added;
        bool sentDown = false;
        // The player's own club keeps the roster he finds: he makes his moves himself.
        CTeam* farm = club->m_bHumanManaged ? nullptr : FarmClub(*club);
        for (; farm && players >= roster && LacksSpare(counts); --players)
        {
            CPlayer* surplus = SurplusPlayer(*club, counts);
            if (!surplus)
                break;
            --counts[surplus->m_iPosition];
            club->SendDownToAffiliate(surplus, farm, false);
            sentDown = true;
        }
        for (; players < roster && (players < wanted || LacksSpare(counts)); ++players, ++added)
        {
            const int position = NeededPosition(counts);
            AddSpare(*club, position, season);
            ++counts[position];
        }
        // The player's full roster, which he keeps as it stands, still gets
        // its third goalie: under the club's contract, he plays for its farm
        // club, from where a call-up brings him the night a goalie is hurt.
        // One already there counts, so a game started again from a set the
        // player saved signs no goalie more.
        if (CTeam* farmClub = club->m_bHumanManaged ? FarmClub(*club) : nullptr; farmClub && players >= roster)
            for (int goalies = counts[CPlayer::PosGoalie] + GoaliesAtFarm(*club, *farmClub); goalies < kGoalies;
                 ++goalies, ++added)
            {
                club->SendDownToAffiliate(AddSpare(*club, CPlayer::PosGoalie, season), farmClub, false);
                sentDown = true;
                farm = farmClub;
            }
        if (sentDown || added > addedBefore)
            touched.insert(club);
        if (sentDown)
            touched.insert(farm);
    }
    // A man sent down may have been dressed, and his new club dresses him or
    // not: the lines of every club whose roster changed are set anew.
    for (CTeam* club : g_Teams)
        if (touched.contains(club))
        {
            club->UpdateRosterCounts(false);
            if (!club->CheckRosterComposition() || club->HasIncompleteLines(false))
                club->AutoLineup();
        }
    return added;
}
} // namespace RosterSpares
