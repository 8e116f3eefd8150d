/*
 * Builds, checks, sends and completes trade and transfer offers by editing a CTradeOffer record in
 * place. Add and Remove both run through ChangeSide, which finds the side, changes it, reopens an
 * answered offer and then reports WorldChange::Trades; a refused change does none of this.
 * AnswerNow and Send may replace a computer club's proposal with its mirrored copy, so callers go
 * on with the offer they return. Complete asks CompletionRefusal first and either executes the
 * offer or gives it up by setting StateFree.
 */
#include "core/transactions/TradeMoves.h"
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CContract.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/TradeAnswer.h"
#include "core/world/CWorld.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>
#include <algorithm>

namespace TradeMovesLocal
{
// The refusals keep the context the translations file them under.
struct TradeText
{
    Q_DECLARE_TR_FUNCTIONS(TradeOfferScreen)
};

// The inbox's trade messages, the ones that ask for an offer.
constexpr int kTradeMessages = 2010;

// The newest unread message of the manager that asked for the offer.
void AnswerAskingMessage(int offerId, const CPersonnel* manager)
{
    if (!g_pDatabase || !manager)
        return;
    QList<CMessage*> messages;
    g_pDatabase->GetInboxMessages(messages, kTradeMessages, false, manager);
    // The search below stops at the first match, so the list is turned round to meet the newest
    // message first; this relies on the inbox listing the oldest first.
    std::reverse(messages.begin(), messages.end());
    for (CMessage* message : messages)
    {
        CMessageLink* link =
            message ? g_pDatabase->FindMessageLink(message->m_iNumber, manager->m_iId) : nullptr;
        // A message this manager has already read is passed over, so an older unread one about the
        // same offer can still be marked.
        if (message && message->m_iRefId == offerId && link && !link->m_bRead)
        {
            link->m_bAnswered = true;
            return;
        }
    }
}

// A changed offer needs a new answer.
void Reopen(CTradeOffer& offer)
{
    // Other states stay as they are: an offer waiting in StateHumanProposal is not opened by a
    // change to its contents.
    if (offer.GetState() == CTradeOffer::StateRejected || offer.GetState() == CTradeOffer::StateAccepted)
        offer.SetState(CTradeOffer::StateOpen);
}

// A pick of either draft put into a side, or taken out of it.
void ChangePick(CTradeOffer& offer, const TradeMoves::Change& change, bool proposer, bool add)
{
    const int id = change.id;
    const int team = change.pickTeam;
    if (change.item == TradeMoves::Item::FirstPick)
    {
        if (proposer)
            add ? offer.AddProposerPick(id, team) : offer.RemoveProposerPick(id, team);
        else
            add ? offer.AddPartnerPick(id, team) : offer.RemovePartnerPick(id, team);
        return;
    }
    // Anything but FirstPick lands here as a second-draft pick, so the caller must pass pick items
    // only, as ChangeSide does.
    if (proposer)
        add ? offer.AddProposerPickTwo(id, team) : offer.RemoveProposerPickTwo(id, team);
    else
        add ? offer.AddPartnerPickTwo(id, team) : offer.RemovePartnerPickTwo(id, team);
}

// What one side gives: its players, rights and picks of both drafts.
void ClearSide(CTradeOffer& offer, bool proposer)
{
    (proposer ? offer.m_vecProposerPlayers : offer.m_vecPartnerPlayers).clear();
    (proposer ? offer.m_vecProposerRights : offer.m_vecPartnerRights).clear();
    (proposer ? offer.m_vecProposerPicks : offer.m_vecPartnerPicks).clear();
    (proposer ? offer.m_usProposerPickCount : offer.m_usPartnerPickCount) = 0;
    (proposer ? offer.m_vecProposerPicksTwo : offer.m_vecPartnerPicksTwo).clear();
    (proposer ? offer.m_usProposerPickTwoCount : offer.m_usPartnerPickTwoCount) = 0;
}

bool IsSide(const CTradeOffer& offer, int club)
{
    // A new offer can have partner -1 and a default Change has club -1; without the first test the
    // two would match and the change would go to a partner not yet chosen.
    return club >= 0 && (club == offer.m_iProposerId || club == offer.m_iPartnerId);
}
} // namespace TradeMovesLocal

