// A club's part of its league's trading block: the players it can spare, by
// its cap situation, the time left to the trading deadline, its place in the
// standings, and each player's age, role, contract and position depth.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/TeamStandings.h"
#include "core/team/WorldBaseAge.h"

#include <algorithm>

namespace TeamTradingBlockLocal
{
constexpr int kNoCapRoom = 99999999;
constexpr int kMostOnBlock = 6;
constexpr int kCapSales = 2;
constexpr int kFreshContractDays = 200;
constexpr int kDeadlineRun = 31;
constexpr uint16_t kSellingFifth = 4;

bool IsKeyRole(const CPlayer* p)
{
    return p->GetTeamRole() == 0 || p->GetTeamRole() == 1;
}
} // namespace TeamTradingBlockLocal

bool CTeam::IsStrongAt(int position) const
{
    return position >= 0 && position < 6 && m_aiPositionNeeds[position] == 2;
}

void CTeam::ClearTradingBlock()
{
    CLeague* league = GetLeague();
    if (!league)
        return;
    league->m_lTradingBlock.removeIf([this](const CPlayer* p)
                                     { return p && p->GetFranchiseTeamId() == m_iId; });
}

void CTeam::AddToTradingBlock(int playerId)
{
    CLeague* league = GetLeague();
    CPlayer* player = DATABASE::GetPlayer(playerId);
    if (league && player)
        league->AddFromTradingBlock(player);
}

void CTeam::KiUpdateTradingBlock()
{
    using namespace TeamTradingBlockLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules || !rules->m_bTrading)
        return;

    for (CPlayer* p : QList<CPlayer*>(league->m_lTradingBlock))
        if (p && p->GetFranchiseTeamId() == m_iId && !p->HasTryoutContract())
            league->RemoveFromTradingBlock(p);

    UpdateRosterCounts(true);
    const int open = (league->m_aiMinRoster[0] - int(m_lGoalieRoster.size())) +
                     (league->m_aiMinRoster[1] - int(m_lDefenceRoster.size())) +
                     (league->m_aiMinRoster[2] - int(m_lForwardRoster.size()));
    const int basisAverage = league->m_aiContractBasis[2];
    const int basisGood = league->m_aiContractBasis[1];
    int capRoom = kNoCapRoom;
    if (rules->GetSalaryCap() > 0)
        capRoom = GetSalaryCeiling(true) - GetPayroll(true, true) - GetPlayerCompensation();
    bool capMode = (open >= 0 && capRoom < basisAverage) || (open >= -3 && capRoom < 0);

    const QDate today = CPerson::Today();
    const qint64 daysToDeadline = today.daysTo(rules->GetTradingDeadlineDate());
    const uint16_t fifth = TeamStandings::GetStandingsQuintile(*this);
    const bool professional = league->GetJuniorType() == CLeague::KindProfessional;
    const int baseAge = WorldBaseAge();

    QList<CPlayer*> candidates;
    for (const int id : m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->HasTryoutContract() || p->GetFranchiseTeamId() != m_iId)
            continue;
        if (p->m_iId == m_iCaptain || p->m_iId == m_iAlternateCaptain1 || p->m_iId == m_iAlternateCaptain2 ||
            p->m_bTraded)
            continue;
        const CContract* contract = p->GetContract();
        if (!contract)
            continue;
        if (contract->GetSignDate().daysTo(today) > kFreshContractDays ||
            p->m_iOverall < league->m_aiValueLevels[CLeague::LevelAverage] - 50)
            candidates.append(p);
    }
    SortPlayers(candidates, ComparePlayerOverallAsc);

    int added = 0;
    int capSales = 0;
    for (CPlayer* p : std::as_const(candidates))
    {
        if (added >= kMostOnBlock)
            break;
        if (p->m_bInactive || league->GetSeasonPhase() == CLeague::PhasePlayoffs ||
            (!p->IsSkater() && p->m_bDressed))
            continue;
        const CContract* contract = p->GetContract();
        const double capHit = contract->GetCapHit(p);
        const bool healthy = p->m_iInjuryDays == 0;
        const bool elsewhere = p->GetTeamId() != m_iId;
        const int age = p->GetAge();
        const bool strong = IsStrongAt(p->GetBestPosition());
        bool offer = false;
        if (capMode && capHit > basisGood)
        {
            offer = true;
            if (++capSales >= kCapSales)
                capMode = false;
        }
        else if (daysToDeadline < kDeadlineRun && fifth == kSellingFifth)
        {
            if (professional)
            {
                if (elsewhere && healthy)
                    offer = age > baseAge || strong;
                else if (healthy)
                    offer = (!p->m_bDressed && age > 30) ||
                            (p->GetContractYearsLeft(true) == 1 && !p->GetContract(true) && age >= baseAge &&
                             capHit > basisGood) ||
                            (age > 31 && capHit > basisGood);
            }
            else if (healthy)
                offer = !p->m_bDressed || (!IsKeyRole(p) && strong) || p->GetContractYearsLeft(true) == 1;
        }
        else if (daysToDeadline < kDeadlineRun)
        {
            if (professional)
                offer = elsewhere && healthy && (age > baseAge || strong);
            else if (healthy)
                offer = !p->m_bDressed || (!IsKeyRole(p) && strong);
        }
        else if (professional)
        {
            if (healthy && !elsewhere)
                offer = (age > baseAge && !p->m_bDressed) ||
                        (p->IsSkater() && age > baseAge + 2 && p->GetLineNumber() > 2 &&
                         capHit > 1.75 * basisAverage);
            else if (healthy)
                offer = age > baseAge;
        }
        else if (healthy)
            offer = !p->m_bDressed || (elsewhere && strong) || (!IsKeyRole(p) && strong);
        if (offer)
        {
            league->AddFromTradingBlock(p);
            ++added;
        }
    }
}
