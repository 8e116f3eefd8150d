#include "core/transactions/PlayerMoves.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/RosterQuestions.h"

#include <QCoreApplication>

namespace PlayerMovesLocal
{
// The rules require a minor option for a move to the minors.
bool MinorOptionRule(const CRules* rules)
{
    return rules && rules->m_bMinorOption;
}

struct PlayerMovesText
{
    Q_DECLARE_TR_FUNCTIONS(PlayerFrame)
};

// An offer of the club about the player that is still in play, of the kind
// asked for (a trade, or a transfer for a fee).
int FindOpenOffer(const CPlayer* player, const CTeam* club, bool trade)
{
    for (int i = 0; i < g_TradeOffers.size(); ++i)
    {
        const CTradeOffer* offer = DATABASE::GetTradeOffer(i);
        // Another club's offer about him is that club's business: only the
        // manager's own offer is taken up again, and a transfer never turns
        // into a trade or back.
        if (offer && offer->m_iKeyPlayerId == player->GetId() &&
            offer->GetState() != CTradeOffer::StateFree && offer->m_iProposerId == club->GetId() &&
            offer->m_bTrade == trade)
            return i;
    }
    return -1;
}

CTradeOffer* NewOffer(const CTeam* club)
{
    CTradeOffer* offer = DATABASE::NewTradeOffer();
    offer->m_dateMade = CPerson::Today();
    offer->m_iProposerId = club->GetId();
    return offer;
}

// A new offer for the player from the partner's roster, built around him.
CTradeOffer* NewOfferFor(const CPlayer* player, const CTeam* club, int partner)
{
    CTradeOffer* offer = NewOffer(club);
    offer->m_iPartnerId = partner;
    offer->m_vecPartnerPlayers.append(player->GetId());
    offer->m_iKeyPlayerId = player->GetId();
    return offer;
}
} // namespace PlayerMovesLocal

