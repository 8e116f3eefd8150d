// The gate of a game: how many spectators come and what the home club earns
// from tickets, concessions, merchandise and luxury boxes.
#include "core/league/CGame.h"

#include "core/database/CArena.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/world/WorldDate.h"

namespace GameGateLocal
{
// Weekend games draw more, Sunday a little less, weekday games least.
double WeekdayFactor(const QDate& date)
{
    // An invalid date has day 0 and takes the weekday factor.
    switch (date.dayOfWeek())
    {
    case Qt::Friday:
    case Qt::Saturday:
        return 1.033;
    case Qt::Sunday:
        return 0.99;
    default:
        return 0.972;
    }
}
} // namespace GameGateLocal

// Builds the demand in steps from the club's basis attendance, limits it to the seats, and derives
// the four revenues from the result. The order matters: the weekday factor scales only what was
// added before it, not the part from the team's record.
void CGame::CalculateAttendance()
{
    using namespace GameGateLocal;
    const CTeam* home = DATABASE::GetTeam(m_iHomeTeam);
    if (!LogIfNull(home, "CalculateAttendance", "Home Team"))
        return;
    const CLeague* league = home->GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);

    const CArena* arena = nullptr;
    if (m_iArenaId >= 0)
        arena = DATABASE::GetArena(m_iArenaId);
    else if (home->GetArenaId() >= 0)
        arena = DATABASE::GetArena(home->GetArenaId());
    else
    {
        arena = DATABASE::GetArena(0);
        LogLine(QStringLiteral("%1 (%2) -> Arena Missing! ")
                    .arg(home->GetFullName(), league ? league->GetAbbreviation() : QString()));
    }

    m_iTicketPrice = home->m_iTicketPrice;
    // Zeroed before the capacity check, so that the early return leaves no figures from an earlier
    // call.
    m_iAttendance = 0;
    m_iGateRevenue = m_iConcessionsRevenue = m_iMerchandisingRevenue = m_iLuxuryBoxRevenue = 0;
    // Nobody watches a game in an arena that does not exist or has no seats.
    const int capacity = arena ? arena->GetCapacity() : 0;
    if (capacity <= 0)
        return;

    const int basis = home->m_iBasisAttendance;
    int a = basis;
    // Each unit below the league's average price adds 30 spectators: 45 against an average of 50
    // brings 150 more.
    if (league)
        a += (league->m_iAverageTicketPrice - m_iTicketPrice) * 30;
    // Limits what a high price can cost to twice the basis; the market term must then make up for
    // a negative rest.
    a = std::max(a, -basis);
    a += home->m_iMarketSize * home->m_iFanLoyalty * 2 * 60;
    a = std::max(a, 0);
    a = static_cast<int>(a * WeekdayFactor(WorldToday()));

    // Last season's record, projected over this season, moves the crowd.
    const int lastSeason = WorldSeason() - 1;
    for (const CTeamHistoryEntry& entry : home->m_vHistory)
    {
        if (entry.m_iSeason != lastSeason)
            continue;
        const int games = entry.GetResultGames();
        if (games > 0 && rules && rules->m_iRegularSeasonGames > 0)
        {
            const double share = static_cast<double>(entry.GetResultWins()) / games;
            // Last season's win share fills the games still to play. After 41 wins in 82 games, a
            // team with 16 wins from 20 games projects to 16 + 62 * 0.5 = 47.
            const double projected = home->GetRegulationWins() + (games - home->GetGamesPlayed()) * share;
            // Brought to an 82-game scale, where 41 wins is even; 47 wins add 360 spectators.
            const double scaled = projected / rules->m_iRegularSeasonGames * 82;
            a = std::max(0, static_cast<int>(a + (scaled - 41) * 60));
        }
        // Only the first entry for last season is used.
        break;
    }

    // Zero while the demand fits the arena, negative by the excess otherwise.
    const int over = std::min(0, capacity - a);
    a += (home->m_iMarketSize + home->m_iFanLoyalty) / 10 * over;
    a = static_cast<int>(a + 50 * g_Random.NextReal());
    // Capped after the random extra, which could lift a nearly full house above its seats.
    a = std::min(a, capacity);
    m_iAttendance = a;

    m_iGateRevenue = m_iTicketPrice * a;
    m_iConcessionsRevenue = static_cast<int>(4 * a + 1500 * g_Random.NextReal());
    m_iMerchandisingRevenue = static_cast<int>(1.6 * a + 900 * g_Random.NextReal());
    // The arena can't be null here, since a missing one has capacity 0 and returned above.
    if (arena->GetLuxuryBoxes() > 0)
    {
        const int r = static_cast<int>(100 * g_Random.NextReal());
        const int k = static_cast<int>(1000 * arena->GetAttendanceFactor());
        // Scaled by how full the house is: 20 boxes at r + k = 1050 in a half-full arena earn
        // 10,500.
        m_iLuxuryBoxRevenue =
            static_cast<int>((r + k) * arena->GetLuxuryBoxes() * (static_cast<double>(a) / capacity));
    }
}
