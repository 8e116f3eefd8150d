// Signing: an accepted offer becomes the player's contract, and everything
// that follows from it for the clubs he leaves and joins.
#include "core/database/CRules.h"
#include "core/league/TransactionLog.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/ContractNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/team/ManagerAtTheKeys.h"

#include <algorithm>

namespace
{
// The active manager handles roster moves of his own club himself; a computer
// coach who happens to sit at the keys leaves them to the computer.
bool ManagerMovesHimself(const CPersonnel* manager)
{
    return ManagerDoesItHimself(manager, CTeam::AiRosterMoves);
}

// A new club over its protected-list size gives up one player: the weakest
// whose rights only it holds, else the weakest of its own on the reserve list.
void TrimProtectedList(CTeam& club, const CLeague& league)
{
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    const int size = rules ? rules->GetProtectedListSize() : 0;
    // Missing rules and a size of 0 both mean that there is no limit, so nobody is given up.
    if (size <= 0)
        return;
    QList<CPlayer*> listed;
    for (CPlayer* p : g_Players)
        if (p && !p->m_bInactive && club.IsCountedOnProtectedList(p))
            listed.append(p);
    // At most one player goes per call: with a size of 50 and 52 players listed, 51 remain
    // afterwards.
    if (int(listed.size()) - size <= 0)
        return;
    // Both passes below take the first match, so this ascending order is what makes it the weakest
    // one. Equal players keep their order from the player list.
    std::stable_sort(listed.begin(), listed.end(), ComparePlayerOverallAsc);
    for (CPlayer* p : listed)
    {
        if (p->GetFranchiseTeamId() != club.GetId() && p->GetTeamId() != club.GetId())
        {
            p->SetRightsHolder(league.GetId(), -2);
            return;
        }
    }
    for (CPlayer* p : listed)
    {
        if (p->GetFranchiseTeamId() == club.GetId() && p->GetTeamId() == club.GetId() &&
            p->GetRosterStatus() == RosterReserveList)
        {
            club.ReleasePlayer(p, true);
            return;
        }
    }
}
} // namespace

