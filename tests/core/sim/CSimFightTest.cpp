/*
 * Plays hits on the puck carrier and fights with scripted draws, then checks the puck, the faceoff
 * spot, the clock, the penalty events, the box and the players' sheets. HandleHit either knocks
 * the puck loose or, on a high enough chance, goes on to a fight; HandleFight starts one directly.
 * A fight first chooses a man from each side, then draws a score for both, and after that decides
 * between fighting majors, roughing and nothing. Ready makes the two centres the most willing men,
 * so the tests know whom to expect. Fights lower ratings and fill the penalty queues, and the
 * larger tables therefore run SetUp again for each case.
 */
#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"
#include "core/sim/PenaltyFixture.h"
#include "core/text/TextEngine.h"

#include <utility>

#include <vector>

// Hits on the puck carrier, and the fights that follow a hit or break out on
// their own.
namespace
{
class CSimFight : public PenaltyFixture
{
protected:
    void SetUp() override
    {
        PenaltyFixture::SetUp();
        auto& levels = m_pLeague->m_aiAbilityLevels;
        // Ability levels are kept at 50 times the rating, so an average of 10 is stored as 500.
        // They are written after the base SetUp so that it cannot replace them.
        levels[CLeague::AbilityIndex(CLeague::AreaMental, CLeague::LevelAverage)] = 10 * 50;
        levels[CLeague::AbilityIndex(CLeague::AreaPhysical, CLeague::LevelAverage)] = 3 * 50; // no bar
    }

    // A game rating of the player, as the game keeps it for the rest of the game too.
    void SetRating(CPlayer* p, int attribute, int value)
    {
        p->m_Game.m_aAttributes[attribute] = static_cast<uint16_t>(value);
        if (attribute >= CGameInPlay::kRatings)
            return; // the game keeps only the first ratings for the rest of the game
        // The entry is found by player id and not by slot, so it fits the man wherever he plays.
        // Without an entry just the live rating changes.
        for (CGameInPlay::RatingsSnapshot& entry : Play().snapshot)
            if (entry.player == p->GetId())
                entry.ratings[attribute] = value;
    }

    // The home side has the puck in the zone; everybody on the ice has the aggression and
    // no fighting, but for the two centres who are the most willing to drop the gloves.
    void Ready(int zone, int aggression, int homeFighting, int awayFighting)
    {
        PlayFrom(zone);
        for (int side : {0, 1})
            for (CPlayer* p : Play().onIce[side])
                if (p)
                {
                    SetRating(p, CPlayer::AttrAggression, aggression);
                    SetRating(p, CPlayer::AttrFighting, 0);
                }
        // The loop above has set everybody's fighting to 0, the centres included, so their own
        // values must come after it.
        SetRating(HomeFighter(), CPlayer::AttrFighting, homeFighting);
        SetRating(AwayFighter(), CPlayer::AttrFighting, awayFighting);
    }
    CPlayer* HomeFighter() { return Play().onIce[CGameInPlay::Home][1]; }
    CPlayer* AwayFighter() { return Play().onIce[CGameInPlay::Away][1]; }

