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
#include "core/league/TransactionLog.h"
#include "core/news/RosterNews.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/RosterPlaces.h"
#include "core/team/SigningMarket.h"
#include "core/team/SigningRules.h"

#include <algorithm>
#include <vector>

namespace TeamRosterNeedsLocal
{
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
    // A fresh list rather than an emptied one: a list that is emptied keeps
    // its block, and the needs put in front of it (the signing of a rights
    // player) would make it larger at every turn.
    m_lRosterNeeds = {};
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
        if (CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired && p->GetRosterStatus() == RosterActive)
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
        if (p->GetTeamId() == m_iId && p->GetRosterStatus() != RosterReserveList)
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
        TransactionLog::Promoted(*league, p->m_iId, from->m_iId, m_iId);
        p->SetTeamId(m_iId);
        p->AssignJerseyNumber(false);
        p->m_iRosterStatus = RosterActive;
        AssignTeamRoles(p->m_iId);
        promoted += cost;
    }
}

namespace TeamRosterNeedsLocal
{
// The needs of one computer club and its shortlist, step by step: its promotions
// and counts, the needs of the groups short of the league's minimum, a weak
// first goalie and weak skaters, the farm club's short groups or the depth of
// a club without one; then the free agents ranked as the club sees them, those
// worth a place, the fillers for its open places and the upgrades of its weak
// spots.
class RosterNeeds
{
public:
    RosterNeeds(CTeam& club, SigningMarket* market) : m_club(club), m_pMarket(market) {}
    RosterNeeds(const RosterNeeds&) = delete;
    RosterNeeds& operator=(const RosterNeeds&) = delete;

    void Run();

private:
    // A free agent the club may sign at a price it can pay and he would take.
    bool WithinReach(CPlayer* p) const;

    // The steps, in the order the needs take them.
    void AddShortGoalies();
    void AddShortSkaters();
    void AddWeakGoalie();
    void AddWeakSkaters();
    void AddFarmNeeds(CTeam& farm, const CLeague& farmLeague);
    void AddDepth();
    void RankFreeAgents();
    void ListWorthAPlace();
    void ListFillers();
    void ListUpgrades();
    // Puts the free agent of that rank on the shortlist.
    void Shortlist(qsizetype rank);

