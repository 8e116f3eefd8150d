// Call-ups: the computer fills the open places of a club's active roster from
// its organisation (its affiliates and its reserve list), then with free
// agents it signs, and last with tryout players.
#include "core/team/CTeam.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/development/ScoutReports.h"
#include "core/league/CLeague.h"
#include "core/news/RosterNews.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/transactions/FreeAgentPool.h"

#include <algorithm>

namespace TeamCallUpsLocal
{
constexpr uint8_t kCalledUpKind = 10;
constexpr uint16_t kPromotionHappiness = 25;

bool HasNoMovementClause(const CPlayer* p)
{
    const CContract* contract = p->GetContract();
    return contract && contract->m_bNoMovementClause;
}

void AddToPositionList(CTeam& team, CPlayer* p)
{
    (p->m_iPosition == CPlayer::PosGoalie ? team.m_lGoalieRoster
     : p->IsDefenceman()                  ? team.m_lDefenceRoster
                                          : team.m_lForwardRoster)
        .append(p);
}

// His best position; a player without any position rating plays his own.
int PositionOf(const CPlayer* p)
{
    const int best = p->GetBestPosition();
    return best >= 0 ? best : p->m_iPosition;
}

int Positive(int need)
{
    return need > 0 ? need : 0;
}

// The four needs of one call; a taken player lowers the one he fills.
struct Needs
{
    int& goalies;
    int& defence;
    int& forwards;
    int& prospects;
    bool SkatersMet() const { return goalies <= 0 && defence <= 0 && forwards <= 0; }
    bool AllMet() const { return SkatersMet() && prospects <= 0; }
    // Lowers the need the player fills at his best position; asProspect tells
    // whether he counted for the prospect need. False when he fills none.
    bool TakeAgainstNeed(const CPlayer* p, bool prospect, bool& asProspect)
    {
        const int best = PositionOf(p);
        int* need = nullptr;
        if (goalies > 0 && best == CPlayer::PosGoalie)
            need = &goalies;
        else if (defence > 0 && (best == CPlayer::PosLeftDefence || best == CPlayer::PosRightDefence))
            need = &defence;
        else if (forwards > 0 && best > CPlayer::PosRightDefence)
            need = &forwards;
        if (!need)
            return false;
        --*need;
        asProspect = prospect;
        if (prospect)
            --prospects;
        return true;
    }
};
} // namespace TeamCallUpsLocal

