// The computer's signings beside its negotiated offers: the players whose
// league rights a club holds (its picks and prospects), one a day, making
// room first when its contracts are full; and, for the clubs of human
// managers, talks that broke down opened again.
#include "core/team/CTeam.h"
#include "core/league/TransactionLog.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Prefetch.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/ContractNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/SeenPotential.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/SigningRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace TeamComputerSigningsLocal
{
int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

int RoundUp(double amount)
{
    return HelperOrDefault().RoundMoney(Trunc(amount), true);
}

// The rules send a released player through waivers first.
bool UsesWaivers(const CRules* rules)
{
    return rules && rules->m_bWaiverSetting && rules->HasWaivers() && rules->GetWaiverCounter() > 0;
}

// The salary a rights prospect is offered: a share of the entry-level
// maximum (or of what he asks) by the potential the club sees in him.
int ProspectSalary(int e, double potential)
{
    if (potential > 8.5)
        return e;
    if (potential > 8)
        return Trunc(0.95 * e);
    if (potential > 7.5)
        return Trunc(0.9 * e);
    if (potential > 7)
        return Trunc(0.85 * e);
    if (potential > 6.5)
        return Trunc(0.75 * e);
    if (potential > 6)
        return Trunc(0.5 * e);
    return Trunc(0.25 * e);
}

bool HasSeasonLineIn(const CPlayer& p, int league)
{
    return p.IsSkater() ? p.m_lSkaterSeasonLines.HasLineInLeague(league)
                        : p.m_lGoalieSeasonLines.HasLineInLeague(league);
}
} // namespace TeamComputerSigningsLocal

void CTeam::ClearHistoricalNames()
{
    m_lFormerNames.clear();
    m_iFormerNameCount = 0;
}

double CTeam::GetWeakestSeenAbility(int type, bool wholeOrganisation) const
{
    double weakest = 99;
    for (int id : m_vOrganisationIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bInactive || p->m_bRetired || p->GetFranchiseTeamId() != m_iId ||
            p->GetTryoutContract())
            continue;
        if (!wholeOrganisation && p->GetTeamId() != m_iId)
            continue;
        const int best = p->GetBestPosition();
        bool fits;
        switch (type)
        {
        case -1:
            fits = true;
            break;
        case 0:
            fits = !p->IsSkater();
            break;
        case 1:
        case 2:
            fits = p->IsDefenceman();
            break;
        case 4:
            fits = best == CPlayer::PosCentre;
            break;
        case 3:
        case 5:
            fits = best == CPlayer::PosLeftWing || best == CPlayer::PosRightWing;
            break;
        default:
            fits = false;
            break;
        }
        if (fits)
            weakest = std::min(weakest, p->GetAbilityAsSeenBy(this, nullptr));
    }
    return weakest;
}

void CTeam::SignPlayerToContract(CPlayer* player)
{
    using namespace TeamComputerSigningsLocal;
    CLeague* league = GetLeague();
    if (!player || !league)
        return;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int minimum = rules ? rules->m_iMinimumSalary : 0;
    if (league->GetJuniorType() == CLeague::KindProfessional)
    {
        const bool entryLevel = player->IsEntryLevelEligible(m_iId);
        int e = entryLevel && rules ? rules->GetEntryLevelMax() : 0;
        player->SetNewContractOfferIni(m_iId);
        if (player->m_vContracts.isEmpty())
            return;
        CContract* entry = &player->m_vContracts.last();
        if (e == 0)
            e = entry->m_iAskedSalary;
        const uint16_t role = GetExpectedTeamRole(player->m_iId);
        const int salary =
            RoundUp(std::max(ProspectSalary(e, player->GetPotentialAsSeenBy(this, nullptr)), minimum));
        const int d = Trunc(100 * g_Random.NextReal());
        const int minors =
            RoundUp(d > 75 ? Trunc(0.15 * salary) : (d > 50 ? Trunc(0.125 * salary) : Trunc(0.1 * salary)));
        entry->m_iDecisionDays = Trunc(3 * g_Random.NextReal() + 1);
        entry->m_iRoundsLeft = static_cast<uint16_t>(Trunc(5 * g_Random.NextReal() + 3));
        int years =
            entryLevel && rules ? player->GetEntryLevelYears(*rules) : Trunc(3 * g_Random.NextReal() + 1);
        if (rules)
            years = std::min<int>(years, rules->GetLongestContractOthers());
        for (int slot = 0; slot < years && slot < CContract::kYearSlots; ++slot)
        {
            entry->SetYearSalary(slot, 0, salary);
            entry->SetYearSalary(slot, 1, minors);
        }
        entry->m_iTeamRole = role;
        entry->m_iTerminationLeagueId = -1;
        entry->m_iSalaryLimit = e;
        entry->m_bOwnTeamOffer = false;
        entry->m_bAgreed = true;
        entry->m_bOfferSheet = false;
        entry->m_iKind = entryLevel ? CContract::KindEntryLevel : CContract::KindStandard;
        entry->m_iStatus = CContract::StatusOffer;
        m_iOfferedSalaryTotal += entry->GetFirstYearSalary();
        m_lKiPlayersA.removeAll(player);
        return;
    }

    if (!player->IsEligibleForLeague(league))
        return;
    CTeam* former = DATABASE::GetTeam(player->GetFranchiseTeamId());
    if (former)
    {
        former->RemoveFromLines(player->m_iId);
        player->RemoveFromFranchiseRoster();
        player->SetRightsHolder(former->m_iLeagueId, -2);
    }
    player->SetTeamId(m_iId);
    player->SetFranchiseTeamId(m_iId);
    player->AssignJerseyNumber(false);
    player->CreateNewContract(true, 0, false, true, false);
    if (rules && rules->HasLeagueRights())
        player->SetRightsHolder(league->GetId(), m_iId);
    if (former)
        TransactionLog::SignedFrom(*league, player->m_iId, former->m_iId, m_iId, former->GetDisplayName());
    else
        TransactionLog::Signing(*league, player->m_iId, -1, m_iId);
}

