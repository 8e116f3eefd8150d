#include "core/transactions/NewsAnswers.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/news/ContractNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/TradeMoves.h"
#include "core/world/WorldChange.h"

#include <QDate>

namespace NewsAnswersLocal
{
// An owner's confidence lost when his job offer is turned down.
constexpr int kRejectedJobConfidence = 25;

CMessageLink* LinkOf(const CMessage& message, const CPersonnel& manager)
{
    return g_pDatabase ? g_pDatabase->FindMessageLink(message.m_iNumber, manager.m_iId) : nullptr;
}

CTeam* ClubOf(const CPersonnel* manager)
{
    return manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
}

// The offer sheet of a rival club the player has accepted.
CContract* AcceptedSheet(CPlayer& player)
{
    for (CContract& entry : player.m_vContracts)
        if (entry.m_bOfferSheet && entry.m_bFinalOffer)
            return &entry;
    return nullptr;
}

// The club's open offer the player has accepted.
CContract* AcceptedOffer(CPlayer& player, const CTeam& club)
{
    for (CContract& entry : player.m_vContracts)
        if (entry.m_iStatus == CContract::StatusOffer && entry.m_iContractTeamId == club.GetId() &&
            entry.m_bFinalOffer && entry.m_bAgreed)
            return &entry;
    return nullptr;
}

// The player signs the entry; the club's roster is counted anew, so a
// foreigner joining it is counted once whether or not he was placed at once.
void Sign(CPlayer& player, CContract& entry, CPersonnel* manager)
{
    player.SignContract(&entry, false, false, manager);
    if (CTeam* club = DATABASE::GetTeam(entry.m_iContractTeamId))
        club->UpdateRosterCounts(false);
}

// The club that holds the player's rights and may match the sheet.
CTeam* SheetHolder(const CPlayer& player, const CContract& sheet)
{
    const CTeam* offering = DATABASE::GetTeam(sheet.m_iContractTeamId);
    return offering ? DATABASE::GetTeam(player.GetRightsHolder(offering->GetLeagueId())) : nullptr;
}

bool IsTradeAnswer(NewsAnswers::Answer answer)
{
    return answer == NewsAnswers::Answer::CompleteTrade || answer == NewsAnswers::Answer::RejectTrade;
}
} // namespace NewsAnswersLocal

using namespace NewsAnswersLocal;

