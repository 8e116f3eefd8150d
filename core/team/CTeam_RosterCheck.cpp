// The computer's roster check and the fit of a club's organisation to its
// league's rules. The check runs for every club whose check is due, every day,
// and recurses into the affiliates: every count and money value it reads comes
// from the club's indexes of who plays for it and who belongs to it.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"

#include <QSet>
#include <algorithm>

namespace TeamRosterCheckLocal
{
constexpr int kActive = 0;
constexpr int kReserve = 3;
constexpr uint16_t kNoLimit = 99;

// The players who play for the club with the roster status, weakest first.
QList<CPlayer*> PlayersWithStatus(const CTeam& team, int status)
{
    QList<CPlayer*> players;
    for (const int id : team.m_vPlayingIds)
    {
        CPlayer* player = DATABASE::GetPlayer(id);
        if (player && !player->m_bRetired && player->m_iRosterStatus == status)
            players.append(player);
    }
    std::stable_sort(players.begin(), players.end(), ComparePlayerOverallAsc);
    return players;
}

int Group(const CPlayer* player)
{
    return !player->IsSkater() ? 0 : player->IsDefenceman() ? 1 : 2;
}

// The weakest active players beyond the limit go to the reserve list; a group
// is not taken below the league's minimum while others can go instead.
void SendSurplusToReserve(CTeam& team, const CLeague& league, uint16_t limit)
{
    if (limit == 0)
        return;
    QList<CPlayer*> active = PlayersWithStatus(team, kActive);
    int counts[3] = {0, 0, 0};
    for (const CPlayer* player : active)
        ++counts[Group(player)];
    int surplus = static_cast<int>(active.size()) - limit;
    for (CPlayer* player : active)
    {
        if (surplus <= 0)
            break;
        const int group = Group(player);
        if (counts[group] <= league.m_aiMinRoster[group])
            continue;
        player->m_iRosterStatus = kReserve;
        --counts[group];
        --surplus;
    }
}
} // namespace TeamRosterCheckLocal

void CTeam::KiFitOrganisationRoster(bool releaseWithCompensation)
{
    using namespace TeamRosterCheckLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    if (rules->m_iMaxForeignPlayersRoster < kNoLimit)
    {
        QList<CPlayer*> foreigners;
        for (const int id : m_vOrganisationIds)
        {
            CPlayer* player = DATABASE::GetPlayer(id);
            if (player && !player->m_bRetired && !player->IsOnLoan() &&
                league->IsPlayerForeigner(player, this))
                foreigners.append(player);
        }
        std::stable_sort(foreigners.begin(), foreigners.end(), ComparePlayerOverallAsc);
        const int excess = static_cast<int>(foreigners.size()) - rules->m_iMaxForeignPlayersRoster;
        for (int i = 0; i < excess; ++i)
            ReleasePlayer(foreigners.at(i), releaseWithCompensation);
    }
    SendSurplusToReserve(*this, *league, rules->GetActiveRosterSize());
    UpdateRosterCounts(false);
}

namespace TeamKiCheckRosterLocal
{
constexpr int kNoCapRoom = 99999999;
constexpr int kNoFloorGap = -99999999;
constexpr int kTargetRosterSize = 23;

bool HasNoMovementClause(const CPlayer* p)
{
    const CContract* contract = p->GetContract();
    return contract && contract->m_bNoMovementClause;
}

int CountUnfit(const QList<CPlayer*>& list)
{
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const CPlayer* p) { return !p->IsFitToPlay(); }));
}

// The check's working values: the needs of each group (above 0 short, below 0
// a surplus) and the money values.
struct Check
{
    int unfit[3] = {};
    int foreignDefence = 0;
    int foreignForward = 0;
    int goalies = 0;
    int defence = 0;
    int forwards = 0;
    int prospects = 0;
    int capRoom = 0;
    int floorGap = 0;
    bool AnyShort() const { return goalies > 0 || defence > 0 || forwards > 0 || prospects > 0; }
};

// Clubs whose check is running: a check reaches its affiliates, and a loop of
// affiliate links must not run it forever.
QSet<int>& ChecksRunning()
{
    static QSet<int> running;
    return running;
}
} // namespace TeamKiCheckRosterLocal

