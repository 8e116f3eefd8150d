#include "core/transactions/RosterMoves.h"
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/development/ScoutReports.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/league/TransactionLog.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/WaiverPlacement.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace RosterMovesLocal
{
constexpr uint16_t kHappinessStep = 25;
// Compared with >=, so an injury of exactly 24 days already counts. HasNeeds in
// RosterQuestions.cpp tests against its own constant of the same value; change both together.
constexpr int kLongTermInjuryDays = 24;
constexpr int kEmergencyCandidate = -2;

// The refusals keep the context the translations file them under.
struct RosterMoveText
{
    Q_DECLARE_TR_FUNCTIONS(RosterLimitDialog)
};

// The club a man called up for the injured goes back to: the first minor
// affiliate, else the second; null for the reserve list.
CTeam* CallUpHome(const CTeam* club)
{
    if (!club)
        return nullptr;
    CTeam* back = DATABASE::GetTeam(club->GetAffiliate(1));
    return back ? back : DATABASE::GetTeam(club->GetAffiliate(2));
}

void SendBackCallUp(CPlayer& called, const RosterMoves::Move& m)
{
    // The way back is worked out from the manager's club, not from where the man was called up:
    // with two affiliates he goes to the first, even if he came from the second.
    if (CTeam* affiliate = CallUpHome(m.club))
    {
        // Status and club are set before KiCheckRoster, so the affiliate's check already counts
        // him among its active men.
        called.m_iRosterStatus = RosterActive;
        RosterMoves::ChangeClub(called, affiliate);
        affiliate->KiCheckRoster(ActingManager());
        if (m.league)
            TransactionLog::SentDown(*m.league, called.GetId(), m.club->GetId(), affiliate->GetId());
        return;
    }
    // Without an affiliate he keeps his club and only his status changes, so ChangeClub is not
    // used and his lines are cleared here. The log gets the same club as origin and destination
    // for that reason.
    called.m_iRosterStatus = RosterReserveList;
    if (CTeam* team = DATABASE::GetTeam(called.GetTeamId()))
        team->RemoveFromLines(called.GetId());
    if (m.league && m.club)
        TransactionLog::ToReserveList(*m.league, called.GetId(), m.club->GetId(), m.club->GetId(),
                                      TransactionLog::ReserveMove::EmergencyReturn);
}

// Needs m.player and m.target, which are used without a test; m.playerTeam may be null. With
// emergency set, the franchise roster, the foreigner count and the target's check flag are left
// alone, and the injured men are linked instead.
void MoveBetweenClubs(const RosterMoves::Move& m, bool emergency)
{
    CPlayer& p = *m.player;
    CTeam* from = m.playerTeam;
    CTeam* to = m.target;
    // IsAffiliate is asked of the lower club with the id of the upper one, so up means that the
    // target is the parent, and down that the old club is.
    const bool up = from && from->IsAffiliate(to->GetId());
    const bool down = from && to->IsAffiliate(from->GetId());
    if (!emergency && !up && !down)
    {
        // A move up or down leaves his franchise as it is. Any other ordinary move, also one from
        // no club, hands him to the target's franchise roster.
        p.RemoveFromFranchiseRoster();
        to->AddToFranchiseRoster(&p);
    }
    RosterMoves::ChangeClub(p, to);
    // The pointer to the old club was taken before ChangeClub, so it still names the club he left
    // although his own team id has changed.
    CLeague* fromLeague = from ? DATABASE::GetLeague(from->GetLeagueId()) : nullptr;
    if (fromLeague && up)
    {
        if (m.league)
            TransactionLog::Promoted(*m.league, p.GetId(), from->GetId(), to->GetId(), emergency);
        p.ChangeHappiness(CPlayer::ReasonPromotion, kHappinessStep);
        p.m_iTeamRole = CPlayer::RoleBackupPlayer;
    }
    else if (fromLeague && down && !emergency)
    {
        TransactionLog::SentDown(*fromLeague, p.GetId(), from->GetId(), to->GetId());
        p.ChangeHappiness(CPlayer::ReasonSentDown, kHappinessStep);
        p.m_iTeamRole = CPlayer::RoleCorePlayer;
    }
    // The farm club a man is called up from fills his place on the day's
    // check: a human parent's call-up left a farm club a forward short for
    // the last days of its season while its own forward sat on its reserve list.
    if (up)
        from->SetRosterChanged(true);
    if (!emergency)
    {
        // The test for more than 0 keeps the old club's count from dropping below zero.
        if (fromLeague && fromLeague->IsPlayerForeigner(&p, from) && from->m_iForeignersCount > 0)
            --from->m_iForeignersCount;
        // Only the reserve status is lifted by the move; a man on the injured reserve keeps his
        // status at the new club.
        if (p.GetRosterStatus() == RosterReserveList)
            p.m_iRosterStatus = RosterActive;
        to->SetRosterChanged(true);
        return;
    }
    // He goes back when one of the injured players he stands in for returns.
    for (int id : QVector<int>(to->m_vPlayingIds))
    {
        CPlayer* q = DATABASE::GetPlayer(id);
        if (q && !q->m_bRetired && q->GetTeamId() == to->GetId() &&
            q->GetRosterStatus() == RosterInjuredReserve && q->m_iEmergencyLink == kEmergencyCandidate)
            q->m_iEmergencyLink = p.GetId();
    }
}
} // namespace RosterMovesLocal

