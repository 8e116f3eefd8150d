// Whether a club may sign a player now: free agency, contracts under the
// leagues' transfer rules, offer sheets, and the player's own reluctance.
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
// A free agent whose rights a club of an equal or stronger league holds, where
// that league closes its players to ours (-3), will not come.
bool IsBarredFreeAgent(const CPlayer* player, const CLeague* myLeague)
{
    for (int i = 0; i < player->m_vLeagueRights.size(); ++i)
    {
        const CLeague* holder = player->m_vLeagueRights.at(i) >= 0 ? DATABASE::GetLeague(i) : nullptr;
        if (holder && myLeague && holder->GetLeagueValue() >= myLeague->GetLeagueValue() &&
            holder->GetTransferRule(myLeague->GetId()) == -3)
            return true;
    }
    return false;
}

bool IsOffseason(const CLeague* league)
{
    return league->GetSeasonPhase() == 2;
}

// The contract path: a player under contract with another club.
bool MaySignFromContract(const CTeam& team, const CPlayer* player, const CLeague* myLeague)
{
    const CTeam* org = DATABASE::GetTeam(player->GetFranchiseTeamId());
    const CLeague* orgLeague = org ? DATABASE::GetLeague(org->GetLeagueId()) : nullptr;
    if (!org || !orgLeague || !myLeague || org == &team)
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(myLeague);
    const int rights = player->m_vLeagueRights.value(myLeague->GetId(), -1);
    if (rules && rules->HasLeagueRights() && rights != -2 && rights != team.GetId())
        return false;
    if (team.HasTransferAgreement(player))
        return true;
    if (orgLeague == myLeague)
        return false;
    const CContract* current = player->GetContract();
    if (IsOffseason(orgLeague) && IsOffseason(myLeague) && !player->GetContract(true) && current &&
        current->m_iTerminationLeagueId == myLeague->GetId())
        return true;
    const int code = myLeague->GetTransferRule(orgLeague->GetId());
    return code == -1 || ((code > 0 || code == -2) && CPlayer::IsInSigningWindow());
}

// The player's nationalities are all on another continent than the club's.
bool IsFromAnotherContinent(const CTeam& team, const CPlayer* player)
{
    const CCity* city = DATABASE::GetCity(team.m_iCityId);
    const CNation* home = city ? DATABASE::GetNation(city->GetNationId()) : nullptr;
    const CNation* first = DATABASE::GetNation(player->m_iNationId);
    const CNation* second = DATABASE::GetNation(player->m_iSecondNationId);
    return home && first && first->GetContinentId() != home->GetContinentId() &&
           (!second || second->GetContinentId() != home->GetContinentId());
}
} // namespace

bool CTeam::HasTransferAgreement(const CPlayer* player) const
{
    return player && HasTransferFee(player->m_iId);
}

bool CTeam::KiCheckPlayerMinMaxAge(const CPlayer* player, bool allowOverAge) const
{
    if (!player)
    {
        LogLine(QStringLiteral("KiCheckPlayerMinMaxAge - Player -> NULL "));
        return true;
    }
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    if (!rules)
        return true;
    int upper = rules->GetMaxAge();
    if (rules->GetOverAgeSlots() > 0 && !allowOverAge)
        --upper;
    const int age = player->GetAgeInSeason(-1);
    return rules->GetMinAge() <= age && age <= upper;
}