bool CTeam::KiCallUpPlayers(int& goalieNeed, int& defenceNeed, int& forwardNeed, int& prospectNeed,
                            int capRoom, int floorGap, uint16_t countIn, bool waiverCheck, bool maySign,
                            bool exemptOnly, bool cheapFirst, const CPersonnel* manager)
{
    using namespace TeamCallUpsLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!LogIfNull(league, "KiCallUpPlayers", "League") || !LogIfNull(rules, "KiCallUpPlayers", "Rules"))
        return false;
    Needs needs{goalieNeed, defenceNeed, forwardNeed, prospectNeed};
    int count = countIn;
    const int a1 = GetAffiliate(1);
    const int a2 = GetAffiliate(2);
    const int minimumSalary = rules->m_iMinimumSalary;
    const uint16_t maxForeign = rules->GetMaxForeignDressed(this);
    const auto foreignerBlocked = [&](const CPlayer* p)
    { return league->IsPlayerForeigner(p, this) && m_iForeignersCount >= maxForeign; };
    const int totalNeed =
        Positive(goalieNeed) + Positive(defenceNeed) + Positive(forwardNeed) + Positive(prospectNeed);
    const bool humanTransactions = IsHumanTransactionsClub(manager);
    const bool signing = maySign && HasContractSlots(static_cast<uint16_t>(totalNeed));
    const auto callUpCost = [](const CPlayer* p) { return p->GetSendDownCapChange(true); };

    const auto skipped = [&](const CPlayer* p)
    {
        if (!p || p->m_bInactive || p->m_bRetired || p->HasTryoutContract())
            return true;
        const CContract* contract = p->GetContract();
        return exemptOnly && contract && !(rules->m_bRosterLimitRule && contract->IsTwoWay());
    };
    const auto isOrganisationCandidate = [&](const CPlayer* p)
    {
        if (p->IsOnLoan())
            return false;
        const int franchise = p->GetFranchiseTeamId();
        const bool noClause = !HasNoMovementClause(p);
        const bool onReserve = p->GetTeamId() == m_iId && p->GetRosterStatus() == 3;
        if (franchise == m_iId && p->IsFitToPlay() && noClause &&
            (p->GetTeamId() == a1 || p->GetTeamId() == a2 || p->GetRosterStatus() == 3) &&
            p->GetTeamId() >= 0)
            return true;
        if (franchise != m_iId && onReserve && p->IsFitToPlay() && noClause)
            return true;
        if (m_bSharedAffiliates && franchise >= 0 && (franchise == a1 || franchise == a2) && noClause)
            return true;
        return league->GetJuniorType() >= 0 && franchise == m_iId && p->IsFitToPlay() &&
               p->GetRosterStatus() == 3;
    };

    // The organisation's candidates come from the clubs' indexes, in the
    // order of the world's player list.
    QVector<int> ids = m_vOrganisationIds;
    ids += m_vPlayingIds;
    if (m_bSharedAffiliates)
        for (int affiliate : {a1, a2})
            if (const CTeam* club = DATABASE::GetTeam(affiliate))
                ids += club->m_vOrganisationIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QList<CPlayer*> candidates;
    for (int id : std::as_const(ids))
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (skipped(p) || !isOrganisationCandidate(p))
            continue;
        p->m_iSortValue = callUpCost(p);
        p->m_iSecondSortValue = 0;
        candidates.append(p);
    }

    // Free agents the club may sign; only a call with needs looks at them.
    QList<CPlayer*> freeAgents;
    if (signing && totalNeed > 0 && !humanTransactions &&
        (!rules->HasTransferDeadline() || CPerson::Today() < rules->GetTransferDeadlineDate()))
    {
        const int marketLimit = totalNeed > 1 ? league->m_aiContractBasis[2] : league->m_aiContractBasis[1];
        FreeAgentPool::ForEach([&](CPlayer* p)
        {
            // The organisation first, which rules out most of the world at
            // once, then the contract and fitness, then the list of candidates.
            if (!p || !FreeAgentPool::LeftFreeByOrganisation(*p))
                return;
            if (skipped(p) || !p->IsFitToPlay() || candidates.contains(p))
                return;
            if ((maxForeign < 99 && league->IsPlayerForeigner(p, this)) || !CanAddPlayer(p) ||
                p->GetMarketSalary(league, this, true, false, false) >= marketLimit ||
                !is_signing_possible(p, false))
                return;
            freeAgents.append(p);
        });
    }

    if (cheapFirst)
        SortPlayers(candidates, ComparePlayerSortValueAsc);
    else
        SortPlayers(candidates, ComparePlayerAbilityDesc);

    // Moves a taken player up to the club.
    const auto callUp = [&](CPlayer* p, bool asProspect, int emergency, bool fromStepOne)
    {
        const int from = p->GetTeamId();
        if (from == a1 || from == a2)
            if (CTeam* affiliate = DATABASE::GetTeam(from))
            {
                affiliate->RemoveFromLines(p->m_iId);
                if (affiliate->m_bHumanManaged)
                {
                    affiliate->m_iLastCalledUpId = p->m_iId;
                    PostCalledUpNews(p, affiliate);
                }
            }
        if (fromStepOne && waiverCheck && emergency >= 0 && p->IsWaiverEligible())
            if (CPlayer* injured = DATABASE::GetPlayer(emergency))
                injured->m_iEmergencyLink = p->m_iId;
        const bool fromReserve = fromStepOne && from == m_iId && p->GetRosterStatus() == 3;
        league->AddTransaction(p->m_iId, from, kCalledUpKind, m_iId,
                               fromReserve ? QStringLiteral("From Reserve")
                                           : QStringLiteral("Player Promoted"));
        p->ChangeHappiness(CPlayer::ReasonPromotion, kPromotionHappiness);
        p->m_bDressed = false;
        p->SetTeamId(m_iId);
        p->AssignJerseyNumber(false);
        p->m_iRosterStatus = 0;
        p->m_iTeamRole = GetExpectedTeamRole(p->m_iId);
        ScoutReports::KnowNewPlayer(*p, *this);
        if (asProspect)
            ++m_iProspectsCount;
        if (league->IsPlayerForeigner(p, this))
            ++m_iForeignersCount;
        AddToPositionList(*this, p);
        m_iPayrollCapHit += callUpCost(p);
    };
    // Against a need, else as an extra prospect once the positions are met,
    // else for the count.
    const auto takes = [&](CPlayer* p, bool& asProspect)
    {
        const bool prospect = IsProspect(p);
        asProspect = false;
        if (needs.TakeAgainstNeed(p, prospect, asProspect))
            return true;
        if (needs.prospects > 0 && needs.SkatersMet() && p->IsSkater() && prospect)
        {
            --needs.forwards;
            --needs.prospects;
            asProspect = true;
            return true;
        }
        return count > 0 && p->IsSkater();
    };

    // Call-ups within the cap room.
    for (CPlayer* p : QList<CPlayer*>(candidates))
    {
        if (needs.AllMet() && count <= 0)
            break;
        const int emergency = waiverCheck ? GetEmergencyInjuredPlayer() : -1;
        if (!CanAddPlayer(p) || (p->IsWaiverEligible() && waiverCheck && emergency < 0))
            continue;
        const int cost = callUpCost(p);
        if (cost >= capRoom || cost <= floorGap || cost < minimumSalary || foreignerBlocked(p))
            continue;
        bool asProspect = false;
        if (!takes(p, asProspect))
            continue;
        capRoom -= cost;
        floorGap -= cost;
        callUp(p, asProspect, emergency, true);
        candidates.removeOne(p);
        if (count > 0)
        {
            if (--count == 0)
                break;
        }
        else
            league->GenerateScoutReportsForPlayer(p);
    }

    // Call-ups beyond the cap, for the needs still open.
    if (!needs.AllMet() && !cheapFirst)
        for (CPlayer* p : QList<CPlayer*>(candidates))
        {
            if (needs.AllMet())
                break;
            if (!CanAddPlayer(p) || (p->IsWaiverEligible() && waiverCheck) ||
                p->GetSalary() < minimumSalary || foreignerBlocked(p))
                continue;
            bool asProspect = false;
            if (!takes(p, asProspect))
                continue;
            callUp(p, asProspect, -1, false);
            candidates.removeOne(p);
            if (count > 0)
                --count;
        }

    // A manager who signs players himself but leaves the roster moves to
    // his assistant still gets tryout players for what the organisation
    // cannot fill: without them the club would go into a game short.
    if (signing && !humanTransactions && !needs.AllMet())
    {
        // Free agents, the best first.
        SortPlayers(freeAgents, ComparePlayerAbilityDesc);
        int openPositions = Positive(goalieNeed) + Positive(defenceNeed) + Positive(forwardNeed);
        for (CPlayer* p : std::as_const(freeAgents))
        {
            if (needs.AllMet())
                break;
            if (p->GetAbilityAsSeenBy(this, nullptr) >= 9 || foreignerBlocked(p))
                continue;
            const bool prospect = IsProspect(p);
            bool asProspect = false;
            if (!needs.TakeAgainstNeed(p, prospect, asProspect))
            {
                if (!(needs.prospects > 0 && needs.SkatersMet() && prospect))
                    continue;
                --needs.forwards;
                --needs.prospects;
                asProspect = true;
            }
            const int salary =
                KiSignNeededFreeAgent(p, capRoom, openPositions == 1 ? floorGap : 0, asProspect, cheapFirst, manager);
            m_iPayrollCapHit += salary;
            capRoom -= salary;
            floorGap -= salary;
            --openPositions;
        }
    }
    if (signing && (!humanTransactions || IsAiInCharge(AiRosterMoves)) && !needs.AllMet())
    {
        // Tryouts for what is still open.
        for (; goalieNeed > 0; --goalieNeed)
            GetTryoutPlayer(CPlayer::PosGoalie, false);
        for (; defenceNeed > 0; --defenceNeed)
            GetTryoutPlayer(g_Random.NextReal() < 0.5 ? CPlayer::PosRightDefence : CPlayer::PosLeftDefence,
                            false);
        for (; forwardNeed > 0; --forwardNeed)
        {
            uint16_t position = CPlayer::PosCentre;
            if (g_Random.NextReal() < 0.33)
                position = CPlayer::PosLeftWing;
            else if (g_Random.NextReal() < 0.66)
                position = CPlayer::PosRightWing;
            GetTryoutPlayer(position, false);
        }
        for (; prospectNeed > 0; --prospectNeed)
        {
            // The wing draws come last and decide unless both fail, so
            // prospects come mostly as wingers.
            uint16_t position = CPlayer::PosCentre;
            if (g_Random.NextReal() < 0.2)
                position = CPlayer::PosLeftDefence;
            else if (g_Random.NextReal() < 0.4)
                position = CPlayer::PosRightDefence;
            if (g_Random.NextReal() < 0.6)
                position = CPlayer::PosLeftWing;
            else if (g_Random.NextReal() < 0.8)
                position = CPlayer::PosRightWing;
            GetTryoutPlayer(position, true);
        }
    }
    return needs.AllMet();
}

