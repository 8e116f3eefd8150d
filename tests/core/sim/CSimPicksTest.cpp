#include "core/helper/CHelper.h"
#include "core/sim/GameInPlayFixture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace
{
class CSimPicks : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        StartFullGame();
        for (int side : {0, 1})
            for (CPlayer* p : Play().onIce[side])
                if (p)
                    p->m_Game = CGameDayCopy();
        Play().puckCarrier = nullptr;
        Play().passers = {};
        Sim().RebuildPickLists();
    }

    CPlayer* OnIce(int side, int slot) { return Play().onIce[side][slot]; }
    static void Set(CPlayer* p, int attribute, int value)
    {
        p->m_Game.m_aAttributes[attribute] = static_cast<uint16_t>(value);
    }
    // One draw per player of the side's occupied slots.
    static void DrawsFor(int n, double r)
    {
        g_Random.ScriptReals(std::vector<double>(n, r));
    }
};

TEST_F(CSimPicks, PassTargetZoneAroundTheReceiver)
{
    CPlayer* receiver = OnIce(1, 2);
    Play().slotZones[1][2] = 5;
    std::map<int, int> counts;
    for (int i = 0; i < 14; ++i)
    {
        g_Random.ScriptReals({(i + 0.5) / 14});
        ++counts[Sim().PickPassTargetZone(receiver, 1, 14)];
    }
    // His own zone twice, straight ahead four times, ahead in the next higher column twice.
    EXPECT_EQ(counts, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 1}, {7, 1}, {8, 4}, {9, 2}}));

    // In the attacking end every neighbour counts once: 2 + 8 entries.
    counts.clear();
    for (int i = 0; i < 10; ++i)
    {
        g_Random.ScriptReals({(i + 0.5) / 10});
        ++counts[Sim().PickPassTargetZone(receiver, 1, 15)];
    }
    EXPECT_EQ(counts[5], 2);
    EXPECT_EQ(counts[8], 1);

    // The top draw stays on the list.
    g_Random.ScriptReals({1.0});
    EXPECT_EQ(Sim().PickPassTargetZone(receiver, 1, 15), 9);
    // A receiver without a zone gets his null zone back.
    Play().slotZones[1][2] = 0;
    g_Random.ScriptReals({0.7});
    EXPECT_EQ(Sim().PickPassTargetZone(receiver, 1, 10), 0);
}

TEST_F(CSimPicks, PassTargetZoneDrawsEachEntryOfItsRaffleInOrder)
{
    // The raffle written out: his own zone twice, then every zone touching
    // it, lowest first, four times straight up ice, twice up ice towards the
    // higher column, once elsewhere; once each in the attacking end.
    const auto raffle = [](int z, int currentZone)
    {
        std::vector<int> zones = {z, z};
        for (int j = 1; j <= 24; ++j)
        {
            if (z < 1 || z > 24 || j == z)
                continue;
            const int rows = std::abs((j - 1) / 3 - (z - 1) / 3), columns = std::abs((j - 1) % 3 - (z - 1) % 3);
            if (std::max(rows, columns) != 1)
                continue;
            const int copies = currentZone >= 15 ? 1 : j - z == 3 ? 4 : j - z > 3 ? 2 : 1;
            zones.insert(zones.end(), copies, j);
        }
        return zones;
    };
    // Zones off the grid too: 25 is a mirrored zone 0.
    CPlayer* receiver = OnIce(1, 2);
    for (int z = 0; z <= 26; ++z)
        for (int currentZone : {4, 14, 15, 22})
        {
            Play().slotZones[1][2] = z;
            const std::vector<int> zones = raffle(z, currentZone);
            const int n = static_cast<int>(zones.size());
            for (int i = 0; i < n; ++i)
            {
                g_Random.ScriptReals({(i + 0.5) / n});
                ASSERT_EQ(Sim().PickPassTargetZone(receiver, 1, currentZone), zones[i])
                    << "zone " << z << ", play in " << currentZone << ", entry " << i;
                ASSERT_EQ(g_Random.ScriptedLeft(), 0);
                // The same raffle around the zone he stands in.
                g_Random.ScriptReals({(i + 0.5) / n});
                ASSERT_EQ(Sim().PickPassTargetZoneAround(z, currentZone), zones[i])
                    << "zone " << z << ", play in " << currentZone << ", entry " << i;
                ASSERT_EQ(g_Random.ScriptedLeft(), 0);
            }
        }
}