namespace NewsAnswers
{
CTradeOffer* OfferToAnswer(const CMessage& message, const CTeam* managerClub)
{
    CTradeOffer* offer =
        message.m_iAnswerCode >= 0 ? DATABASE::GetTradeOffer(message.m_iAnswerCode) : nullptr;
    if (!offer || !managerClub || offer->m_usState == CTradeOffer::StateFree)
        return nullptr;
    // The offer's place may have been taken by another deal since the message
    // was filed: it must still be between the two clubs the message is about.
    const int club = managerClub->GetId();
    const int other = message.m_iRefId;
    const bool received = offer->m_iPartnerId == club && offer->m_iProposerId == other;
    const bool proposed = offer->m_iProposerId == club && offer->m_iPartnerId == other;
    return received || proposed ? offer : nullptr;
}

bool IsJobOfferOpen(const CMessage& message, const QDate& today)
{
    return message.m_Date.isValid() && message.m_Date == today.addDays(-1);
}

QString Check(const Reply& reply)
{
    if (!reply.message || !reply.manager || reply.answer != Answer::CompleteTrade)
        return QString();
    const CTradeOffer* offer = OfferToAnswer(*reply.message, ClubOf(reply.manager));
    return offer ? TradeMoves::CompletionRefusal(*offer) : QString();
}

bool Execute(const Reply& reply)
{
    if (!reply.message || !reply.manager || !LinkOf(*reply.message, *reply.manager))
        return false;
    const CMessage& message = *reply.message;
    CTeam* club = ClubOf(reply.manager);
    if (IsTradeAnswer(reply.answer))
    {
        CTradeOffer* offer = OfferToAnswer(message, club);
        if (!offer)
            return false;
        bool done = true;
        if (reply.answer == Answer::CompleteTrade)
            done = TradeMoves::Complete(*offer, reply.manager);
        else
            TradeMoves::Reject(*offer);
        MarkAnswered(message, *reply.manager);
        return done;
    }
    CPlayer* player = DATABASE::GetPlayer(message.m_iRefId);
    switch (reply.answer)
    {
    case Answer::MatchOfferSheet:
    {
        CContract* sheet = player ? AcceptedSheet(*player) : nullptr;
        CTeam* holder = sheet ? SheetHolder(*player, *sheet) : nullptr;
        // Without a sheet to match the message keeps waiting.
        if (!holder)
            return false;
        PostOfferSheetMatchedNews(player, sheet);
        holder->match_offer_sheet(player, sheet, reply.manager);
        break;
    }
    case Answer::DontMatchOfferSheet:
    {
        CContract* sheet = player ? AcceptedSheet(*player) : nullptr;
        CTeam* signing = sheet ? DATABASE::GetTeam(sheet->m_iContractTeamId) : nullptr;
        if (signing && club)
        {
            // The compensation moves the picks and tells the manager what his
            // club receives; the player then signs with the club whose sheet
            // he took.
            signing->TakeOfferSheetCompensation(player->m_iId, reply.manager);
            PostOfferSheetNotMatchedNews(player, sheet);
            Sign(*player, *sheet, reply.manager);
        }
        break;
    }
    case Answer::PayCompensation:
    case Answer::WithdrawOffer:
    {
        CContract* offer = player && club ? AcceptedOffer(*player, *club) : nullptr;
        if (offer && reply.answer == Answer::PayCompensation)
        {
            club->TakeOfferSheetCompensation(player->m_iId, reply.manager);
            PostOfferSheetNotMatchedNews(player, offer);
            Sign(*player, *offer, reply.manager);
        }
        else if (offer)
        {
            club->ReleaseOfferMoney(*offer);
            offer->m_iStatus = CContract::StatusClosed;
            offer->m_bFinalOffer = false;
            offer->m_bAgreed = false;
        }
        break;
    }
    case Answer::RejectJob:
        if (const CTeam* offering = DATABASE::GetTeam(message.m_iRefId))
            if (CPersonnel* owner = DATABASE::GetPersonnel(offering->GetOwnerIndex());
                owner && owner->m_iConfidence > kRejectedJobConfidence)
                owner->m_iConfidence -= kRejectedJobConfidence;
        break;
    case Answer::CompleteTrade:
    case Answer::RejectTrade:
        break;
    }
    MarkAnswered(message, *reply.manager);
    if (reply.answer != Answer::RejectJob)
        ReportWorldChange(WorldChange::Rosters);
    return true;
}

void MarkAnswered(const CMessage& message, const CPersonnel& manager)
{
    if (CMessageLink* link = LinkOf(message, manager))
        link->m_bAnswered = true;
}

void Delete(const CMessage& message, const CPersonnel& manager)
{
    // No change is reported: the inbox deletes its messages one after the
    // other and shows itself anew once.
    if (CTradeOffer* offer = OfferToAnswer(message, DATABASE::GetTeam(manager.m_iTeamId)))
        offer->SetState(CTradeOffer::StateRejected);
    if (CMessageLink* link = LinkOf(message, manager))
        g_pDatabase->DeleteMessageLink(link);
}

void MarkRead(int message, const CPersonnel* manager)
{
    if (CMessageLink* link =
            manager && g_pDatabase ? g_pDatabase->FindMessageLink(message, manager->m_iId) : nullptr)
        link->m_bRead = true;
}

void Discard(int message)
{
    if (g_pDatabase && message >= 0)
        g_pDatabase->DeleteMessage(message);
}

void NewsSeen(CTeam& club)
{
    club.m_bNewsArrived = false;
}

void TradeMessageSeen(CTeam& club)
{
    club.m_bInboxMessageArrived = false;
}
} // namespace NewsAnswers
