// The waiver wire: the daily countdown, the claim by the best-placed club, the
// release or clearance when nobody claims him, and the hand-over to the next
// claimant.
#include "core/transactions/LeagueWaivers.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/news/RosterNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "core/team/ManagerAtTheKeys.h"
#include "core/transactions/CTradeOffer.h"

namespace LeagueWaiversLocal
{
// Standings positions from this value on never win a claim.
constexpr int kNoStandingPosition = 99;
// A waiver destination of -2 or lower means the club wants an unclaimed player released; -1 and
// real club ids go down the clearance path instead.
constexpr int kDestinationRelease = -2;
constexpr uint16_t kHappinessLoss = 25;

// Lower is better: position 3 beats position 7. The value is whatever was last calculated;
// ResolveWaiver refreshes it before comparing clubs, while AwardToNextClaimant reads it as it
// stands.
int StandingPosition(const CTeam& team)
{
    return team.m_currentSeason.m_iStandingPosition;
}

// The manager's club, while he makes his roster moves himself; -1 otherwise.
// Only a human manager does: a computer coach who happens to sit at the keys
// leaves his club's waivers to the computer like every other club's.
int ManagerRunningOwnMoves(const CPersonnel* manager)
{
    return ManagerDoesItHimself(manager, CTeam::AiRosterMoves) ? manager->GetTeamId() : -1;
}

void SetRights(CPlayer& player, int league, int team)
{
    // A negative league id has no rights entry to write, so the player's rights stay untouched.
    if (league < 0)
        return;
    player.GrowRights(league);
    player.SetRightsHolder(league, team);
}

// A human club that wins a player scouts him at once, four times over.
void ScoutClaimedPlayer(CPlayer& player, CTeam& winner)
{
    // Only the first pass over a report created here is flagged as new; the other three refine a
    // report that by then exists.
    bool created = false;
    CScoutReport* report = CScoutReport::FindOrCreate(player, winner, &created);
    const CPersonnel* scout = DATABASE::GetPersonnel(winner.GetBestScoutIndex(true));
    for (int pass = 0; pass < 4; ++pass)
        report->Generate(&player, &winner, scout, created && pass == 0, true);
}

// The outcomes of a waiver period.
void AwardClaimedPlayer(CLeague& league, CPlayer& player, CTeam& winner, const CPersonnel* manager)
{
    // The winner leaves the claim list and the other claimants stay on it for AwardToNextClaimant.
    // With claims 4, 9 and 12 and club 9 winning, 4 and 12 remain and the player is not yet
    // cleared; if 9 was the only claimant the list is empty and he is.
    player.m_bWaiverClaimed = true;
    player.m_lWaiverClaims.removeAll(winner.GetId());
    player.m_bWaiverCleared = player.m_lWaiverClaims.isEmpty();
    // The old club is looked up before the franchise id is overwritten below, because the log, the
    // news and the lost-player notice still need it. If that club no longer exists, the bare id
    // goes into the log.
    CTeam* previous = DATABASE::GetTeam(player.GetFranchiseTeamId());
    const int previousId = previous ? previous->GetId() : player.GetFranchiseTeamId();
    const bool previousHuman = previous && previous->m_bHumanManaged;

    // Deals that include him were made with his old club, so their slots are freed before he
    // changes hands. Slots can be null or already free, hence the checks.
    for (CTradeOffer* offer : g_TradeOffers)
        if (offer && offer->GetState() != CTradeOffer::StateFree && offer->InvolvesPlayer(&player))
            offer->SetState(CTradeOffer::StateFree);

    if (previous)
        player.RemoveFromFranchiseRoster();
    // He belongs to the winner's franchise but plays for no club yet. A human winner gets him on
    // the club directly further down; a computer winner places him through SetupOrganisation.
    player.SetTeamId(-1);
    player.SetFranchiseTeamId(winner.GetId());
    SetRights(player, league.GetId(), winner.GetId());
    winner.AddToFranchiseRoster(&player);
    winner.RemoveWaiverClaim(player.GetId());
    TransactionLog::WaiverClaim(league, player.GetId(), previousId, winner.GetId());
    // A running contract moves with him, so the new club becomes the contract's team; a player
    // without one skips this.
    if (CContract* contract = player.GetContract())
        contract->m_iContractTeamId = winner.GetId();
    if (winner.m_bHumanManaged)
    {
        player.SetTeamId(winner.GetId());
        ScoutClaimedPlayer(player, winner);
    }
    else
        winner.SetupOrganisation(true, manager);
    PostWaiverClaimNews(&player, &winner, &league, previous);
    if (previousHuman)
        previous->m_iWaiverLostNotice = player.GetId();
    else if (winner.m_bHumanManaged)
        winner.m_iWaiverWonNotice = player.GetId();
}

// Handles a player nobody claimed whose club asked for his release. The computer releases him at
// once, except at the club whose manager makes his own roster moves: there he is queued as a
// decision for that manager, once even if he is already in the queue.
void ReleaseUnclaimedPlayer(CPlayer& player, const CPersonnel* manager)
{
    CTeam* owner = DATABASE::GetTeam(player.GetFranchiseTeamId());
    // A player whose club is gone has nobody left to release him.
    if (!LogIfNull(owner, "ResolveWaiver", "Owner"))
        return;
    const int ownMoves = ManagerRunningOwnMoves(manager);
    if (owner->GetId() != ownMoves)
        owner->ReleasePlayer(&player, true);
    else if (owner->m_bHumanManaged && !owner->m_lReleaseDecisions.contains(&player))
        owner->m_lReleaseDecisions.append(&player);
}

// Carries out the move the waivers were holding up. The leaving club and the franchise owner are
// read first, because the player's team id changes halfway through and the log and the choice of
// move below need the old values.
void ClearWaivedPlayer(CLeague& league, CPlayer& player)
{
    CTeam* leaving = DATABASE::GetTeam(player.GetTeamId());
    const int owner = player.GetFranchiseTeamId();
    const int destination = player.m_iWaiverTeamId;
    CTeam* joining = DATABASE::GetTeam(destination);
    // With destination -1 he stays where he is, and joining is null, so he ends in the reserve
    // list branch below.
    if (destination >= 0)
    {
        // His franchise roster entry is dropped only when the club he leaves is neither the
        // franchise owner nor a farm of it.
        if (leaving && leaving->GetId() != owner && !leaving->IsAffiliate(owner))
            player.RemoveFromFranchiseRoster();
        player.SetTeamId(destination);
    }
    player.m_dWaiverDate = CPerson::Today();
    if (joining && joining->m_bHumanManaged)
        joining->m_iWaiverClearedNotice = player.GetId();
    // Without a club to leave, or with one outside any league, there is no move to log and no
    // change of happiness; the date and the notice above still stand.
    if (!leaving || !leaving->GetLeague())
        return;

    // The move between two clubs of one organisation goes up, down, or to the
    // reserve list of the club he stays with.
    const int to = player.GetTeamId();
    // IsAffiliate asks whether a club is the farm of the given one. If 31 is the farm of 5, a move
    // from 31 to 5 is a promotion and from 5 to 31 a demotion; the same club, no destination or
    // two unrelated clubs falls through to the reserve list.
    if (joining && joining != leaving && leaving->IsAffiliate(joining->GetId()))
    {
        TransactionLog::Promoted(league, player.GetId(), leaving->GetId(), to);
        player.ChangeHappiness(CPlayer::ReasonPromotion, kHappinessLoss);
    }
    else if (joining && joining != leaving && joining->IsAffiliate(leaving->GetId()))
    {
        TransactionLog::SentDown(league, player.GetId(), leaving->GetId(), to);
        player.ChangeHappiness(CPlayer::ReasonSentDown, kHappinessLoss);
        if (!joining->IsAffiliate(owner))
            joining->AddToFranchiseRoster(&player);
        joining->SetRosterChanged(true);
    }
    else
    {
        TransactionLog::ToReserveList(league, player.GetId(), leaving->GetId(), to,
                                      TransactionLog::ReserveMove::SentToReserve);
        player.ChangeHappiness(CPlayer::ReasonSentDown, kHappinessLoss);
        player.m_iRosterStatus = RosterReserveList;
    }
}
} // namespace LeagueWaiversLocal

