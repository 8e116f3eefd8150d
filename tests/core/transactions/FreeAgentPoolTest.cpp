/*
 * Compares what the day's list of unattached players yields with a plain walk over g_Players,
 * which serves as the reference. Most tests run a table of steps, each changing the world a little
 * further, and compare both results after every step, so a list that is kept from an earlier look
 * and not brought up to date shows at the step that made it stale. The pool, the helper's free
 * agent lists and the candidates for a club's rights are covered in this way. The pool and the
 * candidates may offer more players than the reference, which is why the tests filter them before
 * comparing.
 */
#include "core/transactions/FreeAgentPool.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// The free agents a club weighs come from one list of the day's unattached
// players; whatever changes during the day, the clubs see the players the walk
// over the whole world would have shown them, in the same order.
namespace
{
// A change the day brings, and what the test calls it.
struct DayStep
{
    // Printed with a failed check, since the line number alone would not tell which step of the
    // loop it was.
    const char* what;
    std::function<void()> change;
};

class FreeAgentPoolDay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pLeague->m_bFullyManaged = true;
        m_pClub = m_World.AddTeam(m_pLeague);
        // Clubs and free players mixed, as the world's list mixes them.
        for (int i = 0; i < 12; ++i)
        {
            // Records 0, 3, 6 and 9 belong to the club and 4 and 9 are retired, which leaves 1, 2,
            // 5, 7, 8, 10 and 11 free and playing. The tests pick players by these positions, so a
            // change to the pattern changes what their steps mean.
            CPlayer* p = m_World.AddPlayer();
            if (i % 3 == 0)
                p->SetFranchiseTeamId(m_pClub->m_iId);
            if (i % 5 == 4)
                p->m_bRetired = true;
        }
    }
    void TearDown() override { TestWorld::Clear(); }

    // What the walk over the whole world let through its organisation check.
    static QList<CPlayer*> WholeWorldWalk()
    {
        QList<CPlayer*> out;
        for (CPlayer* p : g_Players)
        {
            // Not the same as having no club: a player of a background club can count as free too,
            // depending on that club's own list. Inactive players are not filtered out here.
            if (p && !p->m_bRetired && FreeAgentPool::LeftFreeByOrganisation(*p))
                out.append(p);
        }
        return out;
    }
    // The same check over what the pool hands out.
    static QList<CPlayer*> PoolWalk()
    {
        QList<CPlayer*> out;
        // Taken before the pool is asked, as the measure of who is free. Players the pool hands
        // out beyond these are dropped, so extra ones go unnoticed, while a missing player, a
        // doubled one or a wrong order makes the comparison fail.
        const QList<CPlayer*> world = WholeWorldWalk();
        FreeAgentPool::ForEach([&](CPlayer* p) {
            if (world.contains(p))
                out.append(p);
        });
        return out;
    }

    // Declared before m_World, so the date is set before the world is built, and is destroyed
    // after it.
    GameDate m_Date{QDate(2014, 10, 1)};
    TestWorld m_World;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pClub = nullptr;
};
} // namespace

TEST_F(FreeAgentPoolDay, TheDaysListShowsWhatTheWholeWorldShowedAsTheDayGoesOn)
{
    CPlayer* clubPlayer = g_Players.at(3);
    CPlayer* freePlayer = g_Players.at(1);
    CPlayer* retired = g_Players.at(4);
    CPlayer* freed = nullptr;
    // The steps build on each other and must run in this order. The lambdas hold `freed` by
    // reference: one step assigns it and the next one uses it.
    const DayStep steps[] = {
        {"the day's first look", [] {}},
        {"a club lets a player go", [&] { clubPlayer->SetFranchiseTeamId(-1); }},
        {"a club signs a free player", [&] { freePlayer->SetFranchiseTeamId(m_pClub->m_iId); }},
        {"a new record comes into the world", [&] {
             m_World.AddPlayer();
             // Retired before the pool is asked again, so this record stays out of both walks
             // until GenerateProspect makes a new player of it. The first record added in this
             // step is free at once.
             freed = m_World.AddPlayer();
             freed->m_bRetired = true;
         }},
        {"a freed record becomes a new player", [&] { freed->GenerateProspect(-1, 17, CPlayer::PosCentre); }},
        {"a retired player's record comes back the next day", [&] {
             // The flag goes down and the date moves on in one step, so what is checked is the
             // list of the new day, not that of 1 October.
             retired->m_bRetired = false;
             m_Date.SetToday(QDate(2014, 10, 2));
         }},
    };
    for (const auto& step : steps)
    {
        step.change();
        const QList<CPlayer*> expected = WholeWorldWalk();
        // Two empty lists would be equal and prove nothing.
        EXPECT_FALSE(expected.isEmpty()) << step.what;
        EXPECT_EQ(PoolWalk(), expected) << step.what;
    }
    // The loop shows only that both walks agree; these lines fix which way they agree. The last
    // one holds only if GenerateProspect clears the retired flag.
    EXPECT_TRUE(PoolWalk().contains(clubPlayer));
    EXPECT_FALSE(PoolWalk().contains(freePlayer));
    EXPECT_TRUE(PoolWalk().contains(retired));
    EXPECT_TRUE(PoolWalk().contains(freed));
}