void CTeam::MakeRoomBy(CLeague& league, const CRules* rules, CPlayer* weakest)
{
    if (TeamComputerSigningsLocal::UsesWaivers(rules))
    {
        league.AddWaiverEntry(weakest->m_iId, rules->GetWaiverCounter());
        weakest->m_iWaiverTeamId = -2;
        RemoveFromLines(weakest->m_iId);
    }
    else
        ReleasePlayer(weakest, true);
}

void CTeam::SignRightsPlayers()
{
    using namespace TeamComputerSigningsLocal;
    CLeague* league = GetLeague();
    if (!league)
        return;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int maximum = rules ? rules->GetContractMaximum() : 0;
    const int cap = rules ? rules->GetSalaryCap() : 0;
    const int minimum = rules ? rules->m_iMinimumSalary : 0;
    const bool professional = league->GetJuniorType() == CLeague::KindProfessional;
    // Every player whose rights the club holds is in its index of rights, in
    // player-list order: the walk needs no other player of the world.
    // The weakest man the club sees at a position is read once for the walk:
    // nothing in it changes the organisation, and the rights a club gathers
    // over a long career run to hundreds of players.
    std::array<std::optional<double>, CPlayer::kPositions + 1> weakestAt;
    const auto weakestOf = [&](int position)
    {
        if (position < -1 || position >= CPlayer::kPositions)
            return GetWeakestSeenAbility(position, true);
        std::optional<double>& kept = weakestAt[static_cast<size_t>(position + 1)];
        if (!kept)
            kept = GetWeakestSeenAbility(position, true);
        return *kept;
    };
    QList<CPlayer*> candidates;
    const QVector<int>& rights = m_vRightsIds;
    for (qsizetype k = 0; k < rights.size(); ++k)
    {
        Prefetch::AheadById(g_Players, rights, k);
        CPlayer* q = g_Players.at(rights.at(k));
        // Most of them promise too little: that look comes before the rules'
        // limits of age and foreigners, which pass nearly everyone.
        if (!q || q->m_bRetired || q->m_bInactive || q->GetFranchiseTeamId() == m_iId ||
            q->GetRightsHolder(league->GetId()) != m_iId || PotentialSeenBelow(*q, this, nullptr, 5.0) ||
            !CanAddPlayer(q))
            continue;
        // Nearly every prospect whose rights a club gathers over the years
        // plays on under a contract no rule lets it sign him from: that is
        // asked before the club looks for its weakest man at his position.
        // The look only reads; the player's own say comes last, as before.
        if (!SigningRules::HasSigningPath(*this, q, true))
            continue;
        if (professional && q->GetAbilityAsSeenBy(this, nullptr) < weakestOf(q->GetBestPosition()) + 0.5)
            continue;
        if (HasSeasonLineIn(*q, league->GetId()) || q->IsInOpenTradeOffer())
            continue;
        // A prospect who will not cross an ocean to the club waits, as one his
        // contract elsewhere keeps away does: the club turns to the next one
        // instead of making him an offer he cannot take, day after day, while
        // its other prospects are never asked.
        if (!SigningRules::WouldCome(*this, q))
            continue;
        candidates.append(q);
    }
    // Most days no rights player is worth an offer: the club's contracted
    // men, which only an offer weighs, are gathered once one is.
    if (candidates.isEmpty())
        return;
    SortPlayers(candidates, ComparePlayerPotentialDesc);
    QList<CPlayer*> contracted;
    CollectContractedPlayers(contracted);
    bool full = maximum > 0 && contracted.size() >= maximum;

    for (CPlayer* p : std::as_const(candidates))
    {
        const int open = GetContractOffer(p->m_iId);
        if (open >= 0)
            continue;
        if (full && !contracted.isEmpty())
        {
            SortPlayers(contracted, ComparePlayerOverallAsc);
            CPlayer* weakest = contracted.first();
            if (p->GetPotentialAsSeenBy(this, nullptr) <= weakest->GetPotentialAsSeenBy(this, nullptr))
                continue;
            if (league->GetSeasonPhase() != CLeague::PhaseOffSeason && !(rules && rules->m_bBuyoutRegSeason))
                return;
            MakeRoomBy(*league, rules, weakest);
            contracted.removeFirst();
            full = false;
        }
        if (!professional && (!p->IsEligibleForLeague(league) ||
                              (p->GetFranchiseTeamId() >= 0 && !is_signing_possible(p, false))))
            continue;
        bool affordable;
        if (cap > 0)
            affordable =
                GetSalaryCeiling(true) - m_iPayrollCapHit - GetPlayerCompensation() - m_iOfferedSalaryTotal >=
                    0.075 * cap &&
                GetCapSpaceNextSeason() - 3 * minimum >= 0.1 * cap;
        else
            affordable = GetAvailableMoney(true) >= 0.075 * m_iBudget;
        if (affordable)
        {
            if ((rules && rules->HasEntryLevelContracts()) || !professional)
                SignPlayerToContract(p);
            // One already on the shortlist stays there with his need until the
            // signing makes him an offer or lets him go. Put on it again every
            // day, a man who asked more than the club would pay stood on it
            // fifty times by September, each time with a need of his own.
            else if (!m_lKiRosterNeedPlayers.contains(p))
            {
                // A quality need at his position heads the needs, and he the
                // shortlist: the computer's signing makes him its offer.
                m_lRosterNeeds.prepend(2);
                m_lRosterNeeds.prepend(p->GetBestPosition());
                m_iRosterNeedCount = static_cast<uint16_t>(GetNeedCount());
                m_lKiRosterNeedPlayers.prepend(p);
            }
        }
        return;
    }
}

