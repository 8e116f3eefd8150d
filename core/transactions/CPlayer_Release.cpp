// A player leaves his club (release) or the game (retirement), and his line
// number, which the trading block weighs.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/PlayerIdStream.h"
#include "core/database/RecordLists.h"
#include "core/league/CAward.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/news/RosterNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/people/PlayerEdits.h"
#include "core/team/CTeam.h"
#include "core/team/LeavingClub.h"
#include "core/transactions/CDraft.h"

#include <QCoreApplication>
#include <memory>

namespace PlayerReleaseLocal
{
// The column of an award winner record that marks a retired player.
constexpr int kWinnerRetiredColumn = 3;

// The team of his latest season line (skater or goalie lines by position);
// ties go to the later stint. -1 without a line.
template <class Lines> int LatestLineTeam(const Lines& lines)
{
    bool any = false;
    typename Lines::value_type latest{};
    for (const auto& line : lines)
        if (!any || line.m_iSeason > latest.m_iSeason ||
            (line.m_iSeason == latest.m_iSeason && line.m_iSequence >= latest.m_iSequence))
        {
            latest = line;
            any = true;
        }
    return any ? int(latest.m_iTeamId) : -1;
}

template <class Lines> bool HasFullyManagedLine(const Lines& lines)
{
    for (const auto& line : lines)
    {
        const CLeague* league = DATABASE::GetLeague(line.m_iLeagueId);
        if (league && league->IsFullyManaged())
            return true;
    }
    return false;
}
} // namespace PlayerReleaseLocal

int CPlayer::GetLatestSeasonLineTeam() const
{
    return IsSkater() ? PlayerReleaseLocal::LatestLineTeam(m_lSkaterSeasonLines)
                      : PlayerReleaseLocal::LatestLineTeam(m_lGoalieSeasonLines);
}

void CPlayer::Release(bool byTeam, bool keepRights)
{
    CTeam* current = DATABASE::GetTeam(m_iTeamId);
    CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    if (!franchise)
        return;
    const int franchiseId = franchise->GetId();
    CLeague* league = DATABASE::GetLeague(franchise->GetLeagueId());
    const CRules* rules = DATABASE::GetLeagueRules(league);

    RemoveFromFranchiseRoster();
    SetTeamId(-1);
    SetFranchiseTeamId(-1);
    m_bDressed = false;
    m_iHappiness = 50;
    m_iHappinessReason = ReasonNone;
    m_iTeamRole = RoleNone;
    m_iJerseyNumber = 0;
    m_iTrainingFocus = -1;
    m_iRosterStatus = RosterActive;

    if (current)
        LeavingClub::LeaveLines(*current, m_iId);
    if (league)
    {
        league->RemoveFromWaivers(m_iId);
        league->RemoveFromTradingBlock(this);
    }
    CloseTradeOffers();
    m_bQualifyingOfferMade = false;

    // A club that lets a player go frees him for the whole league; a contract
    // that simply runs out keeps him its restricted free agent unless the
    // league has free agency.
    if (league && ((rules && rules->HasFreeAgency()) || byTeam) && !keepRights)
        SetRightsHolder(league->GetId(), -2);

    if (CContract* contract = GetContract())
    {
        contract->m_iStatus = CContract::StatusEnded;
        contract->m_dEndDate = Today();
    }
    if (byTeam)
        if (CContract* next = GetContract(true))
            next->m_iStatus = CContract::StatusEnded;
    if (league)
        TransactionLog::Released(*league, m_iId, franchiseId, byTeam);
}

void CPlayer::Retire()
{
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive())
            league->RemoveFromTradingBlock(this);
    for (CDraft* draft : g_Drafts)
        if (draft)
            draft->m_lstClass.removeOne(this);
    for (CPersonnel* staff : g_Personnel)
    {
        if (!staff)
            continue;
        staff->m_lScoutTargets.removeOne(this);
        staff->RemoveFromShortlist(m_iId);
    }
    for (CTeam* team : g_Teams)
    {
        if (!team || !team->IsActive())
            continue;
        team->m_lPlayers.removeOne(this);
        team->m_lProtectedList.removeOne(this);
        team->m_lDraftList.removeOne(this);
        const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
        if (league && league->IsFullyManaged())
        {
            team->m_lKiPlayersA.removeOne(this);
            team->m_lKiPlayersB.removeOne(this);
            team->m_lKiRosterNeedPlayers.removeOne(this);
        }
    }
    m_vLeagueRights.fill(-1);
    qDeleteAll(m_lScoutReports);
    m_lScoutReports.clear();
    // An offer that names a player who is gone can never be carried out.
    CloseTradeOffers();

    if (CTeam* team = DATABASE::GetTeam(m_iTeamId))
    {
        const CContract* contract = GetContract();
        if (contract && contract->m_bRetirementCharge)
        {
            const int years = contract->GetRemainingYears();
            for (int y = 0; y < years && y < team->m_viCompensation.size(); ++y)
                team->m_viCompensation[y] += contract->m_iFixedCapHit;
        }
        team->m_lGoalieRoster.removeOne(this);
        team->m_lDefenceRoster.removeOne(this);
        team->m_lForwardRoster.removeOne(this);
        LeavingClub::LeaveLines(*team, m_iId);
    }

    WithdrawContractOffers();
    for (bool next : {false, true})
        if (CContract* contract = GetContract(next))
            contract->m_iStatus = CContract::StatusEnded;

    CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    const bool onLoan = IsOnLoan();
    // The active clubs have let go of him already; a club out of play may still list him.
    const CTeam* rosterClub = DATABASE::GetTeam(onLoan ? m_iTeamId : GetFranchiseTeamId());
    if ((franchise || m_iTeamId >= 0) && rosterClub && rosterClub->m_lPlayers.contains(this))
        RemoveFromFranchiseRoster();
    m_bQualifyingOfferMade = false;
    SetFranchiseTeamId(-1);
    SetTeamId(-1);
    m_bRetired = true;
    m_bInactive = false;

    const QDate today = Today();
    if (today.month() == 6 && today.day() == 30)
    {
        MoveToRetiredList(franchise && !onLoan ? franchise : nullptr, true);
        return;
    }
    if (!franchise || onLoan)
    {
        const CTeam* last = DATABASE::GetTeam(GetLatestSeasonLineTeam());
        if (CLeague* league = last ? DATABASE::GetLeague(last->GetLeagueId()) : nullptr)
            TransactionLog::RetiredInSeason(*league, m_iId, last->GetId());
    }
    else if (CLeague* league = DATABASE::GetLeague(franchise->GetLeagueId()))
        TransactionLog::RetiredInSeason(*league, m_iId, franchise->GetId());
}