using namespace TradeMovesLocal;

namespace TradeMoves
{
CTradeOffer* Open(int proposer, int partner)
{
    CTradeOffer* offer = DATABASE::NewTradeOffer();
    if (!offer)
        return nullptr;
    offer->m_dateMade = CPerson::Today();
    offer->m_iProposerId = proposer;
    offer->m_iPartnerId = partner;
    offer->SetState(CTradeOffer::StateOpen);
    ReportWorldChange(WorldChange::Trades);
    return offer;
}

bool HoldsNothing(const CTradeOffer& offer)
{
    return offer.m_vecProposerPlayers.isEmpty() && offer.m_vecProposerRights.isEmpty() &&
           offer.m_vecProposerPicks.isEmpty() && offer.m_vecProposerPicksTwo.isEmpty() &&
           offer.m_iProposerMoney <= 0 && offer.m_vecPartnerPlayers.isEmpty() &&
           offer.m_vecPartnerRights.isEmpty() && offer.m_vecPartnerPicks.isEmpty() &&
           offer.m_vecPartnerPicksTwo.isEmpty() && offer.m_iPartnerMoney <= 0;
}

bool DropIfEmpty(CTradeOffer& offer)
{
    // Only an open offer may be dropped, so one that is sent, accepted or rejected keeps its
    // record even when it is empty. After true the caller must stop using the offer.
    if (offer.GetState() != CTradeOffer::StateOpen || !HoldsNothing(offer))
        return false;
    offer.SetState(CTradeOffer::StateFree);
    return true;
}

QString AddRefusal(const CTradeOffer& offer, const Change& change)
{
    // Among several human managers the clause is the other manager's to
    // weigh, unless the one at the keys runs the league as commissioner.
    const CPersonnel* acting = ActingManager();
    // With several human managers the empty answer comes back before the contract is looked at; a
    // missing acting manager counts as no commissioner.
    if (HasSeveralHumanManagers() && !(acting && acting->IsCommissionerMode()))
        return QString();
    const CPlayer* player = change.item == Item::Player ? DATABASE::GetPlayer(change.id) : nullptr;
    const CContract* contract = player ? player->GetContract() : nullptr;
    // The clause is tested against the club opposite the giving one: for an offer from club 4 to
    // club 9, a player of club 4 is tested against 9 and a player of club 9 against 4.
    const int receiving = change.club == offer.m_iProposerId ? offer.m_iPartnerId : offer.m_iProposerId;
    if (contract && (contract->m_bNoTradeClause || contract->m_bNoMovementClause) &&
        contract->IsNoTradeTeam(receiving))
        return TradeText::tr("%1 is using his No Trade Clause!").arg(player->GetShortName());
    return QString();
}

// A player or his rights put into a side; false when he is missing, listed
// already or refused.
static bool AddPlayer(CTradeOffer& offer, const Change& change, bool proposer)
{
    const bool rights = change.item == Item::Rights;
    // All tests come before the append, so a refused player leaves the lists as they were.
    if (!DATABASE::GetPlayer(change.id) || offer.IsPlayerListed(change.id, rights) ||
        !AddRefusal(offer, change).isEmpty())
        return false;
    (rights ? (proposer ? offer.m_vecProposerRights : offer.m_vecPartnerRights)
            : (proposer ? offer.m_vecProposerPlayers : offer.m_vecPartnerPlayers))
        .append(change.id);
    return true;
}

// A player taken out of a side, as a player and as rights; the player the
// offer is about stays in it.
static bool RemovePlayer(CTradeOffer& offer, const Change& change, bool proposer)
{
    if (change.id < 0 || change.id == offer.m_iKeyPlayerId)
        return false;
    // The change's item is not looked at: the id is removed from both lists of the side, so a
    // caller need not know which one holds it.
    if (proposer)
    {
        offer.RemoveProposerPlayer(change.id);
        offer.RemoveProposerRights(change.id);
    }
    else
    {
        offer.RemovePartnerPlayer(change.id);
        offer.RemovePartnerRights(change.id);
    }
    return true;
}

static bool ChangeSide(CTradeOffer& offer, const Change& change, bool add)
{
    // Returning here or on a failed player change skips Reopen and the report, so a refused change
    // leaves an accepted offer accepted.
    if (!IsSide(offer, change.club))
        return false;
    const bool proposer = change.club == offer.m_iProposerId;
    switch (change.item)
    {
    case Item::Player:
    case Item::Rights:
        if (!(add ? AddPlayer(offer, change, proposer) : RemovePlayer(offer, change, proposer)))
            return false;
        break;
    case Item::FirstPick:
    case Item::SecondPick:
        ChangePick(offer, change, proposer, add);
        break;
    // Money is set, not summed: adding 500 and then 300 leaves 300, an amount of -50 is stored as
    // 0, and Remove stores 0 whatever the amount.
    case Item::Money:
        (proposer ? offer.m_iProposerMoney : offer.m_iPartnerMoney) = add ? std::max(0, change.amount) : 0;
        break;
    }
    Reopen(offer);
    ReportWorldChange(WorldChange::Trades);
    return true;
}

bool Add(CTradeOffer& offer, const Change& change)
{
    return ChangeSide(offer, change, true);
}

bool Remove(CTradeOffer& offer, const Change& change)
{
    return ChangeSide(offer, change, false);
}

void ChoosePartner(CTradeOffer& offer, int partner)
{
    offer.m_iPartnerId = partner;
    // Clearing the side also zeroes the pick counts, which are stored apart from the lists and are
    // what the news texts loop over.
    ClearSide(offer, false);
    offer.m_vecProposerPlayers.clear();
    // The player the offer was about belonged to the old partner.
    offer.m_iKeyPlayerId = -1;
    ReportWorldChange(WorldChange::Trades);
}

void ChooseProposer(CTradeOffer& offer, int proposer)
{
    offer.m_iProposerId = proposer;
    ClearSide(offer, true);
    offer.m_vecPartnerPlayers.clear();
    ReportWorldChange(WorldChange::Trades);
}

QString InfoText(CTradeOffer& offer)
{
    CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId);
    CTeam* partner = DATABASE::GetTeam(offer.m_iPartnerId);
    if (!proposer || !partner)
        return QString();
    // The report is of the other club, as the manager's scout sees it.
    return proposer->m_bHumanManaged
               ? TeamTrades::GetTradeInfoText(*partner, proposer->GetBestScoutIndex(true), &offer)
               : TeamTrades::GetTradeInfoText(*proposer, partner->GetBestScoutIndex(true), &offer);
}

