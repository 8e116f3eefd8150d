#include "core/sim/GameInPlayFixture.h"
#include "core/sim/ZoneTablesInPlay.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

namespace
{
class CSimSlots : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        Play().situation = CGameInPlay::EvenStrength;
    }

    CPlayer* OnIce(int side, int slot) { return Play().onIce[side][slot]; }
    // The home men in seeded zones, on the grid or off it (every fourth
    // round), some slots left empty; returns a zone to look around. Mostly
    // near one another, so that zones are shared and touch.
    int SeedRink(std::mt19937& dice, int round, const std::array<CPlayer*, 6>& men, std::array<int, 6>& zones)
    {
        for (int s = 0; s < 6; ++s)
        {
            zones[s] = round % 4 == 3 ? static_cast<int>(dice() % 30) : 7 + static_cast<int>(dice() % 9);
            Play().onIce.Write(1)[s] = dice() % 5 == 0 ? nullptr : men[s];
        }
        SetZones(1, zones);
        return round % 4 == 3 ? static_cast<int>(dice() % 27) : 7 + static_cast<int>(dice() % 9);
    }
    void SetZones(int side, std::array<int, 6> zones) { Play().slotZones[side] = zones; }
    static void SetRating(CPlayer* p, int attribute, int value)
    {
        p->m_Game.m_aAttributes[attribute] = static_cast<uint16_t>(value);
    }

    // The home centre carries the puck in zone 14, where the away centre
    // stands; nobody of the away side stands next to it.
    void PrepareMatchedDefender()
    {
        Play().puckSide = 1;
        Play().zone = 14;
        Play().puckCarrier = OnIce(1, 1);
        SetZones(0, {1, 14, 2, 3, 4, 0});
        for (int s = 0; s < 5; ++s)
        {
            SetRating(OnIce(0, s), CPlayer::AttrPositioning, 20);
            SetRating(OnIce(0, s), CPlayer::AttrDefensiveRead, 5 + s);
        }
        Sim().RebuildPickLists();
    }
};

TEST_F(CSimSlots, SlotLookups)
{
    CPlayer* homeLd = OnIce(1, 3);
    CPlayer* awayC = OnIce(0, 1);
    CPlayer bench;
    EXPECT_EQ(Sim().GetSlotIndex(homeLd), 3);
    EXPECT_EQ(Sim().GetSlotIndex(awayC), 1);
    EXPECT_EQ(Sim().GetSlotIndex(&bench), -1);
    EXPECT_EQ(Sim().GetSlotIndex(nullptr), -1);
    EXPECT_TRUE(Sim().IsOnIce(awayC));
    EXPECT_FALSE(Sim().IsOnIce(&bench));
    EXPECT_EQ(Sim().GetSlotPlayer(0, 1), awayC);
    EXPECT_EQ(Sim().GetSlotPlayer(0, 6), nullptr);
    EXPECT_EQ(Sim().GetSlotPlayer(2, 0), nullptr);
    EXPECT_FALSE(Sim().IsNotInDefenceSlot(homeLd));
    EXPECT_FALSE(Sim().IsNotInDefenceSlot(OnIce(0, 4)));
    EXPECT_TRUE(Sim().IsNotInDefenceSlot(awayC));
    EXPECT_TRUE(Sim().IsNotInDefenceSlot(&bench));
}

// Looked for from either side, every man on the ice, on the bench or
// nobody at all is found where the whole search finds him, an extra
// attacker and a side a man short included.
TEST_F(CSimSlots, TheSideFirstLookupFindsWhatTheWholeSearchFinds)
{
    Play().onIce.Write(1)[5] = OnIce(1, 0);
    Play().onIce.Write(1)[0] = nullptr;
    Play().onIce.Write(0)[2] = nullptr;
    CPlayer bench;
    std::vector<const CPlayer*> men = {&bench, nullptr};
    for (int side : {0, 1})
        for (int slot = 0; slot < 6; ++slot)
            men.push_back(OnIce(side, slot));
    for (const CPlayer* p : men)
        for (int side : {-1, 0, 1, 2})
            EXPECT_EQ(Sim().GetSlotIndexOfSide(p, side), Sim().GetSlotIndex(p)) << "side " << side;
    EXPECT_EQ(Sim().GetSlotIndexOfSide(OnIce(1, 5), 1), 5);
    EXPECT_EQ(Sim().GetSlotIndexOfSide(OnIce(0, 4), 1), 4);
}

