// The computer's roster check and the fit of a club's organisation to its
// league's rules. The check runs for every club whose check is due, every day,
// and recurses into the affiliates: every count and money value it reads comes
// from the club's indexes of who plays for it and who belongs to it.
#include "core/team/CTeam.h"

#include "core/database/CRandom.h"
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
#include "core/sortkeys/SortLists.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>

namespace TeamOrganisationFitLocal
{
constexpr uint16_t kNoLimit = 99;

// The working state of one fit: the roster list, the affiliate pool and the
// counts by position.
struct Fit
{
    QList<CPlayer*> roster;
    QList<CPlayer*> pool;
    int goalies = 0;
    int left = 0; // left defence
    int right = 0;
    int lw = 0;
    int c = 0;
    int rw = 0;
    int prospects = 0;
    qint64 salaries = 0;

    int Defence() const { return left + right; }
    int Forwards() const { return lw + c + rw; }
    void Count(const CTeam& team, const CPlayer* p, int step)
    {
        switch (p->GetBestPosition())
        {
        case CPlayer::PosGoalie:
            goalies += step;
            break;
        case CPlayer::PosLeftDefence:
            left += step;
            break;
        case CPlayer::PosRightDefence:
            right += step;
            break;
        case CPlayer::PosLeftWing:
            lw += step;
            break;
        case CPlayer::PosRightWing:
            rw += step;
            break;
        default:
            c += step;
            break;
        }
        if (team.IsProspect(p))
            prospects += step;
    }
};

int GroupOf(const CPlayer* p)
{
    const int best = p->GetBestPosition();
    return best <= 0 ? 0 : best <= 2 ? 1 : 2;
}

// The year slots of the current contract that are still to be played.
template <typename F> void ForRemainingYears(CContract& c, F&& f)
{
    const int last = std::min<int>(c.m_iCurrentYear + c.GetRemainingYears(), c.GetYearSlotCount());
    for (int slot = c.m_iCurrentYear; slot < last; ++slot)
        f(slot);
}

void SetRemainingSalary(CContract& c, int amount)
{
    ForRemainingYears(c,
                      [&](int slot)
                      {
                          c.SetYearSalary(slot, 0, amount);
                          c.SetYearSalary(slot, 1, amount);
                      });
}

// What the salary floor adds to a salary of s.
int FloorStep(int s)
{
    return s >= 7000000   ? 2000000
           : s >= 5000000 ? 1500000
           : s >= 3000000 ? 750000
           : s >= 2000000 ? 500000
           : s >= 1000000 ? 250000
           : s > 500000   ? 100000
           : s > 100000   ? 10000
           : s > 50000    ? 5000
                          : 0;
}
} // namespace TeamOrganisationFitLocal

