// The fit of a club's organisation to its league's rules, in its steps.
#include "core/team/OrganisationFit.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace OrganisationFitLocal
{
// HandOverBeyondMaximum reads a contract maximum of this value or more as no maximum at all.
constexpr uint16_t kNoLimit = 99;

// The result doubles as the index into m_aiMinRoster: 0 for goalies, 1 for defence, 2 for
// forwards. A best position of 2 gives 1, a best position of 3 gives 2, and zero or below gives 0.
int GroupOf(const CPlayer* p)
{
    const int best = p->GetBestPosition();
    return best <= 0 ? 0 : best <= 2 ? 1 : 2;
}

// The year slots of the current contract that are still to be played.
template <typename F> void ForRemainingYears(CContract& c, F&& f)
{
    // The slot count bounds the walk when the contract claims more years than it has slots:
    // current year 1 with 3 years remaining visits slots 1, 2 and 3, but with 3 slots in all it
    // stops after slot 2.
    const int last = std::min<int>(c.m_iCurrentYear + c.GetRemainingYears(), c.GetYearSlotCount());
    for (int slot = c.m_iCurrentYear; slot < last; ++slot)
        f(slot);
}

// What the salary floor adds to a salary of s.
int FloorStep(int s)
{
    // The upper five limits include their own value, the lower three do not: 1000000 adds 250000,
    // while exactly 500000 adds 10000. At 50000 or less nothing is added, so such a player brings
    // the payroll no closer to the floor.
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
} // namespace OrganisationFitLocal

OrganisationFit::OrganisationFit(CTeam& club, bool rosterOnly) : m_club(club), m_bRosterOnly(rosterOnly) {}

void OrganisationFit::SetRemainingSalary(CContract& c, int amount)
{
    using namespace OrganisationFitLocal;
    // Years already played keep their salaries, as the walk begins at the current year.
    ForRemainingYears(c,
                      [&](int slot)
                      {
                          c.SetYearSalary(slot, 0, amount);
                          c.SetYearSalary(slot, 1, amount);
                      });
}

// Step is 1 when a player joins the roster and -1 when he leaves. A position not named in the
// switch is counted as a centre.
void OrganisationFit::Fit::Count(const CTeam& team, const CPlayer* p, int step)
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
    // A prospect is counted here on top of his position, so the prospects are not a group of their
    // own in the roster's size.
    if (team.IsProspect(p))
        prospects += step;
}

// The order matters: the counts gathered first steer the filling, the filling may create the
// excess that is moved out next, and the salary steps work on the roster that is left. With
// m_bRosterOnly set, just the gathering, the sorting, the excess step and the final count update
// run.
void OrganisationFit::Run()
{
    m_pLeague = m_club.GetLeague();
    m_pRules = DATABASE::GetLeagueRules(m_pLeague);
    // The later steps use both pointers without asking again.
    if (!m_pLeague || !m_pRules)
        return;
    m_pFirst = DATABASE::GetTeam(m_club.GetAffiliate(1));
    m_pSecond = DATABASE::GetTeam(m_club.GetAffiliate(2));

    GatherRoster();
    if (!m_bRosterOnly)
        LetGoForeignersAndAges();
    // Weakest first, because MoveOutActiveExcess takes the first player who may leave; the pool is
    // sorted best first, because CallUp takes the first who fits. Players added by FillShortGroups
    // go to the end of the roster unsorted, so they are looked at last when the excess leaves.
    SortPlayers(m_Fit.roster, ComparePlayerAbilityAsc);
    SortPlayers(m_Fit.pool, ComparePlayerAbilityDesc);
    if (!m_bRosterOnly)
        FillShortGroups();
    // An active roster of 0 means the league sets no limit.
    if (m_pRules->m_iActiveRoster > 0)
        MoveOutActiveExcess();
    if (!m_bRosterOnly)
    {
        FitSalariesToRules();
        CutPayrollToCap();
        LiftPayrollToFloor();
        HandOverBeyondMaximum();
    }
    m_club.UpdateRosterCounts(false);
}