TEST_F(CSimPicks, ReceiverRaffle)
{
    Play().onIce.Write(1)[5] = nullptr;
    Play().puckCarrier = OnIce(1, 1);
    Play().puckCarrier->m_iShoots = 1; // right-handed
    Play().zone = 4;
    Play().slotZones[1] = {4, 4, 21, 7, 22, 0};
    for (int s = 0; s < 5; ++s)
        Set(OnIce(1, s), CPlayer::AttrGettingOpen, 6);
    auto tickets = [&](bool withDistance)
    {
        CSim::ReceiverRaffle raffle;
        Sim().BuildReceiverRaffle(raffle, 1, withDistance);
        std::map<int, int> bySlot;
        for (const CPlayer* p : raffle)
            ++bySlot[Sim().GetSlotIndex(p)];
        return bySlot;
    };
    // Slot 0 in the puck's zone (column 0): 6 + 2; slot 2 (5 rows away, column 2) 6 - 10 -> 1;
    // slot 3 next to the puck in column 0: 6 - 2 + 2; slot 4 in zone 22: no stick-side bonus.
    EXPECT_EQ(tickets(true), (std::map<int, int>{{0, 8}, {2, 1}, {3, 6}, {4, 1}}));
    EXPECT_EQ(tickets(false), (std::map<int, int>{{0, 8}, {2, 6}, {3, 8}, {4, 6}}));
    Play().puckCarrier->m_iShoots = 2; // left-handed: column 2 below the last row
    EXPECT_EQ(tickets(false), (std::map<int, int>{{0, 6}, {2, 8}, {3, 6}, {4, 6}}));
}

TEST_F(CSimPicks, ThePickedReceiverHoldsTheRafflesDrawnTicket)
{
    Play().onIce.Write(1)[5] = nullptr;
    Play().puckCarrier = OnIce(1, 1);
    Play().puckCarrier->m_iShoots = 1;
    Play().zone = 4;
    Play().slotZones[1] = {4, 4, 21, 7, 22, 0};
    // Few tickets, and more than the raffle holds: it keeps the first ones.
    for (int gettingOpen : {6, 90})
        for (bool withDistance : {true, false})
        {
            for (int s = 0; s < 5; ++s)
                Set(OnIce(1, s), CPlayer::AttrGettingOpen, gettingOpen + s);
            CSim::ReceiverRaffle raffle;
            Sim().BuildReceiverRaffle(raffle, 1, withDistance);
            ASSERT_FALSE(raffle.IsEmpty());
            for (double r : {0.0, 0.07, 0.33, 0.5, 0.71, 0.93, 0.9999, 1.0})
            {
                g_Random.ScriptReals({r});
                EXPECT_EQ(Sim().PickReceiver(1, withDistance), raffle[CHelper::PickIndex(r, raffle.Size())])
                    << "getting open " << gettingOpen << ", draw " << r;
                EXPECT_EQ(g_Random.ScriptedLeft(), 0);
                // The slot the ticket fell on holds him.
                g_Random.ScriptReals({r});
                const int slot = Sim().PickReceiverSlot(1, withDistance);
                ASSERT_GE(slot, 0);
                EXPECT_EQ(OnIce(1, slot), raffle[CHelper::PickIndex(r, raffle.Size())]) << "draw " << r;
                EXPECT_EQ(g_Random.ScriptedLeft(), 0);
            }
        }
    EXPECT_EQ(CSim::ReceiverRaffle::kCapacity, 256);
    // Nobody to pass to: no draw.
    for (int s = 0; s < 5; ++s)
        if (s != 1)
            Play().onIce.Write(1)[s] = nullptr;
    g_Random.ScriptReals({0.5});
    EXPECT_EQ(Sim().PickReceiver(1, true), nullptr);
    EXPECT_EQ(g_Random.ScriptedLeft(), 1);
    EXPECT_EQ(Sim().PickReceiverSlot(1, true), -1);
    EXPECT_EQ(g_Random.ScriptedLeft(), 1);
    g_Random.ClearScript();
}

