// The fit of a club's organisation to its league's rules, and the entry of the
// computer's roster check (its steps are RosterCheck's). The check runs for
// every club whose check is due, every day, and recurses into the affiliates:
// every count and money value it reads comes from the club's indexes of who
// plays for it and who belongs to it.
#include "core/team/CTeam.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/RosterCheck.h"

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

void CTeam::KiCheckRoster(const CPersonnel* manager)
{
    RosterCheck(*this, manager).Run();
}
