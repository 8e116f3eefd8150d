// What a computer club is looking for: organisation players good enough for
// the active roster are promoted first; then the needs by position and
// level, and the shortlist of free agents the club could afford.
#include "core/team/CTeam.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/RosterNews.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/RosterPlaces.h"

#include <algorithm>

namespace TeamRosterNeedsLocal
{
constexpr int kPromotedKind = 10;
constexpr uint16_t kPromotionHappiness = 25;
// The free agents a club looks at for each of its weak spots, in case some
// say no.
constexpr int kUpgradesPerSpot = 2;

// A place of the roster the club would fill with a better man: the position
// and the overall rating of the man who holds it.
struct WeakSpot
{
    int position = -1;
    int overall = 0;
    int looks = kUpgradesPerSpot;
};

// Whether a player of that best position may take the spot: the same
// position, a goalie's only for a goalie, either defence side for a
// defenceman.
bool FitsSpot(const WeakSpot& spot, int position)
{
    const auto defence = [](int p) { return p == CPlayer::PosLeftDefence || p == CPlayer::PosRightDefence; };
    return spot.position == position || (defence(spot.position) && defence(position));
}

// Defence and forward counts by side and position.
struct Sides
{
    int left = 0;  // left defence
    int right = 0; // right defence
    int lw = 0;
    int c = 0;
    int rw = 0;
};

Sides CountSides(const CTeam& team)
{
    Sides s;
    for (const CPlayer* p : team.m_lDefenceRoster)
        ++(p->GetBestPosition() == CPlayer::PosLeftDefence ? s.left : s.right);
    for (const CPlayer* p : team.m_lForwardRoster)
    {
        const int best = p->GetBestPosition();
        ++(best == CPlayer::PosLeftWing ? s.lw : best == CPlayer::PosRightWing ? s.rw : s.c);
    }
    return s;
}

// The defence side of the next missing defenceman: left while there are
// fewer left than right; the chosen side counts him.
int NextDefenceSide(Sides& s)
{
    if (s.left < s.right)
    {
        ++s.left;
        return CPlayer::PosLeftDefence;
    }
    ++s.right;
    return CPlayer::PosRightDefence;
}

// The forward position with the strictly smallest count; with no single
// smallest one a draw decides. The chosen position counts him.
int NextForwardPosition(Sides& s)
{
    int position;
    if (s.rw < s.lw && s.rw < s.c)
        position = CPlayer::PosRightWing;
    else if (s.lw < s.rw && s.lw < s.c)
        position = CPlayer::PosLeftWing;
    else if (s.c < s.lw && s.c < s.rw)
        position = CPlayer::PosCentre;
    else
    {
        const double r = g_Random.NextReal();
        position = r <= 0.33 ? CPlayer::PosLeftWing : r <= 0.66 ? CPlayer::PosRightWing : CPlayer::PosCentre;
    }
    ++(position == CPlayer::PosLeftWing ? s.lw : position == CPlayer::PosRightWing ? s.rw : s.c);
    return position;
}

// Whether a farm club leaves the player to the clubs of its first parent's
// league: that league stands above the farm club's own and he plays at least
// at its average level for his position.
bool LeavesToParentLeague(const CTeam& farm, const CLeague& own, const CPlayer& player)
{
    for (const int slot : farm.m_aiAffiliates)
    {
        const CTeam* parent = slot >= 0 ? DATABASE::GetTeam(slot) : nullptr;
        if (!parent)
            continue;
        const CLeague* league = parent->GetLeague();
        if (!league || league == &own || league->GetLeagueValue() <= own.GetLeagueValue())
            return false;
        const int best = std::max(player.GetBestPosition(), 0);
        return player.m_iOverall >= league->GetAverageLevelForPosition(static_cast<uint16_t>(best), true);
    }
    return false;
}

// The best goalie of the club's active roster by overall rating, or null.
const CPlayer* FirstGoalie(const CTeam& team)
{
    const CPlayer* first = nullptr;
    for (const CPlayer* p : team.m_lGoalieRoster)
        if (p && (!first || p->m_iOverall > first->m_iOverall))
            first = p;
    return first;
}

// A club's first goalie who plays below the league's average level for
// goalies: the club looks for a better one, as it does for its weak skaters.
bool IsWeakInNet(const CTeam& team, const CLeague& league)
{
    const CPlayer* first = FirstGoalie(team);
    return first && first->m_iOverall < league.GetAverageLevelForPosition(CPlayer::PosGoalie, true);
}
} // namespace TeamRosterNeedsLocal

