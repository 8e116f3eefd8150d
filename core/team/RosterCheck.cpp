#include "core/team/RosterCheck.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/RosterStatus.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/team/FirstTwoAffiliates.h"
#include "core/team/ManagerAtTheKeys.h"

#include <QSet>
#include <algorithm>

namespace RosterCheckLocal
{
constexpr int kNoCapRoom = 99999999;
constexpr int kNoFloorGap = -99999999;
constexpr int kTargetRosterSize = 23;

bool HasNoMovementClause(const CPlayer* p)
{
    const CContract* contract = p->GetContract();
    return contract && contract->m_bNoMovementClause;
}

// 0 goalies, 1 defence, 2 forwards: the groups of the position lists.
int GroupOf(const CPlayer* p)
{
    return !p->IsSkater() ? 0 : p->IsDefenceman() ? 1 : 2;
}

int CountUnfitPlayers(const QList<CPlayer*>& list)
{
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const CPlayer* p) { return !p->IsFitToPlay(); }));
}

// Clubs whose check is running: a check reaches its affiliates, and a loop of
// affiliate links must not run it forever.
QSet<int>& ChecksRunning()
{
    static QSet<int> running;
    return running;
}
} // namespace RosterCheckLocal

using namespace RosterCheckLocal;

RosterCheck::RosterCheck(CTeam& club, const CPersonnel* manager) : m_club(club), m_pManager(manager) {}

void RosterCheck::Run()
{
    m_pLeague = m_club.GetLeague();
    m_pRules = DATABASE::GetLeagueRules(m_pLeague);
    if (!LogIfNull(m_pLeague, "KiCheckRoster", "League") || !LogIfNull(m_pRules, "KiCheckRoster", "Rules"))
        return;
    if (ChecksRunning().contains(m_club.m_iId))
        return;
    ChecksRunning().insert(m_club.m_iId);

    m_club.UpdateRosterCounts(true);
    m_bOwnLines = ManagerDoesItHimself(m_pManager, m_club, CTeam::AiLineups);
    m_bHumanTransactions = m_club.IsHumanTransactionsClub(m_pManager);
    m_aLists[0] = &m_club.m_lGoalieRoster;
    m_aLists[1] = &m_club.m_lDefenceRoster;
    m_aLists[2] = &m_club.m_lForwardRoster;
    for (int g = 0; g < 3; ++g)
        m_aiRequired[g] = m_pLeague->m_aiMinRoster[g];
    m_iPhase = m_pLeague->GetSeasonPhase();
    m_iMaximum = m_pRules->GetActiveRosterSize();
    m_iMaxForeign = m_pRules->GetMaxForeignDressed(&m_club);
    m_pAffiliate = DATABASE::GetTeam(m_club.GetAffiliate(1));

    CountUnfit();
    CountForeigners();
    ComputeNeeds(true);

    MoveForeignersOff();
    StorePayroll();
    m_bMaySign = !(m_pLeague->IsFullyManaged() && m_iPhase == CLeague::PhaseOffSeason);
    if (!m_bHumanTransactions)
        ReleaseTryoutGoalies();
    MoveSurplusGoaliesOff();
    RelieveCap();

    // Call-ups and signings for the positions that are short.
    m_bTwoWayRule = m_pRules->m_bRosterLimitRule;
    if (m_Needs.AnyShort())
    {
        const bool waiverCheck = !(m_pLeague->IsFullyManaged() && (m_iPhase == CLeague::PhaseOffSeason ||
                                                                   m_iPhase == CLeague::PhasePreseason));
        CallUpForNeeds(waiverCheck, false, m_Needs.capRoom < m_pRules->m_iMinimumSalary);
        if (MakeContractRoom())
            CallUpForNeeds(waiverCheck, false, m_Needs.capRoom < m_pRules->m_iMinimumSalary);
        m_bChanged = true;
    }
    KeepRosterMaximum();
    FillSmallRoster();
    SettleMoney();
    SendDownOverCap();
    FillBelowFloor();
    SecondPass();

    m_club.PickTrainingFocusForAll(true);
    LogShortGroups();
    SetFranchiseRosterAndLineup();
    CheckAffiliates();

    m_bDueAgain = !m_bHumanTransactions && TryoutGoalies() > 0;
    m_club.m_iRosterChanged = m_bDueAgain ? 1 : 0;
    ChecksRunning().remove(m_club.m_iId);
}

