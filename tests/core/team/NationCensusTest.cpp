/*
 * Checks the per-nation counts of players, clubs and leagues that CountNationFigures returns. Each
 * test builds its own small TestWorld, fills it with records that should and should not count, and
 * only then takes the figures, since the call has no arguments and reads the world as it stands.
 * The ids AddNation hands out serve as indexes into the result. The first test follows single
 * records to their nation; the second covers leagues that reach a nation through their clubs.
 */
#include "core/team/NationCensus.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace nation_census_test
{
// A record belongs to the nation its city's state names; where the chain
// breaks (no city, a city of a missing state, a state of a missing nation) it
// belongs to none, and a league names its nation itself (9999 for none).
TEST(NationCensus, CountsEachRecordForTheNationItsChainReaches)
{
    TestWorld world;
    const int sweden = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 100)->m_iId;
    const int finland = world.AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), 0, 100)->m_iId;
    const int stockholm =
        world
            .AddCity(world.AddState(sweden, QStringLiteral("Uppland"), QStringLiteral("UPL"))->m_iId,
                     QStringLiteral("Stockholm"), 10)
            ->m_iId;
    // The city and its state both exist; only the last link fails, as no nation 7 is ever added.
    const int lost = world
                         .AddCity(world.AddState(7, QStringLiteral("Nowhere"), QStringLiteral("NOW"))->m_iId,
                                  QStringLiteral("Lost"), 10)
                         ->m_iId;

    struct Case
    {
        const char* what;
        int city;
        bool active;
        // What the row should add to Sweden's player count; the rows sum to 1.
        int swedes;
    };
    const Case players[] = {
        {"born in Stockholm", stockholm, true, 1},
        {"born in a city of a state of no nation", lost, true, 0},
        {"born nowhere", -1, true, 0},
        {"born in a city past the list", 40, true, 0},
        {"retired", stockholm, false, 0},
    };
    for (const Case& c : players)
    {
        CPlayer* p = world.AddPlayer();
        p->SetBirthCityId(c.city);
        p->m_bRetired = !c.active;
    }
    for (int city : {stockholm, stockholm, lost})
        world.AddTeam()->m_iCityId = city;
    world.AddTeam()->m_bActive = false;
    world.AddLeague()->m_iNationId = static_cast<uint16_t>(finland);
    world.AddLeague()->m_iNationId = 9999;
    // No other league names Sweden, and the clubs above are added without a league, so Sweden's
    // league count stays 0 only if inactive leagues are skipped.
    CLeague* gone = world.AddLeague();
    gone->m_iNationId = static_cast<uint16_t>(sweden);
    gone->m_bActive = false;

    const std::vector<NationFigures> figures = CountNationFigures();
    // An assertion that ends the test, because the lines below index the vector. Two entries also
    // show that nation numbers 7 and 9999 add none.
    ASSERT_EQ(figures.size(), 2u);
    int swedes = 0;
    for (const Case& c : players)
        swedes += c.swedes;
    EXPECT_EQ(figures[sweden].m_iPlayers, swedes);
    EXPECT_EQ(figures[sweden].m_iClubs, 2);
    EXPECT_EQ(figures[sweden].m_iLeagues, 0) << "an inactive league counts for nobody";
    EXPECT_EQ(figures[finland].m_iLeagues, 1);
    EXPECT_EQ(figures[finland].m_iClubs + figures[finland].m_iPlayers, 0);
}

// A league counts for its own nation and for every nation its active clubs
// come from, once each: a nation with clubs never shows no league.
TEST(NationCensus, ALeagueCountsForTheNationsOfItsClubs)
{
    TestWorld world;
    const int canada = world.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 100)->m_iId;
    const int usa = world.AddNation(QStringLiteral("USA"), QStringLiteral("USA"), 0, 100)->m_iId;
    const int sweden = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 100)->m_iId;
    // Every call makes a fresh state and city, and returns the city's id, not the nation's.
    const auto city = [&world](int nation)
    {
        return world.AddCity(world.AddState(nation, QStringLiteral("State"), QStringLiteral("STA"))->m_iId,
                             QStringLiteral("City"), 10)
            ->m_iId;
    };
    const int toronto = city(canada);
    const int boston = city(usa);
    const int malmo = city(sweden);
    CLeague* major = world.AddLeague();
    major->m_iNationId = static_cast<uint16_t>(usa);
    CLeague* farm = world.AddLeague();
    farm->m_iNationId = static_cast<uint16_t>(usa);
    CLeague* gone = world.AddLeague();
    gone->m_iNationId = static_cast<uint16_t>(usa);
    gone->m_bActive = false;
    // No league names Canada itself, so its one league can come only from the two Toronto clubs.
    for (int c : {toronto, toronto, boston})
        world.AddTeam(major)->m_iCityId = c;
    world.AddTeam(farm)->m_iCityId = boston;
    // An active club in an inactive league: it counts as a Swedish club but brings Sweden no
    // league. The club added next is the reverse case.
    world.AddTeam(gone)->m_iCityId = malmo;
    CTeam* left = world.AddTeam(farm);
    left->m_iCityId = malmo;
    left->m_bActive = false;

    const std::vector<NationFigures> figures = CountNationFigures();
    EXPECT_EQ(figures[canada].m_iLeagues, 1) << "the league of its two clubs, counted once";
    EXPECT_EQ(figures[canada].m_iClubs, 2);
    // Both active leagues name the USA and also have a Boston club, yet each counts once: 2, not
    // 4.
    EXPECT_EQ(figures[usa].m_iLeagues, 2);
    EXPECT_EQ(figures[sweden].m_iLeagues, 0) << "an inactive league, an inactive club";
    EXPECT_EQ(figures[sweden].m_iClubs, 1);
}
} // namespace nation_census_test