TEST_F(CSimSlots, ZoneQueries)
{
    Play().onIce.Write(1)[5] = nullptr; // no extra attacker
    SetZones(1, {5, 5, 9, 8, 2, 5});
    CSim::SlotList inZone;
    Sim().CollectSlotsInZone(inZone, 1, 5);
    EXPECT_EQ(std::vector<int>(inZone.begin(), inZone.end()), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(Sim().GetSlotForZone(1, 8), 3);
    EXPECT_EQ(Sim().GetSlotForZone(1, 20), -1);

    CSim::ZoneList zones;
    Sim().CollectOccupiedSlotZones(zones, 1);
    EXPECT_EQ(std::vector<int>(zones.begin(), zones.end()), (std::vector<int>{5, 5, 9, 8, 2}));

    // Around zone 5: the two in it, then the neighbours by ascending zone.
    CSim::PlayerList in, nearby;
    Sim().CollectPlayersAround(in, nearby, 1, 5);
    EXPECT_EQ(std::vector<CPlayer*>(in.begin(), in.end()), (std::vector<CPlayer*>{OnIce(1, 0), OnIce(1, 1)}));
    EXPECT_EQ(std::vector<CPlayer*>(nearby.begin(), nearby.end()),
              (std::vector<CPlayer*>{OnIce(1, 4), OnIce(1, 3), OnIce(1, 2)}));
}

TEST_F(CSimSlots, PlayersAroundAZoneOnSeededRinks)
{
    // Seeded slots in any zone, on the grid or off it, some empty: the men in
    // the zone in slot order, then the men in a touching zone, by zone and
    // then by slot, as the rows and columns of the grid say.
    const auto touching = [](int a, int b)
    {
        if (a < 1 || a > 24 || b < 1 || b > 24)
            return false;
        const int rows = std::abs((a - 1) / 3 - (b - 1) / 3), columns = std::abs((a - 1) % 3 - (b - 1) % 3);
        return std::max(rows, columns) == 1;
    };
    std::mt19937 dice(3301);
    const std::array<CPlayer*, 6> men = Play().onIce[1];
    for (int round = 0; round < 3000; ++round)
    {
        SCOPED_TRACE(round);
        std::array<int, 6> zones;
        const int zone = SeedRink(dice, round, men, zones);
        std::vector<CPlayer*> inZone, nearby;
        std::vector<int> nearbySlots;
        for (int s = 0; s < 6; ++s)
            if (OnIce(1, s) && zones[s] == zone)
                inZone.push_back(OnIce(1, s));
            else if (OnIce(1, s) && touching(zones[s], zone))
                nearbySlots.push_back(s);
        std::stable_sort(nearbySlots.begin(), nearbySlots.end(),
                         [&zones](int a, int b) { return zones[a] < zones[b]; });
        for (int s : nearbySlots)
            nearby.push_back(OnIce(1, s));
        CSim::PlayerList in, around;
        Sim().CollectPlayersAround(in, around, 1, zone);
        EXPECT_EQ(std::vector<CPlayer*>(in.begin(), in.end()), inZone);
        EXPECT_EQ(std::vector<CPlayer*>(around.begin(), around.end()), nearby);
    }
}

TEST_F(CSimSlots, FastestAroundAZoneIsTheFirstFastestOfTheMenAround)
{
    // Seeded slots as above, with speeds close enough to tie: the race for a
    // loose puck takes the fastest of the men in the zone, else of those
    // next to it, the first in their order among equals, else the nearest.
    std::mt19937 dice(1447);
    const std::array<CPlayer*, 6> men = Play().onIce[1];
    auto speed = [](const CPlayer* p)
    { return p->GetGameAttribute(CPlayer::AttrAcceleration) + p->GetGameAttribute(CPlayer::AttrSpeed); };
    auto fastest = [&](const CSim::PlayerList& list)
    {
        CPlayer* best = nullptr;
        for (CPlayer* p : list)
            if (!best || speed(p) > speed(best))
                best = p;
        return best;
    };
    for (int round = 0; round < 3000; ++round)
    {
        SCOPED_TRACE(round);
        std::array<int, 6> zones;
        const int zone = SeedRink(dice, round, men, zones);
        for (CPlayer* p : men)
            if (p)
            {
                SetRating(p, CPlayer::AttrAcceleration, 5 + static_cast<int>(dice() % 3));
                SetRating(p, CPlayer::AttrSpeed, 5 + static_cast<int>(dice() % 3));
            }
        CSim::PlayerList in, around;
        Sim().CollectPlayersAround(in, around, 1, zone);
        CPlayer* expected = !in.IsEmpty()       ? fastest(in)
                            : !around.IsEmpty() ? fastest(around)
                                                : Sim().FindNearestPlayer(1, zone);
        const double expectedWeight = !in.IsEmpty() ? 1.0 : !around.IsEmpty() ? 0.75 : 0.5;
        double weight = 0;
        EXPECT_EQ(Sim().FastestAround(1, zone, weight), expected);
        EXPECT_EQ(weight, expectedWeight);
    }
}

TEST_F(CSimSlots, NearestPlayerIsNeverAnEmptySlot)
{
    struct Case
    {
        const char* name;
        std::array<int, 6> zones;
        std::array<bool, 6> occupied;
        int zone;
        int slot; // -1 none
    };
    const Case cases[] = {
        {"the one in the zone", {1, 2, 3, 4, 5, 0}, {1, 1, 1, 1, 1, 0}, 5, 4},
        {"first of the nearest", {8, 2, 8, 4, 20, 0}, {1, 1, 1, 1, 1, 0}, 11, 0},
        // The empty slot 0 shares the zone of the right wing: the wing is found.
        {"an empty slot in the same zone", {7, 2, 7, 4, 5, 0}, {0, 1, 1, 1, 1, 0}, 10, 2},
        {"a slot without a zone is passed over", {0, 0, 0, 0, 24, 0}, {1, 1, 1, 1, 1, 0}, 1, 4},
        {"nobody on the ice", {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, 5, -1},
    };
    const auto players = Play().onIce[1];
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int s = 0; s < 6; ++s)
            Play().onIce.Write(1)[s] = c.occupied[s] ? (players[s] ? players[s] : players[0]) : nullptr;
        SetZones(1, c.zones);
        EXPECT_EQ(Sim().FindNearestPlayer(1, c.zone), c.slot < 0 ? nullptr : Play().onIce[1][c.slot]);
    }
}

