/*
 * Builds game records by hand and checks what survives a trip through their stored entry, when
 * their fingerprint moves, and what their counting methods return. PlayedGame supplies a filled
 * game and Event its events; SaveEntry turns a game into bytes and LoadEntry hands those bytes
 * back to CGame::Load. Loaded games refer to the players of the fixture's world, so that world has
 * to exist before a load. The current date comes from the simulation that the fixture publishes
 * through g_pSim.
 */
#include "core/database/PlayerIdStream.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "support/EntryStreams.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// The tests below treat periods 1 to 3 as regulation, 4 as overtime and 5 as the shootout. Fields
// not set here keep what CGameEvent gives them, so a test that needs a time or a fourth player
// sets it afterwards.
CGameEvent Event(uint16_t kind, uint16_t team, uint16_t period)
{
    CGameEvent e;
    e.m_iKind = kind;
    e.m_iTeam = team;
    e.m_iPeriod = period;
    e.m_iPlayer1 = 7;
    e.m_iPlayer2 = -1;
    e.m_iPlayer3 = -1;
    e.m_iX = 120;
    e.m_iY = 44;
    return e;
}

// A played league game with something in every stored field.
CGame PlayedGame(const QList<CPlayer*>& dressed)
{
    CGame g;
    g.m_iGameNumber = 41;
    g.m_dDate = QDate(2013, 11, 2);
    g.m_iLeagueId = 1;
    g.m_iHomeTeam = 3;
    g.m_iAwayTeam = 4;
    g.m_iArenaId = 6;
    g.m_iType = CGame::TypeRegularSeason;
    g.m_bPlayed = true;
    g.m_iHomeGoals = 4;
    g.m_iAwayGoals = 3;
    g.m_iLastPeriod = 4;
    g.m_iPlayingLeagueId = 1;
    g.m_iFirstStar = 11;
    g.m_iSecondStar = 12;
    g.m_iThirdStar = 13;
    g.m_vEvents = {Event(CGameEvent::Goal, 3, 1), Event(CGameEvent::ShotOnGoal, 4, 2),
                   Event(CGameEvent::Penalty, 4, 4)};
    g.m_lDressedPlayers = dressed;
    g.m_iAttendance = 17250;
    g.m_iTicketPrice = 48;
    // Agrees with the two lines above: 17250 x 48 = 828000.
    g.m_iGateRevenue = 828000;
    g.m_iConcessionsRevenue = 90000;
    g.m_iLuxuryBoxRevenue = 120000;
    g.m_iMerchandisingRevenue = 35000;
    // Twenty values in 2 rows make rows of ten. The second row starts at index 10, so the 900 at
    // index 11 is row 1, column 1, which the table test reads back.
    g.m_aTables[CGame::GoalTable] = {{0, 65, 1, 1, 1, 1, 1, 1, 1, 1, 1, 900, 2, 2, 2, 2, 2, 2, 2, 2}, 2};
    g.m_aTables[CGame::FourthTable] = {{5, 6, 7}, 1};
    g.m_lTexts = {QStringLiteral("Snow delayed the start")};
    return g;
}

class CGameRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pSim = &m_Sim;
        m_Sim.World().SetCurrentDate(QDate(2013, 11, 2));
        m_pA = m_World.AddPlayer();
        m_pB = m_World.AddPlayer();
    }
    // The simulation dies with the fixture, so the global pointer must not outlive the test.
    void TearDown() override { g_pSim = nullptr; }

    TestWorld m_World;
    CSim m_Sim;
    CPlayer* m_pA = nullptr;
    CPlayer* m_pB = nullptr;
};