void CTeam::KiFitOrganisationRoster(bool rosterOnly)
{
    using namespace TeamOrganisationFitLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    CTeam* first = DATABASE::GetTeam(GetAffiliate(1));
    CTeam* second = DATABASE::GetTeam(GetAffiliate(2));

    Fit f;
    for (const int id : m_vPlayingIds)
        if (CPlayer* p = DATABASE::GetPlayer(id);
            p && !p->m_bRetired && (rosterOnly || p->GetRosterStatus() == 0))
        {
            f.roster.append(p);
            f.Count(*this, p, 1);
            f.salaries += p->GetSalary();
        }
    if (first)
        for (const int id : m_vOrganisationIds)
            if (CPlayer* p = DATABASE::GetPlayer(id);
                p && !p->m_bRetired && p->GetFranchiseTeamId() == m_iId && p->GetTeamId() == first->m_iId)
                f.pool.append(p);
    SortPlayers(f.roster, ComparePlayerOverallDesc);

    const auto letGo = [&](CPlayer* p)
    {
        RemoveFromLines(p->m_iId);
        p->RemoveFromFranchiseRoster();
        p->SetTeamId(-1);
        p->SetFranchiseTeamId(-1);
        if (CContract* c = p->GetContract())
            c->m_iStatus = CContract::StatusEnded;
        f.roster.removeAll(p);
        f.Count(*this, p, -1);
    };
    if (!rosterOnly)
    {
        // The best foreigners stay.
        const uint16_t limit = rules->GetMaxForeignDressed(this);
        int foreigners = 0;
        for (CPlayer* p : QList<CPlayer*>(f.roster))
            if (league->IsPlayerForeigner(p, this) && ++foreigners > limit)
                letGo(p);
        for (CPlayer* p : QList<CPlayer*>(f.roster))
            if (!KiCheckPlayerMinMaxAge(p, true))
                letGo(p);
    }
    SortPlayers(f.roster, ComparePlayerAbilityAsc);
    SortPlayers(f.pool, ComparePlayerAbilityDesc);

    if (!rosterOnly)
    {
        const auto callUp =
            [&](const std::function<bool(const CPlayer*)>& fits, const std::function<bool()>& more)
        {
            for (CPlayer* p : QList<CPlayer*>(f.pool))
            {
                if (!more())
                    return;
                if (!fits(p))
                    continue;
                p->SetTeamId(m_iId);
                p->AssignJerseyNumber(false);
                f.pool.removeAll(p);
                f.roster.append(p);
                f.Count(*this, p, 1);
                f.salaries += p->GetSalary();
            }
        };
        const auto generate = [&](int position) -> CPlayer*
        {
            auto* p = new CPlayer();
            p->m_iId = g_Players.append(p);
            p->GenerateTryoutPlayer(position, m_iId, false);
            AddToFranchiseRoster(p);
            p->CreateNewContract(true, 0, false, false, false);
            f.salaries += p->GetSalary();
            f.roster.append(p);
            f.Count(*this, p, 1);
            return p;
        };
        const int goalies = league->m_aiMinRoster[0];
        const int defence = league->m_aiMinRoster[1];
        const int forwards = league->m_aiMinRoster[2];
        callUp([](const CPlayer* p) { return GroupOf(p) == 0; }, [&] { return f.goalies < goalies; });
        for (int n = goalies - f.goalies; n > 0; --n)
            generate(CPlayer::PosGoalie);
        callUp([](const CPlayer* p) { return GroupOf(p) == 1; }, [&] { return f.Defence() < defence; });
        for (int n = defence - f.Defence(); n > 0; --n)
            generate(f.left < f.right ? CPlayer::PosLeftDefence : CPlayer::PosRightDefence);
        callUp([](const CPlayer* p) { return GroupOf(p) == 2; }, [&] { return f.Forwards() < forwards; });
        for (int n = forwards - f.Forwards(); n > 0; --n)
            generate(f.lw < f.c && f.lw < f.rw   ? CPlayer::PosLeftWing
                     : f.rw < f.c && f.rw < f.lw ? CPlayer::PosRightWing
                                                 : CPlayer::PosCentre);
        callUp([this](const CPlayer* p) { return IsProspect(p); },
               [&] { return f.prospects < rules->m_iMinProspects; });
        // New prospects a year below the prospect age.
        for (int n = rules->m_iMinProspects - f.prospects; n > 0; --n)
        {
            const int position = 1 + static_cast<int>(std::trunc(4 * g_Random.NextReal()));
            CPlayer* p = generate(position);
            f.Count(*this, p, -1);
            p->SetRandomBirthDate(rules->m_iProspectsAge - 1);
            f.Count(*this, p, 1);
        }
    }

    // The active-roster excess leaves, goalies first, the weakest first,
    // keeping the league's numbers and the prospects it asks for.
    const int active = rules->m_iActiveRoster;
    const auto passOver = [&](const CPlayer* p)
    { return IsProspect(p) && f.prospects <= rules->m_iMinProspects; };
    const auto moveOut = [&](CPlayer* p, bool trySecond)
    {
        if (first && first->CanAddPlayer(p))
            SendDownToAffiliate(p, first, false);
        else if (trySecond && second && second->CanAddPlayer(p))
            SendDownToAffiliate(p, second, false);
        else if (first || (trySecond && second))
            ReleasePlayer(p, false);
        else
            SendToReserveList(p);
        f.roster.removeAll(p);
        f.Count(*this, p, -1);
    };
    if (active > 0)
    {
        const int goalieExcess = static_cast<int>(f.roster.size()) - active;
        for (int i = 0; i < goalieExcess; ++i)
        {
            CPlayer* out = nullptr;
            for (CPlayer* p : std::as_const(f.roster))
                if (GroupOf(p) == 0 && f.goalies > league->m_aiMinRoster[0] && !passOver(p))
                {
                    out = p;
                    break;
                }
            if (out)
                moveOut(out, true);
        }
        const int skaterExcess = static_cast<int>(f.roster.size()) - active;
        for (int i = 0; i < skaterExcess; ++i)
        {
            CPlayer* out = nullptr;
            for (CPlayer* p : std::as_const(f.roster))
            {
                const int group = GroupOf(p);
                if (((group == 1 && f.Defence() > league->m_aiMinRoster[1]) ||
                     (group == 2 && f.Forwards() > league->m_aiMinRoster[2])) &&
                    !passOver(p))
                {
                    out = p;
                    break;
                }
            }
            if (out)
                moveOut(out, false);
        }
    }

    if (!rosterOnly)
    {
        for (CPlayer* p : std::as_const(f.roster))
        {
            CContract* c = p->GetContract();
            if (!c)
                continue;
            ForRemainingYears(*c,
                              [&](int slot)
                              {
                                  for (int column = 0; column < 2; ++column)
                                  {
                                      if (rules->m_iMinimumSalary > 0 &&
                                          c->GetYearSalary(slot, column) < rules->m_iMinimumSalary)
                                          c->SetYearSalary(slot, column, rules->m_iMinimumSalary);
                                      if (rules->GetEntryLevelMax() > 0 &&
                                          c->GetKind() == CContract::KindEntryLevel &&
                                          c->GetYearSalary(slot, column) > rules->GetEntryLevelMax())
                                          c->SetYearSalary(slot, column, rules->GetEntryLevelMax());
                                  }
                              });
        }

        f.roster.clear();
        f.salaries = 0;
        for (const int id : m_vPlayingIds)
            if (CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired && p->GetRosterStatus() == 0)
            {
                f.roster.append(p);
                f.salaries += p->GetSalary();
            }
        SortPlayers(f.roster, ComparePlayerOverallDesc);
        const int cap = rules->GetSalaryCap();
        if (cap > 0 && f.salaries > cap)
        {
            qint64 excess = f.salaries - cap;
            qint64 before = excess + 1;
            while (excess > 0 && excess < before)
            {
                before = excess;
                for (CPlayer* p : std::as_const(f.roster))
                {
                    CContract* c = p->GetContract();
                    if (!c)
                        continue;
                    int s = p->GetSalary();
                    const int cut = static_cast<int>(std::trunc(s * 0.9));
                    if (cut > rules->m_iMinimumSalary)
                    {
                        excess -= static_cast<qint64>(std::trunc(s - s * 0.9));
                        s = cut;
                    }
                    SetRemainingSalary(*c, s);
                    if (excess < 1)
                        break;
                }
            }
        }
        qint64 shortfall = qint64(rules->GetSalaryFloor()) - f.salaries;
        if (shortfall > 0 && cap > 0)
            for (CPlayer* p : std::as_const(f.roster))
            {
                CContract* c = p->GetContract();
                if (!c)
                    continue;
                const int s = p->GetSalary();
                const int step = FloorStep(s);
                SetRemainingSalary(*c, s + step);
                shortfall -= step;
                if (shortfall < 1)
                    break;
            }

        // Beyond the contract maximum the weakest players who play elsewhere
        // become the players of the clubs they play for.
        int contracts = 0;
        QList<CPlayer*> elsewhere;
        for (const int id : m_vOrganisationIds)
            if (CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired && p->GetFranchiseTeamId() == m_iId)
            {
                ++contracts;
                if (p->GetTeamId() != m_iId)
                    elsewhere.append(p);
            }
        SortPlayers(elsewhere, ComparePlayerOverallAsc);
        const int maximum = rules->m_iContractMaximum;
        for (int i = 0; maximum > 0 && maximum < kNoLimit && i < contracts - maximum && i < elsewhere.size();
             ++i)
        {
            CPlayer* p = elsewhere.at(i);
            if (p->GetTeamId() < 0)
                continue;
            m_lPlayers.removeAll(p);
            p->SetFranchiseTeamId(p->GetTeamId());
            if (CTeam* club = DATABASE::GetTeam(p->GetTeamId()))
                club->AddToFranchiseRoster(p);
        }
    }
    UpdateRosterCounts(false);
}