QString ScoutAppraisal(CTradeOffer& offer)
{
    CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId);
    if (!proposer)
        return QString();
    // The appraisal grades the offer as the partner would; that grade is not
    // the partner's answer.
    const int reason = offer.m_iReason;
    const QString text = TeamTrades::GetScoutTradeAppraisal(*proposer, offer.m_iId);
    offer.m_iReason = reason;
    return text;
}

Answer AnswerNow(CTradeOffer& offer)
{
    const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId);
    // Mirror frees the offer it is given, so after this line only `answered` may be used for a
    // computer club's proposal. A human club's proposal is graded as it stands.
    CTradeOffer* answered = proposer && !proposer->m_bHumanManaged ? TradeAnswer::Mirror(offer) : &offer;
    CTeam* partner = answered ? DATABASE::GetTeam(answered->m_iPartnerId) : nullptr;
    // Without a partner club there is nobody to grade the offer: code 0 comes back and no change
    // is reported. The offer in the answer is null when Mirror returns none.
    if (!partner)
        return {answered, 0};
    const uint16_t code = TradeAnswer::Grade(*partner, *answered);
    ReportWorldChange(WorldChange::Trades);
    return {answered, code};
}

void Reject(CTradeOffer& offer)
{
    offer.SetState(CTradeOffer::StateRejected);
    ReportWorldChange(WorldChange::Trades);
}