TEST_F(CGameRecord, EntryKeepsEveryStoredFieldButTheTicketPrice)
{
    const CGame stored = PlayedGame({m_pA, m_pB});
    const QByteArray bytes = SaveEntry(stored);
    CGame loaded;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return loaded.Load(in); }));
    // Saving the loaded game again and comparing bytes covers the written fields that have no
    // check of their own below.
    EXPECT_EQ(SaveEntry(loaded), bytes);
    EXPECT_EQ(loaded.m_dDate, stored.m_dDate);
    EXPECT_EQ(loaded.m_iHomeTeam, 3);
    EXPECT_EQ(loaded.m_iAwayTeam, 4);
    EXPECT_EQ(loaded.m_iLastPeriod, 4) << "the overtime mark survives a save";
    EXPECT_EQ(loaded.m_iThirdStar, 13);
    EXPECT_EQ(loaded.m_iMerchandisingRevenue, 35000);
    EXPECT_EQ(loaded.m_iTicketPrice, 0) << "the ticket price is the day's and is not saved";
    ASSERT_EQ(loaded.m_vEvents.size(), 3);
    EXPECT_EQ(loaded.m_vEvents[2].m_iKind, CGameEvent::Penalty);
    EXPECT_EQ(loaded.m_vEvents[0].m_iX, 120);
    EXPECT_EQ(loaded.m_vEvents[0].m_iY, 44);
    EXPECT_EQ(loaded.m_lDressedPlayers, (QList<CPlayer*>{m_pA, m_pB}));
    EXPECT_EQ(loaded.m_aTables[CGame::GoalTable], stored.m_aTables[CGame::GoalTable]);
    EXPECT_EQ(loaded.m_lTexts, stored.m_lTexts);
}

// A save keeps the bytes of a game whose fingerprint stands: once it has been
// taken, every change the entry would write must still move it, and a game
// read back from its entry must give the same one.
TEST_F(CGameRecord, FingerprintFollowsEveryWrittenChangeAfterItWasTaken)
{
    // The change is a plain function pointer, so the lambdas can capture nothing and get the game
    // and the dressed player as arguments.
    struct Case
    {
        const char* name;
        void (*change)(CGame&, CPlayer&);
    } cases[] = {
        {"an event more", [](CGame& g, CPlayer&) { g.AddEvent(Event(CGameEvent::Goal, 4, 3)); }},
        {"other events of the same count",
         [](CGame& g, CPlayer&)
         {
             // Edits a copy and assigns it whole. There are still three events, so a fingerprint
             // that looked at the count alone would not move.
             QVector<CGameEvent> other = g.m_vEvents;
             other[1].m_iX = 3;
             g.m_vEvents = other;
         }},
        {"a dressed man's new id",
         [](CGame&, CPlayer& dressed)
         {
             // As his move to the retired list gives it him.
             dressed.m_iId += 100;
             // The game itself is not touched in this case: the id changes in a player it merely
             // points to. The note has to follow the write, before the fingerprint is asked for
             // again.
             NotePlayerIdMoved();
         }},
        {"the score", [](CGame& g, CPlayer&) { ++g.m_iHomeGoals; }},
        {"a new star", [](CGame& g, CPlayer&) { g.m_iFirstStar = 2; }},
    };
    for (const Case& c : cases)
    {
        const int id = m_pA->m_iId;
        CGame g = PlayedGame({m_pA, m_pB});
        const quint64 taken = g.StoredFingerprint();
        EXPECT_EQ(g.StoredFingerprint(), taken) << c.name << ": the same game, the same fingerprint";
        c.change(g, *m_pA);
        const quint64 changed = g.StoredFingerprint();
        EXPECT_NE(changed, taken) << c.name;
        CGame loaded;
        ASSERT_TRUE(LoadEntry(SaveEntry(g), [&](QDataStream& in) { return loaded.Load(in); })) << c.name;
        // The case that moves the id is left out, because the entry then names an id under which
        // the load need not find the player, and a dressed player who is not found is dropped.
        if (m_pA->m_iId == id)
        {
            EXPECT_EQ(loaded.StoredFingerprint(), changed) << c.name << ": read back from its entry";
        }
        // The fixture's player is shared by the cases, so he gets his old id back before the next
        // game is built.
        m_pA->m_iId = id;
    }
}