// Ends the player's tie to the club altogether, contract included. The salary total is not lowered
// here or in MoveOut; FitSalariesToRules adds it up afresh before the cap and the floor read it.
void OrganisationFit::LetGo(CPlayer* p)
{
    m_club.RemoveFromLines(p->m_iId);
    p->RemoveFromFranchiseRoster();
    p->SetTeamId(-1);
    p->SetFranchiseTeamId(-1);
    if (CContract* c = p->GetContract())
        c->m_iStatus = CContract::StatusEnded;
    m_Fit.roster.removeAll(p);
    m_Fit.Count(m_club, p, -1);
}

void OrganisationFit::CallUp(const std::function<bool(const CPlayer*)>& fits,
                             const std::function<bool()>& more)
{
    Fit& f = m_Fit;
    // The walk goes over a copy, since each call-up removes the player from the pool itself.
    for (CPlayer* p : QList<CPlayer*>(f.pool))
    {
        // Asked before each player, so nobody comes up when the group is already full.
        if (!more())
            return;
        if (!fits(p))
            continue;
        // Pool players already belong to this organisation, so the club they play for is all that
        // changes.
        p->SetTeamId(m_club.m_iId);
        p->AssignJerseyNumber(false);
        f.pool.removeAll(p);
        f.roster.append(p);
        f.Count(m_club, p, 1);
        f.salaries += p->GetSalary();
    }
}

CPlayer* OrganisationFit::Generate(int position)
{
    Fit& f = m_Fit;
    auto* p = new CPlayer();
    // The global player list takes the new record and hands back its index, which becomes the id
    // before the club is given the player.
    p->m_iId = g_Players.append(p);
    p->GenerateTryoutPlayer(position, m_club.m_iId, false);
    m_club.AddToFranchiseRoster(p);
    p->CreateNewContract(true, 0, false, false, false);
    // Read after the contract is made, so that the total includes the new salary.
    f.salaries += p->GetSalary();
    f.roster.append(p);
    f.Count(m_club, p, 1);
    return p;
}

bool OrganisationFit::PassOver(const CPlayer* p) const
{
    // At the minimum itself a prospect still stays: with 3 required, none of 3 may leave, but one
    // of 4 may.
    return m_club.IsProspect(p) && m_Fit.prospects <= m_pRules->m_iMinProspects;
}

void OrganisationFit::MoveOut(CPlayer* p, bool trySecond)
{
    CTeam* first = m_pFirst;
    CTeam* second = m_pSecond;
    // The first affiliate with room takes him, then the second if the caller allows it. If an
    // affiliate was open to him but had no room, he is released; if there was none to try, he goes
    // to the reserve list.
    if (first && first->CanAddPlayer(p))
        m_club.SendDownToAffiliate(p, first, false);
    else if (trySecond && second && second->CanAddPlayer(p))
        m_club.SendDownToAffiliate(p, second, false);
    else if (first || (trySecond && second))
        m_club.ReleasePlayer(p, false);
    else
        m_club.SendToReserveList(p);
    // This changes the roster list, so callers must have left their loop over it before they call.
    m_Fit.roster.removeAll(p);
    m_Fit.Count(m_club, p, -1);
}

void OrganisationFit::GatherRoster()
{
    Fit& f = m_Fit;
    // A roster-only fit takes players of any roster status, a full fit only the active ones.
    for (const int id : m_club.m_vPlayingIds)
        if (CPlayer* p = DATABASE::GetPlayer(id);
            p && !p->m_bRetired && (m_bRosterOnly || p->GetRosterStatus() == RosterActive))
        {
            f.roster.append(p);
            f.Count(m_club, p, 1);
            f.salaries += p->GetSalary();
        }
    // Without a first affiliate the pool stays empty, and each shortage is met with new players.
    if (m_pFirst)
        for (const int id : m_club.m_vOrganisationIds)
            if (CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired &&
                                                      p->GetFranchiseTeamId() == m_club.m_iId &&
                                                      p->GetTeamId() == m_pFirst->m_iId)
                f.pool.append(p);
    // Best first, so that the foreigners beyond the limit are the weakest ones.
    SortPlayers(f.roster, ComparePlayerOverallDesc);
}

