// The world's work on staff as time passes: the owner's evaluation of his
// manager, retirements, reputation, daily pay and the manager's transaction list.
#include "core/people/CPersonnel.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/news/BoardNews.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/DaysInYear.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Place of the team among the active teams of its league and conference.
void StandingTier(const CTeam* team, int goal, int& tier, bool& goalMet)
{
    // Inactive teams are left out, so neither the rank nor the group size used for the bars counts
    // them.
    std::vector<const CTeam*> group;
    for (const CTeam* other : g_Teams)
        if (other->IsActive() && other->m_iLeagueId == team->m_iLeagueId &&
            other->m_iConferenceId == team->m_iConferenceId)
            group.push_back(other);
    // The stable sort keeps teams that compare equal in their g_Teams order, so the rank does not
    // change between runs over the same list.
    std::stable_sort(group.begin(), group.end(), CompareTeamStandings);
    const auto at = std::find(group.begin(), group.end(), team);
    // A team missing from its own group, such as an inactive one, gets rank 99 instead of a
    // position past the end.
    const int rank = at == group.end() ? 99 : static_cast<int>(at - group.begin()) + 1;
    const double n = static_cast<double>(group.size());
    tier = 5;
    static const double bars[4] = {0.2, 0.4, 0.6, 0.8};
    for (int t = 1; t <= 4; ++t)
    {
        // The bar must lie strictly above the rank. In a group of ten the bars are 2, 4, 6 and 8:
        // rank 1 gives tier 1, ranks 2 and 3 tier 2, ranks 4 and 5 tier 3, ranks 6 and 7 tier 4.
        // The rest keep tier 5, and goalMet stays as the caller set it.
        if (bars[t - 1] * n > rank)
        {
            tier = t;
            goalMet = goal >= t;
            return;
        }
    }
}

void PlayoffAdjustment(double gap, int goal, int& tier, bool& goalMet)
{
    // A gap of zero or less means the playoff place is held. The branches only move a tier towards
    // a limit: with goal 1 and a gap of 3, tier 5 becomes 4, but tier 4 stays.
    switch (goal)
    {
    case 0:
        if (gap > 0 && tier < 5)
            tier = 5;
        else if (gap > -5 && tier < 4)
            tier = 4;
        break;
    case 1:
        if (gap < -5 && tier > 2)
            tier = 2;
        else if (gap <= 0 && tier > 3)
            tier = 3;
        else if (gap <= 5 && tier > 4)
            tier = 4;
        else if (gap > 10 && tier < 4)
            tier = 4;
        // This overwrites the answer StandingTier gave, while goal 2 below can only turn it to
        // true.
        goalMet = gap <= 0;
        break;
    case 2:
        if (gap < -5 && tier > 1)
            tier = 1;
        else if (gap <= 0 && tier > 2)
            tier = 2;
        else if (gap <= 5 && tier > 3)
            tier = 3;
        else if (gap > 15 && tier < 4)
            tier = 4;
        if (gap <= 0)
            goalMet = true;
        break;
    default:
        break;
    }
}

int MonthlyChange(int tier, int goal, int q)
{
    // The tables have five columns, so higher goals share the last one. A larger goal number is
    // the more modest demand: the same tier earns at least as much confidence there.
    const int g = std::min(goal, 4);
    switch (tier)
    {
    case 1:
    {
        static const int add[5] = {8, 10, 12, 14, 15};
        // In the top tier the owner's impatience q costs the manager nothing; the other tiers
        // subtract it.
        return add[g];
    }
    case 2:
    {
        static const int add[5] = {5, 8, 10, 12, 13};
        return add[g] - q;
    }
    case 3:
    {
        static const int add[5] = {3, 4, 5, 7, 8};
        return add[g] - q;
    }
    case 4:
    {
        static const int add[5] = {-3, -2, 0, 3, 4};
        return add[g] - q;
    }
    default:
    {
        static const int add[5] = {-5, -4, -2, 0, 0};
        return add[g] - q;
    }
    }
}

