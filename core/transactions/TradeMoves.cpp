#include "core/transactions/TradeMoves.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/TradeAnswer.h"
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

const CRules* RulesOf(const CTeam* club)
{
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    return league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
}

// The newest unread message of the manager that asked for the offer.
void AnswerAskingMessage(int offerId, const CPersonnel* manager)
{
    if (!g_pDatabase || !manager)
        return;
    QList<CMessage*> messages;
    g_pDatabase->GetInboxMessages(messages, kTradeMessages, false, manager);
    std::reverse(messages.begin(), messages.end());
    for (CMessage* message : messages)
    {
        CMessageLink* link = message ? g_pDatabase->FindMessageLink(message->m_iNumber, manager->m_iId) : nullptr;
        if (message && message->m_iRefId == offerId && link && !link->m_bRead)
        {
            link->m_bAnswered = true;
            return;
        }
    }
}
} // namespace TradeMovesLocal

using namespace TradeMovesLocal;

namespace TradeMoves
{
QString Check(const CTradeOffer& offer)
{
    const CTeam* one = DATABASE::GetTeam(offer.m_iProposerId);
    const CTeam* two = DATABASE::GetTeam(offer.m_iPartnerId);
    const CRules* rules = RulesOf(one);
    const int maximum = rules ? rules->GetContractMaximum() : 0;
    if (maximum == 0 || !one || !two)
        return QString();
    const int gain = offer.m_vecPartnerPlayers.size() - offer.m_vecProposerPlayers.size();
    if (one->GetContractCount() + gain > maximum)
        return TradeText::tr("%1 have already %2 players under contract.").arg(one->GetFullName()).arg(maximum);
    if (two->GetContractCount() - gain > maximum)
        return TradeText::tr("%1 have already %2 players under contract.").arg(two->GetFullName()).arg(maximum);
    return QString();
}

CTradeOffer* Send(CTradeOffer& offer, bool transfer, const CPersonnel* manager)
{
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
    switch (TradeAnswer::CheckStillValid(offer))
    {
    case TradeAnswer::Void::None:
        break;
    case TradeAnswer::Void::ClubGone:
        return TradeText::tr("This offer is void: a club of it no longer exists.");
    case TradeAnswer::Void::ItemsMoved:
        return TradeText::tr("This offer is void: a player, a right or a pick of it has changed clubs since.");
    case TradeAnswer::Void::NoMoney:
        if (const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId))
            return TradeText::tr("This offer is void: the %1 no longer have the money for it.")
                .arg(proposer->GetFullName());
        break;
    case TradeAnswer::Void::TradingClosed:
        if (const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId))
            if (const CLeague* league = DATABASE::GetLeague(proposer->GetLeagueId()))
                return TradeText::tr("This offer is void: trading is closed in the %1.").arg(league->GetName());
        break;
    }
    return QString();
}

bool Complete(CTradeOffer& offer, CPersonnel* manager)
{
    const bool stands = CompletionRefusal(offer).isEmpty();
    if (stands)
        offer.Execute(manager, false);
    else
        offer.SetState(CTradeOffer::StateFree);
    ReportWorldChange(WorldChange::Trades);
    return stands;
}
} // namespace TradeMoves