// The best foreigners stay.
void OrganisationFit::LetGoForeignersAndAges()
{
    Fit& f = m_Fit;
    const uint16_t limit = m_pRules->GetMaxForeignDressed(&m_club);
    int foreigners = 0;
    // The counter rises for foreigners alone: with a limit of 2 and four foreigners, the third and
    // fourth in the list go. The copy is needed because LetGo shortens the roster.
    for (CPlayer* p : QList<CPlayer*>(f.roster))
        if (m_pLeague->IsPlayerForeigner(p, &m_club) && ++foreigners > limit)
            LetGo(p);
    // A fresh copy, so players let go as foreigners are not tested again.
    for (CPlayer* p : QList<CPlayer*>(f.roster))
        if (!m_club.KiCheckPlayerMinMaxAge(p, true))
            LetGo(p);
}

void OrganisationFit::FillShortGroups()
{
    using namespace OrganisationFitLocal;
    Fit& f = m_Fit;
    const CLeague* league = m_pLeague;
    const CRules* rules = m_pRules;
    const int goalies = league->m_aiMinRoster[0];
    const int defence = league->m_aiMinRoster[1];
    const int forwards = league->m_aiMinRoster[2];
    CallUp([](const CPlayer* p) { return GroupOf(p) == 0; }, [&] { return f.goalies < goalies; });
    // The shortage is worked out once, after the call-ups: a minimum of 2 with 1 goalie makes one
    // new goalie.
    for (int n = goalies - f.goalies; n > 0; --n)
        Generate(CPlayer::PosGoalie);
    CallUp([](const CPlayer* p) { return GroupOf(p) == 1; }, [&] { return f.Defence() < defence; });
    // The thinner side gets the new man, and a tie goes to the right: 2 left and 3 right gives a
    // left defender.
    for (int n = defence - f.Defence(); n > 0; --n)
        Generate(f.left < f.right ? CPlayer::PosLeftDefence : CPlayer::PosRightDefence);
    CallUp([](const CPlayer* p) { return GroupOf(p) == 2; }, [&] { return f.Forwards() < forwards; });
    // A wing must be thinner than both other positions to be chosen; with 3 left wings, 3 centres
    // and 4 right wings the new man is a centre.
    for (int n = forwards - f.Forwards(); n > 0; --n)
        Generate(f.lw < f.c && f.lw < f.rw   ? CPlayer::PosLeftWing
                 : f.rw < f.c && f.rw < f.lw ? CPlayer::PosRightWing
                                             : CPlayer::PosCentre);
    // Prospects come last, since those who came up for their position already count towards the
    // minimum.
    CallUp([this](const CPlayer* p) { return m_club.IsProspect(p); },
           [&] { return f.prospects < rules->m_iMinProspects; });
    // New prospects a year below the prospect age.
    for (int n = rules->m_iMinProspects - f.prospects; n > 0; --n)
    {
        // Draws one of the positions 1 to 4, so no goalie: 0.6 gives 2.4, cut to 2, and position
        // 3.
        const int position = 1 + static_cast<int>(std::trunc(4 * g_Random.NextReal()));
        CPlayer* p = Generate(position);
        // Generate counted him with his first birth date. He is taken out and counted again around
        // the change, because his age may decide whether he is a prospect.
        f.Count(m_club, p, -1);
        p->SetRandomBirthDate(rules->m_iProspectsAge - 1);
        f.Count(m_club, p, 1);
    }
}

// The active-roster excess leaves, goalies first, the weakest first, keeping
// the league's numbers and the prospects it asks for.
void OrganisationFit::MoveOutActiveExcess()
{
    using namespace OrganisationFitLocal;
    Fit& f = m_Fit;
    const CLeague* league = m_pLeague;
    const int active = m_pRules->m_iActiveRoster;
    // Zero or negative when the roster fits, and then the loop does not run.
    const int goalieExcess = static_cast<int>(f.roster.size()) - active;
    for (int i = 0; i < goalieExcess; ++i)
    {
        CPlayer* out = nullptr;
        for (CPlayer* p : std::as_const(f.roster))
            if (GroupOf(p) == 0 && f.goalies > league->m_aiMinRoster[0] && !PassOver(p))
            {
                out = p;
                break;
            }
        if (out)
            MoveOut(out, true);
    }
    // Measured again after the goalies: 25 men for 23 places is an excess of 2, and if one goalie
    // left, 1 skater remains to go.
    const int skaterExcess = static_cast<int>(f.roster.size()) - active;
    for (int i = 0; i < skaterExcess; ++i)
    {
        CPlayer* out = nullptr;
        for (CPlayer* p : std::as_const(f.roster))
        {
            const int group = GroupOf(p);
            // A group at its minimum gives up nobody, so part of the excess can stay when no one
            // may leave.
            if (((group == 1 && f.Defence() > league->m_aiMinRoster[1]) ||
                 (group == 2 && f.Forwards() > league->m_aiMinRoster[2])) &&
                !PassOver(p))
            {
                out = p;
                break;
            }
        }
        if (out)
            MoveOut(out, false);
    }
}