void LeagueWaivers::CountDownWaivers(CLeague& league, const CPersonnel* manager)
{
    // The list is flat: player id, then days left, with id -1 marking a free entry. From 812, 1,
    // -1, 0, 45, 3 the countdown makes 812, 0, -1, 0, 45, 2, and the second loop resolves player
    // 812 the same day. Counting everything first keeps a resolution from disturbing the countdown
    // of later entries.
    for (qsizetype k = 0; k + 1 < league.m_viWaivers.size(); k += 2)
        if (league.m_viWaivers.at(k) > -1 && league.m_viWaivers.at(k + 1) > 0)
            --league.m_viWaivers[k + 1];
    // A resolution may free or reuse entries; each entry is looked at once.
    for (qsizetype k = 0; k + 1 < league.m_viWaivers.size(); k += 2)
        if (league.m_viWaivers.at(k) > -1 && league.m_viWaivers.at(k + 1) == 0)
            ResolveWaiver(league, league.m_viWaivers.at(k), manager);
}

// Gathers the claims, picks the winner and passes the player to exactly one of three outcomes. The
// entry is removed last, whichever outcome ran, so he is not resolved again the next day.
void LeagueWaivers::ResolveWaiver(CLeague& league, int playerId, const CPersonnel* manager)
{
    using namespace LeagueWaiversLocal;
    CPlayer* player = DATABASE::GetPlayer(playerId);
    if (!player)
    {
        LogLine(QStringLiteral("ResolveWaiver - Player -> NULL "));
        league.RemoveFromWaivers(playerId);
        return;
    }
    // Positions must be fresh before the loop below compares clubs by them.
    league.CalculateStandingPositions(-1, -1, 1, false);

    // The claim list is rebuilt from the clubs' own claims, so nothing from an earlier waiver
    // period survives.
    player->m_lWaiverClaims.clear();
    CTeam* winner = nullptr;
    for (CTeam* team : g_Teams)
    {
        if (!team || !team->IsActive() || !team->CheckWaiverForPlayer(playerId))
            continue;
        // Each active claiming club is recorded, even one whose position of 99 or more bars it
        // from winning. The strict comparison below lets the earlier club in g_Teams win a tie:
        // with positions 12, 4 and 4 the second club gets him.
        player->m_lWaiverClaims.append(team->GetId());
        const int position = StandingPosition(*team);
        if (position < kNoStandingPosition && (!winner || position < StandingPosition(*winner)))
            winner = team;
    }
    // Set before the outcome runs, because ClearWaivedPlayer may still change it to the reserve
    // list.
    player->m_iRosterStatus = RosterActive;

    if (winner)
        AwardClaimedPlayer(league, *player, *winner, manager);
    else if (player->m_iWaiverTeamId <= kDestinationRelease)
        ReleaseUnclaimedPlayer(*player, manager);
    else
        ClearWaivedPlayer(league, *player);
    league.RemoveFromWaivers(playerId);
}

