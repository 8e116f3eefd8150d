// The manager's answers to offer sheets: matching a rival's sheet for his
// player, letting the player go for compensation, and paying for or
// withdrawing his own club's sheet.
#include "ui/screens/news/ManagerNewsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/news/CMessage.h"
#include "core/news/ContractNews.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace ManagerNewsScreenAnswersLocal
{
// The offer sheet the player has accepted.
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
void Sign(CPlayer& player, CContract& entry)
{
    player.SignContract(&entry, false, false, ActingManager());
    if (CTeam* club = DATABASE::GetTeam(entry.m_iContractTeamId))
        club->UpdateRosterCounts(false);
}
} // namespace ManagerNewsScreenAnswersLocal

void ManagerNewsScreen::MatchOfferSheet(const CMessage& message)
{
    using namespace ManagerNewsScreenAnswersLocal;
    CPlayer* player = DATABASE::GetPlayer(message.m_iRefId);
    CContract* sheet = player ? AcceptedSheet(*player) : nullptr;
    const CTeam* offering = sheet ? DATABASE::GetTeam(sheet->m_iContractTeamId) : nullptr;
    CTeam* holder = offering ? DATABASE::GetTeam(player->GetRightsHolder(offering->GetLeagueId())) : nullptr;
    if (holder)
    {
        PostOfferSheetMatchedNews(player, sheet);
        holder->match_offer_sheet(player, sheet, ActingManager());
        CloseAnswer(false);
    }
    updateScreen();
}

void ManagerNewsScreen::DontMatchOfferSheet(const CMessage& message, CTeam* managerClub)
{
    using namespace ManagerNewsScreenAnswersLocal;
    CPlayer* player = DATABASE::GetPlayer(message.m_iRefId);
    CContract* sheet = player ? AcceptedSheet(*player) : nullptr;
    CTeam* signing = sheet ? DATABASE::GetTeam(sheet->m_iContractTeamId) : nullptr;
    if (signing && managerClub)
    {
        // The compensation moves the picks and tells the manager what his club
        // receives; the player then signs with the club whose sheet he took.
        signing->TakeOfferSheetCompensation(player->m_iId, ActingManager());
        PostOfferSheetNotMatchedNews(player, sheet);
        Sign(*player, *sheet);
    }
    CloseAnswer(true);
}

void ManagerNewsScreen::PayCompensation(const CMessage& message, CTeam* managerClub, bool pay)
{
    using namespace ManagerNewsScreenAnswersLocal;
    CPlayer* player = DATABASE::GetPlayer(message.m_iRefId);
    CContract* offer = player && managerClub ? AcceptedOffer(*player, *managerClub) : nullptr;
    if (offer && pay)
    {
        managerClub->TakeOfferSheetCompensation(player->m_iId, ActingManager());
        PostOfferSheetNotMatchedNews(player, offer);
        Sign(*player, *offer);
    }
    else if (offer)
    {
        managerClub->ReleaseOfferMoney(*offer);
        offer->m_iStatus = CContract::StatusClosed;
        offer->m_bFinalOffer = false;
        offer->m_bAgreed = false;
    }
    CloseAnswer(true);
}