void CTeam::AddNeed(int position, int level)
{
    m_lRosterNeeds.append(position);
    m_lRosterNeeds.append(level);
    m_iRosterNeedCount = static_cast<uint16_t>(GetNeedCount());
}

void CTeam::ClearNeeds()
{
    m_lRosterNeeds.clear();
    m_iRosterNeedCount = 0;
}

void CTeam::KiPromotePlayers(int maxCandidates)
{
    using namespace TeamRosterNeedsLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;

    // The overall rating of the weakest active player at each best position.
    QList<CPlayer*> active;
    for (const int id : m_vPlayingIds)
        if (CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired && p->GetRosterStatus() == 0)
            active.append(p);
    SortPlayers(active, ComparePlayerOverallAsc);
    int weakest[6] = {-1, -1, -1, -1, -1, -1};
    for (const CPlayer* p : std::as_const(active))
    {
        const int best = p->GetBestPosition();
        if (best >= 0 && best < 6 && weakest[best] < 0)
            weakest[best] = p->m_iOverall;
        if (std::all_of(std::begin(weakest), std::end(weakest), [](int w) { return w < 0; }))
            break;
    }

    QList<CPlayer*> candidates;
    for (const int id : m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() != m_iId)
            continue;
        if (p->GetTeamId() == m_iId && p->GetRosterStatus() != 3)
            continue;
        const int best = p->GetBestPosition();
        const int bar = best >= 0 && best < 6 ? std::max(weakest[best], 0) : 0;
        if (p->m_iOverall <= bar ||
            p->m_iOverall <
                league->GetAverageLevelForPosition(static_cast<uint16_t>(std::max(best, 0)), true) ||
            !CanAddPlayer(p))
            continue;
        candidates.append(p);
    }
    // Without a cap the club's money for the season decides, as it does for
    // every other signing of a club without a cap.
    const int cap = rules->GetSalaryCap();
    const qint64 money = cap > 0 ? qint64(cap) - GetPayroll(true, true) - GetPlayerCompensation()
                                 : qint64(GetAvailableMoney(true));
    qint64 promoted = 0;
    for (int i = 0; i < candidates.size() && i < maxCandidates; ++i)
    {
        CPlayer* p = candidates.at(i);
        const int cost = p->GetSendDownCapChange(true);
        CTeam* from = DATABASE::GetTeam(p->GetTeamId());
        if (p->IsWaiverEligible() || cost + promoted >= money || !from)
            continue;
        from->RemoveFromLines(p->m_iId);
        if (from->m_bHumanManaged)
        {
            from->m_iLastCalledUpId = p->m_iId;
            PostCalledUpNews(p, from);
            p->ChangeHappiness(CPlayer::ReasonPromotion, kPromotionHappiness);
        }
        league->AddTransaction(p->m_iId, from->m_iId, kPromotedKind, m_iId,
                               QStringLiteral("Player Promoted"));
        p->SetTeamId(m_iId);
        p->AssignJerseyNumber(false);
        p->m_iRosterStatus = 0;
        AssignTeamRoles(p->m_iId);
        promoted += cost;
    }
}

