#pragma once

// The money a club's pages show, checked against the rules and against what
// the pages list, after some days of play: the same checks for the shipped
// world and for a custom league.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/RosterStatus.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"

#include <gtest/gtest.h>

#include <utility>

namespace ClubMoneyChecks
{
// The cap hit the roster page lists for a player of the club: with a cap, his
// own (mode 1) when he plays for the organisation that holds his contract,
// else as a player from elsewhere (mode 0); without a cap, mode 2.
inline int ListedCapHit(const CPlayer& player, bool capped)
{
    if (!capped)
        return player.GetCapHit(2);
    return player.GetCapHit(player.GetFranchiseTeamId() == player.GetTeamId() ? 1 : 0);
}

// The sum of the cap hits the roster page lists for the club, when every
// player the club's money counts is on that list and counts in full there
// (no one of the organisation plays elsewhere, no one sits on the injury
// list, no tryout; the reserve list counts nothing): -1 otherwise.
inline qint64 ListedCapHitsWhenAllListed(const CTeam& club, bool capped)
{
    qint64 sum = 0;
    for (const CPlayer* p : g_Players)
    {
        if (!p || p->m_bRetired)
            continue;
        const bool organisation = p->GetFranchiseTeamId() == club.m_iId;
        const bool playsHere = p->GetTeamId() == club.m_iId;
        if (!organisation && !playsHere)
            continue;
        // A man on the reserve list plays here and counts on no cap: the
        // footer leaves him out as the list does.
        if (playsHere && !p->IsOnLoan() && !p->HasTryoutContract() && p->GetRosterStatus() == RosterReserveList)
            continue;
        if (!playsHere || p->IsOnLoan() || p->HasTryoutContract() ||
            (p->GetRosterStatus() != 0 && p->GetRosterStatus() != 2))
            return -1;
        sum += ListedCapHit(*p, capped);
    }
    return sum;
}

// The cap hits the roster page's active list shows for the club, as whole
// dollars, with the number of rows.
inline std::pair<qint64, int> ActiveListCapHits(const CTeam& club, bool capped)
{
    qint64 sum = 0;
    int rows = 0;
    for (const CPlayer* p : g_Players)
        if (p && !p->m_bRetired && p->GetTeamId() == club.m_iId && p->GetRosterStatus() == 0 &&
            !p->HasTryoutContract() && p->GetContract())
        {
            sum += ListedCapHit(*p, capped);
            ++rows;
        }
    return {sum, rows};
}

// Every figure of the club's pages: cap spare = cap - cap hit, the footer =
// the listed cap hits where the list holds the whole payroll, payroll within
// the budget, a ticket price, the foreigners counted as a recount finds them.
// Returns whether the footer could be set against the list.
inline bool ExpectClubMoneyInStep(CTeam& club, const CLeague& league, bool humanClub)
{
    SCOPED_TRACE(club.GetFullName().toStdString());
    const ClubMoney money = GetClubMoney(club);
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    EXPECT_NE(rules, nullptr);
    if (!rules)
        return false;
    EXPECT_EQ(money.capped, rules->GetSalaryCap() > 0);
    EXPECT_EQ(money.footerSalary, money.capHit + money.compensation);
    if (money.capped)
    {
        // The spare every page shows is the room the signing rules use.
        EXPECT_EQ(money.capSpare, club.GetCapRoom());
        EXPECT_EQ(money.capSpare, money.cap - (money.capHit + money.compensation));
        if (!humanClub)
        {
            EXPECT_GE(money.capSpare, 0) << "a computer club keeps under its cap";
        }
    }
    // The footer's tooltip: its parts add up to the salary, none below 0, and
    // the players on the list are what the list shows (each row's cap hit is
    // cut to whole dollars, the sum once).
    EXPECT_EQ(qint64(money.listedCapHits) + money.waiverCapHits + money.elsewhereCapHits + money.injuredCapHits,
              money.capHit);
    for (const int part : {money.listedCapHits, money.waiverCapHits, money.elsewhereCapHits, money.injuredCapHits})
        EXPECT_GE(part, 0);
    const auto [shown, rows] = ActiveListCapHits(club, money.capped);
    EXPECT_GE(money.listedCapHits, shown);
    EXPECT_LE(money.listedCapHits, shown + rows) << "the list's rows add up to the listed part";
    const qint64 listed = ListedCapHitsWhenAllListed(club, money.capped);
    if (listed >= 0)
    {
        EXPECT_EQ(money.footerSalary - money.compensation, listed) << "the footer adds up the listed cap hits";
    }
    EXPECT_LE(money.payroll, money.budget + club.m_iTransferFeesReceived) << "within its budget";
    EXPECT_GT(club.m_iTicketPrice, 0) << "the finances show a ticket price";
    const int foreigners = club.m_iForeignersCount;
    club.UpdateRosterCounts(false);
    EXPECT_EQ(foreigners, club.m_iForeignersCount) << "foreigners";
    return listed >= 0;
}

// The league's average attendance is the mean of its played games.
inline void ExpectAverageAttendanceOfPlayedGames(const CLeague& league)
{
    qint64 crowd = 0;
    int played = 0;
    for (int g = 0; g < league.GetGameCount(); ++g)
        if (const CGame* game = league.GetGame(g); game->m_bPlayed)
        {
            crowd += game->m_iAttendance;
            ++played;
        }
    ASSERT_GT(played, 0) << league.m_sAbbreviation.toStdString();
    EXPECT_EQ(league.m_iAverageAttendance, crowd / played) << league.m_sAbbreviation.toStdString();
}
} // namespace ClubMoneyChecks
