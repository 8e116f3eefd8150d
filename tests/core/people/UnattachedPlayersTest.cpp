#include "core/people/UnattachedPlayers.h"

#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
class UnattachedPlayersList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pClub = m_World.AddTeam(m_World.AddLeague());
        // Whatever lists an earlier world left for this day are not this one's.
        ::UnattachedPlayers::Forget();
        for (int i = 0; i < 6; ++i)
            AddPlayer(i % 2 ? m_pClub->m_iId : -1);
    }

    CPlayer* AddPlayer(int club)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetFranchiseTeamId(club);
        return p;
    }

    // The day's list less those who joined a club or retired since it was
    // made, which every use passes over.
    static QList<const CPlayer*> FreeOnTheList()
    {
        QList<const CPlayer*> free;
        for (const CPlayer* p : ::UnattachedPlayers::List())
            if (!p->m_bRetired && p->GetFranchiseTeamId() < 0)
                free.append(p);
        return free;
    }

    static QList<const CPlayer*> Walk()
    {
        QList<const CPlayer*> free;
        for (const CPlayer* p : g_Players)
            if (p && !p->m_bRetired && p->GetFranchiseTeamId() < 0)
                free.append(p);
        return free;
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2013, 11, 4)};
    CTeam* m_pClub = nullptr;
};
} // namespace

// Through a day of releases, signings, new records and records made into new
// players, the kept list holds everyone a walk over the world finds, in the
// world's order, and nobody twice.
TEST_F(UnattachedPlayersList, TheDaysListFollowsTheWorldThroughItsChanges)
{
    ASSERT_EQ(FreeOnTheList(), Walk());
    struct Case
    {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a player released", [&] { g_Players.at(3)->SetFranchiseTeamId(-1); }},
        {"a player signed", [&] { g_Players.at(0)->SetFranchiseTeamId(m_pClub->m_iId); }},
        {"a new record without a club", [&] { AddPlayer(-1); }},
        {"a new record with a club", [&] { AddPlayer(m_pClub->m_iId); }},
        {"a record made into a new free player",
         [&]
         {
             g_Players.at(1)->Reset();
             g_Players.at(1)->SetFranchiseTeamId(-1);
         }},
        {"two released at once, the later first",
         [&]
         {
             g_Players.at(7)->SetFranchiseTeamId(-1);
             g_Players.at(5)->SetFranchiseTeamId(-1);
         }},
        {"a player signed and released again",
         [&]
         {
             g_Players.at(2)->SetFranchiseTeamId(m_pClub->m_iId);
             g_Players.at(2)->SetFranchiseTeamId(-1);
         }},
    };
    for (const Case& c : cases)
    {
        c.make();
        const QList<CPlayer*>& list = ::UnattachedPlayers::List();
        EXPECT_EQ(FreeOnTheList(), Walk()) << c.change;
        EXPECT_TRUE(std::is_sorted(list.cbegin(), list.cend(),
                                   [](const CPlayer* a, const CPlayer* b) { return a->m_iId < b->m_iId; }))
            << c.change;
        EXPECT_EQ(std::adjacent_find(list.cbegin(), list.cend()), list.cend()) << c.change;
    }
}

// Each day begins with the list a walk over the world makes, whatever came
// about the day before: the men who joined a club or retired leave it, and a
// change no word told of (a loader's, a world builder's, a record put in
// another's place) has the world walked again.
TEST_F(UnattachedPlayersList, EachDayBeginsWithTheListAWalkWouldMake)
{
    std::vector<std::unique_ptr<CPlayer>> replaced;
    struct Case
    {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a player signed", [&] { g_Players.at(0)->SetFranchiseTeamId(m_pClub->m_iId); }},
        {"a player released", [&] { g_Players.at(1)->SetFranchiseTeamId(-1); }},
        {"a player's organisation written without a word", [&] { g_Players.at(3)->m_iFranchiseTeamId = -1; }},
        {"a player retired where he stands", [&] { g_Players.at(2)->m_bRetired = true; }},
        {"a player's record put in the retired list",
         [&]
         {
             auto placeholder = std::make_unique<CPlayer>();
             placeholder->m_bRetired = true;
             placeholder->m_iId = 4;
             replaced.push_back(g_Players.exchange(4, std::move(placeholder)));
         }},
        {"a retired player back without a word", [&] { g_Players.at(2)->m_bRetired = false; }},
        {"a new record without a club", [&] { AddPlayer(-1); }},
        {"nothing", [] {}},
    };
    ::UnattachedPlayers::List();
    QDate day(2013, 11, 5);
    for (const Case& c : cases)
    {
        c.make();
        m_Date.SetToday(day);
        day = day.addDays(1);
        const QList<CPlayer*>& list = ::UnattachedPlayers::List();
        EXPECT_EQ(QList<const CPlayer*>(list.cbegin(), list.cend()), Walk()) << c.change;
    }
}