using namespace RosterMovesLocal;

RosterMoves::Move RosterMoves::Move::Of(CPlayer* player, CPersonnel* manager, int targetTeam)
{
    Move m;
    m.player = player;
    m.playerTeam = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
    m.manager = manager;
    // A manager with a negative team id has no club, and then no league either.
    m.club = manager && manager->GetTeamId() >= 0 ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
    m.league = m.club ? DATABASE::GetLeague(m.club->GetLeagueId()) : nullptr;
    m.rules = DATABASE::GetLeagueRules(m.league);
    m.target = DATABASE::GetTeam(targetTeam);
    return m;
}

void RosterMoves::ChangeClub(CPlayer& p, CTeam* to)
{
    // The old club is found through his team id, so this has to come before SetTeamId. The jersey
    // number follows it, because the number must be free at the new club. A null club leaves him
    // with team id -1.
    if (CTeam* from = DATABASE::GetTeam(p.GetTeamId()))
        from->RemoveFromLines(p.GetId());
    p.SetTeamId(to ? to->GetId() : -1);
    p.AssignJerseyNumber(true);
    p.m_bDressed = false;
    if (to)
        ScoutReports::KnowNewPlayer(p, *to);
}

void RosterMoves::Activate(const Move& m)
{
    // The old status picks the branch below, so it must be read before it is overwritten with
    // RosterActive.
    CPlayer& p = *m.player;
    CLeague* playerLeague = m.playerTeam ? DATABASE::GetLeague(m.playerTeam->GetLeagueId()) : nullptr;
    if (m.playerTeam && p.GetRosterStatus() == RosterInjuredReserve)
    {
        if (playerLeague)
            TransactionLog::FromInjuryList(*playerLeague, p.GetId(), m.playerTeam->GetId());
        if (m.club && m.club->m_iHealthyOnInjuryListId == p.GetId())
            m.club->m_iHealthyOnInjuryListId = -1;
    }
    else if (m.playerTeam && p.GetRosterStatus() == RosterReserveList)
        p.ChangeHappiness(CPlayer::ReasonPromotion, kHappinessStep);
    p.m_iRosterStatus = RosterActive;
    p.m_bDressed = false;
    CPlayer* called = p.m_iEmergencyLink >= 0 ? DATABASE::GetPlayer(p.m_iEmergencyLink) : nullptr;
    if (called && called->GetTeamId() == p.GetTeamId())
        SendBackCallUp(*called, m);
    p.m_iEmergencyLink = -1;
}

void RosterMoves::ToInjuryList(const Move& m)
{
    CPlayer& p = *m.player;
    // Asked of the roster as it stands, before he leaves it.
    const bool emergency = p.IsEmergencyCallupPossible(true);
    m.club->MoveToInjuryList(&p);
    if (m.playerTeam)
        m.playerTeam->RemoveFromLines(p.GetId());
    if (m.club->m_iInjuredPlayerToReport == p.GetId())
        m.club->m_iInjuredPlayerToReport = -1;
    if (m.playerTeam && m.rules && p.m_iInjuryDays >= kLongTermInjuryDays && m.rules->GetSalaryCap() > 0)
    {
        // Long-term injury relief: the part of his cap hit the club has no room for.
        const qint64 room = qint64(m.club->GetSalaryCeiling(true)) -
                            (qint64(m.club->GetPayroll(true, true)) + m.club->GetPlayerCompensation());
        // With a ceiling of 80, a payroll of 75 and compensation of 2, the room is 3; a cap hit of
        // 5 then gives an excess of 2, which becomes the relief. The sums are made in 64 bits so
        // that adding payroll and compensation cannot overflow an int.
        const CContract* contract = p.GetContract();
        const qint64 excess = contract ? static_cast<qint64>(contract->GetCapHit(&p) - double(room)) : 0;
        if (excess > 0)
            p.m_iCapRelief = static_cast<int>(excess);
    }
    // Marks him only now, but by the answer taken before he left the roster. MoveBetweenClubs
    // looks for this mark together with the injured reserve status.
    if (emergency)
        p.m_iEmergencyLink = kEmergencyCandidate;
    p.m_bDressed = false;
}