TEST_F(FreeAgentPoolDay, PlayersOfAnEmptyBackgroundClubAreWeighedInTheWorldsOrder)
{
    // A background club with nobody on its list leaves its players free.
    CLeague* background = m_World.AddLeague();
    background->m_bFullyManaged = false;
    CTeam* empty = m_World.AddTeam(background);
    // Player 6 joins before player 2, yet 2 has to come first in the result: the order is that of
    // g_Players, not that in which players came to the club.
    g_Players.at(6)->SetFranchiseTeamId(empty->m_iId);
    g_Players.at(2)->SetFranchiseTeamId(empty->m_iId);
    const QList<CPlayer*> expected = WholeWorldWalk();
    // Without this, both walks could leave him out and still agree.
    ASSERT_TRUE(expected.contains(g_Players.at(6)));
    EXPECT_EQ(PoolWalk(), expected);
}

TEST_F(FreeAgentPoolDay, BackgroundClubsThatEmptyOrFillDuringTheDayShowWhatTheWholeWorldShowed)
{
    CLeague* background = m_World.AddLeague();
    background->m_bFullyManaged = false;
    CTeam* empty = m_World.AddTeam(background);
    CTeam* listed = m_World.AddTeam(background);
    // Belonging to a club and standing on its list are separate things here. Player 7 belongs to a
    // club with an empty list and counts as free; 8 and 10 belong to a club that lists only 8,
    // which is enough to hold them both.
    g_Players.at(7)->SetFranchiseTeamId(empty->m_iId);
    g_Players.at(8)->SetFranchiseTeamId(listed->m_iId);
    g_Players.at(10)->SetFranchiseTeamId(listed->m_iId);
    listed->m_lPlayers.append(g_Players.at(8));
    // Two of the steps change only a club's list and touch no player, yet the next look has to
    // show the difference. Player 0 is free while the club he joins has an empty list, and is held
    // again once player 7 is put on it.
    const DayStep steps[] = {
        {"the day's first look", [] {}},
        {"a managed club's player joins the empty club", [&] { g_Players.at(0)->SetFranchiseTeamId(empty->m_iId); }},
        {"the other club's list empties", [&] { listed->m_lPlayers.clear(); }},
        {"the empty club puts a player on its list", [&] { empty->m_lPlayers.append(g_Players.at(7)); }},
        {"a free player joins the club without a list", [&] { g_Players.at(11)->SetFranchiseTeamId(listed->m_iId); }},
    };
    for (const auto& step : steps)
    {
        step.change();
        const QList<CPlayer*> expected = WholeWorldWalk();
        EXPECT_EQ(PoolWalk(), expected) << step.what;
    }
    EXPECT_TRUE(PoolWalk().contains(g_Players.at(10)));
    EXPECT_FALSE(PoolWalk().contains(g_Players.at(0)));
}

// The list of free agents the clubs' offer reviews and the trade screen ask
// for comes from the day's list too, and shows what the walk showed.
TEST_F(FreeAgentPoolDay, TheFreeAgentListShowsWhatTheWholeWorldShowedAsTheDayGoesOn)
{
    const auto wholeWorld = [](bool indexed)
    {
        QList<CPlayer*> out;
        // Stricter than WholeWorldWalk: only a player without any club counts, so those of an
        // empty background club are left out. Inactive players stay in when `indexed` is true.
        for (CPlayer* p : g_Players)
            if (p && !p->m_bRetired && (indexed || !p->m_bInactive) && p->GetFranchiseTeamId() < 0)
                out.append(p);
        return out;
    };
    const auto listed = [] { return HelperOrDefault().BuildPlayerList(-5, -1, 0, nullptr, nullptr); };
    const auto indexed = [this]
    {
        QList<CPlayer*> out;
        // The helper returns ids, which are used as positions in g_Players to get lists of records
        // that can be compared.
        for (int id : HelperOrDefault().GetTeamPlayerIndexList(-5, m_pClub->m_iId))
            out.append(g_Players.at(id));
        return out;
    };
    CPlayer* freed = nullptr;
    const DayStep steps[] = {
        {"the day's first look", [] {}},
        {"a club lets a player go", [&] { g_Players.at(3)->SetFranchiseTeamId(-1); }},
        {"a club signs a free player", [&] { g_Players.at(1)->SetFranchiseTeamId(m_pClub->m_iId); }},
        {"a free player stops playing", [&] { g_Players.at(2)->m_bInactive = true; }},
        {"a new record comes into the world", [&] {
             freed = m_World.AddPlayer();
             freed->m_bRetired = true;
         }},
        {"a freed record becomes a new player", [&] { freed->GenerateProspect(-1, 17, CPlayer::PosCentre); }},
    };
    for (const auto& step : steps)
    {
        step.change();
        EXPECT_EQ(listed(), wholeWorld(false)) << step.what;
        // The reference keeps inactive players and leaves the decision to IsAvailableFreeAgent, so
        // after player 2 stops playing the two lists are checked by different rules.
        QList<CPlayer*> signable;
        for (CPlayer* p : wholeWorld(true))
            if (p->IsAvailableFreeAgent(m_pClub->m_iId, -1))
                signable.append(p);
        EXPECT_EQ(indexed(), signable) << step.what;
    }
    EXPECT_TRUE(listed().contains(freed));
    EXPECT_TRUE(listed().contains(g_Players.at(3)));
}

