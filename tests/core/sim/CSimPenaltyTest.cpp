/*
 * Drives the simulation's penalty handling with scripted random numbers and checks what each call
 * leaves behind. The tests set up play, script the draws and call HandlePenalty, then compare the
 * events, the offender's score sheet, the box queues and the state of play with the expected
 * values. The draws are consumed in order, so a script has to match the path the call takes, and a
 * changed number or order of draws breaks the tests. The later tests skip the referee and work
 * directly on the announcement, the queue records and the time on the player. The game in play and
 * the league are shared by these steps, so tests that play several games call SetUp again in
 * between.
 */
#include "core/sim/PenaltyFixture.h"

#include <vector>

// The referee's calls and the penalty box's queue.
namespace
{
// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class CSimPenalty : public PenaltyFixture
{
};

TEST_F(CSimPenalty, WithoutAnOpponentNothingIsCalled)
{
    PlayFrom(20);
    // Without a defender the call returns before anything changes: no second passes, no event is
    // written and the puck stays in play.
    Play().defender = nullptr;
    EXPECT_EQ(Sim().HandlePenalty(CGameInPlay::Home), "No Defender - no Penalty");
    EXPECT_EQ(Play().stepSeconds, 0);
    EXPECT_TRUE(Penalties().isEmpty());
    EXPECT_EQ(Play().phase, CGameInPlay::PhasePuckInPlay);
}

TEST_F(CSimPenalty, CallsTheOffenderTheTypeAndWhoServes)
{
    const double R50 = Roll(50), R100 = Roll(100);
    struct Case
    {
        const char* name;
        int situation;
        // The draws in the order HandlePenalty takes them. Their number varies with the path: a
        // high stick takes one more than hooking, and a major has no draw for the type here.
        std::vector<double> reals;
        bool againstPuckSide; // the side with the puck is called
        int slot;             // the offender's slot on his side's ice
        int type;             // of the first event
        int events, minutes;
        int serverSlot; // -1: the offender serves his own time
        bool misconduct, ejected;
        int zone;
    };
    // Take the plain minor: after the first four draws, R50 rules out a major, the next R50 rules
    // out a misconduct, 0.25 picks Hooking and 0.9 moves play from zone 20 to 21. Roll(1) in the
    // fifth place makes it a major, and then 0.05 ejects where 0.5 does not. For a high stick,
    // 0.15 still draws blood and 0.16 does not. The same type draw of 0.5 gives Tripping against
    // the side on the power play but HiSticking against the short-handed one.
    const Case cases[] = {
        {"a minor against the side without the puck",
         0,
         {R50, R50, R100, 0.0, R50, R50, 0.25, 0.9},
         false,
         1,
         Hooking,
         1,
         2,
         -1,
         false,
         false,
         21},
        {"the side with the puck loses its temper",
         0,
         {R50, R50, Roll(20), 0, 0, 0.9, 0, 0, R50, R50, 0.25, 0.1},
         true,
         2,
         Hooking,
         1,
         2,
         -1,
         false,
         false,
         19},
        {"a major",
         0,
         {R50, R50, R100, 0.0, Roll(1), 0.5, 0.9},
         false,
         1,
         Spearing,
         1,
         5,
         -1,
         false,
         false,
         21},
        {"a major and an ejection",
         0,
         {R50, R50, R100, 0.0, Roll(1), 0.05, 0.9},
         false,
         1,
         Spearing,
         2,
         15,
         2,
         false,
         true,
         21},
        {"a minor and a misconduct",
         0,
         {R50, R50, R100, 0.0, R50, Roll(5), 0.25, 0.9},
         false,
         1,
         Hooking,
         2,
         12,
         2,
         true,
         false,
         21},
        {"a high stick that draws blood",
         0,
         {R50, R50, R100, 0.0, R50, R50, 0.75, 0.15, 0.9},
         false,
         1,
         DoubleMinor,
         1,
         4,
         -1,
         false,
         false,
         21},
        {"a high stick that does not",
         0,
         {R50, R50, R100, 0.0, R50, R50, 0.75, 0.16, 0.9},
         false,
         1,
         HiSticking,
         1,
         2,
         -1,
         false,
         false,
         21},
        {"against the side on the power play",
         CGameInPlay::AwayPowerPlay54,
         {R50, R50, R100, 0.0, R50, R50, 0.5, 0.9},
         false,
         1,
         Tripping,
         1,
         2,
         -1,
         false,
         false,
         21},
        {"against a short-handed side",
         CGameInPlay::HomePowerPlay54,
         {R50, R50, R100, 0.0, R50, R50, 0.5, 0.9, 0.9},
         false,
         1,
         HiSticking,
         1,
         2,
         -1,
         false,
         false,
         21},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh game, because events, penalty minutes and queue entries would
        // otherwise add up across cases.
        SetUp();
        PlayFrom(20);
        Play().situation = c.situation;
        const int side = c.againstPuckSide ? CGameInPlay::Home : CGameInPlay::Away;
        Play().onIce[side][0]->m_iOverall = 50;
        // An overall of 10 makes the man in slot 2 the weak one who is sent to serve a team-mate's
        // time. When the side with the puck is called he is the offender himself, so he keeps 50.
        Play().onIce[side][2]->m_iOverall = c.againstPuckSide ? 50 : 10;
        // Offender and server are looked up before the call, so the checks do not depend on who
        // stands in the slots afterwards.
        CPlayer* offender = Play().onIce[side][c.slot];
        CPlayer* server = c.serverSlot >= 0 ? Play().onIce[side][c.serverSlot] : nullptr;
        g_Random.ScriptReals(c.reals);
        Sim().HandlePenalty(CGameInPlay::Home);
        // A leftover draw means the call took a shorter path than the case describes, even if the
        // result happens to match.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);

        const QVector<CGameEvent> events = Penalties();
        // This has to be an ASSERT: the lines below index into the list.
        ASSERT_EQ(events.size(), c.events);
        EXPECT_EQ(events[0].m_iDetail, c.type);
        EXPECT_EQ(events[0].m_iPlayer1, offender->GetId());
        EXPECT_EQ(events[0].m_iPlayer2, server ? server->GetId() : -1);
        EXPECT_EQ(events[0].m_iTeam, Play().TeamOf(side)->GetId());
        EXPECT_EQ(Sheet(offender).m_iPenaltyMinutes, c.minutes);
        EXPECT_EQ(Play().misconducts.contains(offender), c.misconduct);
        EXPECT_EQ(Play().ejections.contains(offender), c.ejected);
        // The extra event carries ten minutes: 2 + 10 = 12 with the misconduct, 5 + 10 = 15 with
        // the ejection.
        if (c.events == 2)
        {
            EXPECT_EQ(events[1].m_iDetail, c.misconduct ? Misconduct : GameMisconduct);
        }

        // The call goes to the box: the offender, or the team-mate who serves it for him.
        ASSERT_EQ(Play().penaltyQueues[side].size(), 1);
        EXPECT_TRUE(Play().penaltyQueues[1 - side].isEmpty());
        // Element 1 is the man who sits in the box and element 3 the type. The last element names
        // the offender only when somebody else serves for him, otherwise it is -1.
        const std::array<int, 5> expected = {0, (server ? server : offender)->GetId(), 0, c.type,
                                             server ? offender->GetId() : -1};
        EXPECT_EQ(Play().penaltyQueues[side][0], expected);

        EXPECT_EQ(Play().zone, c.zone);
        EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
        EXPECT_TRUE(Play().penaltyStoppage);
        EXPECT_TRUE(Play().penaltyStoppage);
        EXPECT_EQ(Play().stepSeconds, 1);
    }
}

TEST_F(CSimPenalty, TheCountersFollowTheKindOfTheCall)
{
    const double R50 = Roll(50), R100 = Roll(100);
    PlayFrom(20);
    CPlayer* offender = Play().defender;
    g_Random.ScriptReals({R50, R50, R100, 0.0, Roll(1), 0.05, 0.9});
    Sim().HandlePenalty(CGameInPlay::Home);
    EXPECT_EQ(Sheet(offender).m_iMajorPenalties, 1);
    EXPECT_EQ(Sheet(offender).m_iGameMisconducts, 1);
    EXPECT_EQ(Sheet(offender).m_iMinorPenalties, 0);

    SetUp();
    PlayFrom(20);
    // The defender is read again because SetUp has started a new game.
    offender = Play().defender;
    g_Random.ScriptReals({R50, R50, R100, 0.0, R50, Roll(5), 0.25, 0.9});
    Sim().HandlePenalty(CGameInPlay::Home);
    EXPECT_EQ(Sheet(offender).m_iMinorPenalties, 1);
    EXPECT_EQ(Sheet(offender).m_iMisconducts, 1);
    EXPECT_EQ(Sheet(offender).m_iMajorPenalties, 0);
}

TEST_F(CSimPenalty, AReferee101WavesTheCallOff)
{
    PlayFrom(20);
    // A single draw of 1.0 ends the matter. Unlike the case without an opponent, the step still
    // costs one second.
    g_Random.ScriptReals({1.0});
    EXPECT_EQ(Sim().HandlePenalty(CGameInPlay::Home), QString());
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(Play().stepSeconds, 1);
    EXPECT_TRUE(Penalties().isEmpty());
    EXPECT_EQ(Play().zone, 20);
}

TEST_F(CSimPenalty, ALeagueWithoutPenaltyTypesStillCallsThem)
{
    const double R50 = Roll(50), R100 = Roll(100);
    struct Case
    {
        const char* name;
        std::vector<double> reals;
        int events, minutes, majors, minors;
    };
    const Case cases[] = {
        {"a minor", {R50, R50, R100, 0.0, R50, R50, 0.9}, 1, 2, 0, 1},
        {"a major and an ejection", {R50, R50, R100, 0.0, Roll(1), 0.05, 0.9}, 2, 15, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        // The list is emptied after SetUp and before play starts, so that the whole call runs
        // without types.
        m_pLeague->m_vPenaltyTypes.clear();
        PlayFrom(20);
        CPlayer* offender = Play().defender;
        g_Random.ScriptReals(c.reals);
        Sim().HandlePenalty(CGameInPlay::Home);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        const QVector<CGameEvent> events = Penalties();
        ASSERT_EQ(events.size(), c.events);
        for (const CGameEvent& e : events)
            EXPECT_EQ(e.m_iDetail, 9999);
        EXPECT_EQ(Sheet(offender).m_iPenaltyMinutes, c.minutes);
        EXPECT_EQ(Sheet(offender).m_iMajorPenalties, c.majors);
        EXPECT_EQ(Sheet(offender).m_iMinorPenalties, c.minors);
        // Nothing with no length goes to the box.
        EXPECT_TRUE(Play().penaltyQueues[CGameInPlay::Away].isEmpty());
        EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
    }
}

TEST_F(CSimPenalty, TheAnnouncementNamesTheLengthThePlayerAndTheCall)
{
    PlayFrom(20);
    const CPlayer* p = Play().defender;
    const QString name = p->GetLastName();
    const struct
    {
        uint16_t length;
        QString words;
    } cases[] = {{2, "We have a two minute minor penalty to %1 for hooking."},
                 {4, "We have a four minute double minor penalty to %1 for hooking."},
                 {5, "We have a five minute major penalty to %1 for hooking."},
                 {3, "We have a penalty to %1 for hooking."}};
    for (const auto& c : cases)
    {
        // A copy, so changing the length leaves the league's own type alone.
        CPenaltyType type = m_pLeague->m_vPenaltyTypes[Hooking];
        type.m_iMinutes = c.length;
        EXPECT_EQ(CSim::PenaltyAnnouncement(type, p), c.words.arg(name));
    }

    Play().commentary = true;
    g_Random.ScriptReals({Roll(50), Roll(50), Roll(100), 0.0, Roll(50), Roll(5), 0.25, 0.9});
    const QString text = Sim().HandlePenalty(CGameInPlay::Home);
    // The # signs separate the sentences, so searching with one at each end proves the sentence
    // stands alone and complete. The closing faceoff line has none after it.
    EXPECT_TRUE(text.contains("#We have a two minute minor penalty to " + name + " for hooking.#"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("#Looks like there is an additional Misconduct penalty.#"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("#And we'll have a faceoff.")) << text.toStdString();
}

TEST_F(CSimPenalty, TheBoxQueueKeepsEveryPenaltyUntilItEnds)
{
    // References rather than copies, because FindPenaltyType is checked below by address.
    const CPenaltyType& hooking = m_pLeague->m_vPenaltyTypes[Hooking];
    const CPenaltyType& spearing = m_pLeague->m_vPenaltyTypes[Spearing];
    auto& home = Play().penaltyQueues[CGameInPlay::Home];
    // Side 1 is Home. Player 7 gets two records there, the second one served for player 9.
    Sim().AddPenaltyRecord(1, 0, 7, &hooking, -1);
    Sim().AddPenaltyRecord(1, 0, 7, &spearing, 9);
    Sim().AddPenaltyRecord(0, 0, 8, &hooking, -1);
    Sim().AddPenaltyRecord(1, 0, 8, nullptr, -1); // no type: nobody goes to the box
    ASSERT_EQ(home.size(), 2);
    EXPECT_EQ(home[1], (std::array<int, 5>{0, 7, 0, Spearing, 9}));
    ASSERT_EQ(Play().penaltyQueues[CGameInPlay::Away].size(), 1);

    // The last of a player's penalties names his type.
    EXPECT_EQ(Sim().FindPenaltyType(1, 7), &spearing);
    // The search stays within one side's queue.
    EXPECT_EQ(Sim().FindPenaltyType(0, 7), nullptr);

    // He serves the first one; when it ends, the second one stays queued.
    home[0][0] = 1;
    EXPECT_TRUE(Sim().RemovePenaltyRecords(1, 7));
    ASSERT_EQ(home.size(), 1);
    EXPECT_EQ(home[0][3], Spearing);
    // The remaining record goes too, although the test never marked it as served. A further call
    // finds nothing and returns false.
    EXPECT_TRUE(Sim().RemovePenaltyRecords(1, 7));
    EXPECT_TRUE(home.isEmpty());
    EXPECT_FALSE(Sim().RemovePenaltyRecords(1, 7));
    EXPECT_EQ(Play().penaltyQueues[CGameInPlay::Away].size(), 1);
}

TEST_F(CSimPenalty, TheTimeInTheBoxIsTheLengthOfTheType)
{
    CPlayer* p = Play().onIce[0][0];
    Sim().SetPenaltyTime(p, Spearing);
    // Minutes become seconds: 5 * 60 = 300 for the major, 2 * 60 = 120 for the minor. Only the
    // minor ends early on a goal.
    EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, 300);
    EXPECT_FALSE(p->m_Game.m_bPenaltyEndsOnGoal);
    Sim().SetPenaltyTime(p, Hooking);
    EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, 120);
    EXPECT_TRUE(p->m_Game.m_bPenaltyEndsOnGoal);
    // A placeholder figure on the score sheet never runs on the clock.
    m_pLeague->m_vPenaltyTypes[Tripping].m_iCode = 9999;
    Sim().SetPenaltyTime(p, Tripping);
    EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, 120);
    // A type number of 9999 leaves the time already on the player as it was.
    Sim().SetPenaltyTime(p, 9999);
    EXPECT_EQ(p->m_Game.m_iPenaltyTimeLeft, 120);
}

} // namespace