TEST_F(CGameRecord, UnplayedGamesKeepTheirHomeAndTheirDefaults)
{
    struct Case
    {
        const char* name;
        int league;
        int competition;
        int round;
    } cases[] = {{"league game", 2, -1, -1}, {"competition game", -1, 5, 2}};
    for (const Case& c : cases)
    {
        CGame g;
        g.m_iLeagueId = c.league;
        g.m_iCompetitionId = c.competition;
        g.m_iCompetitionRound = c.round;
        g.m_dDate = QDate(2014, 1, 5);
        // Loading into a game that is already full shows leftovers: a field the load forgot would
        // still hold the played game's value.
        CGame loaded = PlayedGame({m_pA});
        ASSERT_TRUE(LoadEntry(SaveEntry(g), [&](QDataStream& in) { return loaded.Load(in); })) << c.name;
        EXPECT_EQ(loaded.m_iLeagueId, c.league) << c.name;
        EXPECT_EQ(loaded.m_iCompetitionId, c.competition) << c.name;
        EXPECT_EQ(loaded.m_iCompetitionRound, c.round) << c.name;
        EXPECT_FALSE(loaded.m_bPlayed) << c.name;
        // One sum stands for four fields. Left as they were, they would give 4 + 3 + 17250 +
        // 828000 = 845257.
        EXPECT_EQ(loaded.m_iHomeGoals + loaded.m_iAwayGoals + loaded.m_iAttendance + loaded.m_iGateRevenue,
                  0);
        EXPECT_EQ(loaded.m_iFirstStar, -1) << c.name;
        EXPECT_EQ(loaded.m_iHomeTeam, -1) << c.name << ": an unset club stays unset";
        EXPECT_TRUE(loaded.m_vEvents.isEmpty()) << c.name << ": a load replaces, it does not append";
        EXPECT_TRUE(loaded.m_lDressedPlayers.isEmpty()) << c.name;
    }
}

TEST_F(CGameRecord, DamagedEntryLeavesTheGameAsItWas)
{
    const QByteArray bytes = SaveEntry(PlayedGame({m_pA, m_pB}));
    // Differs from the saved game in its number and its dressed players, so a load that stored
    // either before it failed would change the bytes compared below.
    CGame held = PlayedGame({m_pB});
    held.m_iGameNumber = 2;
    const QByteArray before = SaveEntry(held);
    // Tries every length from empty to one byte short. The same game is used throughout, so it
    // must come out of each failed load unchanged for the next one to mean anything.
    for (int cut = 0; cut < bytes.size(); ++cut)
    {
        ASSERT_FALSE(LoadEntry(bytes.left(cut), [&](QDataStream& in) { return held.Load(in); })) << cut;
        ASSERT_EQ(SaveEntry(held), before) << cut;
    }
}

TEST_F(CGameRecord, DressedPlayersThatNoLongerExistAreDropped)
{
    // Lives on the stack and is never added to the world, so the load finds nobody under id 99.
    // The two known players must keep their order around the gap.
    CPlayer stranger;
    stranger.m_iId = 99;
    CGame g;
    g.m_lDressedPlayers = {m_pA, &stranger, m_pB};
    CGame loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(g), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_lDressedPlayers, (QList<CPlayer*>{m_pA, m_pB}));
}

// Shootout attempts are not shots on goal: the scoreboard counts what the box score does.
TEST_F(CGameRecord, ShotsCountGoalsAndSavesButNoShootoutAttempts)
{
    CGame g;
    g.m_iHomeTeam = 3;
    g.m_iAwayTeam = 4;
    for (int i = 0; i < 3; ++i)
        g.AddEvent(Event(CGameEvent::Goal, 3, 2));
    for (int i = 0; i < 30; ++i)
        g.AddEvent(Event(CGameEvent::ShotOnGoal, 3, 1 + i % 3));
    // Attempts 0, 2 and 4 are shots and 1 and 3 are goals, all in period 5, so neither kind may
    // slip into the count.
    for (int i = 0; i < 5; ++i)
        g.AddEvent(Event(i % 2 ? CGameEvent::Goal : CGameEvent::ShotOnGoal, 3, 5));
    g.AddEvent(Event(CGameEvent::Penalty, 3, 1));
    g.AddEvent(Event(CGameEvent::ShotOnGoal, 4, 1));
    // 3 goals + 30 shots = 33. The penalty adds nothing, and the other club's single shot goes to
    // the away side.
    EXPECT_EQ(g.CountShots(true), 33);
    EXPECT_EQ(g.CountShots(false), 1);
}