    // The two most willing step up: the first of each side's two.
    static std::vector<double> Fighters() { return {0.5, 0.0, 0.5, 0.0}; }
    // Scripts are put together in the order of the draws: the opening roll, the choice of the
    // fighters, then the reals of the case. The first list is taken by value, so the caller's
    // stays unchanged.
    static std::vector<double> Join(std::vector<double> a, const std::vector<double>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(CSimFight, AHitWithoutAnOpponentLeavesTheCarrierThePuck)
{
    PlayFrom(14);
    Play().defender = nullptr;
    CPlayer* carrier = Play().puckCarrier;
    // The budget is set to a value that a real hit would wipe out, so 50 afterwards shows that no
    // hit was counted.
    carrier->m_Game.m_iGameTimeBudget = 50;
    EXPECT_EQ(Sim().HandleHit(CGameInPlay::Home), "The player keeps the puck (HIT)!");
    EXPECT_EQ(carrier->m_Game.m_iGameTimeBudget, 50);
    EXPECT_EQ(Play().puckCarrier, carrier);
    EXPECT_EQ(Play().stepSeconds, 1);
    // Without a carrier there is nobody to hit, and the text comes back empty.
    Play().puckCarrier = nullptr;
    EXPECT_EQ(Sim().HandleHit(CGameInPlay::Home), QString());
}

TEST_F(CSimFight, APlainHitKnocksThePuckLoose)
{
    PlayFrom(14);
    CPlayer* carrier = Play().puckCarrier;
    carrier->m_Game.m_iGameTimeBudget = 7;
    // A passer is put in beforehand so that the check below can see the hit clear him.
    Play().passers = {Play().onIce[1][0], nullptr};
    CPlayer* hitter = Play().onIce[0][3];
    // The roll, then one draw for every player of the other side on the ice.
    g_Random.ScriptReals({0.5, 0.0, 0.0, 0.0, 0.9, 0.0});
    Sim().HandleHit(CGameInPlay::Home);
    // Six reals are used up: one roll and five men. The highest, 0.9, belongs to the fourth man,
    // slot 3, who becomes the defender and is credited with the hit.
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(carrier->m_Game.m_iGameTimeBudget, 0);
    EXPECT_EQ(Play().defender, hitter);
    EXPECT_EQ(Sheet(hitter).m_iHits, 1);
    EXPECT_EQ(Play().puckCarrier, nullptr);
    EXPECT_TRUE(Play().loosePuck);
    EXPECT_EQ(Play().passers[0], nullptr);
    EXPECT_EQ(Play().shotKind, -1);
    EXPECT_EQ(Play().stepSeconds, 1);
    EXPECT_TRUE(Penalties().isEmpty());
}

// Aggression is 20 all round and the first real is 0.0, the lowest there is, and still the puck
// just comes loose.
TEST_F(CSimFight, AtTheLeaguesUsualRatesAHitNeverStartsAFight)
{
    // 0.4 fights and 45.5 hits a game: the chance is about 0.22, below every roll.
    Ready(14, 20, 20, 20);
    g_Random.ScriptReals({0.0, 0.0, 0.0, 0.0, 0.9, 0.0});
    Sim().HandleHit(CGameInPlay::Home);
    EXPECT_TRUE(Play().loosePuck);
    EXPECT_TRUE(Penalties().isEmpty());
}

// The fight's commentary, one sentence a category: who fights, who wins, who
// only goes to the box.
struct FightWords
{
    // Swaps the global text engine, settings and helper for the members below and remembers the
    // old pointers. The members are built before this body runs, so the globals point at finished
    // objects from the start.
    FightWords()
    {
        m_pSaved = std::exchange(g_pTextEngine, &m_Engine);
        m_pSavedSettings = std::exchange(g_pSettings, &m_Settings);
        m_pSavedHelper = std::exchange(g_pHelper, &m_Helper);
        // With a single sentence in each category there is nothing to choose between, so the text
        // a fight returns is known word for word.
        m_Engine.ReadTextData(QStringLiteral("<TEXT_FILE>"
                                             "<CAT id=\"510\"><OBJ id=\"1\" text=\"[%personname l#1] and "
                                             "[%personname l#2] drop the gloves\"/></CAT>"
                                             "<CAT id=\"511\"><OBJ id=\"2\" text=\"[%personname l#1] wins\"/></CAT>"
                                             "<CAT id=\"516\"><OBJ id=\"3\" text=\"[%personname l#1] to the "
                                             "box\"/></CAT></TEXT_FILE>")
                                  .toUtf8(),
                              QStringLiteral("test"));
        m_Engine.ResetForGame();
    }
    ~FightWords()
    {
        // The old pointers must go back here, because the members the globals point to are gone
        // right after this.
        g_pTextEngine = m_pSaved;
        g_pSettings = m_pSavedSettings;
        g_pHelper = m_pSavedHelper;
    }
    CSettings m_Settings;
    CHelper m_Helper;
    TextEngine m_Engine;
    TextEngine* m_pSaved = nullptr;
    CSettings* m_pSavedSettings = nullptr;
    CHelper* m_pSavedHelper = nullptr;
};

TEST_F(CSimFight, AHitOnAHotHeadsSideCanEndInAFight)
{
    struct Case
    {
        const char* name;
        int zone, aggression, homeFighting, awayFighting;
        // Two scores come first, home then away. If the men are not sure to fight, one draw
        // decides whether they do and another whether they are penalised for roughing.
        std::vector<double> reals; // after the roll and the choice of the fighters
        int type;                  // of both events; -1 no penalty
        bool homeWon, awayWon;
        int zoneAfter, seconds;
    };
    // A score is the fighting rating plus a draw, with 0.0 adding 1 and 0.5 adding 6, and one
    // point more for the home man: 10 + 6 + 1 = 17 against 10 + 1 = 11. An away lead of 5, 17 to
    // 12, does not win yet; one of 6, 18 to 12, does. Being pulled apart moves the faceoff from 22
    // to 19, and from 14 to 15 after one more draw.
    const Case cases[] = {
        {"they fight, 17 against 11", 14, 20, 10, 10, {0.5, 0.0}, Fighting, true, false, 14, 1},
        {"17 against 12 is a home win", 14, 20, 10, 11, {0.5, 0.0}, Fighting, true, false, 14, 1},
        {"12 against 17 is no away win", 14, 20, 10, 11, {0.0, 0.5}, Fighting, false, false, 14, 1},
        {"12 against 18 is an away win", 14, 20, 10, 12, {0.0, 0.5}, Fighting, false, true, 14, 1},
        {"they shove each other", 14, 17, 10, 10, {0.0, 0.0, 0.3, 0.5}, Roughing, false, false, 14, 1},
        {"pulled apart in a corner", 22, 17, 10, 10, {0.0, 0.0, 0.3, 0.6}, -1, false, false, 19, 5},
        {"pulled apart at centre ice", 14, 17, 10, 10, {0.0, 0.0, 0.3, 0.6, 0.9}, -1, false, false, 15, 2},
    };
    m_pLeague->m_adEngineAverages[CLeague::EngineFightsPerGame] = 4;
    m_pLeague->m_adEngineAverages[CLeague::EngineHitsPerGame] = 1;
    // Never read, but it has to live as long as the loop, since its destructor takes the sentences
    // away again.
    const FightWords words;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The last case left lowered ratings and men in the box. The two averages are written
        // after this call, so nothing it sets up can overwrite them; at 4 fights to 1 hit a roll
        // as high as 0.99 still starts a fight.
        SetUp();
        m_pLeague->m_adEngineAverages[CLeague::EngineFightsPerGame] = 4;
        m_pLeague->m_adEngineAverages[CLeague::EngineHitsPerGame] = 1;
        Ready(c.zone, c.aggression, c.homeFighting, c.awayFighting);
        CPlayer* home = HomeFighter();
        CPlayer* away = AwayFighter();
        Play().commentary = true;
        g_Random.ScriptReals(Join(Join({0.99}, Fighters()), c.reals));
        const QString text = Sim().HandleHit(CGameInPlay::Home);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(Play().zone, c.zoneAfter);
        EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
        EXPECT_EQ(Play().puckCarrier, nullptr);
        EXPECT_EQ(Play().stepSeconds, c.seconds);
        const QVector<CGameEvent> events = Penalties();
        if (c.type < 0)
        {
            // No penalty means no events and no queue, so the checks that follow would not apply.
            EXPECT_TRUE(events.isEmpty());
            continue;
        }
        ASSERT_EQ(events.size(), 2);
        EXPECT_EQ(events[0].m_iPlayer1, home->GetId());
        EXPECT_EQ(events[1].m_iPlayer1, away->GetId());
        EXPECT_TRUE(Play().penaltyStoppage);
        for (CPlayer* p : {home, away})
        {
            const int side = p == home ? CGameInPlay::Home : CGameInPlay::Away;
            EXPECT_EQ(events[side == CGameInPlay::Home ? 0 : 1].m_iDetail, c.type);
            // Exactly one entry a side, and its second value is the id of the man who serves it.
            ASSERT_EQ(Play().penaltyQueues[side].size(), 1);
            EXPECT_EQ(Play().penaltyQueues[side][0][1], p->GetId());
        }
        if (c.type == Fighting)
        {
            // Both men by name, and how it ended for each.
            const QString outcome = QStringLiteral("%1 wins|%2 to the box|%3 wins|%4 to the box")
                                        .arg(home->GetLastName(), home->GetLastName(), away->GetLastName(),
                                             away->GetLastName());
            // The sentences come joined by #: who drops the gloves, then the home man's ending,
            // then the away man's.
            const QStringList lines = text.split(QLatin1Char('#'));
            ASSERT_EQ(lines.size(), 3) << text.toStdString();
            EXPECT_EQ(lines[0], QStringLiteral("%1 and %2 drop the gloves")
                                    .arg(home->GetLastName(), away->GetLastName()));
            // The endings are numbered 0 to 3, home first, with the win before the box. A home win
            // takes 0 and 3; a fight without a winner takes 1 and 3, so both men just go to the
            // box.
            EXPECT_EQ(lines[1], outcome.section(u'|', c.homeWon ? 0 : 1, c.homeWon ? 0 : 1));
            EXPECT_EQ(lines[2], outcome.section(u'|', c.awayWon ? 2 : 3, c.awayWon ? 2 : 3));
            EXPECT_EQ(Sheet(home).m_iFights, 1);
            EXPECT_EQ(Sheet(away).m_iMajorPenalties, 1);
            EXPECT_EQ(Sheet(home).m_iPenaltyMinutes, 5);
            EXPECT_EQ(Sheet(home).m_iFightsWon, c.homeWon ? 1 : 0);
            EXPECT_EQ(Sheet(away).m_iFightsWon, c.awayWon ? 1 : 0);
            // A fight takes four points off a fighter's fighting for the rest of the game.
            EXPECT_EQ(home->GetGameAttribute(CPlayer::AttrFighting), c.homeFighting - 4);
        }
        else
        {
            // Roughing adds no sentence of its own to the hit, and costs each man a minor of two
            // minutes.
            EXPECT_EQ(text, QString());
            EXPECT_EQ(Sheet(home).m_iMinorPenalties, 1);
            EXPECT_EQ(Sheet(away).m_iPenaltyMinutes, 2);
        }
    }
}

TEST_F(CSimFight, AFightIsFacedOffNearWhereItStarted)
{
    struct Case
    {
        int zone;
        std::vector<double> reals;
        int spot;
    };
    // In the two ends the spot keeps the column, 7 to 4 and 24 to 21, and the middle column draws
    // for a side: from zone 2, 0.4 gives 4 and 0.6 gives 6. Zones 11 and 14 go to 10 and 15
    // without a draw, and 12 stays.
    const Case cases[] = {{11, {}, 10},    {14, {}, 15}, {2, {0.4}, 4}, {2, {0.6}, 6},
                          {23, {0.6}, 21}, {7, {}, 4},   {12, {}, 12},  {24, {}, 21}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zone);
        PlayFrom(c.zone);
        // With no one to pick on the away side no fighters are found, but play is stopped for a
        // faceoff all the same and two seconds are gone.
        Play().pickCount[CGameInPlay::Away] = 0; // nobody to fight
        g_Random.ScriptReals(c.reals);
        EXPECT_EQ(Sim().HandleFight(CGameInPlay::Home), QString());
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        EXPECT_EQ(Play().zone, c.spot);
        EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
        EXPECT_EQ(Play().stepSeconds, 2);
        EXPECT_TRUE(Penalties().isEmpty());
    }
}

TEST_F(CSimFight, AFightEndsInMajorsRoughingOrNothing)
{
    struct Case
    {
        const char* name;
        int aggression, homeFighting, awayFighting, physicalAverage;
        std::vector<double> reals; // after the choice of the fighters
        int type;                  // -1 no penalty
        bool homeWon, awayWon;
        int seconds;
    };
    // A home lead of 2 points, 14 to 12, has no winner and one of 3 does. For the timid pair the
    // third real decides: 0.5 fights, 0.3 does not. In the mismatch both men are below the average
    // of 15; a fourth real of 0.5 avoids the fight and 0.7 lets it go on, with 11 + 6 + 1 = 18
    // against 5 + 6 = 11.
    const Case cases[] = {
        {"willing fighters always fight, 19 against 11", 20, 12, 10, 3, {0.5, 0.0}, Fighting, true, false, 2},
        {"14 against 12 has no winner", 20, 10, 10, 3, {0.2, 0.1}, Fighting, false, false, 2},
        {"15 against 12 has a winner", 20, 10, 10, 3, {0.3, 0.1}, Fighting, true, false, 2},
        {"a timid pair skates away", 10, 10, 10, 3, {0.5, 0.5, 0.3, 0.5}, -1, false, false, 6},
        {"a timid pair may still fight", 10, 10, 10, 3, {0.5, 0.5, 0.5}, Fighting, false, false, 2},
        {"they shove each other", 15, 10, 10, 3, {0.5, 0.5, 0.3, 0.2}, Roughing, false, false, 2},
        {"a mismatch below the bar is avoided",
         20,
         11,
         5,
         15,
         {0.5, 0.5, 0.5, 0.5, 0.0},
         Roughing,
         false,
         false,
         2},
        {"a mismatch below the bar may happen",
         20,
         11,
         5,
         15,
         {0.5, 0.5, 0.5, 0.7},
         Fighting,
         true,
         false,
         2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        // Has to follow SetUp, which puts the average back to 3. For the mismatch cases 15 becomes
        // 750.
        m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaPhysical, CLeague::LevelAverage)] =
            static_cast<uint16_t>(c.physicalAverage * 50);
        Ready(20, c.aggression, c.homeFighting, c.awayFighting);
        CPlayer* home = HomeFighter();
        CPlayer* away = AwayFighter();
        // The faceoff side of the crease is drawn first.
        g_Random.ScriptReals(Join(Join({0.9}, Fighters()), c.reals));
        Sim().HandleFight(CGameInPlay::Home);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        // Zone 20 lies in the middle column, so the leading 0.9 sends the faceoff to the side of
        // zone 21.
        EXPECT_EQ(Play().zone, 21);
        EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
        EXPECT_EQ(Play().stepSeconds, c.seconds);
        const QVector<CGameEvent> events = Penalties();
        if (c.type < 0)
        {
            EXPECT_TRUE(events.isEmpty());
            continue;
        }
        ASSERT_EQ(events.size(), 2);
        EXPECT_EQ(events[0].m_iDetail, c.type);
        EXPECT_EQ(events[0].m_iPlayer1, home->GetId());
        EXPECT_EQ(events[1].m_iDetail, c.type);
        EXPECT_EQ(events[1].m_iPlayer1, away->GetId());
        EXPECT_EQ(Play().puckCarrier, nullptr);
        EXPECT_EQ(Play().penaltyQueues[CGameInPlay::Home].size(), 1);
        EXPECT_EQ(Play().penaltyQueues[CGameInPlay::Away].size(), 1);
        EXPECT_EQ(Sheet(home).m_iFightsWon, c.homeWon ? 1 : 0);
        EXPECT_EQ(Sheet(away).m_iFightsWon, c.awayWon ? 1 : 0);
        // A fighting major is five minutes and roughing two, for the loser as well as the winner.
        EXPECT_EQ(Sheet(away).m_iPenaltyMinutes, c.type == Fighting ? 5 : 2);
    }
}