int RosterCheck::TryoutGoalies() const
{
    return static_cast<int>(std::count_if(m_club.m_lGoalieRoster.begin(), m_club.m_lGoalieRoster.end(),
                                          [](const CPlayer* p) { return p->HasTryoutContract(); }));
}

// A tryout goalie only stands in: he counts as a man the club still lacks, so
// that it signs or calls up a goalie of its own, and goes once it has enough.
void RosterCheck::CountUnfit()
{
    for (int g = 0; g < 3; ++g)
        m_Needs.unfit[g] = CountUnfitPlayers(*m_aLists[g]);
    m_Needs.unfit[0] += TryoutGoalies();
}

void RosterCheck::ReleaseTryoutGoalies()
{
    const int own = static_cast<int>(m_club.m_lGoalieRoster.size()) - m_Needs.unfit[0];
    if (own < m_aiRequired[0])
        return;
    for (CPlayer* p : QList<CPlayer*>(m_club.m_lGoalieRoster))
        if (p->HasTryoutContract())
        {
            m_club.RemoveTryoutPlayer(p, true);
            m_bChanged = true;
        }
    CountUnfit();
    ComputeNeeds(true);
}

// Foreigners of the three lists (fit or not), and how many of the fit ones
// beyond the dressing limit must be replaced, defence and forwards.
void RosterCheck::CountForeigners()
{
    m_lForeigners.clear();
    m_iFitForeigners = 0;
    m_Needs.foreignDefence = m_Needs.foreignForward = 0;
    for (QList<CPlayer*>* list : m_aLists)
        for (CPlayer* p : std::as_const(*list))
            if (m_pLeague->IsPlayerForeigner(p, &m_club))
            {
                if (p->IsFitToPlay())
                    ++m_iFitForeigners;
                m_lForeigners.append(p);
            }
    if (m_pRules->m_iMaxForeignPlayersRoster >= 99 && m_pRules->m_iMaxForeignPlayers >= 99)
    {
        m_lForeigners.clear();
        return;
    }
    int excess = static_cast<int>(m_lForeigners.size()) - m_iMaxForeign;
    if (excess <= 0)
        return;
    SortPlayers(m_lForeigners, ComparePlayerAbilityAsc);
    for (const CPlayer* p : std::as_const(m_lForeigners))
    {
        if (excess < 1)
            break;
        if (p->m_iPosition == CPlayer::PosGoalie)
            continue;
        ++(p->m_iPosition < CPlayer::PosLeftWing ? m_Needs.foreignDefence : m_Needs.foreignForward);
        --excess;
    }
}

void RosterCheck::ComputeNeeds(bool withForeigners)
{
    Needs& c = m_Needs;
    c.goalies = m_aiRequired[0] + c.unfit[0] - int(m_club.m_lGoalieRoster.size());
    c.defence = m_aiRequired[1] + c.unfit[1] + (withForeigners ? c.foreignDefence : 0) -
                int(m_club.m_lDefenceRoster.size());
    c.forwards = m_aiRequired[2] + c.unfit[2] + (withForeigners ? c.foreignForward : 0) -
                 int(m_club.m_lForwardRoster.size());
    c.prospects =
        m_pRules->m_iMinProspects == 0 ? -99 : int(m_pRules->m_iMinProspects) - int(m_club.m_iProspectsCount);
}