    CTeam& m_club;
    SigningMarket* m_pMarket = nullptr;
    CLeague* m_pLeague = nullptr;
    const CRules* m_pRules = nullptr;
    Sides m_Own;
    int m_iGoalieShort = 0;
    int m_iDefenceShort = 0;
    int m_iForwardShort = 0;
    bool m_bFarm = false;
    // A plain vector: a Qt one without spots would be made afresh for every
    // free agent that walks it for a change.
    std::vector<WeakSpot> m_vWeakSpots;
    QList<CPlayer*> m_lFreeAgents;
    // By rank: whether the free agent is on the shortlist.
    std::vector<bool> m_vShortlisted;
    qint64 m_iMoney = 0;
    double m_dBasisMax = 0.0;
};

constexpr double kShortlistFloor = 5.5;

// A free agent with his score as the club sees him.
struct RankedFreeAgent
{
    double score;
    CPlayer* player;
};

void RosterNeeds::Run()
{
    m_pLeague = m_club.GetLeague();
    m_pRules = DATABASE::GetLeagueRules(m_pLeague);
    if (!m_pLeague || !m_pRules)
        return;
    m_club.KiPromotePlayers(99);
    m_club.UpdateRosterCounts(true);
    m_club.ClearNeeds();

    m_Own = CountSides(m_club);
    m_iGoalieShort = m_pLeague->m_aiMinRoster[0] - static_cast<int>(m_club.m_lGoalieRoster.size());
    m_iDefenceShort = m_pLeague->m_aiMinRoster[1] - static_cast<int>(m_club.m_lDefenceRoster.size());
    m_iForwardShort = m_pLeague->m_aiMinRoster[2] - static_cast<int>(m_club.m_lForwardRoster.size());
    m_bFarm = m_club.HasAffiliates();

    if (m_iGoalieShort > 0)
        AddShortGoalies();
    AddShortSkaters();
    if (!m_bFarm && m_iGoalieShort <= 0 && IsWeakInNet(m_club, *m_pLeague))
        AddWeakGoalie();
    if (!m_bFarm)
    {
        if (m_club.GetNeedCount() < 6)
            AddWeakSkaters();
        CTeam* farm = DATABASE::GetTeam(m_club.GetAffiliate(1));
        const CLeague* farmLeague = farm ? farm->GetLeague() : nullptr;
        if (farm && farmLeague)
            AddFarmNeeds(*farm, *farmLeague);
        else if (!farm && m_club.GetNeedCount() < 12)
            AddDepth();
    }

    // The shortlist: free agents the club may sign, best first as it sees them.
    RankFreeAgents();
    ListWorthAPlace();
    ListFillers();
    ListUpgrades();
}

bool RosterNeeds::WithinReach(CPlayer* p) const
{
    const int demand = p->m_lLeagueDemands.value(m_club.m_iLeagueId, 0);
    return m_club.CanAddPlayer(p) && demand < 1.5 * m_dBasisMax && demand < m_iMoney &&
           m_club.is_signing_possible(p, true) &&
           1.15 * p->GetMarketSalary(m_pLeague, &m_club, true, false, false) >= demand &&
           !SigningRules::LeavesToParentLeague(m_club, *m_pLeague, *p);
}

void RosterNeeds::AddShortGoalies()
{
    int covered;
    if (m_club.m_lGoalieRoster.isEmpty())
    {
        m_club.AddNeed(CPlayer::PosGoalie, 2);
        m_club.AddNeed(CPlayer::PosGoalie, 0);
        covered = 2;
    }
    else
    {
        const bool weak =
            m_club.m_lGoalieRoster.first()->m_iOverall < m_pLeague->GetGoodLevelForPosition(0, false);
        m_club.AddNeed(CPlayer::PosGoalie, weak ? 2 : 0);
        covered = 1;
    }
    for (int i = covered; i < m_iGoalieShort; ++i)
        m_club.AddNeed(CPlayer::PosGoalie, 0);
}

void RosterNeeds::AddShortSkaters()
{
    const int skaterLevel = m_bFarm ? 0 : 2;
    if (m_iDefenceShort > 0)
    {
        SortPlayers(m_club.m_lDefenceRoster, ComparePlayerOverallDesc);
        for (int i = 0; i < m_iDefenceShort; ++i)
            m_club.AddNeed(NextDefenceSide(m_Own), skaterLevel);
    }
    if (m_iForwardShort > 0)
    {
        SortPlayers(m_club.m_lForwardRoster, ComparePlayerOverallDesc);
        for (int i = 0; i < m_iForwardShort; ++i)
            m_club.AddNeed(NextForwardPosition(m_Own), skaterLevel);
    }
}

// Goalies age and decline like everyone else; a club that kept its two would
// otherwise never replace a first goalie who has fallen below the league, and
// the lesser leagues' goaltending would wear out season by season.
void RosterNeeds::AddWeakGoalie()
{
    m_club.AddNeed(CPlayer::PosGoalie, 2);
    m_vWeakSpots.push_back({CPlayer::PosGoalie, FirstGoalie(m_club)->m_iOverall});
}

void RosterNeeds::AddWeakSkaters()
{
    QList<CPlayer*> skaters = m_club.m_lDefenceRoster + m_club.m_lForwardRoster;
    SortPlayers(skaters, ComparePlayerOverallAsc);
    for (const CPlayer* p : std::as_const(skaters))
    {
        if (p->m_iOverall >= m_pLeague->m_aiValueLevels[CLeague::LevelAverage])
            break;
        m_club.AddNeed(p->GetBestPosition(), 2);
        m_vWeakSpots.push_back({p->GetBestPosition(), p->m_iOverall});
        if (m_club.GetNeedCount() > 5)
            break;
    }
}

void RosterNeeds::AddFarmNeeds(CTeam& farm, const CLeague& farmLeague)
{
    farm.UpdateRosterCounts(false);
    Sides theirs = CountSides(farm);
    if (farmLeague.m_aiMinRoster[0] > farm.m_lGoalieRoster.size())
    {
        m_club.AddNeed(CPlayer::PosGoalie, 0);
        if (farm.m_lGoalieRoster.isEmpty())
            m_club.AddNeed(CPlayer::PosGoalie, 0);
    }
    for (int i = static_cast<int>(farm.m_lDefenceRoster.size()); i < farmLeague.m_aiMinRoster[1]; ++i)
        m_club.AddNeed(NextDefenceSide(theirs), 0);
    for (int i = static_cast<int>(farm.m_lForwardRoster.size()); i < farmLeague.m_aiMinRoster[2]; ++i)
        m_club.AddNeed(NextForwardPosition(theirs), 0);
}

// Depth for a club without a farm club: four defencemen a side and five
// players at each forward position.
void RosterNeeds::AddDepth()
{
    const std::pair<int*, int> targets[] = {{&m_Own.left, CPlayer::PosLeftDefence},
                                            {&m_Own.right, CPlayer::PosRightDefence},
                                            {&m_Own.lw, CPlayer::PosLeftWing},
                                            {&m_Own.rw, CPlayer::PosRightWing},
                                            {&m_Own.c, CPlayer::PosCentre}};
    for (const auto& [count, position] : targets)
        for (int i = *count; i < (position <= CPlayer::PosRightDefence ? 4 : 5); ++i)
            m_club.AddNeed(position, m_club.GetNeedCount() == 0 ? 1 : 0);
}

// The free agents best first as the club sees them, a foreigner less so at a
// club that prefers its own nation's players; then the money it has for them.
void RosterNeeds::RankFreeAgents()
{
    m_club.m_lKiRosterNeedPlayers = {};
    m_lFreeAgents = m_pMarket ? m_pMarket->SignableBy(m_club)
                              : HelperOrDefault().BuildPlayerList(-18, m_club.m_iId, 0, nullptr, nullptr);
    const uint16_t penalty = m_club.GetHomeNationPreference();
    // The scores stay in hand beside the players, so the sort compares them
    // without going back to each player's record, and reads the players only
    // where two scores tie; as the key does, it counts a score of nothing as 0.
    std::vector<RankedFreeAgent> ranked;
    ranked.reserve(size_t(m_lFreeAgents.size()));
    for (CPlayer* p : std::as_const(m_lFreeAgents))
    {
        double value = p->GetAbilityAsSeenBy(&m_club, nullptr);
        if (penalty > 0 && m_pLeague->IsPlayerForeigner(p, &m_club))
            value -= value * (penalty * 5) / 100.0;
        p->m_dRankingScore = value;
        ranked.push_back({value == value ? value : 0.0, p});
    }
    const SortContext context = SortContext::OfWorld();
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&context](const RankedFreeAgent& a, const RankedFreeAgent& b)
                     {
                         if (a.score != b.score)
                             return a.score > b.score;
                         return SortsBefore(ComparePlayerRankingScoreDesc, a.player, b.player, context);
                     });
    for (qsizetype i = 0; i < m_lFreeAgents.size(); ++i)
        m_lFreeAgents[i] = ranked[size_t(i)].player;
    m_club.KiUpdateOfferSheetReadiness();
    const int cap = m_pRules->GetSalaryCap();
    m_iMoney = cap > 0 ? qint64(m_club.GetSalaryCeiling(true)) - m_club.GetPayroll(true, true) -
                             m_club.GetPlayerCompensation()
                       : qint64(m_club.GetAvailableMoney(true));
    m_dBasisMax = m_pLeague->m_aiContractBasis[0];
}