int CTeam::KiSignNeededFreeAgent(CPlayer* player, int capRoom, int floorAmount, bool asProspect,
                                 bool cheapFirst, const CPersonnel* manager)
{
    using namespace TeamCallUpsLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!player || !league || !rules)
        return 0;
    for (CContract& offer : player->m_vContracts)
        if (offer.m_iStatus == CContract::StatusOffer && offer.m_iContractTeamId == m_iId)
        {
            offer.m_iStatus = CContract::StatusClosed;
            m_iOfferedSalaryTotal -= offer.GetFirstYearSalary();
            break;
        }
    CContract* contract = player->AppendContract();
    contract->m_iContractTeamId = m_iId;
    contract->m_iStatus = CContract::StatusOffer;
    player->SetContractTerms(static_cast<uint16_t>(contract->m_iNumber), false, false);
    contract = player->GetContractAt(static_cast<uint16_t>(player->GetContractCount() - 1));

    const int minimum = rules->m_iMinimumSalary;
    int salary = cheapFirst ? minimum : contract->m_iAskedSalary;
    if (rules->GetSalaryCap() > 0 &&
        0.15 * rules->GetSalaryCap() > double(GetCapSpaceNextSeason()) - 3.0 * minimum)
        salary = minimum;
    // Without a cap the cap room is only a stand-in number: the club's money
    // bounds the salary instead.
    const int room = rules->GetSalaryCap() > 0 ? capRoom : GetAvailableMoney(false);
    if (room >= 0)
        salary = std::min(salary, room);
    if (floorAmount >= 0)
        salary = std::max(salary, floorAmount);
    salary = std::max(salary, minimum);
    salary = std::min(salary, league->m_aiContractBasis[0]);

    int length = 1;
    const bool professional = league->GetJuniorType() == CLeague::KindProfessional;
    if (!professional)
    {
        salary = league->GetJuniorType() == 0 ? 3000 : 1000;
        length = rules->GetMaxAge() > 98 ? 1 + static_cast<int>(g_Random.NextReal() * 4)
                                         : GetMaxContractLength(player, false, false);
    }
    length = std::min(length, 9);
    for (int slot = 0; slot < length && slot < CContract::kYearSlots; ++slot)
    {
        contract->SetYearSalary(slot, 0, salary);
        contract->SetYearSalary(slot, 1, salary);
    }
    contract->m_iKind = professional ? CContract::KindStandard : CContract::KindJunior;
    contract->m_iTerminationLeagueId = -1;
    contract->m_iTeamRole = 3;
    contract->m_iStatus = CContract::StatusOffer;
    m_iOfferedSalaryTotal += contract->GetFirstYearSalary();

    if (asProspect)
        ++m_iProspectsCount;
    if (league->IsPlayerForeigner(player, this))
        ++m_iForeignersCount;
    AddToPositionList(*this, player);
    player->SignContract(contract, true, true, manager);
    return salary;
}