void RosterCheck::ComputeMoney()
{
    const qint64 owed = qint64(m_club.m_iPayrollCapHit) + m_club.GetPlayerCompensation();
    m_Needs.capRoom =
        m_pRules->GetSalaryCap() <= 0 ? kNoCapRoom : static_cast<int>(m_club.GetSalaryCeiling(true) - owed);
    m_Needs.floorGap =
        m_pRules->GetSalaryFloor() <= 0 ? kNoFloorGap : static_cast<int>(m_pRules->GetSalaryFloor() - owed);
}

void RosterCheck::StorePayroll()
{
    m_club.m_iPayrollCapHit = m_club.GetPayroll(true, true);
    ComputeMoney();
}

bool RosterCheck::DownOrOut(CPlayer* p, bool mayGoDown)
{
    if (!m_pAffiliate)
    {
        m_club.SendToReserveList(p);
        return true;
    }
    if (mayGoDown)
    {
        if (m_club.SendDownOrWaive(p, m_pAffiliate, false))
            m_pAffiliate->m_iRosterChanged = 1;
        return true;
    }
    if (m_bHumanTransactions || !m_club.MayReleaseNow())
        return false;
    m_club.WaiveOrRelease(p);
    return true;
}

// Foreigners beyond the limit leave the active roster, the weakest first.
void RosterCheck::MoveForeignersOff()
{
    if (m_pRules->m_iMaxForeignPlayersRoster >= 99)
        return;
    int dressExcess = m_iFitForeigners - m_iMaxForeign;
    SortPlayers(m_lForeigners, ComparePlayerAbilityAsc);
    for (CPlayer* p : std::as_const(m_lForeigners))
    {
        if (dressExcess <= 0)
            break;
        if (p->HasTryoutContract() || HasNoMovementClause(p) || p->m_iPosition == CPlayer::PosGoalie)
            continue;
        const bool mayGoDown =
            m_pAffiliate && m_pAffiliate->CanAddPlayer(p) && p->HasMinorOption(false) &&
            (p->GetTeamId() == p->GetFranchiseTeamId() || m_pAffiliate->m_iId == p->GetFranchiseTeamId());
        if (!DownOrOut(p, mayGoDown))
            continue;
        m_club.RemoveFromPositionLists(p);
        --dressExcess;
        if (m_club.IsProspect(p))
            ++m_Needs.prospects;
        m_bChanged = true;
    }
}

// Surplus goalies, the weakest first.
void RosterCheck::MoveSurplusGoaliesOff()
{
    if (m_Needs.goalies >= 0)
        return;
    QList<CPlayer*>& goalies = m_club.m_lGoalieRoster;
    const bool hasAffiliate = m_pAffiliate != nullptr;
    SortPlayers(goalies, ComparePlayerAbilityAsc);
    int surplus = int(goalies.size()) - m_Needs.unfit[0] - m_aiRequired[0];
    for (CPlayer* p : goalies.mid(0, std::max(0, surplus)))
        if (p->HasTryoutContract())
        {
            m_club.RemoveTryoutPlayer(p, true);
            --surplus;
            m_bChanged = true;
        }
    for (CPlayer* p : goalies.mid(0, std::max(0, surplus)))
    {
        if (p->HasTryoutContract() || HasNoMovementClause(p) ||
            (m_club.IsProspect(p) && m_Needs.prospects >= 0) ||
            (p->GetFranchiseTeamId() != m_club.m_iId && hasAffiliate))
            continue;
        int freed = p->GetSendDownCapChange(true);
        bool moved = false;
        if (p->GetFranchiseTeamId() != m_club.m_iId)
        {
            m_club.SendToReserveList(p);
            moved = true;
        }
        else if (p->HasMinorOption(false))
            moved = DownOrOut(p, hasAffiliate && m_pAffiliate->CanAddPlayer(p));
        else if (m_club.ReturnToDraftClub(p))
            moved = true;
        else if (!hasAffiliate)
        {
            m_club.SendToReserveList(p);
            moved = true;
        }
        else if (!m_bHumanTransactions)
        {
            // A goalie without a minor option goes at any time of the season.
            freed = p->GetReleaseCapSaving();
            m_club.ReleasePlayer(p, true);
            p->m_bDressed = false;
            m_club.RemoveFromLines(p->m_iId);
            moved = true;
        }
        if (!moved)
            continue;
        goalies.removeOne(p);
        m_Needs.capRoom += freed;
        m_Needs.floorGap += freed;
        m_bChanged = true;
    }
}

