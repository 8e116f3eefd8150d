#include "core/people/OpenRights.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Two leagues and a handful of players whose rights stand open (a code below
// -1), held (a club's id) or closed (-1) in each.
class OpenRightsLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.AddLeague();
        m_World.AddLeague();
        // Whatever lists an earlier world left for this day are not this one's.
        UnattachedPlayers::Forget();
    }

    CPlayer* AddPlayer(int first, int second)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_vLeagueRights = {first, second};
        return p;
    }

    // The league's open players as a walk over the whole world finds them.
    static QVector<int> Walk(int league)
    {
        QVector<int> ids;
        for (const CPlayer* p : g_Players)
            if (p && league < p->m_vLeagueRights.size() && p->m_vLeagueRights.at(league) < -1)
                ids.append(p->m_iId);
        return ids;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 11, 4)};
};
} // namespace

TEST_F(OpenRightsLists, EachLeaguesListHoldsItsOpenPlayersInTheWorldsOrder)
{
    const struct
    {
        int first;
        int second;
    } rights[] = {{-2, -1}, {-1, -3}, {-2, -2}, {-1, -1}, {0, -2}, {-2, 0}};
    for (const auto& r : rights)
        AddPlayer(r.first, r.second);
    AddPlayer(-1, -1)->m_vLeagueRights = {-2}; // a record that knows only the first league

    for (int league : {0, 1})
        EXPECT_EQ(::OpenRights::List(league), Walk(league)) << "league " << league;
    EXPECT_TRUE(::OpenRights::List(2).isEmpty()) << "no such league";
    EXPECT_TRUE(::OpenRights::List(-1).isEmpty()) << "no such league";

    // Rights that open during the day come in at the player's place.
    g_Players.at(3)->SetRightsHolder(1, -2);
    g_Players.at(0)->SetRightsHolder(1, -2);
    for (int league : {0, 1})
        EXPECT_EQ(::OpenRights::List(league), Walk(league)) << "league " << league << " later that day";
}

TEST_F(OpenRightsLists, ALeaguesListIsReadFromTheWorldWhenItIsFirstAskedFor)
{
    AddPlayer(-2, -1);
    CPlayer* loaded = AddPlayer(-1, -1);
    ASSERT_EQ(::OpenRights::List(0), Walk(0));

    // Rights set whole, as a loaded record gets them, tell no list: the second
    // league's list, not asked for until now, still finds him.
    loaded->SetLeagueRights({-1, -2});

    EXPECT_EQ(::OpenRights::List(1), QVector<int>{loaded->m_iId});
}

// A league's whole list and its list of players without a club are each read
// when first asked for, and each shows what a walk over the world shows as
// rights open and players leave their clubs during the day, whichever is read
// first.
TEST_F(OpenRightsLists, TheWholeListAndTheUnattachedListEachFollowTheDay)
{
    CTeam* club = m_World.AddTeam(g_Leagues.at(0));
    const auto unattachedWalk = [](int league)
    {
        QVector<int> ids;
        for (int id : Walk(league))
            if (!DATABASE::GetTeam(g_Players.at(id)->GetFranchiseTeamId()))
                ids.append(id);
        return ids;
    };
    for (int i = 0; i < 6; ++i)
        AddPlayer(i % 2 ? -2 : -1, -1)->SetFranchiseTeamId(i < 3 ? club->m_iId : -1);
    const struct
    {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"the day's first look", [] {}},
        {"a player without a club has his rights opened", [] { g_Players.at(4)->SetRightsHolder(0, -2); }},
        {"a player of the club has his rights opened", [] { g_Players.at(0)->SetRightsHolder(0, -2); }},
        {"the club lets him go", [] { g_Players.at(0)->SetFranchiseTeamId(-1); }},
        {"the club lets a player with closed rights go", [] { g_Players.at(2)->SetFranchiseTeamId(-1); }},
        {"his rights open", [] { g_Players.at(2)->SetRightsHolder(0, -2); }},
    };
    for (const bool unattachedFirst : {true, false})
    {
        SCOPED_TRACE(unattachedFirst ? "the unattached list read first" : "the whole list read first");
        UnattachedPlayers::Forget();
        for (const auto& step : steps)
        {
            step.change();
            if (unattachedFirst)
            {
                EXPECT_EQ(::OpenRights::Unattached(0), unattachedWalk(0)) << step.what;
            }
            EXPECT_EQ(::OpenRights::List(0), Walk(0)) << step.what;
            EXPECT_EQ(::OpenRights::Unattached(0), unattachedWalk(0)) << step.what;
        }
        for (int i = 0; i < 6; ++i)
        {
            g_Players.at(i)->SetRightsHolder(0, i % 2 ? -2 : -1);
            g_Players.at(i)->SetFranchiseTeamId(i < 3 ? club->m_iId : -1);
        }
    }
}

// The unattached list of a league is read from the day's unattached players,
// not from every record the world has made: a retired man is not read into it,
// and it shows the men its reader takes (those who have not retired, whom no
// club holds, whose rights stand open) as a walk over the world finds them,
// through releases, retirements, a record made into a new player, the next day
// and a game closed and opened again.
TEST_F(OpenRightsLists, TheUnattachedListReadsTheDaysUnattachedPlayers)
{
    CTeam* club = m_World.AddTeam(g_Leagues.at(0));
    const auto walk = []
    {
        QVector<int> ids;
        for (int id : Walk(0))
            if (!g_Players.at(id)->m_bRetired && !DATABASE::GetTeam(g_Players.at(id)->GetFranchiseTeamId()))
                ids.append(id);
        return ids;
    };
    const auto taken = []
    {
        QVector<int> ids;
        for (int id : ::OpenRights::Unattached(0))
            if (!g_Players.at(id)->m_bRetired)
                ids.append(id);
        return ids;
    };
    AddPlayer(-2, -1);
    AddPlayer(-2, -1)->SetFranchiseTeamId(club->m_iId);
    AddPlayer(-2, -1)->m_bRetired = true;
    AddPlayer(-1, -1);
    AddPlayer(-2, -2);
    AddPlayer(-2, -1)->m_bRetired = true;
    QDate day = m_Date.World().GetDate();
    const struct
    {
        const char* what;
        std::function<void()> change;
        bool readAfresh;
    } steps[] = {
        {"the day's first look", [] {}, true},
        {"the club lets its man go", [] { g_Players.at(1)->SetFranchiseTeamId(-1); }, false},
        {"a man without a club retires", [] { g_Players.at(4)->m_bRetired = true; }, false},
        {"a retired record made into a new player",
         []
         {
             g_Players.at(5)->m_bRetired = false;
             UnattachedPlayers::NoteRenewed(5);
         },
         false},
        {"the next day", [&] { m_Date.SetToday(day = day.addDays(1)); }, true},
        {"the game closed and opened again", [] { UnattachedPlayers::Forget(); }, true},
    };
    for (const auto& step : steps)
    {
        step.change();
        EXPECT_EQ(taken(), walk()) << step.what;
        if (step.readAfresh)
        {
            EXPECT_EQ(::OpenRights::Unattached(0), walk()) << step.what << ": no retired man is read in";
        }
    }
}