void CPlayer::MoveToRetiredList(CTeam* team, bool withTransaction)
{
    const int oldId = m_iId;
    const bool played = IsSkater() ? PlayerReleaseLocal::HasFullyManagedLine(m_lSkaterSeasonLines)
                                   : PlayerReleaseLocal::HasFullyManagedLine(m_lGoalieSeasonLines);
    if (!played)
    {
        // Nobody will look him up again: the record is free for a new prospect
        // once the news that name him are gone.
        SetFranchiseTeamId(-1);
        SetTeamId(-1);
        Reset();
        m_dRetiredDate = Today();
        return;
    }
    if (g_Players.at(oldId) != this)
    {
        LogLine(QStringLiteral("MoveToRetiredList - Player -> NULL "));
        return;
    }
    if (!team)
        team = DATABASE::GetTeam(GetLatestSeasonLineTeam());

    // The placeholder keeps his index in the player list taken, so no other
    // player's index changes; the day it was left tells the youth leagues when
    // a new prospect may take it.
    auto placeholder = std::make_unique<CPlayer>();
    placeholder->m_bInactive = true;
    placeholder->m_bRetired = true;
    placeholder->m_dRetiredDate = Today();
    placeholder->m_iNationId = m_iNationId;
    placeholder->m_vPositionTable = m_vPositionTable;
    placeholder->m_iPosition = placeholder->GetBestPosition();
    placeholder->m_iId = oldId;

    SetFranchiseTeamId(-1);
    SetTeamId(-1);
    std::unique_ptr<CPlayer> self = g_Players.exchange(oldId, std::move(placeholder));
    m_iCareerFirstSeason = oldId;
    // A retired player holds no rights: the retired list's players share one
    // list of them, rather than a block each that a long career piles up.
    if (!g_RetiredPlayers.empty())
        if (const CPlayer* last = g_RetiredPlayers.at(g_RetiredPlayers.size() - 1);
            last && last->m_vLeagueRights == m_vLeagueRights)
            m_vLeagueRights = last->m_vLeagueRights;
    m_iId = g_RetiredPlayers.append(std::move(self));
    NotePlayerIdMoved();
    m_bRetired = true;
    m_bInactive = true;
    // The retired list keeps him for good; his career is summed again from
    // his lines whenever a page or a board asks for it.
    ReleaseSums();

    CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    if (team)
        PostRetirementNews(this, team, league);
    for (CLeague* each : g_Leagues)
    {
        if (!each)
            continue;
        for (CAward& award : each->m_vAwards)
        {
            if (award.m_iType == 5) // coaching awards name staff
                continue;
            for (qsizetype at = 0; at + CAward::kWinnerRecordSize <= award.m_lWinners.size();
                 at += CAward::kWinnerRecordSize)
                if (award.m_lWinners.at(at + CAward::WinnerId) == oldId)
                {
                    award.m_lWinners[at + CAward::WinnerId] = m_iId;
                    award.m_lWinners[at + PlayerReleaseLocal::kWinnerRetiredColumn] = 1;
                }
        }
    }
    if (team && withTransaction && league)
        TransactionLog::RetiredRecord(*league, m_iId, team->GetId());
}

int CPlayer::GetLineNumber() const
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team)
        return 99;
    const QVector<int32_t>& forwards = team->m_aLines[CTeam::LinesForwards];
    if (const qsizetype at = forwards.indexOf(m_iId); at >= 0)
        return int(at / 3);
    const QVector<int32_t>& defence = team->m_aLines[CTeam::LinesDefence];
    if (const qsizetype at = defence.indexOf(m_iId); at >= 0)
        return int(at / 2);
    return 99;
}

void PlayerEdits::LeaveClubLinks(CPlayer& player)
{
    const int id = player.GetId();
    for (const int club : {player.GetTeamId(), player.GetFranchiseTeamId()})
    {
        CTeam* team = club >= 0 ? DATABASE::GetTeam(club) : nullptr;
        if (!team)
            continue;
        LeavingClub::LeaveLines(*team, id);
        for (int32_t* mark : {&team->m_iCaptain, &team->m_iAlternateCaptain1, &team->m_iAlternateCaptain2,
                              &team->m_iWaiverLostNotice, &team->m_iWaiverWonNotice,
                              &team->m_iWaiverClearedNotice, &team->m_iInjuredPlayerToReport,
                              &team->m_iHealthyOnInjuryListId})
            if (*mark == id)
                *mark = -1;
        team->m_lProtectedList.removeAll(&player);
        team->m_lReleaseDecisions.removeAll(&player);
        if (CLeague* league = team->GetLeagueId() >= 0 ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr)
        {
            league->RemoveFromWaivers(id);
            league->RemoveFromTradingBlock(&player);
        }
    }
    player.m_bDressed = false;
    player.m_iRosterStatus = RosterActive;
}