void RosterCheck::RelieveCap()
{
    if (m_Needs.capRoom >= 0)
        return;
    const auto rosterSize = [this] {
        return m_club.m_lGoalieRoster.size() + m_club.m_lDefenceRoster.size() +
               m_club.m_lForwardRoster.size();
    };
    const qsizetype before = rosterSize();
    m_club.KiReduceCapHit(m_Needs.capRoom, m_pManager);
    if (rosterSize() != before)
        m_bChanged = true;
    ComputeNeeds(false);
}

// With the two-way roster rule and a full roster, players the limit does not
// count are tried first.
void RosterCheck::CallUpForNeeds(bool waiverCheck, bool fallbackCheap, bool cheapFirst)
{
    Needs& c = m_Needs;
    const auto call = [&](bool sign, bool exemptOnly, bool cheap)
    {
        return m_club.KiCallUpPlayers(c.goalies, c.defence, c.forwards, c.prospects, c.capRoom, c.floorGap, 0,
                                      waiverCheck, sign, exemptOnly, cheap, m_pManager);
    };
    if (m_bTwoWayRule && m_club.CountRosterPlayers() >= m_iMaximum)
    {
        if (!call(false, true, false))
            call(m_bMaySign, false, fallbackCheap);
    }
    else
        call(m_bMaySign, false, cheapFirst);
}

// A club whose contracts fill the league's maximum may sign nobody, not even
// a tryout, for a group still short of what it must dress once its own men
// are called up: without a farm club to hold its spare men it would play a
// game with one goalie while free ones wait. A computer-run club of a fully
// managed league (a background league's rosters are its own) lets its
// least needed men go, as many as the signings need: first those it keeps
// on its reserve list, the lowest potential first, then the weakest of a
// group whose fit men on the active roster are more than it must dress. The
// injured and the men it may not move stay. True when room was made.
bool RosterCheck::MakeContractRoom()
{
    int* needs[3] = {&m_Needs.goalies, &m_Needs.defence, &m_Needs.forwards};
    int groupNeed = 0;
    for (const int* need : needs)
        groupNeed += std::max(0, *need);
    if (groupNeed == 0 || !m_pLeague->IsFullyManaged() || m_bHumanTransactions || !m_bMaySign ||
        !m_club.MayReleaseNow())
        return false;
    // Men already on waivers to be released are on their way out.
    const int leaving = int(m_club.CountContractedPlayers(false)) - int(m_club.CountContractedPlayers(true));
    int lacking = groupNeed + std::max(0, m_Needs.prospects) - (m_club.GetFreeContractSlots() + leaving);
    if (lacking <= 0)
        return false;

    QList<CPlayer*> contracted;
    m_club.CollectContractedPlayers(contracted);
    QList<CPlayer*> spare;
    QList<CPlayer*> active;
    for (CPlayer* p : std::as_const(contracted))
    {
        if (p->GetTeamId() != m_club.m_iId || !p->IsFitToPlay() || HasNoMovementClause(p) || p->IsOnWaivers())
            continue;
        if (p->GetRosterStatus() == RosterReserveList && *needs[GroupOf(p)] <= 0)
            spare.append(p);
        else if (p->GetRosterStatus() == RosterActive && !(m_club.IsProspect(p) && m_Needs.prospects >= 0))
            active.append(p);
    }
    SortPlayers(spare, ComparePlayerPotentialAsc);
    SortPlayers(active, ComparePlayerAbilityAsc);
    bool made = false;
    const auto release = [&](CPlayer* p)
    {
        m_club.WaiveOrRelease(p);
        m_club.RemoveFromPositionLists(p);
        --lacking;
        made = true;
    };
    for (CPlayer* p : std::as_const(spare))
        if (lacking > 0)
            release(p);
    for (CPlayer* p : std::as_const(active))
        if (int& need = *needs[GroupOf(p)]; lacking > 0 && need < 0)
        {
            release(p);
            ++need;
        }
    if (made)
    {
        StorePayroll();
        m_bChanged = true;
    }
    return made;
}