void CTeam::KiCheckRoster()
{
    using namespace TeamKiCheckRosterLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!LogIfNull(league, "KiCheckRoster", "League") || !LogIfNull(rules, "KiCheckRoster", "Rules"))
        return;
    if (ChecksRunning().contains(m_iId))
        return;
    ChecksRunning().insert(m_iId);

    // Counts.
    UpdateRosterCounts(true);
    const CPersonnel* manager =
        g_usCurrentManagerId == kNoManager ? nullptr : DATABASE::GetPersonnel(g_usCurrentManagerId);
    const bool humanRun = manager && manager->GetTeamId() == m_iId;
    const bool humanTransactions = IsHumanTransactionsClub();
    QList<CPlayer*>* lists[3] = {&m_lGoalieRoster, &m_lDefenceRoster, &m_lForwardRoster};
    const int required[3] = {league->m_aiMinRoster[0], league->m_aiMinRoster[1], league->m_aiMinRoster[2]};
    const uint16_t phase = league->GetSeasonPhase();
    const int maximum = rules->GetActiveRosterSize();
    const uint16_t maxForeign = rules->GetMaxForeignDressed(this);
    CTeam* a1 = DATABASE::GetTeam(GetAffiliate(1));
    const bool hasAffiliate = a1 != nullptr;

    Check c;
    const auto countUnfit = [&]
    {
        for (int g = 0; g < 3; ++g)
            c.unfit[g] = CountUnfit(*lists[g]);
    };
    // Foreigners of the three lists (fit or not), and how many of the fit
    // ones beyond the dressing limit must be replaced, defence and forwards.
    QList<CPlayer*> foreigners;
    int fitForeigners = 0;
    const auto countForeigners = [&]
    {
        foreigners.clear();
        fitForeigners = 0;
        c.foreignDefence = c.foreignForward = 0;
        for (QList<CPlayer*>* list : lists)
            for (CPlayer* p : std::as_const(*list))
                if (league->IsPlayerForeigner(p, this))
                {
                    if (p->IsFitToPlay())
                        ++fitForeigners;
                    foreigners.append(p);
                }
        if (rules->m_iMaxForeignPlayersRoster >= 99 && rules->m_iMaxForeignPlayers >= 99)
        {
            foreigners.clear();
            return;
        }
        int excess = static_cast<int>(foreigners.size()) - maxForeign;
        if (excess <= 0)
            return;
        std::stable_sort(foreigners.begin(), foreigners.end(), ComparePlayerAbilityAsc);
        for (const CPlayer* p : std::as_const(foreigners))
        {
            if (excess < 1)
                break;
            if (p->m_iPosition == CPlayer::PosGoalie)
                continue;
            ++(p->m_iPosition < CPlayer::PosLeftWing ? c.foreignDefence : c.foreignForward);
            --excess;
        }
    };
    const auto computeNeeds = [&](bool withForeigners)
    {
        c.goalies = required[0] + c.unfit[0] - int(m_lGoalieRoster.size());
        c.defence =
            required[1] + c.unfit[1] + (withForeigners ? c.foreignDefence : 0) - int(m_lDefenceRoster.size());
        c.forwards =
            required[2] + c.unfit[2] + (withForeigners ? c.foreignForward : 0) - int(m_lForwardRoster.size());
        c.prospects =
            rules->m_iMinProspects == 0 ? -99 : int(rules->m_iMinProspects) - int(m_iProspectsCount);
    };
    const auto computeMoney = [&]
    {
        const qint64 owed = qint64(m_iPayrollCapHit) + GetPlayerCompensation();
        c.capRoom = rules->GetSalaryCap() <= 0 ? kNoCapRoom : static_cast<int>(GetSalaryCeiling(true) - owed);
        c.floorGap =
            rules->GetSalaryFloor() <= 0 ? kNoFloorGap : static_cast<int>(rules->GetSalaryFloor() - owed);
    };
    const auto storePayroll = [&]
    {
        m_iPayrollCapHit = GetPayroll(true, true);
        computeMoney();
    };

    countUnfit();
    countForeigners();
    computeNeeds(true);
    bool changed = false;

    // Off the active roster: to the reserve list without an affiliate, down
    // to the first affiliate when he may go, else released when releases are
    // the computer's to make now. True when he left.
    const auto downOrOut = [&](CPlayer* p, bool mayGoDown)
    {
        if (!hasAffiliate)
        {
            SendToReserveList(p);
            return true;
        }
        if (mayGoDown)
        {
            if (SendDownOrWaive(p, a1, false))
                a1->m_iRosterChanged = 1;
            return true;
        }
        if (humanTransactions || !MayReleaseNow())
            return false;
        WaiveOrRelease(p);
        return true;
    };

    // Foreigners beyond the limit leave the active roster, the weakest first.
    if (rules->m_iMaxForeignPlayersRoster < 99)
    {
        int dressExcess = fitForeigners - maxForeign;
        std::stable_sort(foreigners.begin(), foreigners.end(), ComparePlayerAbilityAsc);
        for (CPlayer* p : std::as_const(foreigners))
        {
            if (dressExcess <= 0)
                break;
            if (p->HasTryoutContract() || HasNoMovementClause(p) || p->m_iPosition == CPlayer::PosGoalie)
                continue;
            const bool mayGoDown =
                hasAffiliate && a1->CanAddPlayer(p) && p->HasMinorOption(false) &&
                (p->GetTeamId() == p->GetFranchiseTeamId() || a1->m_iId == p->GetFranchiseTeamId());
            if (!downOrOut(p, mayGoDown))
                continue;
            RemoveFromPositionLists(p);
            --dressExcess;
            if (IsProspect(p))
                ++c.prospects;
            changed = true;
        }
    }

    // Money.
    storePayroll();
    const bool maySign = !(league->IsFullyManaged() && phase == 2);

    // Surplus goalies, the weakest first.
    if (c.goalies < 0)
    {
        std::stable_sort(m_lGoalieRoster.begin(), m_lGoalieRoster.end(), ComparePlayerAbilityAsc);
        int surplus = int(m_lGoalieRoster.size()) - c.unfit[0] - required[0];
        for (CPlayer* p : m_lGoalieRoster.mid(0, std::max(0, surplus)))
            if (p->HasTryoutContract())
            {
                RemoveTryoutPlayer(p, true);
                --surplus;
                changed = true;
            }
        for (CPlayer* p : m_lGoalieRoster.mid(0, std::max(0, surplus)))
        {
            if (p->HasTryoutContract() || HasNoMovementClause(p) || (IsProspect(p) && c.prospects >= 0) ||
                (p->GetFranchiseTeamId() != m_iId && hasAffiliate))
                continue;
            int freed = p->GetSendDownCapChange(true);
            bool moved = false;
            if (p->GetFranchiseTeamId() != m_iId)
            {
                SendToReserveList(p);
                moved = true;
            }
            else if (p->HasMinorOption(false))
                moved = downOrOut(p, hasAffiliate && a1->CanAddPlayer(p));
            else if (ReturnToDraftClub(p))
                moved = true;
            else if (!hasAffiliate)
            {
                SendToReserveList(p);
                moved = true;
            }
            else if (!humanTransactions)
            {
                // A goalie without a minor option goes at any time of the season.
                freed = p->GetReleaseCapSaving();
                ReleasePlayer(p, true);
                p->m_bDressed = false;
                RemoveFromLines(p->m_iId);
                moved = true;
            }
            if (!moved)
                continue;
            m_lGoalieRoster.removeOne(p);
            c.capRoom += freed;
            c.floorGap += freed;
            changed = true;
        }
    }

    // Cap relief.
    if (c.capRoom < 0)
    {
        const qsizetype before = m_lGoalieRoster.size() + m_lDefenceRoster.size() + m_lForwardRoster.size();
        KiReduceCapHit(c.capRoom);
        if (m_lGoalieRoster.size() + m_lDefenceRoster.size() + m_lForwardRoster.size() != before)
            changed = true;
        computeNeeds(false);
    }

    // Call-ups and signings for the positions that are short. With the
    // two-way roster rule and a full roster, players the limit does not count
    // are tried first.
    const bool twoWayRule = rules->m_bRosterLimitRule;
    const auto callUpForNeeds = [&](bool waiverCheck, bool fallbackCheap, bool cheapFirst)
    {
        const auto call = [&](bool sign, bool exemptOnly, bool cheap)
        {
            return KiCallUpPlayers(c.goalies, c.defence, c.forwards, c.prospects, c.capRoom, c.floorGap, 0,
                                   waiverCheck, sign, exemptOnly, cheap);
        };
        if (twoWayRule && CountRosterPlayers() >= maximum)
        {
            if (!call(false, true, false))
                call(maySign, false, fallbackCheap);
        }
        else
            call(maySign, false, cheapFirst);
    };
    if (c.AnyShort())
    {
        callUpForNeeds(!(league->IsFullyManaged() && (phase == 2 || phase == 3)), false,
                       c.capRoom < rules->m_iMinimumSalary);
        changed = true;
    }

    // The roster maximum.
    bool recheck = false;
    if (maximum > 0 && CountRosterPlayers() > maximum)
    {
        const bool cleared = c.capRoom >= 0 && KiReleaseSurplusTryouts(c.goalies, c.defence, c.forwards);
        const int rosterCount = CountRosterPlayers();
        if ((!cleared || c.capRoom < 0) && rosterCount > maximum)
            KiSendDownPlayers(static_cast<uint16_t>(rosterCount - maximum), c.capRoom, true);
        changed = true;
        recheck = true;
    }

    // A small roster is filled to the target size.
    int zero[4] = {};
    const auto fillWith = [&](int count, bool waiverCheck, bool sign, int capRoom)
    {
        zero[0] = zero[1] = zero[2] = zero[3] = 0;
        KiCallUpPlayers(zero[0], zero[1], zero[2], zero[3], capRoom, c.floorGap, static_cast<uint16_t>(count),
                        waiverCheck, sign, false, false);
    };
    if (const int rosterCount = CountRosterPlayers();
        rosterCount < kTargetRosterSize && (maximum == 0 || maximum >= kTargetRosterSize) &&
        qint64(c.capRoom) > qint64(kTargetRosterSize - rosterCount) * rules->m_iMinimumSalary && !twoWayRule)
    {
        fillWith(kTargetRosterSize - rosterCount, false, maySign, c.capRoom);
        changed = true;
    }

    // Money again, from the payroll the moves have kept up to date.
    if (changed)
        computeMoney();
    if (rules->GetSalaryCap() <= 0)
        c.capRoom = kNoCapRoom;
    if (rules->GetSalaryFloor() <= 0)
        c.floorGap = kNoFloorGap;

    // Still over the cap.
    bool capSent = false;
    bool capStep = false;
    if (c.capRoom < 0)
    {
        if (c.goalies < 0 || c.defence < 0 || c.forwards < 0)
            KiSendDownPlayers(0, c.capRoom, true);
        else
        {
            KiSendDownPlayers(0, c.capRoom, false);
            capSent = true;
        }
        capStep = true;
        changed = true;
        recheck = true;
    }

    // Below the floor with a full roster: one more player.
    if (c.floorGap > 0 && maximum > 0 && CountRosterPlayers() > maximum)
    {
        fillWith(1, true, maySign, c.capRoom);
        changed = true;
    }

    // Second pass after the roster-limit and cap moves.
    if (recheck)
    {
        UpdateRosterCounts(true);
        countUnfit();
        computeNeeds(false);
        storePayroll();
        if (c.AnyShort())
        {
            callUpForNeeds(!(phase == 2 || phase == 3), capSent, capSent);
            UpdateRosterCounts(false);
            changed = true;
        }
        const int rosterCount = CountRosterPlayers();
        if (!capStep && rosterCount < kTargetRosterSize && (maximum == 0 || maximum >= kTargetRosterSize))
            fillWith(kTargetRosterSize - rosterCount, false, false, c.capRoom);
        else if (maximum > 0 && rosterCount > maximum)
            KiSendDownPlayers(static_cast<uint16_t>(rosterCount - maximum), c.capRoom, true);
        changed = true;
    }

    PickTrainingFocusForAll(true);

    if (g_bDebugMode && phase != 2)
    {
        UpdateRosterCounts(false);
        countUnfit();
        countForeigners();
        computeNeeds(true);
        const QString date = HelperOrDefault().GetDateTextNumeric(CPerson::Today());
        const QString name = GetFullName(CPerson::CurrentSeason());
        QString text;
        if (c.goalies > 0)
            text = QStringLiteral("%1: %2 check roster - needed g ").arg(date, name);
        if (c.defence > 0)
            text = QStringLiteral("%1: %2 check roster - needed def ").arg(date, name);
        if (c.forwards > 0)
            text = QStringLiteral("%1: %2 check roster - needed off ").arg(date, name);
        if (!text.isEmpty())
            LogLine(text);
        if (maximum > 0 && CountRosterPlayers() > maximum)
            LogLine(QStringLiteral("%1: %2 rosterlimit exceeded ").arg(date, name));
    }

    // The franchise roster of a club not fully managed, and the lineup.
    const QDate today = CPerson::Today();
    const bool julyFirst = today.month() == 7 && today.day() == 1;
    if (!(league->IsFullyManaged() && phase == 2) && !julyFirst)
    {
        if (!league->IsFullyManaged())
        {
            // Its own players and the players of other organisations who play
            // for it, in the order of the world's player list.
            QVector<int> ids = m_vOrganisationIds + m_vPlayingIds;
            std::sort(ids.begin(), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
            m_lPlayers.clear();
            for (int id : std::as_const(ids))
            {
                CPlayer* p = DATABASE::GetPlayer(id);
                if (!p || p->m_bRetired)
                    continue;
                const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
                if (p->GetFranchiseTeamId() == m_iId ||
                    (p->GetTeamId() == m_iId && franchise && franchise->GetAffiliate(1) != m_iId &&
                     franchise->GetAffiliate(2) != m_iId))
                    m_lPlayers.append(p);
            }
        }
        if (!(humanRun && manager->m_bOwnLineups))
            AutoLineup();
    }

    // The affiliates in fully managed leagues, when anything changed.
    if (changed)
        for (int n : {1, 2})
            if (CTeam* affiliate = DATABASE::GetTeam(GetAffiliate(n)))
                if (const CLeague* affiliateLeague = affiliate->GetLeague();
                    affiliateLeague && affiliateLeague->IsFullyManaged())
                    affiliate->KiCheckRoster();

    m_iRosterChanged = 0;
    ChecksRunning().remove(m_iId);
}