TEST_F(CSimFight, OneSkaterOnASideFightsWithoutAChoice)
{
    Ready(14, 20, 10, 10);
    for (int slot : {0, 2, 3, 4})
        Play().onIce.Write(CGameInPlay::Home)[slot] = nullptr;
    // The slots were emptied behind the simulation's back, so the lists that fighters are picked
    // from must be made again. The away side still has its other men, yet it needs no choice draw
    // either.
    Sim().RebuildPickLists();
    // No choice draws: the two scores come first.
    g_Random.ScriptReals({0.5, 0.0});
    Sim().HandleFight(CGameInPlay::Home);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    const QVector<CGameEvent> events = Penalties();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].m_iPlayer1, HomeFighter()->GetId());
    EXPECT_EQ(events[1].m_iPlayer1, AwayFighter()->GetId());
    // A fight takes four points off both fighters' fighting for the rest of the game.
    EXPECT_EQ(HomeFighter()->GetGameAttribute(CPlayer::AttrFighting), 6);
    EXPECT_EQ(AwayFighter()->GetGameAttribute(CPlayer::AttrFighting), 6);
}

// The most willing man of a side is not its only fighter: his draw runs to
// ten, the next man's to sixty, so that ten points less willing the next man
// steps up in three fights of four and twenty points less in seven of twelve.
// The enforcer's draw against the next man's, as the gap stands.
TEST_F(CSimFight, TheNextMostWillingManStepsUpOftenEnough)
{
    struct Case
    {
        int gap;
        double enforcerDraw, nextDraw;
        bool nextSteps;
    };
    // The gap is added to the first man's draw of up to 10, and the next man's draw of up to 60
    // has to beat the sum. At a gap of 10 that sum is 15 on average, a quarter of 60, which leaves
    // the next man three chances in four.
    const Case cases[] = {
        {10, 0.5, 0.26, true},  // 15.6 against 10 + 5
        {10, 0.5, 0.24, false}, // 14.4 against 10 + 5
        {20, 0.0, 0.34, true},  // 20.4 against 20 + 0
        {20, 0.5, 0.40, false}, // 24 against 20 + 5
    };
    for (const Case& c : cases)
    {
        // Aggression is the same for all and the other men have no fighting, so the home centre's
        // fighting is the whole gap.
        Ready(14, 10, c.gap, 0);
        g_Random.ScriptReals({c.enforcerDraw, c.nextDraw, 0.5, 0.0});
        std::array<CPlayer*, 2> fighters{};
        ASSERT_TRUE(Sim().ChooseFighters(fighters));
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        // Anyone but the centre counts as the next man. The last two reals, 0.5 and 0.0, settle
        // the away side's choice and do not matter here.
        EXPECT_EQ(fighters[CGameInPlay::Home] != HomeFighter(), c.nextSteps)
            << "gap " << c.gap << ", draws " << c.enforcerDraw << " and " << c.nextDraw;
        g_Random.ClearScript();
    }
}