// The players a club weighs for its rights list and the market: those whose
// rights it holds, and those open to every club of its league whom no
// organisation holds or one of a league whose players may move to it freely,
// as the walk over the whole world found them, however their rights and clubs
// change during the day.
TEST_F(FreeAgentPoolDay, RightsCandidatesShowWhatTheWholeWorldHoldsAsTheDayGoesOn)
{
    CTeam* rival = m_World.AddTeam(m_pLeague);
    CLeague* freeMoving = m_World.AddLeague();
    CTeam* freeClub = m_World.AddTeam(freeMoving);
    CLeague* closed = m_World.AddLeague();
    CTeam* closedClub = m_World.AddTeam(closed);
    const int league = m_pLeague->m_iId;
    // Sized after the last league is added, because the rules are indexed by league id. Only the
    // league of freeClub gets -1, the value that lets its players move here freely; closedClub's
    // league stays at 0.
    m_pLeague->m_viTransferRules = QVector<int>(g_Leagues.size(), 0);
    m_pLeague->m_viTransferRules[freeMoving->m_iId] = -1;
    // Gives the players one entry per league; the entries added are -1, which stands for neither
    // held nor open.
    for (CPlayer* p : g_Players)
        p->m_vLeagueRights.resize(g_Leagues.size(), -1);
    // A holder of -2 means open to every club. At the start player 5 is for m_pClub alone, 8 for
    // the rival alone, 7 and 11 for both, and 10 for neither, as a club of the closed league holds
    // him.
    g_Players.at(5)->SetRightsHolder(league, m_pClub->m_iId);
    g_Players.at(7)->SetRightsHolder(league, -2);
    g_Players.at(8)->SetRightsHolder(league, rival->m_iId);
    g_Players.at(10)->SetRightsHolder(league, -2);
    g_Players.at(10)->SetFranchiseTeamId(closedClub->m_iId);
    g_Players.at(11)->SetRightsHolder(league, -2);
    g_Players.at(11)->SetFranchiseTeamId(freeClub->m_iId);
    const auto weighed = [this, league](const CTeam* club, const CPlayer* p)
    {
        if (!p || p->m_bRetired || p->m_bInactive)
            return false;
        const int holder = p->GetRightsHolder(league);
        if (holder == club->m_iId)
            return true;
        const CTeam* org = DATABASE::GetTeam(p->GetFranchiseTeamId());
        // Player 11 passes with holder -2 and rule -1. Player 10 fails with holder -2 and rule 0
        // until he has no club, when `org` is null and the rule is no longer asked.
        return holder < -1 && (!org || m_pLeague->GetTransferRule(org->GetLeagueId()) == -1);
    };
    const auto check = [&](const char* what)
    {
        for (const CTeam* club : {static_cast<const CTeam*>(m_pClub), static_cast<const CTeam*>(rival)})
        {
            QList<int> world;
            for (const CPlayer* p : g_Players)
                if (weighed(club, p))
                    world.append(p->m_iId);
            // The candidates may include players the club would not take, so they go through the
            // same filter as the world. is_sorted lets equal neighbours pass; a doubled id shows
            // only in the comparison with `world`.
            const QVector<int> candidates = FreeAgentPool::RightsCandidates(*club, league);
            EXPECT_TRUE(std::is_sorted(candidates.cbegin(), candidates.cend())) << what;
            QList<int> fast;
            for (int id : candidates)
                if (weighed(club, g_Players.at(id)))
                    fast.append(id);
            EXPECT_EQ(fast, world) << what << " / club " << club->m_iId;
            EXPECT_FALSE(world.isEmpty()) << what;
        }
    };
    CPlayer* freed = nullptr;
    const DayStep steps[] = {
        {"the day's first look", [] {}},
        {"the club gets a player's rights", [&] { g_Players.at(9)->SetRightsHolder(league, m_pClub->m_iId); }},
        {"the rival gives a player's rights up to everyone", [&] { g_Players.at(8)->SetRightsHolder(league, -2); }},
        {"the league's draft closes to the free players", [&] { m_pLeague->UpdateDraftEligibility(true); }},
        {"a club elsewhere lets a player with open rights go", [&] { g_Players.at(10)->SetFranchiseTeamId(-1); }},
        {"a player with open rights joins a club whose players move freely",
         [&] { g_Players.at(7)->SetFranchiseTeamId(freeClub->m_iId); }},
        {"a club without a free way here signs a free player", [&] { g_Players.at(8)->SetFranchiseTeamId(closedClub->m_iId); }},
        {"the club lets a player whose rights are closed go", [&] { g_Players.at(3)->SetFranchiseTeamId(-1); }},
        {"that player's rights open", [&] { g_Players.at(3)->SetRightsHolder(league, -2); }},
        {"a player is signed by a club that is not there", [&] {
             g_Players.at(1)->SetRightsHolder(league, -2);
             // This id lies past the end of g_Teams, so it names no club although it is not
             // negative. A test for a negative id alone would take the player as held.
             g_Players.at(1)->SetFranchiseTeamId(g_Teams.size() + 3);
         }},
        {"a new record comes into the world", [&] {
             freed = m_World.AddPlayer();
             freed->m_vLeagueRights = QVector<int>(g_Leagues.size(), -2);
         }},
        {"a retired record becomes a new player", [&] {
             g_Players.at(4)->m_vLeagueRights[league] = -2;
             g_Players.at(4)->GenerateProspect(-1, 17, CPlayer::PosCentre);
             // The list is brought back to one entry per league before the write, so the index is
             // in range whatever GenerateProspect did to it. The entry is written directly and not
             // through SetRightsHolder, and the next check must still find the player.
             g_Players.at(4)->m_vLeagueRights.resize(g_Leagues.size(), -1);
             g_Players.at(4)->m_vLeagueRights[league] = -2;
         }},
        {"the rival leaves the league", [&] {
             // He joins just before the withdrawal, so the club has a player to leave behind; the
             // check after the loop expects his rights to be open.
             g_Players.at(2)->SetFranchiseTeamId(rival->m_iId);
             rival->WithdrawFromLeague();
         }},
    };
    for (const auto& step : steps)
    {
        step.change();
        check(step.what);
    }
    EXPECT_EQ(g_Players.at(2)->GetRightsHolder(league), -2) << "a player of the club that left is open to all";
}