void CTeam::KiFitPayrollToCap()
{
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    QList<CPlayer*> players;
    qint64 total = 0;
    for (const int id : m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() != m_iId || p->IsOnLoan())
            continue;
        players.append(p);
        if (const CContract* c = p->GetContract())
            total += static_cast<qint64>(std::trunc(c->GetCapHit(p)));
    }
    SortPlayers(players, ComparePlayerOverallDesc);
    const int cap = rules->GetSalaryCap();
    qint64 excess = total + 2LL * league->m_aiContractBasis[2] - cap;
    if (cap > 0 && excess > 0)
    {
        excess = static_cast<qint64>(std::trunc(excess * 1.05));
        qint64 before = excess + 1;
        while (excess > 0 && excess < before)
        {
            before = excess;
            for (CPlayer* p : std::as_const(players))
            {
                CContract* c = p->GetContract();
                if (!c)
                    continue;
                const double h = c->GetCapHit(p);
                const int cut = static_cast<int>(std::trunc(h * 0.9));
                if (cut > rules->m_iMinimumSalary)
                {
                    excess -= static_cast<qint64>(std::trunc(h - h * 0.9));
                    TeamOrganisationFitLocal::SetRemainingSalary(*c, cut);
                    c->m_iFixedCapHit = cut;
                }
                if (excess < 1)
                    break;
            }
        }
    }
    if (cap <= 0)
        return;
    bool ended = false;
    for (CPlayer* p : std::as_const(players))
        if (CContract* next = p->GetContract(true))
        {
            next->m_iStatus = CContract::StatusEnded;
            ended = true;
        }
    if (ended)
        BuildExpiringContractsList();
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
    const CPersonnel* manager = ActingManager();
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
        SortPlayers(foreigners, ComparePlayerAbilityAsc);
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
        SortPlayers(foreigners, ComparePlayerAbilityAsc);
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
        SortPlayers(m_lGoalieRoster, ComparePlayerAbilityAsc);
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