namespace TeamComputerSigningsLocal
{
// The bar a player of the group must clear to be worth a place, by how many
// the club's active roster holds of it: anyone fills an empty group, a thin
// group (up to thinTo) takes a player above 4, a deeper one only a player
// better than its weakest as the club sees him.
double OpenRightsThreshold(const CTeam& team, const QList<CPlayer*>& group, int thinTo, double whenEmpty)
{
    const int n = static_cast<int>(group.size());
    if (n == 0)
        return whenEmpty;
    if (n <= thinTo)
        return 4;
    QList<CPlayer*> sorted = group;
    SortPlayers(sorted, ComparePlayerAbilityAsc);
    return sorted.first()->GetAbilityAsSeenBy(&team, nullptr);
}

// The junior leagues whose clubs hold their players' rights.
bool IsJuniorRightsLeague(const CLeague* league)
{
    const CRules* rules = DATABASE::GetLeagueRules(league);
    return league && league->GetJuniorType() != CLeague::KindProfessional && rules &&
           rules->HasLeagueRights();
}
} // namespace TeamComputerSigningsLocal

void CTeam::SignOpenJuniorRights()
{
    using namespace TeamComputerSigningsLocal;
    CLeague* league = GetLeague();
    if (!league)
        return;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    UpdateRosterCounts(false);
    // Five goalies are plenty: only a star is wanted then.
    const double goalieBar =
        m_lGoalieRoster.size() >= 5 ? 10 : OpenRightsThreshold(*this, m_lGoalieRoster, 1, 9999);
    const double defenceBar = OpenRightsThreshold(*this, m_lDefenceRoster, 5, 9999);
    const double forwardBar = OpenRightsThreshold(*this, m_lForwardRoster, 8, 999);
    const auto barFor = [&](const CPlayer* p) {
        return !p->IsSkater() ? goalieBar : p->IsDefenceman() ? defenceBar : forwardBar;
    };

    QList<CPlayer*> candidates;
    for (CPlayer* q : g_Players)
    {
        if (!q || q->m_bRetired)
            continue;
        const CTeam* owner = DATABASE::GetTeam(q->GetFranchiseTeamId());
        if (!owner || owner == this)
            continue;
        const CLeague* ownerLeague = DATABASE::GetLeague(owner->GetLeagueId());
        if (!IsJuniorRightsLeague(ownerLeague) || q->GetRightsHolder(league->GetId()) != -2 ||
            !is_signing_possible(q, false) || !CanAddPlayer(q) || !q->IsEligibleForLeague(ownerLeague) ||
            q->GetAbilityAsSeenBy(this, nullptr) <= barFor(q))
            continue;
        candidates.append(q);
    }
    SortPlayers(candidates, ComparePlayerAbilityDesc);

    QList<CPlayer*> contracted;
    CollectContractedPlayers(contracted);
    const int maximum = rules ? rules->GetContractMaximum() : 0;
    // A league without a contract maximum counts as full here: the club makes
    // room before every such signing.
    bool full = maximum == 0 || contracted.size() >= maximum;
    // Weakest first, once: letting one go keeps the others' order.
    SortPlayers(contracted, ComparePlayerAbilityAsc);
    for (CPlayer* p : std::as_const(candidates))
    {
        const int open = GetContractOffer(p->m_iId);
        if (open >= 0)
        {
            CContract& offer = p->m_vContracts[open];
            if (!offer.m_bAgreed)
                WithdrawContractOffer(offer);
            continue;
        }
        if (full)
        {
            const int position = p->GetBestPosition();
            const auto same =
                std::find_if(contracted.begin(), contracted.end(),
                             [position](const CPlayer* w) { return w->GetBestPosition() == position; });
            if (same == contracted.end())
                continue;
            CPlayer* weakest = *same;
            MakeRoomBy(*league, rules, weakest);
            contracted.erase(same);
        }
        if (!p->IsEligibleForLeague(league))
            continue;
        SignPlayerToContract(p);
        return;
    }
}