// The players other organisations hold and would have to let go are not among
// those the clubs' daily look at the market walks.
TEST_F(FreeAgentPoolDay, RightsCandidatesLeaveOutPlayersOtherOrganisationsHold)
{
    CLeague* closed = m_World.AddLeague();
    CTeam* closedClub = m_World.AddTeam(closed);
    const int league = m_pLeague->m_iId;
    for (CPlayer* p : g_Players)
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -2);
    CPlayer* held = g_Players.at(2);
    held->SetFranchiseTeamId(closedClub->m_iId);
    // Looked at unfiltered, unlike in the test before, which lets extra candidates pass. Every
    // player has open rights here, so only the club that holds him can keep `held` out.
    const QVector<int> candidates = FreeAgentPool::RightsCandidates(*m_pClub, league);
    EXPECT_FALSE(candidates.contains(held->m_iId));
    EXPECT_TRUE(candidates.contains(g_Players.at(1)->m_iId)) << "a free player with open rights";
}

TEST_F(FreeAgentPoolDay, AWorldOpenedAgainOnTheSameDayIsReadAfresh)
{
    const int size = g_Players.size();
    // Also makes sure the list has been asked for on this day, so that there is something to go
    // stale.
    ASSERT_FALSE(UnattachedPlayers::List().isEmpty());
    TestWorld::Clear();
    TestWorld again;
    // The same number of players on the same date: neither tells the new world from the old one,
    // and a list kept from before would hold players of the world that was cleared.
    for (int i = 0; i < size; ++i)
        again.AddPlayer();
    EXPECT_EQ(PoolWalk(), WholeWorldWalk());
    // None of the new players has a club or is retired, so all of them must come out.
    EXPECT_EQ(PoolWalk().size(), size);
}