void RosterCheck::KeepRosterMaximum()
{
    if (m_iMaximum <= 0 || m_club.CountRosterPlayers() <= m_iMaximum)
        return;
    const bool cleared = m_Needs.capRoom >= 0 &&
                         m_club.KiReleaseSurplusTryouts(m_Needs.goalies, m_Needs.defence, m_Needs.forwards);
    const int rosterCount = m_club.CountRosterPlayers();
    if ((!cleared || m_Needs.capRoom < 0) && rosterCount > m_iMaximum)
        m_club.KiSendDownPlayers(static_cast<uint16_t>(rosterCount - m_iMaximum), m_Needs.capRoom, true,
                                 m_pManager);
    m_bChanged = true;
    m_bRecheck = true;
}

void RosterCheck::FillWith(int count, bool waiverCheck, bool sign, int capRoom)
{
    int none[4] = {};
    m_club.KiCallUpPlayers(none[0], none[1], none[2], none[3], capRoom, m_Needs.floorGap,
                           static_cast<uint16_t>(count), waiverCheck, sign, false, false, m_pManager);
}

// A small roster is filled to the target size.
void RosterCheck::FillSmallRoster()
{
    const int rosterCount = m_club.CountRosterPlayers();
    if (rosterCount < kTargetRosterSize && (m_iMaximum == 0 || m_iMaximum >= kTargetRosterSize) &&
        qint64(m_Needs.capRoom) > qint64(kTargetRosterSize - rosterCount) * m_pRules->m_iMinimumSalary &&
        !m_bTwoWayRule)
    {
        FillWith(kTargetRosterSize - rosterCount, false, m_bMaySign, m_Needs.capRoom);
        m_bChanged = true;
    }
}

// Money again, from the payroll the moves have kept up to date.
void RosterCheck::SettleMoney()
{
    if (m_bChanged)
        ComputeMoney();
    if (m_pRules->GetSalaryCap() <= 0)
        m_Needs.capRoom = kNoCapRoom;
    if (m_pRules->GetSalaryFloor() <= 0)
        m_Needs.floorGap = kNoFloorGap;
}

// Still over the cap.
void RosterCheck::SendDownOverCap()
{
    if (m_Needs.capRoom >= 0)
        return;
    if (m_Needs.goalies < 0 || m_Needs.defence < 0 || m_Needs.forwards < 0)
        m_club.KiSendDownPlayers(0, m_Needs.capRoom, true, m_pManager);
    else
    {
        m_club.KiSendDownPlayers(0, m_Needs.capRoom, false, m_pManager);
        m_bCapSent = true;
    }
    m_bCapStep = true;
    m_bChanged = true;
    m_bRecheck = true;
}

// Below the floor with a full roster: one more player.
void RosterCheck::FillBelowFloor()
{
    if (m_Needs.floorGap > 0 && m_iMaximum > 0 && m_club.CountRosterPlayers() > m_iMaximum)
    {
        FillWith(1, true, m_bMaySign, m_Needs.capRoom);
        m_bChanged = true;
    }
}