double SeasonFactor(bool playoffs, int round, int goal, int tier, int patience)
{
    // The round and tier tables have four columns, so goals above 3 use the last.
    const int g = std::min(goal, 3);
    if (playoffs && round >= 0)
    {
        static const double byRound[4][4] = {
            {1.25, 1.3, 1.35, 1.5}, {1.1, 1.2, 1.25, 1.35}, {0.95, 1.1, 1.15, 1.25}, {0.9, 1.05, 1.1, 1.2}};
        // Row 0 is the best result, as its factors are the highest. Rounds past 3 share the last
        // row.
        return byRound[std::min(round, 3)][g];
    }
    // This table has columns for goals 0 to 2 only, so the goal test also keeps the index in
    // range. Higher goals fall through to the judgement by tier.
    if (playoffs && goal <= 2)
    {
        static const double missed[4][3] = {
            {0.9, 0.97, 0.99}, {0.85, 0.9, 0.95}, {0.8, 0.85, 0.9}, {0.75, 0.8, 0.87}};
        // A patient owner forgives more: with goal 0, patience 16 keeps 90% of the confidence and
        // patience 5 only 75%.
        const int row = patience > 15 ? 0 : patience >= 11 ? 1 : patience >= 6 ? 2 : 3;
        return missed[row][goal];
    }
    static const double byTier[5][4] = {{1.1, 1.15, 1.17, 1.25},
                                        {1.05, 1.075, 1.1, 1.2},
                                        {0.9, 0.93, 0.95, 1.1},
                                        {0.85, 0.86, 0.91, 0.95},
                                        {0.8, 0.82, 0.89, 0.92}};
    return byTier[std::clamp(tier, 1, 5) - 1][g];
}

// The team's form over the league's games of the last 30 days: 1 the best .. 5.
int FormTier(int goal, int w, int l)
{
    static const double bars[3][4] = {{2, 1.5, 1, 0.7}, {1.75, 1.25, 1, 0.55}, {1.5, 1, 0.7, 0.4}};
    const int row = goal == 0 ? 0 : goal <= 2 ? 1 : 2;
    for (int t = 0; t < 4; ++t)
        if (w > bars[row][t] * l)
            return t + 1;
    return 5;
}
} // namespace

void CPersonnel::UpdateOwnerConfidence(bool seasonEnd, const CPersonnel* acting)
{
    CTeam* team = DATABASE::GetTeam(m_iTeamId);
    // The person passed as acting does not get his own confidence changed by this evaluation.
    if (!team || (acting && m_iId == acting->m_iId))
        return;
    CLeague* league = team->GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    CPersonnel* manager = DATABASE::GetPersonnel(team->GetManagerIndex());
    if (!manager)
        return;
    const QDate today = Today();
    // In the first 31 days after the league's opening game the news below uses the standing tier
    // in place of the form tier.
    const bool early = league && league->GetFirstGameDate().daysTo(today) <= 31;
    int tier = 5;
    bool goalMet = false;
    const CPersonnelHooks& hooks = PersonnelHooks();
    const bool playoffs = league && hooks.hasPlayoffs(league);

    // A manager gets a month in the job before he is judged; one without a
    // recorded start has been there long enough.
    const QDate hired = manager->GetLatestHistoryStart();
    // The return comes before both branches, so a new manager also escapes the season-end factor.
    if (hired.isValid() && hired.daysTo(today) < 30)
        return;

    const int goal = team->m_iBoardGoal;
    // The standing comes first because PlayoffAdjustment corrects the tier and goalMet it leaves
    // behind.
    StandingTier(team, goal, tier, goalMet);
    if (playoffs && goal <= 2)
    {
        // The limits in PlayoffAdjustment are on the scale of three points a win. In a league with
        // two points a win, a gap of 4 becomes 6.
        double gap = team->GetPlayoffGap();
        if (rules && rules->GetPointsWin() == 1)
            gap *= 3;
        else if (rules && rules->GetPointsWin() == 2)
            gap *= 1.5;
        PlayoffAdjustment(gap, goal, tier, goalMet);
    }

    int conf = m_iConfidence;
    if (!seasonEnd)
    {
        // Impatience runs from 0 at patience 18 or more to 6 at patience 0; patience 5 gives 15 /
        // 3 = 5.
        const int q = std::max(0, (20 - static_cast<int>(m_iPatience)) / 3);
        conf += MonthlyChange(tier, goal, q);
        const double r1 = g_Random.NextReal();
        const double r2 = g_Random.NextReal();
        // The cast drops the fraction, so the jitter is 0 or 1 up, or usually 1 or 2 down: from 50
        // with r2 = 0.7 the result is 51 or 48.
        conf = static_cast<int>(r1 < 0.5 ? conf + 2 * r2 : conf - 2 * r2);
        // The clamp runs on the signed value before the cast, as a negative number would wrap to a
        // large one in the unsigned field.
        m_iConfidence = static_cast<uint16_t>(std::clamp(conf, 0, 100));
    }
    else
    {
        // Without playoffs the round is -1, which sends SeasonFactor to its tier table.
        const int round = playoffs ? hooks.bestPlayoffRound(league, team) : -1;
        conf = static_cast<int>(conf * SeasonFactor(playoffs, round, goal, tier, m_iPatience));
        // Kept unclamped until the next monthly evaluation.
        m_iConfidence = static_cast<uint16_t>(std::max(conf, 0));
        return;
    }

    if (!team->m_bHumanManaged || !league)
        return;
    int games = 0, w = 0, l = 0, o = 0;
    for (const CGame& game : league->m_vSchedule)
    {
        // The window covers 30 days including today: a game 29 days ago counts, one 30 days ago
        // does not.
        if (!game.m_bPlayed || !game.m_dDate.isValid() || game.m_dDate.daysTo(today) >= 30)
            continue;
        const bool home = game.m_iHomeTeam == team->m_iId;
        if (!home && game.m_iAwayTeam != team->m_iId)
            continue;
        const int scored = home ? game.m_iHomeGoals : game.m_iAwayGoals;
        const int against = home ? game.m_iAwayGoals : game.m_iHomeGoals;
        ++games;
        if (scored > against)
            ++w;
        else if (scored < against && game.m_iLastPeriod < 4)
            ++l;
        else
            ++o;
    }
    // Three games or fewer say too little about form, so no report is posted, though the
    // confidence has already changed.
    if (games <= 3)
        return;
    const int formTier = early ? tier : FormTier(goal, w, l);
    const QString record = QStringLiteral("%1-%2-%3").arg(w).arg(l).arg(o);
    PostBoardReportNews({team, manager, tier, formTier, record, goalMet});
}