// Works in a fixed order: first it reads what the old club, contract and offer say, then it
// detaches him, then it attaches him to the new club, and it logs and posts news last from the
// values read at the start. The offer is told apart from his other contracts by its address, so it
// must be the entry in his own contract list and not a copy.
void CPlayer::SignContract(CContract* offer, bool placeNow, bool announce, const CPersonnel* manager)
{
    if (!offer)
        return;
    const CTeam* managerTeam = manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
    CContract* current = GetContract();
    CTeam* currentTeam = DATABASE::GetTeam(m_iTeamId);
    CLeague* currentLeague = currentTeam ? currentTeam->GetLeague() : nullptr;
    CTeam* newTeam = DATABASE::GetTeam(offer->m_iContractTeamId);
    CLeague* newLeague = newTeam ? newTeam->GetLeague() : nullptr;
    const CRules* newRules = DATABASE::GetLeagueRules(newLeague);
    // Read while the offer still has its old status; further down this decides whether the first
    // year's salary comes off the club's total of offered money.
    const bool heldMoney = OfferHoldsClubMoney(*offer);
    CTeam* organisation = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CLeague* orgLeague = organisation ? organisation->GetLeague() : nullptr;
    const CRules* orgRules = DATABASE::GetLeagueRules(orgLeague);
    // The fee is the buyer's terms for the seller's league, so it is read while
    // the player still belongs to the seller.
    const int fee = organisation && newTeam ? newTeam->GetTransferFee(m_iId) : 0;
    const QDate today = Today();

    const bool hadContract = current != nullptr;
    const bool endedJunior = current && current->GetKind() == CContract::KindJunior;
    // The clause is tied to a league, not a club: one that names league 3 applies to a move to any
    // club of league 3 and to no other move.
    const bool endedByClause =
        current && newTeam && current->m_iTerminationLeagueId == newTeam->GetLeagueId();
    if (current)
    {
        current->m_iStatus = CContract::StatusEnded;
        current->m_dEndDate = today;
    }
    // The terms he agreed for next season with another club end with the
    // contract he leaves: kept, they would start in a season he plays for the
    // club he signs with now, at the other league's pay.
    if (newTeam)
        for (CContract& next : m_vContracts)
            if (&next != offer && next.m_iStatus == CContract::StatusNext &&
                next.m_iContractTeamId != newTeam->GetId())
            {
                next.m_iStatus = CContract::StatusEnded;
                next.m_dEndDate = today;
            }
    // A club that loses a player in a fully managed league gets its lineup rebuilt, unless it is
    // the given manager's own club and he makes his roster moves himself.
    if (currentLeague && currentLeague->IsFullyManaged() &&
        !(currentTeam == managerTeam && ManagerMovesHimself(manager)))
        currentTeam->m_bLineupRebuildPending = true;
    // Must come before the team ids are overwritten below, since until then they still name the
    // club he is leaving.
    if (organisation)
        RemoveFromFranchiseRoster();
    if (currentTeam)
        currentTeam->RemoveFromLines(m_iId);
    // The old league's rights are freed before the new club's are set. If both clubs play in the
    // same league, the opposite order would wipe out the new holder.
    if (orgRules && orgRules->HasLeagueRights() && orgRules->HasFreeAgency() && currentTeam)
        SetRightsHolder(currentTeam->GetLeagueId(), -2);

    offer->m_iStatus = CContract::StatusCurrent;
    offer->SetSignDate(today);
    m_iHomeTeamHold = -1;
    const bool placedByManager = newTeam && newTeam->m_bHumanManaged && ManagerMovesHimself(manager);
    // A team id of -1 beside a valid franchise id means that he is signed but not yet placed. He
    // is placed at once if the caller asks for it, or if a human-managed club signs him and the
    // given manager makes his own roster moves.
    SetTeamId(newTeam && (placeNow || placedByManager) ? newTeam->GetId() : -1);
    SetFranchiseTeamId(newTeam ? newTeam->GetId() : -1);
    m_iTeamRole = offer->m_iTeamRole;
    if (newRules && newRules->HasLeagueRights())
        SetRightsHolder(newLeague->GetId(), newTeam->GetId());

    // The human clubs whose offers are still open hear that he signed elsewhere.
    QList<CTeam*> toldElsewhere;
    // Collected before CloseContractOffers runs, because the test needs the offers still open. A
    // club with several offers is listed once, and final offers are left out.
    for (const CContract& c : m_vContracts)
    {
        if (&c == offer || c.m_iStatus != CContract::StatusOffer || c.m_bFinalOffer)
            continue;
        CTeam* club = DATABASE::GetTeam(c.m_iContractTeamId);
        if (club && club->m_bHumanManaged && !toldElsewhere.contains(club))
            toldElsewhere.append(club);
    }
    m_bDressed = false;
    ChangeHappiness(ReasonContract, 15);
    CloseContractOffers();

    m_iRosterStatus = RosterActive;
    m_iTransferFeeAsked = 0;
    AssignJerseyNumber(true);
    UpdateFreeAgentClass(*offer);
    if (organisation && newTeam)
    {
        // The same fee is booked on both sides, so money paid and money received stay in step. It
        // was read before the move and is 0 for a player without an organisation.
        newTeam->m_iTransferFeesPaid += fee;
        organisation->m_iTransferFeesReceived += fee;
    }
    if (newTeam)
    {
        newTeam->AddToFranchiseRoster(this);
        if (heldMoney)
            newTeam->m_iOfferedSalaryTotal -= offer->GetFirstYearSalary();
        // A contract with a single year left puts him on the re-signing list straight away, as no
        // later step here would add him.
        if (offer->GetRemainingYears() == 1)
            newTeam->m_lResigningList.append(m_iId);
    }
    if (offer->m_bNoTradeClause || offer->m_bNoMovementClause)
        offer->PickNoTradeTeams(this);
    if (newLeague)
        newLeague->GenerateScoutReportsForPlayer(this);
    if (newTeam && newTeam->m_bHumanManaged)
    {
        bool created = false;
        CScoutReport* report = CScoutReport::FindOrCreate(*this, *newTeam, &created);
        const CPersonnel* scout = DATABASE::GetPersonnel(newTeam->GetBestScoutIndex(true));
        // Only the first pass over a newly created report is flagged as new; a report that already
        // existed gets four ordinary passes.
        for (int pass = 0; pass < 4; ++pass)
            report->Generate(this, newTeam, scout, created && pass == 0, true);
    }
    if (newTeam)
        newTeam->PickTrainingFocus(this);
    // A human-managed club whose manager makes his own moves keeps its list untouched, even when
    // this signing takes it over the size.
    if (newTeam && newLeague && !(newTeam->m_bHumanManaged && ManagerMovesHimself(manager)))
        TrimProtectedList(*newTeam, *newLeague);

    if (newLeague && newTeam)
    {
        const int to = newTeam->GetId();
        // The first matching case wins, so a junior contract that also has a matching termination
        // clause is logged as a junior signing. Transfer takes what is left for a player with an
        // organisation, including one who had no running contract; without an organisation he is a
        // free agent.
        if (organisation && hadContract && endedJunior && currentTeam && currentLeague)
            TransactionLog::SignedFrom(*newLeague, m_iId, organisation->GetId(), to, currentTeam->GetDisplayName());
        else if (organisation && hadContract && endedJunior)
            TransactionLog::Signing(*newLeague, m_iId, organisation->GetId(), to);
        else if (organisation && hadContract && endedByClause)
            TransactionLog::SignedWithTerminationClause(*newLeague, m_iId, organisation->GetId(), to);
        else if (organisation)
            TransactionLog::Transfer(*newLeague, m_iId, organisation->GetId(), to,
                                     HelperOrDefault().GetMoneyText(fee));
        else
            TransactionLog::FreeAgentSigning(*newLeague, m_iId, to);
    }

    // Told only to the manager whose organisation lost him. An ordinary transfer posts nothing
    // here, as neither flag is set.
    if (orgLeague && orgLeague->IsFullyManaged() && organisation == managerTeam && organisation)
    {
        if (endedJunior)
            PostProContractNews(this, newTeam, organisation);
        else if (endedByClause)
            PostTerminationClauseNews(this, newTeam, organisation);
    }
    if (newTeam && newTeam->m_bHumanManaged)
        PostContractSignedNews(this, newTeam, newLeague, offer);
    if (announce)
        PostSigningNews(this, newTeam, newLeague, offer);
    // The new club may be on the list through a second offer of its own, and it needs no word that
    // he signed elsewhere.
    for (CTeam* club : toldElsewhere)
        if (club != newTeam)
            PostSignedWithNews(this, club, newTeam);

    // Comes last, so that the club sorts its organisation with him already on its franchise roster
    // and his rights, role and number settled.
    if (newTeam && m_iTeamId == -1)
        newTeam->SetupOrganisation(true, manager);
}