// The box score lists each overtime's goals under its own number.
TEST_F(CGameRecord, EventCopiesKeepTheOvertimeNumber)
{
    CGame g;
    CGameEvent e = Event(CGameEvent::Goal, 3, 4);
    e.m_iOvertimeNumber = 2;
    e.m_iDetail = 2;
    e.m_iTime = 312;
    e.m_iPlayer4 = 30;
    g.AddEvent(e);
    const CGameEvent& kept = g.m_vEvents.at(0);
    EXPECT_EQ(kept.m_iOvertimeNumber, 2);
    EXPECT_EQ(kept.m_iPeriod, 4);
    EXPECT_EQ(kept.m_iDetail, 2);
    EXPECT_EQ(kept.m_iTime, 312);
    EXPECT_EQ(kept.m_iPlayer4, 30);
}

TEST_F(CGameRecord, OvertimeIsSeenOnlyThroughAnOvertimeEvent)
{
    CGame g = PlayedGame({});
    // PlayedGame brings a penalty in period 4, which would already count as an overtime event, so
    // the events are replaced first.
    g.m_vEvents = {Event(CGameEvent::ShotOnGoal, 3, 3)};
    g.m_iLastPeriod = 4; // went to overtime, nothing happened in it
    EXPECT_FALSE(g.HasOvertimeEvent());
    g.AddEvent(Event(CGameEvent::Goal, 4, 4));
    EXPECT_TRUE(g.HasOvertimeEvent());
    // A game decided in the shootout alone went past regulation too.
    g.m_vEvents = {Event(CGameEvent::ShotOnGoal, 3, 3), Event(CGameEvent::Goal, 0, 5)};
    EXPECT_TRUE(g.HasOvertimeEvent());
}

TEST_F(CGameRecord, TypeNamesAndTheDay)
{
    struct Case
    {
        uint16_t type;
        const char* name;
    } cases[] = {{CGame::TypeRegularSeason, "Regular-Season"},
                 {CGame::TypePreSeason, "Pre-Season"},
                 {CGame::TypeCompetition, ""},
                 {CGame::TypeRelegation, ""},
                 {7, ""}};
    for (const Case& c : cases)
    {
        CGame g;
        g.m_iType = c.type;
        EXPECT_EQ(g.GetGameTypeName(), QString::fromLatin1(c.name)) << c.type;
    }
    CGame g;
    g.m_dDate = QDate(2013, 11, 2);
    EXPECT_TRUE(g.IsToday());
    EXPECT_TRUE(g.IsOnDate(QDate(2013, 11, 2)));
    // The game keeps its date while the world moves on a day: IsToday has to compare with the
    // current date at each call.
    m_Sim.World().SetCurrentDate(QDate(2013, 11, 3));
    EXPECT_FALSE(g.IsToday());
}

TEST_F(CGameRecord, GoalRowsCountTheSideAndStayInsideTheTable)
{
    CGame g = PlayedGame({});
    EXPECT_EQ(g.CountGoalRows(true), 1);
    EXPECT_EQ(g.CountGoalRows(false), 1);
    EXPECT_EQ(g.GetTableValue(CGame::GoalTable, 1, 1, CGame::kGoalRowWidth), 900);
    // A row count beyond the stored values reads nothing past them.
    g.m_aTables[CGame::GoalTable].rows = 500;
    // With 500 rows claimed but twenty values stored, the count has to stop after the two rows
    // that exist.
    EXPECT_EQ(g.CountGoalRows(false), 1);
    EXPECT_EQ(g.GetTableValue(CGame::GoalTable, 7, 0, CGame::kGoalRowWidth), 0);
    // Index 12 lies inside the twenty values but belongs to row 1. A column past the row width
    // must give 0, not the neighbour's 2.
    EXPECT_EQ(g.GetTableValue(CGame::GoalTable, 0, 12, CGame::kGoalRowWidth), 0);
}
} // namespace