// Second pass after the roster-limit and cap moves.
void RosterCheck::SecondPass()
{
    if (!m_bRecheck)
        return;
    m_club.UpdateRosterCounts(true);
    CountUnfit();
    ComputeNeeds(false);
    StorePayroll();
    if (m_Needs.AnyShort())
    {
        CallUpForNeeds(!(m_iPhase == CLeague::PhaseOffSeason || m_iPhase == CLeague::PhasePreseason),
                       m_bCapSent, m_bCapSent);
        m_club.UpdateRosterCounts(false);
    }
    const int rosterCount = m_club.CountRosterPlayers();
    if (!m_bCapStep && rosterCount < kTargetRosterSize &&
        (m_iMaximum == 0 || m_iMaximum >= kTargetRosterSize))
        FillWith(kTargetRosterSize - rosterCount, false, false, m_Needs.capRoom);
    else if (m_iMaximum > 0 && rosterCount > m_iMaximum)
        m_club.KiSendDownPlayers(static_cast<uint16_t>(rosterCount - m_iMaximum), m_Needs.capRoom, true,
                                 m_pManager);
    m_bChanged = true;
}

void RosterCheck::LogShortGroups()
{
    if (!g_bDebugMode || m_iPhase == CLeague::PhaseOffSeason)
        return;
    m_club.UpdateRosterCounts(false);
    CountUnfit();
    CountForeigners();
    ComputeNeeds(true);
    const QString date = HelperOrDefault().GetDateTextNumeric(CPerson::Today());
    const QString name = m_club.GetFullName(CPerson::CurrentSeason());
    QString text;
    if (m_Needs.goalies > 0)
        text = QStringLiteral("%1: %2 check roster - needed g ").arg(date, name);
    if (m_Needs.defence > 0)
        text = QStringLiteral("%1: %2 check roster - needed def ").arg(date, name);
    if (m_Needs.forwards > 0)
        text = QStringLiteral("%1: %2 check roster - needed off ").arg(date, name);
    if (!text.isEmpty())
        LogLine(text);
    if (m_iMaximum > 0 && m_club.CountRosterPlayers() > m_iMaximum)
        LogLine(QStringLiteral("%1: %2 rosterlimit exceeded ").arg(date, name));
}

// The franchise roster of a club not fully managed, and the lineup.
void RosterCheck::SetFranchiseRosterAndLineup()
{
    const QDate today = CPerson::Today();
    const bool julyFirst = today.month() == 7 && today.day() == 1;
    if ((m_pLeague->IsFullyManaged() && m_iPhase == CLeague::PhaseOffSeason) || julyFirst)
        return;
    if (!m_pLeague->IsFullyManaged())
    {
        // Its own players and the players of other organisations who play
        // for it, in the order of the world's player list.
        QVector<int> ids = m_club.m_vOrganisationIds + m_club.m_vPlayingIds;
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        m_club.m_lPlayers.clear();
        // A man another organisation placed here, unless this club is one of
        // its first two farm clubs.
        const auto notFirstTwo = [this](const CTeam& parent)
        {
            const std::array<int, 2> first = FirstTwoAffiliates(parent);
            return first[0] != m_club.m_iId && first[1] != m_club.m_iId;
        };
        for (int id : std::as_const(ids))
        {
            CPlayer* p = DATABASE::GetPlayer(id);
            if (!p || p->m_bRetired)
                continue;
            const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
            if (p->GetFranchiseTeamId() == m_club.m_iId ||
                (p->GetTeamId() == m_club.m_iId && franchise && notFirstTwo(*franchise)))
                m_club.m_lPlayers.append(p);
        }
    }
    if (!m_bOwnLines && !m_bLineupByCaller)
        m_club.AutoLineup();
}

// The affiliates in fully managed leagues, when anything changed.
void RosterCheck::CheckAffiliates()
{
    if (!m_bChanged)
        return;
    for (int n : {1, 2})
        if (CTeam* affiliate = DATABASE::GetTeam(m_club.GetAffiliate(n)))
            if (const CLeague* affiliateLeague = affiliate->GetLeague();
                affiliateLeague && affiliateLeague->IsFullyManaged())
                affiliate->KiCheckRoster(m_pManager);
}