TEST_F(CSimPicks, EveryTicketOfTheReceiverRaffleFallsOnItsManOverTheWholeGrid)
{
    // The pick counts the zones' shares from a table of its own: every puck
    // zone and every place of the men, on the grid, beside it and far off it,
    // with either stick and none, short and long, must give the raffle the
    // men's tickets build the long way.
    Play().onIce.Write(1)[5] = OnIce(1, 0);
    Play().puckCarrier = OnIce(1, 1);
    for (int s = 0; s < 6; ++s)
        Set(OnIce(1, s), CPlayer::AttrGettingOpen, 3 + 2 * s);
    for (int hand : {0, 1, 2})
        for (int puckZone : {-1, 0, 1, 5, 9, 13, 17, 21, 24, 25, 26, 63, 64, 70})
            for (int spread : {0, 1, 4, 7})
                for (bool withDistance : {true, false})
                {
                    Play().puckCarrier->m_iShoots = hand;
                    Play().zone = puckZone;
                    for (int s = 0; s < 6; ++s)
                        Play().slotZones[1][s] = s == 4 && spread == 7 ? 70 : (puckZone + spread * s + 28) % 28;
                    CSim::ReceiverRaffle raffle;
                    Sim().BuildReceiverRaffle(raffle, 1, withDistance);
                    const int n = raffle.Size();
                    ASSERT_GT(n, 0);
                    for (int i = 0; i < n; ++i)
                    {
                        g_Random.ScriptReals({(i + 0.5) / n});
                        const int slot = Sim().PickReceiverSlot(1, withDistance);
                        ASSERT_GE(slot, 0);
                        ASSERT_EQ(OnIce(1, slot), raffle[i]) << "hand " << hand << ", puck in " << puckZone
                                                             << ", spread " << spread << ", ticket " << i
                                                             << (withDistance ? ", short" : ", long");
                    }
                }
    g_Random.ClearScript();
}

TEST_F(CSimPicks, ScoreAndSortPicks)
{
    Play().onIce.Write(1)[5] = nullptr;
    // Every draw the same: the ratings decide.
    Set(OnIce(1, 3), CPlayer::AttrShotBlocking, 10);
    DrawsFor(5, 0.5);
    EXPECT_EQ(Sim().PickShotBlocker(1, nullptr), OnIce(1, 3));

    // The goalie-free slot 5 extra attacker takes part with the widest spread.
    Play().onIce.Write(1)[5] = OnIce(1, 0);
    Play().onIce.Write(1)[0] = nullptr;
    Sim().RebuildPickLists();
    g_Random.ScriptReals({0.1, 0.1, 0.1, 0.1, 1.0});
    EXPECT_EQ(Sim().PickDeflectionPlayer(1), OnIce(1, 5));
    EXPECT_EQ(OnIce(1, 5)->m_iSortValue, 16);
    EXPECT_EQ(OnIce(1, 3)->m_iSortValue, 1);

    // The carrier never deflects his own shot.
    Play().puckCarrier = OnIce(1, 5);
    g_Random.ScriptReals({0.1, 0.1, 0.1, 0.1, 1.0});
    EXPECT_NE(Sim().PickDeflectionPlayer(1), OnIce(1, 5));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(CSimPicks, PassingCreditLeavesOutCarrierAndPassers)
{
    auto& ice = Play().onIce.Write(1);
    ice = {OnIce(1, 0), OnIce(1, 1), OnIce(1, 2), nullptr, nullptr, nullptr};
    Sim().RebuildPickLists();
    Play().puckCarrier = ice[0];
    Play().passers = {ice[1], ice[2]};
    DrawsFor(3, 0.9);
    EXPECT_EQ(Sim().PickPassingCredit(1), nullptr);
    Play().passers = {ice[1], nullptr};
    DrawsFor(3, 0.0);
    EXPECT_EQ(Sim().PickPassingCredit(1), ice[2]);
}

TEST_F(CSimPicks, TiesFollowAFixedOrder)
{
    // Equal whole scores: the lower id first; equal real scores: the last name first.
    DrawsFor(6, 0.0);
    CPlayer* first = Sim().PickLowestTemperamentPlayer(0);
    CPlayer* lowestId = OnIce(0, 0);
    for (CPlayer* p : Play().onIce[0])
        if (p && p->GetId() < lowestId->GetId())
            lowestId = p;
    EXPECT_EQ(first, lowestId);
    g_Random.ClearScript();

    m_World.SetName(OnIce(0, 3), QStringLiteral("A"), QStringLiteral("Aaberg"));
    DrawsFor(6, 0.0);
    EXPECT_EQ(Sim().PickHitter(0, nullptr), OnIce(0, 3));
}

TEST_F(CSimPicks, WholeScoreSortsFollowTheScoreThenTheId)
{
    // Seeded lists of up to six men of both sides, with many equal scores and
    // the extremes of a score: the highest score first (or the lowest overall,
    // for the weakest forward, a defenceman counting 9999), the lower id first
    // among equals, as a stable sort by the score and the id puts them.
    std::vector<CPlayer*> men;
    for (int side : {0, 1})
        for (int slot = 0; slot < 5; ++slot)
            men.push_back(OnIce(side, slot));
    const int extremes[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, 9999, INT32_MAX - 1, INT32_MAX};
    const int overalls[] = {0, 1, 9998, 9999, 10000, 65535};
    std::mt19937 dice(4417);
    auto& list = Play().pickList[1];
    for (int round = 0; round < 3000; ++round)
    {
        SCOPED_TRACE(round);
        std::shuffle(men.begin(), men.end(), dice);
        const int count = static_cast<int>(dice() % (CGameInPlay::kSlots + 1));
        std::vector<CPlayer*> picked(men.begin(), men.begin() + count);
        // Now and then a man stands in two slots.
        if (round % 5 == 4 && count >= 3)
            picked[2] = picked[0];
        for (CPlayer* p : picked)
            p->m_iSortValue = round % 3 == 2 ? extremes[dice() % 8] : static_cast<int>(dice() % 4) - 2;
        std::copy(picked.begin(), picked.end(), list.begin());
        Play().pickCount[1] = count;
        std::vector<CPlayer*> expected = picked;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const CPlayer* a, const CPlayer* b)
                         {
                             return a->m_iSortValue != b->m_iSortValue ? a->m_iSortValue > b->m_iSortValue
                                                                       : a->GetId() < b->GetId();
                         });
        EXPECT_EQ(Sim().SortPickListBySortValue(1), count > 0 ? expected[0] : nullptr);
        EXPECT_EQ(std::vector<CPlayer*>(list.begin(), list.begin() + count), expected);

        // The weakest forward: the lowest overall first, the defencemen last.
        for (CPlayer* p : picked)
            p->m_iOverall = static_cast<uint16_t>(round % 3 == 2 ? overalls[dice() % 6] : dice() % 4);
        std::copy(picked.begin(), picked.end(), list.begin());
        expected = picked;
        const auto score = [this](const CPlayer* p) { return Sim().IsNotInDefenceSlot(p) ? p->m_iOverall : 9999; };
        std::stable_sort(expected.begin(), expected.end(),
                         [&score](const CPlayer* a, const CPlayer* b)
                         { return score(a) != score(b) ? score(a) < score(b) : a->GetId() < b->GetId(); });
        Sim().PickWeakestForward(1, nullptr);
        EXPECT_EQ(std::vector<CPlayer*>(list.begin(), list.begin() + count), expected);
    }
}