bool CPersonnel::CheckRetirement()
{
    int base = 59, step = 10;
    if (m_iRole == RoleManagerCoach || m_iRole == RoleGeneralManager)
        base = 64;
    else if (m_iRole == RoleScout)
    {
        base = 64;
        step = 5;
    }
    const int limit = (static_cast<int>(GetAge()) - base) * step;
    const int roll = static_cast<int>(100 * g_Random.NextReal() + 1);
    // The roll tops out at 100, so a limit of 100 or more would keep the oldest
    // staff at work for ever: by then they go for certain.
    if (roll <= limit && limit < 100)
        return false;
    m_bStaffRetired = true;
    // Leaving through SetTeamId also takes his id out of the old club's staff list, which writing
    // m_iTeamId directly would not do.
    SetTeamId(-1);
    return true;
}

void CPersonnel::GrowReputation()
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    const CLeague* league = team ? team->GetLeague() : nullptr;
    if (!league)
        return;
    // The league's value sets a ceiling, and below it the chance to grow equals the reputation in
    // percent: 30 grows in about 30 of 100 calls, and 0 never does. The random number is drawn
    // only below the ceiling.
    if (100 * league->GetLeagueValue() > m_iReputation && m_iReputation > 100 * g_Random.NextReal())
        ++m_iReputation;
}

void CPersonnel::PayDailySalary(int days)
{
    CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team || days <= 0)
        return;
    // In a year of 365 days a salary of 100,000 is 273.97 a day. For seven days the club is
    // charged about 1,917.81, while the member's earnings rise by 273 * 7 = 1,911.
    const double daily = static_cast<double>(m_iSalary) / DaysInYear(Today());
    team->m_dStaffSalariesPaid += daily * days;
    // His earnings grow by whole dollars a day: the cents of each day are lost.
    m_iEarnings = static_cast<int32_t>(m_iEarnings + std::trunc(daily) * days);
}

void CPersonnel::AddTransactionCopy(uint8_t kind, int player, int team1, int team2, const QString& text,
                                    bool secondSide)
{
    // Each call makes its own record on the heap, and the list keeps the pointer. Nothing in this
    // method frees it, so the record has to live as long as its place in the list.
    auto* copy = new CTransaction();
    copy->m_dDate = Today();
    copy->m_iKind = kind;
    copy->m_iPlayerId = player;
    copy->m_iTeamFrom = team1;
    copy->m_iTeamTo = team2;
    copy->m_sText = text;
    copy->m_bManagerSide = secondSide;
    m_lTransactions.append(copy);
}