void RosterMoves::MoveToClub(const Move& m)
{
    MoveBetweenClubs(m, false);
}

void RosterMoves::EmergencyCallUp(const Move& m)
{
    MoveBetweenClubs(m, true);
}

void RosterMoves::ToReserveList(const Move& m)
{
    CPlayer& p = *m.player;
    p.m_iRosterStatus = RosterReserveList;
    if (m.playerTeam)
        m.playerTeam->RemoveFromLines(p.GetId());
    p.m_bDressed = false;
    p.ChangeHappiness(CPlayer::ReasonSentDown, kHappinessStep);
}

void RosterMoves::TakeBackFromWaivers(const Move& m)
{
    CPlayer& p = *m.player;
    // The club comes from the player's own waiver record; m.target is not read.
    ChangeClub(p, DATABASE::GetTeam(p.m_iWaiverTeamId));
    p.m_iRosterStatus = RosterActive;
    if (m.league)
        m.league->RemoveFromWaivers(p.GetId());
}

QString RosterMoves::ReleaseRefusal(const Move& m)
{
    // Missing rules or a missing league count as a refusal, which lets Release use m.rules without
    // testing it again.
    const bool allowed =
        m.rules && m.league &&
        (m.rules->m_bBuyoutRegSeason || m.league->GetSeasonPhase() == CLeague::PhaseOffSeason);
    return allowed ? QString() : RosterMoveText::tr("It's only possible to release a player during the offseason!");
}

void RosterMoves::PlaceOnWaivers(const Move& m, int waiverTeam)
{
    if (!m.player || !m.league || !m.rules)
        return;
    WaiverPlacement::Place(*m.player, m.playerTeam, *m.league, *m.rules, waiverTeam);
}

RosterMoves::Released RosterMoves::Release(const Move& m)
{
    if (!m.player || !m.club || !ReleaseRefusal(m).isEmpty())
        return Released::Refused;
    if (WaiverPlacement::ReleaseGoesOnWaivers(*m.rules))
    {
        PlaceOnWaivers(m, WaiverPlacement::kUnconditional);
        return Released::OnWaivers;
    }
    if (m.playerTeam)
        m.playerTeam->RemoveFromLines(m.player->GetId());
    // The flag is true here and false in ReleaseOverLimit, where no compensation is owed.
    m.club->ReleasePlayer(m.player, true);
    return Released::Released;
}

RosterMoves::OverLimitRefusal RosterMoves::OverLimitReleaseRefusal(const CPersonnel* manager, const CTeam& club,
                                                                   const CPlayer& player)
{
    // Commissioner mode lifts only this first test; the contract test below holds for him too.
    // That one compares the contract's club, not the club he plays for, so a man playing at an
    // affiliate can still belong to this club.
    if (!manager || (manager->m_iTeamId != club.m_iId && !manager->IsCommissionerMode()))
        return OverLimitRefusal::NotHisClub;
    const CContract* contract = player.GetContract();
    if (!contract || contract->m_iContractTeamId != club.m_iId)
        return OverLimitRefusal::NotOfTheClub;
    return OverLimitRefusal::None;
}

bool RosterMoves::ReleaseOverLimit(const CPersonnel* manager, CTeam& club, CPlayer& player)
{
    if (OverLimitReleaseRefusal(manager, club, player) != OverLimitRefusal::None)
        return false;
    club.ReleasePlayer(&player, false);
    // The other moves here leave this report to their caller, as Execute in RosterQuestions.cpp
    // does; this one makes it itself.
    ReportWorldChange(WorldChange::Rosters);
    return true;
}