namespace PlayerMoves
{
using namespace PlayerMovesLocal;

RosterQuestion ToActiveRoster(const CPlayer& player, const CTeam* managersClub)
{
    const int club = managersClub ? managersClub->GetId() : -1;
    return {player.m_iIrlDaysLeft > 0 ? RosterQuestions::kStayOnInjuryList : RosterQuestions::kToActiveRoster, club};
}

RosterQuestion ToReserve(const CPlayer& player, const CRules* contractRules)
{
    const CContract* contract = player.GetContract();
    if (contract && MinorOptionRule(contractRules) && !contract->m_bMinorOption)
        return {RosterQuestions::kNoMinorOption, -1};
    if (player.IsWaiverEligible())
        return {RosterQuestions::kPlaceOnWaivers, -1};
    return {RosterQuestions::kToReserveList, -1};
}

RosterQuestion ToClub(const CPlayer& player, const CTeam* target, const CRules* contractRules)
{
    const int club = target ? target->GetId() : -1;
    const CContract* contract = player.GetContract();
    if (contract && MinorOptionRule(contractRules) &&
        (!contract->m_bMinorOption || player.GetAge() > contractRules->m_iMinorOptionMaxAge))
        return {RosterQuestions::kNoMinorOption, club};
    if (contract && contract->m_bNoMovementClause)
        return {RosterQuestions::kNoMovementClause, club};
    if (target && !target->KiCheckPlayerMinMaxAge(&player, false))
        return {RosterQuestions::kWrongAge, club};
    if (player.IsWaiverEligible())
        return {RosterQuestions::kPlaceOnWaivers, club};
    if (player.GetRosterStatus() == RosterOnWaivers && player.m_dWaiverDate == CPerson::Today())
        return {RosterQuestions::kTakeBackFromWaivers, club};
    return {RosterQuestions::kMoveToClub, club};
}

RosterQuestion Assign(const CPlayer& player, const CRules* managersRules)
{
    const CContract* contract = player.GetContract();
    const int club = contract ? contract->m_iClaimTeamId : -1;
    if (!contract)
        return {RosterQuestions::kMoveToClub, club};
    if (MinorOptionRule(managersRules) && !contract->m_bMinorOption)
        return {RosterQuestions::kNoMinorOption, club};
    if (contract->m_bNoMovementClause)
        return {RosterQuestions::kNoMovementClause, club};
    return {RosterQuestions::kMoveToClub, club};
}

bool ForeignerLimitReached(const CPlayer* player, const CTeam* club)
{
    if (!player || !club)
        return false;
    const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
    return league && league->IsPlayerForeigner(player, club) && !club->HasForeignerSlotFree();
}

bool MayOpenTalks(CPlayer* player, const CTeam* club)
{
    if (!player || !club)
        return false;
    // The club's own player talks about an extension; the offer page holds
    // the rules of those talks. Anyone else must be signable now.
    return player->GetFranchiseTeamId() == club->GetId() || club->is_signing_possible(player, true);
}

QString ContractOfferRefusal(CPlayer* player, const CPersonnel* manager, const CTeam* club, bool* ok)
{
    *ok = false;
    if (!player || !manager)
        return QString();
    if (!manager->m_bOwnTransactions)
        return PlayerMovesText::tr("Manage Transactions is set to AI!");
    if (!club)
        return QString();
    if (!MayOpenTalks(player, club))
        return club->is_signing_possible_string(player, true);
    if (player->GetFranchiseTeamId() != club->GetId() && ForeignerLimitReached(player, club))
        return PlayerMovesText::tr("Too many Foreigners on the Active Roster.");
    *ok = true;
    return QString();
}

int PrepareTradeOffer(const CPlayer* player, const CTeam* club)
{
    if (!player || !club)
        return -1;
    const int open = FindOpenOffer(player, club, true);
    if (open >= 0)
        return open;
    const CTeam* holder = DATABASE::GetTeam(player->GetFranchiseTeamId());
    if (holder && holder->GetLeagueId() == club->GetLeagueId())
        return NewOfferFor(player, club, holder->GetId())->m_iId;
    // His rights in the manager's league are what can be traded for; with
    // nobody holding them there is no partner to offer to. He is the offer's
    // main player, so the next click finds this offer again.
    const CTeam* rightsHolder = DATABASE::GetTeam(player->GetRightsHolder(club->GetLeagueId()));
    if (!rightsHolder)
        return -1;
    CTradeOffer* offer = NewOffer(club);
    offer->m_iPartnerId = rightsHolder->GetId();
    offer->m_vecPartnerRights.append(player->GetId());
    offer->m_iKeyPlayerId = player->GetId();
    return offer->m_iId;
}

int PrepareTransferOffer(const CPlayer* player, const CTeam* club)
{
    if (!player || !club)
        return -1;
    const int open = FindOpenOffer(player, club, false);
    if (open >= 0)
        return open;
    // The seller is the club holding his contract, else the club he plays for;
    // with neither there is nobody to buy him from.
    const CTeam* seller = DATABASE::GetTeam(player->GetFranchiseTeamId());
    if (!seller)
        seller = DATABASE::GetTeam(player->GetTeamId());
    if (!seller)
        return -1;
    CTradeOffer* offer = NewOfferFor(player, club, seller->GetId());
    offer->m_bTrade = false;
    return offer->m_iId;
}
void SetOnShortlist(int player, bool on)
{
    CPersonnel* manager = ActingManager();
    if (!manager)
        return;
    if (on)
        manager->AddToShortlist(player);
    else
        manager->RemoveFromShortlist(player);
}

bool SendScout(CPersonnel* scout, CPlayer* player, const CTeam* club)
{
    if (!player)
        return true;
    const CScoutReport* report = club ? club->GetScoutReport(player) : nullptr;
    if (report && report->m_usLevel == 4)
        return false;
    if (!scout)
        return true;
    if (scout->m_iScoutJobActive == 0)
        scout->AssignScoutJob(-1, -1, -1, -1, -1, -1, -1, false, false, 0.0, 99.0, 0.0, 99.0, 7, true, false,
                              false, 0, false);
    // He goes to the front of the scout's list, once.
    scout->m_lScoutTargets.removeAll(player);
    scout->m_lScoutTargets.prepend(player);
    return true;
}

void MarkForTeamFile(CPlayer* player)
{
    if (player)
        player->m_bTeamFileChanged = true;
}
} // namespace PlayerMoves