// The minimum salary and the entry-level maximum; then the active roster is
// gathered again with its salaries for the cap and the floor.
void OrganisationFit::FitSalariesToRules()
{
    using namespace OrganisationFitLocal;
    Fit& f = m_Fit;
    const CRules* rules = m_pRules;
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
                                  // The minimum comes first and the entry-level maximum second, so
                                  // the maximum wins should it be the lower of the two.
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

    // The position counts are not rebuilt, as the steps after this use just the list and the
    // total.
    f.roster.clear();
    f.salaries = 0;
    for (const int id : m_club.m_vPlayingIds)
        if (CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired && p->GetRosterStatus() == RosterActive)
        {
            f.roster.append(p);
            f.salaries += p->GetSalary();
        }
    SortPlayers(f.roster, ComparePlayerOverallDesc);
}

void OrganisationFit::CutPayrollToCap()
{
    const Fit& f = m_Fit;
    const CRules* rules = m_pRules;
    const int cap = rules->GetSalaryCap();
    if (!(cap > 0 && f.salaries > cap))
        return;
    qint64 excess = f.salaries - cap;
    // One above the excess, so that the first round runs; afterwards a round that cut nothing ends
    // the loop.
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
            // A tenth comes off, 1000000 becoming 900000, but only if the result stays above the
            // minimum salary.
            const int cut = static_cast<int>(std::trunc(s * 0.9));
            if (cut > rules->m_iMinimumSalary)
            {
                excess -= static_cast<qint64>(std::trunc(s - s * 0.9));
                s = cut;
            }
            // Written for uncut players too, so the remaining years of each player reached all
            // take one amount.
            SetRemainingSalary(*c, s);
            if (excess < 1)
                break;
        }
    }
}

// The floor counts the salaries as they stood before the cut.
void OrganisationFit::LiftPayrollToFloor()
{
    using namespace OrganisationFitLocal;
    const Fit& f = m_Fit;
    const CRules* rules = m_pRules;
    const int cap = rules->GetSalaryCap();
    qint64 shortfall = qint64(rules->GetSalaryFloor()) - f.salaries;
    // A league without a cap has no floor applied either.
    if (!(shortfall > 0 && cap > 0))
        return;
    // One pass from the best player down: a shortfall of 2500000 ends after salaries of 8000000
    // and 3500000, which gain 2000000 and 750000. If the list runs out first, the rest of the
    // shortfall stays.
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
}

// Beyond the contract maximum the weakest players who play elsewhere become
// the players of the clubs they play for.
void OrganisationFit::HandOverBeyondMaximum()
{
    using namespace OrganisationFitLocal;
    int contracts = 0;
    QList<CPlayer*> elsewhere;
    for (const int id : m_club.m_vOrganisationIds)
        if (CPlayer* p = DATABASE::GetPlayer(id);
            p && !p->m_bRetired && p->GetFranchiseTeamId() == m_club.m_iId)
        {
            ++contracts;
            if (p->GetTeamId() != m_club.m_iId)
                elsewhere.append(p);
        }
    SortPlayers(elsewhere, ComparePlayerOverallAsc);
    const int maximum = m_pRules->m_iContractMaximum;
    // With 52 contracts and a maximum of 50, the two weakest who play elsewhere are handed over;
    // players of the club itself count but never go.
    for (int i = 0; maximum > 0 && maximum < kNoLimit && i < contracts - maximum && i < elsewhere.size(); ++i)
    {
        CPlayer* p = elsewhere.at(i);
        // A player without a club has nobody to take him; he stays, and his turn is not passed on.
        if (p->GetTeamId() < 0)
            continue;
        m_club.m_lPlayers.removeAll(p);
        p->SetFranchiseTeamId(p->GetTeamId());
        if (CTeam* club = DATABASE::GetTeam(p->GetTeamId()))
            club->AddToFranchiseRoster(p);
    }
}