void RosterNeeds::Shortlist(qsizetype rank)
{
    m_club.m_lKiRosterNeedPlayers.append(m_lFreeAgents.at(rank));
    m_vShortlisted[size_t(rank)] = true;
}

void RosterNeeds::ListWorthAPlace()
{
    m_vShortlisted.assign(size_t(m_lFreeAgents.size()), false);
    for (qsizetype rank = 0; rank < m_lFreeAgents.size(); ++rank)
    {
        CPlayer* p = m_lFreeAgents.at(rank);
        const double value = p->m_dRankingScore;
        if ((value > 10.0 && m_pLeague->GetLeagueValue() != 1.0) || value < kShortlistFloor ||
            !WithinReach(p))
            continue;
        Shortlist(rank);
    }
}

// A club below its roster size fills it as a player's club would: when the
// free agents worth a place run short, with the best of the others it can
// afford for its needs, a few more than the places in case some say no.
void RosterNeeds::ListFillers()
{
    int fillers = 2 * RosterPlaces::Open(m_club);
    for (qsizetype rank = 0; rank < m_lFreeAgents.size(); ++rank)
    {
        if (fillers <= 0)
            break;
        CPlayer* p = m_lFreeAgents.at(rank);
        if (p->m_dRankingScore >= kShortlistFloor || m_club.FindNeed(p->GetBestPosition(), 0) < 0 ||
            !WithinReach(p))
            continue;
        Shortlist(rank);
        --fillers;
    }
}

// A weak spot takes a free agent better than the man who holds it, whatever
// the floor of the shortlist: the regulars and the goalies of a league below
// the very best are all below that floor, and a club that looked only above
// it would fill its weak spots with whoever is cheapest season after season,
// until its depth had worn out.
void RosterNeeds::ListUpgrades()
{
    // The free agents are walked only while some spot still looks: once
    // every spot has taken its men, no one else could be added.
    int looks = 0;
    for (const WeakSpot& spot : m_vWeakSpots)
        looks += std::max(spot.looks, 0);
    for (qsizetype rank = 0; rank < m_lFreeAgents.size() && looks > 0; ++rank)
    {
        // The shortlist so far is marked by rank: a long list of the summer's
        // free agents against a long shortlist.
        if (m_vShortlisted[size_t(rank)])
            continue;
        CPlayer* p = m_lFreeAgents.at(rank);
        for (WeakSpot& spot : m_vWeakSpots)
            if (spot.looks > 0 && FitsSpot(spot, p->GetBestPosition()) && p->m_iOverall > spot.overall)
            {
                if (WithinReach(p))
                {
                    Shortlist(rank);
                    --spot.looks;
                    --looks;
                }
                break;
            }
    }
}
} // namespace TeamRosterNeedsLocal

void CTeam::KiBuildRosterNeeds(SigningMarket* market)
{
    TeamRosterNeedsLocal::RosterNeeds(*this, market).Run();
}