TEST_F(CSimSlots, PlacementReadsTheTableOfTheSituation)
{
    // Each table, row and slot holds its own mark (the away tables shifted by
    // three), so the table read shows in the result.
    auto mark = [](int table, int row, int slot) { return static_cast<uint8_t>((table * 7 + row + slot) % 24 + 1); };
    for (int side : {0, 1})
        for (int t = 0; t < 32; ++t)
            for (int r = 0; r < 24; ++r)
                for (int s = 0; s < 6; ++s)
                    Play().zoneTables[side][t][r][s] = mark(t + side * 3, r, s);
    struct Case
    {
        const char* name;
        int situation, side;
        bool hasPuck;
        int forwardTable, defenceTable; // the table of slots 0-2 and 5, and of slots 3-4
    };
    const Case cases[] = {
        {"even strength, line 2 with the puck", 0, 1, true, 2, 1},
        {"even strength, line 2 without the puck", 0, 1, false, 6, 5},
        {"four on four", 1, 1, true, 8, 8},
        {"four on four without the puck", 1, 0, false, 9, 9},
        {"three on three", 2, 0, true, 12, 12},
        {"home power play, home", 3, 1, true, 14, 14},
        {"home power play, away kills", 3, 0, false, 23, 23},
        {"away power play, away", 5, 0, false, 15, 15},
        {"away power play, home kills", 5, 1, true, 22, 22},
        {"home five on three", 4, 1, false, 19, 19},
        {"home five on three, away kills", 4, 0, true, 28, 28},
        {"away five on three, home kills", 6, 1, false, 29, 29},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play().situation = c.situation;
        Play().forwardLine[c.side] = 2;
        Play().defencePair[c.side] = 16;
        Sim().PlaceTeamOnZoneMap(c.side, c.hasPuck, 10);
        for (int s = 0; s < 6; ++s)
        {
            const int table = s == 3 || s == 4 ? c.defenceTable : c.forwardTable;
            EXPECT_EQ(Play().slotZones[c.side][s], mark(table + c.side * 3, 9, s)) << "slot " << s;
        }
    }
}