void CTeam::ReopenExpiringTalks()
{
    for (int id : QVector<int>(m_vOrganisationIds))
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() != m_iId)
            continue;
        const CContract* current = p->GetContract();
        if (!current || current->GetRemainingYears() != 1 || p->GetContract(true))
            continue;
        CContract* talks = nullptr;
        for (CContract& c : p->m_vContracts)
            if (c.m_iContractTeamId == m_iId && !c.m_bOfferSheet &&
                (c.m_iStatus == CContract::StatusClosed ||
                 (c.m_iStatus == CContract::StatusOffer && c.m_iRoundsLeft == 0)))
            {
                talks = &c;
                break;
            }
        if (!talks || talks->m_iAskedSalary <= 0)
            continue;
        if (talks->m_bEndedByTeam)
        {
            p->RemoveContract(talks);
            continue;
        }
        if (talks->m_iPreviousAnswer == -1)
            talks->m_iPreviousAnswer = 99;
        talks->m_iRoundsLeft =
            static_cast<uint16_t>(TeamComputerSigningsLocal::Trunc(5 * g_Random.NextReal() + 7));
        p->ReopenContractOffer(*talks);
        PostOfferRenewedNews(this, p);
    }
}

void CTeam::ReopenFreeAgentTalks()
{
    const int league = m_iLeagueId;
    // Talks closed with a human club's manager open again: the closed ones are
    // looked at beside the open offers.
    for (const QVector<int> holders = CPlayer::TalkHolders(); int id : holders)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() >= 0)
            continue;
        const int rights = p->GetRightsHolder(league);
        if (rights != -1 && rights != m_iId)
            continue;
        CContract* rejected = GetRejectedOffer(p);
        const CTeam* club = rejected ? DATABASE::GetTeam(rejected->m_iContractTeamId) : nullptr;
        const CPersonnel* manager =
            club && club->m_bHumanManaged ? DATABASE::GetPersonnel(club->GetManagerIndex()) : nullptr;
        if (!manager || !manager->m_bHumanManager || rejected->m_iAskedSalary <= 0)
            continue;
        if (rejected->m_bEndedByTeam)
        {
            p->RemoveContract(rejected);
            continue;
        }
        rejected->m_iPreviousAnswer =
            rejected->m_iPreviousAnswer == -1 ? 100 : rejected->m_iPreviousAnswer + 1;
        rejected->m_iRoundsLeft =
            static_cast<uint16_t>(TeamComputerSigningsLocal::Trunc(5 * g_Random.NextReal() + 7));
        p->ReopenContractOffer(*rejected);
        rejected->m_bAnswerReady = false;
        rejected->m_bAgreed = false;
        m_iOfferedSalaryTotal += rejected->GetFirstYearSalary();
        PostOfferRenewedNews(this, p);
    }
}