void CTeam::KiBuildRosterNeeds()
{
    using namespace TeamRosterNeedsLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    KiPromotePlayers(99);
    UpdateRosterCounts(true);
    ClearNeeds();

    Sides own = CountSides(*this);
    const int goalieShort = league->m_aiMinRoster[0] - static_cast<int>(m_lGoalieRoster.size());
    const int defenceShort = league->m_aiMinRoster[1] - static_cast<int>(m_lDefenceRoster.size());
    const int forwardShort = league->m_aiMinRoster[2] - static_cast<int>(m_lForwardRoster.size());
    const bool isFarm = HasAffiliates();
    const int skaterLevel = isFarm ? 0 : 2;

    if (goalieShort > 0)
    {
        int covered;
        if (m_lGoalieRoster.isEmpty())
        {
            AddNeed(CPlayer::PosGoalie, 2);
            AddNeed(CPlayer::PosGoalie, 0);
            covered = 2;
        }
        else
        {
            const bool weak = m_lGoalieRoster.first()->m_iOverall < league->GetGoodLevelForPosition(0, false);
            AddNeed(CPlayer::PosGoalie, weak ? 2 : 0);
            covered = 1;
        }
        for (int i = covered; i < goalieShort; ++i)
            AddNeed(CPlayer::PosGoalie, 0);
    }
    if (defenceShort > 0)
    {
        SortPlayers(m_lDefenceRoster, ComparePlayerOverallDesc);
        for (int i = 0; i < defenceShort; ++i)
            AddNeed(NextDefenceSide(own), skaterLevel);
    }
    if (forwardShort > 0)
    {
        SortPlayers(m_lForwardRoster, ComparePlayerOverallDesc);
        for (int i = 0; i < forwardShort; ++i)
            AddNeed(NextForwardPosition(own), skaterLevel);
    }

    // Goalies age and decline like everyone else; a club that kept its two
    // would otherwise never replace a first goalie who has fallen below the
    // league, and the lesser leagues' goaltending would wear out season by
    // season.
    QVector<WeakSpot> weakSpots;
    if (!isFarm && goalieShort <= 0 && IsWeakInNet(*this, *league))
    {
        AddNeed(CPlayer::PosGoalie, 2);
        weakSpots.append({CPlayer::PosGoalie, FirstGoalie(*this)->m_iOverall});
    }
    if (!isFarm)
    {
        if (GetNeedCount() < 6)
        {
            QList<CPlayer*> skaters = m_lDefenceRoster + m_lForwardRoster;
            SortPlayers(skaters, ComparePlayerOverallAsc);
            for (const CPlayer* p : std::as_const(skaters))
            {
                if (p->m_iOverall >= league->m_aiValueLevels[CLeague::LevelAverage])
                    break;
                AddNeed(p->GetBestPosition(), 2);
                weakSpots.append({p->GetBestPosition(), p->m_iOverall});
                if (GetNeedCount() > 5)
                    break;
            }
        }
        CTeam* farm = DATABASE::GetTeam(GetAffiliate(1));
        const CLeague* farmLeague = farm ? farm->GetLeague() : nullptr;
        if (farm && farmLeague)
        {
            farm->UpdateRosterCounts(false);
            Sides theirs = CountSides(*farm);
            if (farmLeague->m_aiMinRoster[0] > farm->m_lGoalieRoster.size())
            {
                AddNeed(CPlayer::PosGoalie, 0);
                if (farm->m_lGoalieRoster.isEmpty())
                    AddNeed(CPlayer::PosGoalie, 0);
            }
            for (int i = static_cast<int>(farm->m_lDefenceRoster.size()); i < farmLeague->m_aiMinRoster[1];
                 ++i)
                AddNeed(NextDefenceSide(theirs), 0);
            for (int i = static_cast<int>(farm->m_lForwardRoster.size()); i < farmLeague->m_aiMinRoster[2];
                 ++i)
                AddNeed(NextForwardPosition(theirs), 0);
        }
        else if (!farm && GetNeedCount() < 12)
        {
            // Depth for a club without a farm club: four defencemen a side and
            // five players at each forward position.
            const std::pair<int*, int> targets[] = {{&own.left, CPlayer::PosLeftDefence},
                                                    {&own.right, CPlayer::PosRightDefence},
                                                    {&own.lw, CPlayer::PosLeftWing},
                                                    {&own.rw, CPlayer::PosRightWing},
                                                    {&own.c, CPlayer::PosCentre}};
            for (const auto& [count, position] : targets)
                for (int i = *count; i < (position <= CPlayer::PosRightDefence ? 4 : 5); ++i)
                    AddNeed(position, GetNeedCount() == 0 ? 1 : 0);
        }
    }

    // The shortlist: free agents the club may sign, best first as it sees them.
    m_lKiRosterNeedPlayers.clear();
    HelperOrDefault().BuildPlayerList(-18, m_iId, 0, false);
    QList<CPlayer*> freeAgents = g_WorkPlayers;
    const uint16_t penalty = GetHomeNationPreference();
    for (CPlayer* p : std::as_const(freeAgents))
    {
        double value = p->GetAbilityAsSeenBy(this, nullptr);
        if (penalty > 0 && league->IsPlayerForeigner(p, this))
            value -= value * (penalty * 5) / 100.0;
        p->m_dRankingScore = value;
    }
    SortPlayers(freeAgents, ComparePlayerRankingScoreDesc);
    KiUpdateOfferSheetReadiness();
    const int cap = rules->GetSalaryCap();
    const qint64 money =
        cap > 0 ? qint64(GetSalaryCeiling(true)) - GetPayroll(true, true) - GetPlayerCompensation()
                : qint64(GetAvailableMoney(true));
    const double basisMax = league->m_aiContractBasis[0];
    // A free agent the club may sign at a price it can pay and he would take.
    const auto withinReach = [&](CPlayer* p)
    {
        const int demand = p->m_lLeagueDemands.value(m_iLeagueId, 0);
        // A farm club leaves the free agents good enough for its parents'
        // league to the clubs of that league: signed by the farm club for
        // itself, they would play out their best years below the league they
        // are good enough for, and that league's depth would wear thin.
        return CanAddPlayer(p) && demand < 1.5 * basisMax && demand < money && is_signing_possible(p, true) &&
               1.15 * p->GetMarketSalary(league, this, true, false, false) >= demand &&
               !LeavesToParentLeague(*this, *league, *p);
    };
    constexpr double kShortlistFloor = 5.5;
    for (CPlayer* p : std::as_const(freeAgents))
    {
        const double value = p->m_dRankingScore;
        if ((value > 10.0 && league->GetLeagueValue() != 1.0) || value < kShortlistFloor || !withinReach(p))
            continue;
        m_lKiRosterNeedPlayers.append(p);
    }
    // A club below its roster size fills it as a player's club would: when the
    // free agents worth a place run short, with the best of the others it can
    // afford for its needs, a few more than the places in case some say no.
    int fillers = 2 * RosterPlaces::Open(*this);
    for (CPlayer* p : std::as_const(freeAgents))
    {
        if (fillers <= 0)
            break;
        if (p->m_dRankingScore >= kShortlistFloor || FindNeed(p->GetBestPosition(), 0) < 0 || !withinReach(p))
            continue;
        m_lKiRosterNeedPlayers.append(p);
        --fillers;
    }
    // A weak spot takes a free agent better than the man who holds it,
    // whatever the floor of the shortlist: the regulars and the goalies of a
    // league below the very best are all below that floor, and a club that
    // looked only above it would fill its weak spots with whoever is cheapest
    // season after season, until its depth had worn out.
    for (CPlayer* p : std::as_const(freeAgents))
    {
        if (m_lKiRosterNeedPlayers.contains(p))
            continue;
        for (WeakSpot& spot : weakSpots)
            if (spot.looks > 0 && FitsSpot(spot, p->GetBestPosition()) && p->m_iOverall > spot.overall)
            {
                if (withinReach(p))
                {
                    m_lKiRosterNeedPlayers.append(p);
                    --spot.looks;
                }
                break;
            }
    }
}