// A special unit still out when a man came back from the box during play:
// at even strength it takes the places of the first line and pair, so that
// every man on the ice stands somewhere a pass can find him.
TEST_F(CSimSlots, PlacementOfASpecialUnitAtEvenStrength)
{
    for (int t = 0; t < 32; ++t)
        for (auto& row : Play().zoneTables[1][t])
            row.fill(static_cast<uint8_t>(t + 1));
    Play().situation = CGameInPlay::EvenStrength;
    Play().forwardLine[1] = 5;
    Play().defencePair[1] = 14;
    Sim().PlaceTeamOnZoneMap(1, true, 10);
    EXPECT_EQ(Play().slotZones[1], (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    Sim().PlaceTeamOnZoneMap(1, false, 10);
    EXPECT_EQ(Play().slotZones[1], (std::array<int, 6>{5, 5, 5, 5, 5, 5}));
    Play().forwardLine[1] = 2;
    Play().defencePair[1] = 18;
    Sim().PlaceTeamOnZoneMap(1, true, 10);
    EXPECT_EQ(Play().slotZones[1], (std::array<int, 6>{3, 3, 3, 4, 4, 3}));
    Sim().PlaceTeamOnZoneMap(1, true, 0);
    EXPECT_EQ(Play().slotZones[1], (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

// The map a side stands on is kept from one placement to the next while
// nothing it follows changes. Placements for every manpower, line and pair,
// possession and zone, with the tables changing now and then through the
// game's ways of changing them, stand as placements made anew would.
TEST_F(CSimSlots, KeptZoneMapsStandAsMapsPlacedAnew)
{
    std::mt19937 dice(3104);
    CGameInPlay& g = Play();
    int kept = 0;
    std::array<int, 2> zones = {10, 10};
    std::array<bool, 2> puck = {true, false};
    for (int round = 0; round < 2000; ++round)
    {
        SCOPED_TRACE(round);
        const int side = static_cast<int>(dice() % 2);
        switch (dice() % 10)
        {
        case 4:
        case 5:
            zones[side] = static_cast<int>(dice() % 26); // 0 and 25 lie off the grid
            break;
        case 6:
            puck[side] = !puck[side];
            break;
        case 0:
            g.situation = static_cast<int>(dice() % 7);
            break;
        case 1:
            g.forwardLine[side] = static_cast<int>(dice() % 5);
            break;
        case 7:
            g.defencePair[side] = 14 + static_cast<int>(dice() % 5);
            break;
        case 2:
        case 3:
        {
            // A change to the game's copy of a table it plays, marked as its writers mark it.
            auto& table = g.zoneTables[side][ZoneTablesInPlay::kTables[dice() % 20]];
            table[dice() % 24][dice() % 6] = static_cast<uint8_t>(1 + dice() % 24);
            g.ZoneTablesChanged(side);
            break;
        }
        default:
            break;
        }
        const bool hasPuck = puck[side];
        const int zone = zones[side];
        const uint64_t before = g.zoneMapKeys[side];
        Sim().PlaceTeamOnZoneMap(side, hasPuck, zone);
        kept += before == g.zoneMapKeys[side];
        const auto placed = g.slotZones[side];
        g.zoneMapKept = false;
        g.slotZones[side].fill(-1);
        Sim().PlaceTeamOnZoneMap(side, hasPuck, zone);
        g.zoneMapKept = true;
        ASSERT_EQ(placed, g.slotZones[side]);
    }
    EXPECT_GT(kept, 400) << "many placements found their map kept";
}

TEST_F(CSimSlots, MatchedDefenderRaffle)
{
    PrepareMatchedDefender();
    g_Random.ScriptReals({0.5, 0.0});
    EXPECT_EQ(Sim().PickMatchedDefender(1), OnIce(0, 1));
    const auto& raffle = Play().defenderRaffle;
    // Ten tickets as the mirror man, eight in the zone, one as the best reader (slot 4, read 9).
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(raffle[i], OnIce(0, 1)) << i;
    EXPECT_EQ(raffle[18], OnIce(0, 4));
    EXPECT_EQ(raffle[19], nullptr);
    EXPECT_DOUBLE_EQ(Play().defenderWeight, 1.0);

    // Out of position: only four tickets in the zone; the top draw lands on the last entry.
    SetRating(OnIce(0, 1), CPlayer::AttrPositioning, 1);
    g_Random.ScriptReals({0.5, 1.0, 0.0});
    CPlayer* fallback = Sim().PickMatchedDefender(1);
    EXPECT_EQ(raffle[13], OnIce(0, 1));
    EXPECT_EQ(raffle[14], OnIce(0, 4));
    EXPECT_EQ(raffle[15], nullptr);
    // The empty entry falls back on the first of the sorted pick list, at the random weight.
    EXPECT_EQ(fallback, OnIce(0, 4));
    EXPECT_DOUBLE_EQ(Play().defenderWeight, 0.65);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CSimSlots, MatchedDefenderSortsThePickListByDefensiveRead)
{
    // The defending side's pick list after a pick: the best reader first,
    // the lower id first among equal readers, each man's read left as his
    // sort value. Reads by slot, ties among them.
    PrepareMatchedDefender();
    // The men of each tie stand with the higher id first in slot order.
    auto& ice = Play().onIce.Write(0);
    for (auto [a, b] : {std::pair{0, 2}, std::pair{1, 3}})
        if (ice[a]->GetId() < ice[b]->GetId())
            std::swap(ice[a], ice[b]);
    const int reads[5] = {12, 15, 12, 15, 9};
    for (int s = 0; s < 5; ++s)
        SetRating(OnIce(0, s), CPlayer::AttrDefensiveRead, reads[s]);
    Sim().RebuildPickLists();
    std::vector<CPlayer*> expected;
    for (int s = 0; s < 5; ++s)
        expected.push_back(OnIce(0, s));
    std::stable_sort(expected.begin(), expected.end(),
                     [](const CPlayer* a, const CPlayer* b)
                     {
                         const int ra = a->GetGameAttribute(CPlayer::AttrDefensiveRead);
                         const int rb = b->GetGameAttribute(CPlayer::AttrDefensiveRead);
                         return ra != rb ? ra > rb : a->GetId() < b->GetId();
                     });
    g_Random.ScriptReals({0.5, 0.0});
    Sim().PickMatchedDefender(1);
    // The list as the next pick that reads its order finds it.
    Sim().PutPickListInReadOrder(0);
    ASSERT_EQ(Play().pickCount[0], 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(Play().pickList[0][i], expected[i]) << i;
        EXPECT_EQ(expected[i]->m_iSortValue, expected[i]->GetGameAttribute(CPlayer::AttrDefensiveRead));
    }
    // The best reader's tickets: read 15 gives one.
    EXPECT_EQ(Play().defenderRaffle[18], expected[0]);
}

TEST_F(CSimSlots, APickAfterTheMatchedDefenderDrawsDownTheListInReadOrder)
{
    // The assist pick scores the defending side's men in the order of their
    // reads, one draw each: the third reader takes the high draw.
    PrepareMatchedDefender();
    const int reads[5] = {12, 15, 9, 14, 10};
    for (int s = 0; s < 5; ++s)
    {
        SetRating(OnIce(0, s), CPlayer::AttrDefensiveRead, reads[s]);
        SetRating(OnIce(0, s), CPlayer::AttrTeamplayer, 10);
    }
    Sim().RebuildPickLists();
    g_Random.ScriptReals({0.5, 0.0});
    Sim().PickMatchedDefender(1);
    g_Random.ScriptReals({0.0, 0.0, 0.99, 0.0, 0.0});
    EXPECT_EQ(Sim().PickAssistCandidate(0), OnIce(0, 0)) << "reads 15, 14, then 12";
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    g_Random.ClearScript();
}

TEST_F(CSimSlots, MatchedDefenderSortsAnewWhenTheMenOrTheirReadsChange)
{
    // Pick after pick, now a read changes, now two men change places, one
    // leaves his slot or a man from the bench takes one, now nothing changes:
    // the pick list is always in the order of the reads and ids as they
    // stand, each read left as the sort value.
    PrepareMatchedDefender();
    std::mt19937 dice(2207);
    g_Random.InitGenrand(2208);
    const auto& onIce = Play().onIce[0];
    CPlayer* spare = nullptr;
    std::vector<CPlayer*> bench;
    for (CPlayer* p : Play().lines[0][CGameInPlay::LineForwards])
        if (p && std::find(onIce.begin(), onIce.end(), p) == onIce.end() &&
            std::find(bench.begin(), bench.end(), p) == bench.end())
            bench.push_back(p);
    ASSERT_FALSE(bench.empty());
    for (int round = 0; round < 600; ++round)
    {
        SCOPED_TRACE(round);
        auto& ice = Play().onIce.Write(0);
        switch (dice() % 5)
        {
        case 3:
            // A man from the bench takes a man's slot, with the same read.
            if (CPlayer*& slot = ice[dice() % 5]; slot && !bench.empty())
            {
                CPlayer*& waiting = bench[dice() % bench.size()];
                SetRating(waiting, CPlayer::AttrDefensiveRead,
                          slot->GetGameAttribute(CPlayer::AttrDefensiveRead));
                std::swap(slot, waiting);
            }
            break;
        case 0:
            if (CPlayer* p = ice[dice() % 5])
                SetRating(p, CPlayer::AttrDefensiveRead, 1 + static_cast<int>(dice() % 4));
            break;
        case 1:
            std::swap(ice[dice() % 5], ice[dice() % 5]);
            break;
        case 2:
        {
            // One slot empties, or the man waiting comes back into an empty one.
            CPlayer*& slot = ice[dice() % 5];
            if (slot && !spare)
                spare = slot, slot = nullptr;
            else if (!slot && spare)
                slot = spare, spare = nullptr;
            break;
        }
        default:
            break;
        }
        Sim().RebuildPickLists();
        const auto& list = Play().pickList[0];
        std::vector<CPlayer*> expected(list.begin(), list.begin() + Play().pickCount[0]);
        std::stable_sort(expected.begin(), expected.end(),
                         [](const CPlayer* a, const CPlayer* b)
                         {
                             const int ra = a->GetGameAttribute(CPlayer::AttrDefensiveRead);
                             const int rb = b->GetGameAttribute(CPlayer::AttrDefensiveRead);
                             return ra != rb ? ra > rb : a->GetId() < b->GetId();
                         });
        Sim().PickMatchedDefender(1);
        Sim().PutPickListInReadOrder(0);
        ASSERT_EQ(std::vector<CPlayer*>(list.begin(), list.begin() + Play().pickCount[0]), expected);
        for (CPlayer* p : expected)
            EXPECT_EQ(p->m_iSortValue, p->GetGameAttribute(CPlayer::AttrDefensiveRead));
    }
}

TEST_F(CSimSlots, MatchedDefenderDrawDistribution)
{
    PrepareMatchedDefender();
    // Out of position half the time: over many draws the centre takes 18/20 or
    // 14/20 of the raffle, the best reader 1/20, the rest falls back evenly.
    SetRating(OnIce(0, 1), CPlayer::AttrPositioning, 10);
    g_Random.InitGenrand(42);
    std::map<CPlayer*, int> counts;
    int fallbacks = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i)
    {
        ++counts[Sim().PickMatchedDefender(1)];
        fallbacks += Play().defenderWeight < 1.0;
    }
    // Centre: 0.5 x 18/20 + 0.5 x 14/20 = 0.8, plus his fifth of the fallbacks.
    const double fallbackShare = 0.5 * 1 / 20.0 + 0.5 * 5 / 20.0;
    EXPECT_NEAR(fallbacks / double(n), fallbackShare, 0.01);
    EXPECT_NEAR(counts[OnIce(0, 1)] / double(n), 0.8 + fallbackShare / 5, 0.015);
    EXPECT_NEAR(counts[OnIce(0, 4)] / double(n), 0.05 + fallbackShare / 5, 0.01);
    EXPECT_NEAR(counts[OnIce(0, 0)] / double(n), fallbackShare / 5, 0.01);
}

TEST_F(CSimSlots, MatchedDefenderByCarrierAndSituation)
{
    struct Case
    {
        const char* name;
        int carrierSlot; // -1 a carrier off the ice
        int situation;
        bool emptyOpposite;
        int mirrorSlot; // the defending slot in entries 0-9, -1 empty entries, -2 none written
        double fallbackWeight;
    };
    const Case cases[] = {
        {"left wing meets the right defence", 0, 0, false, 4, 0.65},
        {"right wing meets the left defence", 2, 0, false, 3, 0.65},
        {"left defence meets the right wing", 3, 0, false, 2, 0.65},
        {"right defence meets the left wing", 4, 0, false, 0, 0.65},
        {"extra attacker: ten empty entries", 5, 0, false, -1, 0.65},
        {"short-handed side with its slot empty", 0, 3, true, -1, 1.0},
        {"carrier off the ice writes nothing", -1, 5, false, -2, 0.65},
    };
    CPlayer offIce;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        PrepareMatchedDefender();
        Play().situation = c.situation;
        if (c.carrierSlot == 5)
            Play().onIce.Write(1)[5] = OnIce(1, 0), Play().onIce.Write(1)[0] = nullptr;
        Play().puckCarrier = c.carrierSlot < 0 ? &offIce : OnIce(1, c.carrierSlot);
        if (c.emptyOpposite)
            Play().onIce.Write(0)[4] = nullptr;
        Sim().RebuildPickLists();
        // The centre in the zone stays in position; the raffle draw lands on entry 19 (empty).
        g_Random.ScriptReals({0.0, 0.99, 0.0});
        Sim().PickMatchedDefender(1);
        const auto& raffle = Play().defenderRaffle;
        if (c.mirrorSlot >= -1)
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(raffle[i], c.mirrorSlot < 0 ? nullptr : OnIce(0, c.mirrorSlot)) << i;
        else
            EXPECT_EQ(raffle[0], OnIce(0, 1));
        EXPECT_DOUBLE_EQ(Play().defenderWeight, c.fallbackWeight);
        g_Random.ClearScript();
    }
}

TEST_F(CSimSlots, MatchedDefenderCountsEachZoneWithItsFirstSlot)
{
    // The carrier is off the ice, so no mirror tickets: eight tickets for the
    // man in the puck's zone (14), six for the man next to it, then one for
    // the best reader. A zone counts with the first slot standing in it, even
    // an empty one; of the neighbouring zones the lowest whose first slot
    // holds a man.
    struct Case
    {
        const char* name;
        std::array<int, 6> zones;
        std::vector<int> emptySlots;
        int zoneSlot;      // -1 no tickets in the zone
        int neighbourSlot; // -1 no tickets next to it
    };
    const Case cases[] = {
        {"the lower of two neighbouring zones", {11, 14, 10, 0, 0, 0}, {}, 1, 2},
        {"a neighbouring zone behind an empty first slot is passed over", {10, 14, 10, 0, 0, 0}, {0}, 1, -1},
        {"then the next neighbouring zone", {10, 14, 11, 10, 0, 0}, {0}, 1, 2},
        {"the second man of a zone stands behind its first", {0, 14, 17, 13, 13, 0}, {}, 1, 3},
        {"the puck's zone behind an empty first slot", {14, 14, 18, 0, 0, 0}, {0}, -1, 2},
        {"nobody near the puck", {1, 2, 3, 4, 5, 0}, {}, -1, -1},
    };
    CPlayer offIce;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        PrepareMatchedDefender();
        Play().puckCarrier = &offIce;
        SetZones(0, c.zones);
        for (int slot : c.emptySlots)
            Play().onIce.Write(0)[slot] = nullptr;
        Sim().RebuildPickLists();
        // In position at every look; the raffle draw lands on its last entry.
        const int looks = (c.zoneSlot >= 0) + (c.neighbourSlot >= 0);
        std::vector<double> reals(looks, 0.0);
        reals.push_back(0.99);
        g_Random.ScriptReals(reals);
        Sim().PickMatchedDefender(1);
        std::vector<CPlayer*> expected;
        if (c.zoneSlot >= 0)
            expected.insert(expected.end(), 8, OnIce(0, c.zoneSlot));
        if (c.neighbourSlot >= 0)
            expected.insert(expected.end(), 6, OnIce(0, c.neighbourSlot));
        expected.push_back(OnIce(0, 4)); // the best reader (read 9)
        expected.resize(CGameInPlay::kDefenderRaffle, nullptr);
        const auto& raffle = Play().defenderRaffle;
        for (int i = 0; i < CGameInPlay::kDefenderRaffle; ++i)
            EXPECT_EQ(raffle[i], expected[i]) << i;
        // The empty last entry falls back on the pick list with one more draw.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        g_Random.ClearScript();
    }
}

TEST_F(CSimSlots, UnitIndexFindsTheLastListingAtEveryPlace)
{
    // Four-on-four lists of every length up to four units, the man listed
    // nowhere, once or twice among other men: his last listing counts.
    auto& units = Play().lines[1][CGameInPlay::LineFourOnFour];
    CPlayer* p = OnIce(1, 0);
    CPlayer* other = OnIce(1, 1);
    for (int size = 0; size <= 16; ++size)
        for (int first = -1; first < size; ++first)
            for (int second = first; second < size; ++second)
            {
                units = QVector<CPlayer*>(size, other);
                if (first >= 0)
                    units[first] = p;
                if (second >= 0)
                    units[second] = p;
                const int expected = second >= 0 ? second / 4 : -1;
                ASSERT_EQ(Sim().GetUnitIndex(1, CGameInPlay::FourOnFour, p), expected)
                    << "size " << size << ", listed at " << first << " and " << second;
            }
}

TEST_F(CSimSlots, UnitIndexBySituationAndSide)
{
    auto& lines = Play().lines[1];
    CPlayer* p = OnIce(1, 0);
    lines[CGameInPlay::LineForwards] = QVector<CPlayer*>(12, nullptr);
    lines[CGameInPlay::LineForwards][3] = p; // line 2
    lines[CGameInPlay::LineForwards][8] = p; // line 3
    lines[CGameInPlay::LineDefence] = QVector<CPlayer*>(8, nullptr);
    lines[CGameInPlay::LineDefence][1] = p;
    lines[CGameInPlay::LinePowerPlay54] = QVector<CPlayer*>(10, nullptr);
    lines[CGameInPlay::LinePowerPlay54][7] = p; // unit 2
    lines[CGameInPlay::LinePenaltyKill45] = QVector<CPlayer*>(12, nullptr);
    lines[CGameInPlay::LinePenaltyKill45][9] = p; // unit 3
    lines[CGameInPlay::LinePenaltyKill35] = QVector<CPlayer*>(6, nullptr);
    lines[CGameInPlay::LinePenaltyKill35][4] = p; // unit 2
    lines[CGameInPlay::LineFourOnFour] = QVector<CPlayer*>(8, nullptr);
    lines[CGameInPlay::LineFourOnFour][2] = p; // unit 1
    lines[CGameInPlay::LinePowerPlay53] = QVector<CPlayer*>(10, nullptr);
    struct Case
    {
        const char* name;
        int situation, expected;
    };
    const Case cases[] = {
        {"five on five: the last forward line", 0, 2},
        {"four on four", 1, 0},
        {"three on three uses the four-on-four units", 2, 0},
        {"own power play", 3, 1},
        {"own penalty kill", 5, 2},
        {"own five on three", 4, -1},
        {"killing three on five", 6, 1},
        {"no such situation", 7, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sim().GetUnitIndex(1, c.situation, p), c.expected);
    }
    lines[CGameInPlay::LineForwards][3] = lines[CGameInPlay::LineForwards][8] = nullptr;
    EXPECT_EQ(Sim().GetUnitIndex(1, 0, p), 0) << "a defenceman is found in his pair";
}

TEST_F(CSimSlots, PutPlayerInSlotCreditsShifts)
{
    CPlayer* p = OnIce(1, 3);
    auto shifts = [](CPlayer* q) { return q->m_pGameSkaterEntry ? q->m_pGameSkaterEntry->m_iShifts : -1; };
    const int before = shifts(p);
    EXPECT_FALSE(Sim().PutPlayerInSlot(1, 3, p));
    EXPECT_EQ(shifts(p), before);
    EXPECT_FALSE(Sim().PutPlayerInSlot(1, 4, p));
    EXPECT_EQ(shifts(p), before + 1);
    EXPECT_EQ(OnIce(1, 3), p) << "the old slot keeps him";

    CPlayer* extra = OnIce(1, 0);
    Play().onIce.Write(1)[5] = extra;
    EXPECT_TRUE(Sim().PutPlayerInSlot(1, 1, extra));
    EXPECT_EQ(OnIce(1, 5), nullptr);
    EXPECT_FALSE(Sim().PutPlayerInSlot(1, 2, OnIce(1, 3)));

    Sim().RemoveFromSlots(p);
    EXPECT_FALSE(Sim().IsOnIce(p));
}
} // namespace
