// Offer sheets to restricted free agents: the rights holder's match, and the
// draft picks a club that signs such a player owes the club that held him.
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/news/ContractNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/OfferSheetCompensation.h"

#include <array>

namespace
{
// Settles an offer sheet either way. When the sheet is matched, it passes from the offering club
// to this one and the player signs; otherwise this club's picks go to the club that holds his
// rights. The check for enough picks and the handover both find that holder through this club's
// league and walk the same table of pick counts by round, so they must stay alike.
const CTeam* RightsHolderIn(const CPlayer* player, const CTeam& club)
{
    return player ? DATABASE::GetTeam(player->GetRightsHolder(club.GetLeagueId())) : nullptr;
}
} // namespace

void CTeam::match_offer_sheet(CPlayer* player, CContract* offerSheet, const CPersonnel* manager)
{
    if (!player || !offerSheet)
        return;
    // The offering club is found through the sheet's team id, so its reserved money must be
    // released before that id is overwritten below.
    if (CTeam* offering = DATABASE::GetTeam(offerSheet->m_iContractTeamId))
        offering->ReleaseOfferMoney(*offerSheet);
    else
        LogLine(QStringLiteral("match_offer_sheet: contract -> no team"));
    offerSheet->m_iStatus = CContract::StatusOffer;
    offerSheet->m_bOfferSheet = false;
    offerSheet->m_iContractTeamId = m_iId;
    // The matched sheet is this club's offer for the moment the signing takes.
    ReserveOfferMoney(*offerSheet);
    player->SignContract(offerSheet, false, false, manager);
}

bool CTeam::HasOfferSheetCompensationPicks(const CPlayer* player, int salary) const
{
    // Without a rights holder the answer is false, not "nothing owed".
    if (!RightsHolderIn(player, *this))
        return false;
    const std::array<int, 3> picks = OfferSheetCompensationPicks(GetLeague(), salary);
    const int year = CPerson::Today().year();
    // Counts of 2, 1 and 0 in 2024 ask for the first-round picks of 2025 and 2026 and the
    // second-round pick of 2025. An unlisted pick has owner -1 and so fails the test.
    for (int round = 0; round < 3; ++round)
        for (int season = 1; season <= picks[round]; ++season)
            if (TeamDraftPicks::GetPickOwner(*this, year + season, round + 1) != m_iId)
                return false;
    return true;
}

void CTeam::TakeOfferSheetCompensation(int playerId, const CPersonnel* manager)
{
    const CPlayer* player = DATABASE::GetPlayer(playerId);
    const CTeam* holder = RightsHolderIn(player, *this);
    if (holder)
    {
        // Stays 0 unless this club has a final, agreed offer among the player's contracts; the
        // first one found sets the price.
        int salary = 0;
        for (const CContract& c : player->m_vContracts)
        {
            if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == m_iId && c.m_bFinalOffer &&
                c.m_bAgreed)
            {
                salary = c.GetAverageSalary(false);
                break;
            }
        }
        const std::array<int, 3> picks = OfferSheetCompensationPicks(GetLeague(), salary);
        const int year = CPerson::Today().year();
        // A pick the club has already traded away is no longer its to give.
        for (int round = 0; round < 3; ++round)
            for (int season = 1; season <= picks[round]; ++season)
                if (TeamDraftPicks::GetPickOwner(*this, year + season, round + 1) == m_iId)
                    TeamDraftPicks::SetPickOwner(*this, year + season, round + 1, holder->GetId());

        const CLeague* league = GetLeague();
        if (league && salary > league->m_aiOfferSheetThresholds[0])
        {
            const QString text = player->GetOfferSheetCompensationText(this);
            // At most one story is posted, told from the side of the manager's club; no manager,
            // or one from a third club, gets none.
            const int managerTeam = manager ? manager->GetTeamId() : -1;
            if (managerTeam == m_iId)
                PostCompensationPaidNews(player, this, holder, text);
            else if (managerTeam == holder->GetId())
                PostSigningCompensationNews(player, this, holder, text);
        }
    }
    // Cleared even when no rights holder was found and nothing changed hands.
    m_bOfferSheetReady = false;
}