TEST_F(CSimFight, AFightCostsFourPointsOfFightingNeverBelowOne)
{
    // 5 is the last rating that can lose the full four points. From 4 the loss would end at 0, so
    // it stops at 1.
    const int cases[][2] = {{6, 2}, {5, 1}, {4, 1}, {12, 8}};
    for (const auto& c : cases)
    {
        PlayFrom(14);
        CPlayer* p = Play().onIce[0][0];
        SetRating(p, CPlayer::AttrFighting, c[0]);
        Sim().LowerFightingAfterFight(p);
        EXPECT_EQ(p->GetGameAttribute(CPlayer::AttrFighting), c[1]) << c[0];
    }
}

TEST_F(CSimFight, ALeagueWithoutFightingOrRoughingTypesKeepsTheSheetsButNotTheBox)
{
    struct Case
    {
        const char* name;
        int aggression;
        std::vector<double> reals;
        int minutes;
    };
    const Case cases[] = {{"fighting majors", 20, {0.5, 0.0}, 5}, {"roughing", 15, {0.5, 0.5, 0.3, 0.2}, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        // Spoils both types in different ways, roughing by its name and fighting by its class, so
        // that neither is found as the penalty it was.
        m_pLeague->m_vPenaltyTypes[Roughing].m_sName = QStringLiteral("Boarding");
        m_pLeague->m_vPenaltyTypes[Fighting].m_iClass = 6;
        Ready(20, c.aggression, 10, 10);
        Play().commentary = true;
        g_Random.ScriptReals(Join(Join({0.9}, Fighters()), c.reals));
        const QString text = Sim().HandleFight(CGameInPlay::Home);
        EXPECT_FALSE(text.contains("We have a")) << text.toStdString();
        const QVector<CGameEvent> events = Penalties();
        ASSERT_EQ(events.size(), 2);
        // The events are still written, with 9999 where the index of the penalty type stands
        // otherwise.
        for (const CGameEvent& e : events)
            EXPECT_EQ(e.m_iDetail, 9999);
        // The minutes go on the sheet without a type, 5 for the majors and 2 for roughing, but
        // nobody is queued for the box.
        EXPECT_EQ(Sheet(HomeFighter()).m_iPenaltyMinutes, c.minutes);
        EXPECT_TRUE(Play().penaltyQueues[CGameInPlay::Home].isEmpty());
        EXPECT_TRUE(Play().penaltyQueues[CGameInPlay::Away].isEmpty());
    }
}

} // namespace