QString Check(const CTradeOffer& offer)
{
    const CTeam* one = DATABASE::GetTeam(offer.m_iProposerId);
    const CTeam* two = DATABASE::GetTeam(offer.m_iPartnerId);
    // The proposer's league sets the maximum for both clubs, even when the partner plays in
    // another league.
    const CRules* rules = one ? DATABASE::GetLeagueRules(DATABASE::GetLeague(one->GetLeagueId())) : nullptr;
    const int maximum = rules ? rules->GetContractMaximum() : 0;
    if (maximum == 0 || !one || !two)
        return QString();
    // The gain is seen from the proposer: giving 1 player for 3 makes it 2, so with a maximum of
    // 50 a club with 48 contracts passes at 50 and one with 49 is refused at 51. The partner's
    // count changes by the opposite amount. Rights are not counted.
    const int gain = offer.m_vecPartnerPlayers.size() - offer.m_vecProposerPlayers.size();
    if (one->GetContractCount() + gain > maximum)
        return TradeText::tr("%1 have already %2 players under contract.")
            .arg(one->GetFullName())
            .arg(maximum);
    if (two->GetContractCount() - gain > maximum)
        return TradeText::tr("%1 have already %2 players under contract.")
            .arg(two->GetFullName())
            .arg(maximum);
    return QString();
}

CTradeOffer* Send(CTradeOffer& offer, bool transfer, const CPersonnel* manager)
{
    // The id is kept first because Mirror frees the offer, while the inbox message is looked up by
    // the old id.
    const int asked = offer.m_iId;
    offer.m_bTrade = !transfer;
    CTradeOffer* waiting = &offer;
    const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId);
    if (proposer && proposer->m_bHumanManaged)
    {
        offer.SetState(CTradeOffer::StateHumanProposal);
        offer.m_usReplyDelay = TradeAnswer::ReplyDelay();
    }
    else
        waiting = TradeAnswer::Mirror(offer);
    AnswerAskingMessage(asked, manager);
    ReportWorldChange(WorldChange::Trades);
    return waiting;
}

QString CompletionRefusal(const CTradeOffer& offer)
{
    // Complete takes an empty text as leave to go on, so each reason added to Void needs a text of
    // its own here.
    switch (TradeAnswer::CheckStillValid(offer))
    {
    case TradeAnswer::Void::None:
        break;
    case TradeAnswer::Void::ClubGone:
        return TradeText::tr("This offer is void: a club of it no longer exists.");
    case TradeAnswer::Void::ItemsMoved:
        return TradeText::tr(
            "This offer is void: a player, a right or a pick of it has changed clubs since.");
    case TradeAnswer::Void::NoMoney:
        if (const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId))
            return TradeText::tr("This offer is void: the %1 no longer have the money for it.")
                .arg(proposer->GetFullName());
        break;
    case TradeAnswer::Void::TradingClosed:
        if (const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId))
            if (const CLeague* league = DATABASE::GetLeague(proposer->GetLeagueId()))
                return TradeText::tr("This offer is void: trading is closed in the %1.")
                    .arg(league->GetName());
        break;
    }
    return QString();
}

bool Complete(CTradeOffer& offer, CPersonnel* manager, bool transfer)
{
    // The kind is set before the check as well as the execution, since closed trading voids a
    // trade but not a transfer.
    offer.m_bTrade = !transfer;
    return Complete(offer, manager);
}

bool Complete(CTradeOffer& offer, CPersonnel* manager)
{
    // The check is made now, not when the offer was accepted, as players, picks or money may have
    // gone elsewhere in the days between. Only false comes back, so a caller that wants to show
    // the reason has to ask CompletionRefusal before.
    const bool stands = CompletionRefusal(offer).isEmpty();
    if (stands)
        offer.Execute(manager, false);
    else
        offer.SetState(CTradeOffer::StateFree);
    ReportWorldChange(WorldChange::Trades);
    return stands;
}
} // namespace TradeMoves