TEST_F(CSimPicks, FavouredAndExcludedPlayers)
{
    CPlayer* fav = OnIce(0, 2);
    for (CPlayer* p : Play().onIce[0])
        if (p)
            Set(p, CPlayer::AttrHitting, 10), Set(p, CPlayer::AttrPokechecking, 10), Set(p, CPlayer::AttrAggression, 10);
    DrawsFor(5, 0.5);
    EXPECT_EQ(Sim().PickHitter(0, fav), fav);
    DrawsFor(5, 0.5);
    EXPECT_EQ(Sim().PickTakeawayPlayer(0, fav), fav);

    // The penalty goes straight to the favoured player on a draw of 6 or less.
    g_Random.ScriptReals({0.05});
    EXPECT_EQ(Sim().PickPenalizedPlayer(0, fav), fav);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    Set(OnIce(0, 4), CPlayer::AttrAggression, 20);
    g_Random.ScriptReals({0.07, 0.5, 0.5, 0.5, 0.5, 0.5});
    EXPECT_EQ(Sim().PickPenalizedPlayer(0, fav), fav) << "25 - 0 beats 20 - 0";
    Set(OnIce(0, 2), CPlayer::AttrTemperament, 10);
    g_Random.ScriptReals({0.07, 0.5, 0.5, 0.5, 0.5, 0.5});
    EXPECT_EQ(Sim().PickPenalizedPlayer(0, fav), OnIce(0, 4));

    // The weakest forward may be the extra attacker, never a defenceman or the excluded one.
    for (CPlayer* p : Play().onIce[0])
        if (p)
            p->m_iOverall = 50;
    OnIce(0, 3)->m_iOverall = 10;
    OnIce(0, 1)->m_iOverall = 20;
    Play().onIce.Write(0)[5] = OnIce(0, 0);
    Play().onIce.Write(0)[0] = nullptr;
    OnIce(0, 5)->m_iOverall = 30;
    Sim().RebuildPickLists();
    EXPECT_EQ(Sim().PickWeakestForward(0, nullptr), OnIce(0, 1));
    EXPECT_EQ(Sim().PickWeakestForward(0, OnIce(0, 1)), OnIce(0, 5));
}