bool CTeam::is_signing_possible(CPlayer* player, bool allowOfferSheet) const
{
    if (!player)
        return false;
    if (!m_bHumanManaged && !m_bOfferSheetReady)
        allowOfferSheet = false;
    const CLeague* myLeague = DATABASE::GetLeague(m_iLeagueId);
    bool possible = false;
    if (player->IsAvailableFreeAgent(m_iId, m_iLeagueId))
    {
        if (IsBarredFreeAgent(player, myLeague))
            return false;
        possible = true;
    }
    else
    {
        possible = MaySignFromContract(*this, player, myLeague);
        const CRules* rules = DATABASE::GetLeagueRules(myLeague);
        if (!possible && allowOfferSheet && rules && rules->HasRestrictedFreeAgents() &&
            player->IsRightsHeldElsewhere(this))
            possible = true;
    }
    if (!possible)
        return false;

    if (m_bHumanManaged)
    {
        const CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
        if (!manager || manager->m_bOwnTransactions)
            return true;
    }
    if (!DATABASE::GetCity(m_iCityId))
        LogLine(QStringLiteral("is_signing_possible - Team -> No City "));
    else if (IsFromAnotherContinent(*this, player) && player->m_iContinentMove == 0)
        // An undecided player (99) decides when he is first asked in person; until
        // then nothing keeps him from talking.
        return false;
    if (myLeague && myLeague->GetJuniorType() != -1 && !player->IsEligibleForLeague(myLeague))
        return false;
    return true;
}

void CTeam::AddTransferFee(int playerId, int fee)
{
    m_lTransferAgreements.append({playerId, fee, 14});
}

bool CTeam::HasTransferFee(int playerId) const
{
    for (const TransferAgreement& a : m_lTransferAgreements)
        if (a.iPlayerId == playerId && a.iDaysLeft > 0)
            return true;
    return false;
}

void CTeam::CountDownTransferFees()
{
    // A spent agreement would only grow the saved list season by season.
    for (TransferAgreement& a : m_lTransferAgreements)
        if (a.iDaysLeft > 0)
            --a.iDaysLeft;
    m_lTransferAgreements.removeIf([](const TransferAgreement& a) { return a.iDaysLeft <= 0; });
}

int CTeam::GetTransferFee(int playerId) const
{
    const CPlayer* player = DATABASE::GetPlayer(playerId);
    const CTeam* seller = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
    if (!seller)
        return 0;
    // The buyer's league sets the terms for players of the seller's league.
    const CLeague* myLeague = DATABASE::GetLeague(m_iLeagueId);
    const CLeague* sellerLeague = DATABASE::GetLeague(seller->GetLeagueId());
    if (myLeague && sellerLeague && myLeague->GetTransferRule(sellerLeague->GetId()) > 0)
        return myLeague->GetTransferRule(sellerLeague->GetId());
    for (const TransferAgreement& a : m_lTransferAgreements)
        if (a.iPlayerId == playerId && a.iDaysLeft > 0)
            return a.iFee;
    return 0;
}

bool CTeam::CanTradeForPlayer(const CPlayer* player) const
{
    const CTeam* owner = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
    const CLeague* ownerLeague = owner ? DATABASE::GetLeague(owner->GetLeagueId()) : nullptr;
    if (!owner || !ownerLeague || owner == this || ownerLeague->GetId() != m_iLeagueId)
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(ownerLeague);
    if (!rules || !rules->m_bTrading)
        return false;
    // Trades stay open through the deadline day.
    return !(rules->HasTradingDeadline() && rules->GetTradingDeadlineDate() < CPerson::Today());
}

bool CTeam::CanTransferPlayer(const CPlayer* player) const
{
    const CTeam* seller = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
    const CLeague* sellerLeague = seller ? DATABASE::GetLeague(seller->GetLeagueId()) : nullptr;
    const CLeague* myLeague = DATABASE::GetLeague(m_iLeagueId);
    if (!seller || !sellerLeague || !myLeague || seller == this)
        return false;
    const CRules* mine = DATABASE::GetLeagueRules(myLeague);
    const CRules* theirs = DATABASE::GetLeagueRules(sellerLeague);
    const QDate today = CPerson::Today();
    const bool sameLeague = sellerLeague == myLeague;
    for (const CRules* rules : {mine, theirs})
    {
        if (!rules)
            return false;
        if (rules->HasTransferDeadline() && rules->GetTransferDeadlineDate() < today)
            return false;
        if (!(sameLeague ? rules->m_bTransferPlayers : rules->m_bBuyPlayers))
            return false;
    }
    if (!mine->HasLeagueRights())
        return true;
    const int rights = player->GetRightsHolder(m_iLeagueId);
    return rights == -2 || rights == m_iId;
}