// Works from the claims left over by AwardClaimedPlayer. The winner is struck off the list, so a
// further call moves on to the next club.
int LeagueWaivers::AwardToNextClaimant(CPlayer* player, const CPersonnel* manager)
{
    using namespace LeagueWaiversLocal;
    if (!LogIfNull(player, "AwardToNextClaimant", "Player"))
        return -1;
    const int ownMoves = ManagerRunningOwnMoves(manager);
    CTeam* winner = nullptr;
    for (int id : player->m_lWaiverClaims)
    {
        CTeam* team = DATABASE::GetTeam(id);
        // A claim can have been withdrawn since the list was made, so each club is asked again.
        // The club whose manager makes his own roster moves is passed over.
        if (!team || id == ownMoves || !team->CheckWaiverForPlayer(player->GetId()))
            continue;
        const int position = StandingPosition(*team);
        if (position < kNoStandingPosition && (!winner || position < StandingPosition(*winner)))
            winner = team;
    }
    if (!winner)
    {
        // No eligible claimant is left: he counts as cleared and stays with his present club.
        player->m_bWaiverCleared = true;
        return -1;
    }
    player->m_iRosterStatus = RosterActive;
    player->m_bWaiverClaimed = true;
    player->m_lWaiverClaims.removeAll(winner->GetId());
    player->RemoveFromFranchiseRoster();
    player->SetTeamId(-1);
    player->SetFranchiseTeamId(winner->GetId());
    winner->AddToFranchiseRoster(player);
    if (CContract* contract = player->GetContract())
        contract->m_iContractTeamId = winner->GetId();
    // The manager's club can win here only when he leaves roster moves to the computer, since it
    // is skipped above otherwise. The player then joins the club directly, without a new set-up of
    // the organisation.
    if (manager && manager->GetTeamId() == winner->GetId())
        player->SetTeamId(winner->GetId());
    else
        winner->SetupOrganisation(true, manager);
    return winner->GetId();
}