TEST_F(CSimPicks, HotheadAndAcceleration)
{
    Set(OnIce(0, 1), CPlayer::AttrTemperament, 1);
    for (int s : {0, 2, 3, 4})
        Set(OnIce(0, s), CPlayer::AttrTemperament, 15);
    DrawsFor(5, 0.5);
    EXPECT_EQ(Sim().PickHotheadPlayer(0), OnIce(0, 1));
    Set(OnIce(0, 4), CPlayer::AttrAcceleration, 17);
    EXPECT_DOUBLE_EQ(Sim().GetBestAcceleration(0), 17.0);

    // Nobody on the ice: every pick comes back empty.
    Play().onIce.Write(0) = {};
    Sim().RebuildPickLists();
    EXPECT_EQ(Sim().PickAssistCandidate(0), nullptr);
    EXPECT_EQ(Sim().PickHitter(0, nullptr), nullptr);
    EXPECT_DOUBLE_EQ(Sim().GetBestAcceleration(0), 0.0);
}

TEST_F(CSimPicks, TheLastAssistCandidateIsTheManTheSortPutsFirst)
{
    // Seeded sides of every size, a man standing in two slots, the carrier
    // among them or not, teamwork and draws that tie: the man found without
    // putting the list in order is the first of the sorted list, with the
    // same scores left on the men and the same draws taken.
    std::mt19937 seeded(1441);
    const std::array<CPlayer*, CGameInPlay::kSlots> men = Play().onIce[0];
    for (int trial = 0; trial < 400; ++trial)
    {
        SCOPED_TRACE(trial);
        // The men in any order of the slots, so that the list's order is not their ids'.
        std::array<CPlayer*, CGameInPlay::kSlots> shuffled = men;
        std::shuffle(shuffled.begin(), shuffled.end(), seeded);
        auto& ice = Play().onIce.Write(0);
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            ice[slot] = seeded() % 4 == 0 ? nullptr : shuffled[slot];
        if (trial % 5 == 0)
            ice[5] = ice[0];
        for (CPlayer* p : ice)
            if (p)
                Set(p, CPlayer::AttrTeamplayer, static_cast<int>(seeded() % 3) * 9 + 1);
        Play().puckCarrier = seeded() % 3 == 0 ? ice[seeded() % CGameInPlay::kSlots] : nullptr;
        std::vector<double> draws(CGameInPlay::kSlots);
        for (double& r : draws)
            r = static_cast<double>(seeded() % 5) / 4.0;
        const auto pick = [&](bool sorted)
        {
            Sim().RebuildPickLists();
            g_Random.ClearScript();
            g_Random.ScriptReals(draws);
            CPlayer* picked = sorted ? Sim().PickAssistCandidate(0) : Sim().PickLastAssistCandidate(0);
            std::vector<int> scores = {g_Random.ScriptedLeft()};
            for (const CPlayer* p : men)
                scores.push_back(p ? p->m_iSortValue : -1);
            return std::make_pair(picked, scores);
        };
        EXPECT_EQ(pick(false), pick(true));
    }
    g_Random.ClearScript();
}

TEST_F(CSimPicks, TwoGroupRaffle)
{
    CPlayer* a = OnIce(1, 0);
    CPlayer* b = OnIce(1, 1);
    CPlayer* c = OnIce(1, 2);
    Set(a, CPlayer::AttrOffensiveRead, 4);
    Set(b, CPlayer::AttrOffensiveRead, 5); // 2 tickets in group B
    Set(c, CPlayer::AttrOffensiveRead, 1); // 1 ticket in group B
    CSim::PlayerList groupA, groupB;
    groupA.Append(a);
    groupB.Append(b);
    groupB.Append(c);
    std::map<CPlayer*, int> counts;
    for (int i = 0; i < 7; ++i)
    {
        g_Random.ScriptReals({(i + 0.5) / 7});
        ++counts[Sim().PickWeightedFromTwoGroups(groupA, groupB, true)];
    }
    EXPECT_EQ(counts, (std::map<CPlayer*, int>{{a, 4}, {b, 2}, {c, 1}}));
    g_Random.ScriptReals({1.0});
    EXPECT_EQ(Sim().PickWeightedFromTwoGroups(groupA, groupB, true), c);
    // Defensive Read 0 in group A: no ticket and no draw to make.
    CSim::PlayerList none;
    EXPECT_EQ(Sim().PickWeightedFromTwoGroups(groupA, none, false), nullptr);
}
} // namespace
