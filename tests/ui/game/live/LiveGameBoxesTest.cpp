/*
 * Checks what the live game widgets show after a known state is written. A test sets fields in the
 * shared game state, the game or the style settings, then builds a widget or calls one of its
 * update methods, and reads back texts, style sheets and geometry. The order matters, because the
 * widgets take their values when built or updated. Events travel in two steps: one is appended to
 * the game's list, then its index goes into ShownEvents(), where the rink finds it. Three
 * parameterised suites run one body over a table of cases, in which side 0 is the away club and
 * side 1 the home club.
 */
#include "core/people/CPlayer.h"
#include "ui/game/live/BoxScoreBox.h"
#include "ui/game/live/GameDayTabBar.h"
#include "ui/game/live/GameFieldBox.h"
#include "ui/game/live/GameTextBoxSmall.h"
#include "ui/game/live/LinesBox.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/game/live/LiveGameFixture.h"
#include "ui/game/live/Module.h"
#include "ui/widgets/GameFlagLabel.h"
#include "ui/widgets/GameLineupLabel.h"
#include "ui/widgets/ReadableColour.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <tuple>

// The boxes of the live game view, each on a scripted game: the strip's
// colours, the scoreboard's texts and penalty clocks, the rink's overlay and
// markers with the highlight filter, the lines on the ice, the tab bar and
// the dragging of a box.
namespace
{
using LiveGameBoxes = LiveGameFixture;

// --- The strip ---
struct StripCase
{
    // Also becomes the suffix of the test's name, so it has to be unique within the table and made
    // of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    int call; // 0 the step's line (neutral, end), 1 a line of the list (possession)
    bool neutral;
    bool end;
    // Read only when call is 1: 0 gives the away colours, 2 the neutral grey, and both 1 and the
    // stray value 7 give the home colours.
    int possession;
    // Decides which side counts for a line that does not end the step. With 3 the side before the
    // step gives the colours, with 6 the side that has the puck now.
    int action;
    int sideNow;
    int sideBefore;
    const char* background;
    const char* text;
};

// The case prints as its name.
void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << c.name;
}

// TEST_P needs a suite class that carries the parameter, so the table cannot run on the plain
// fixture alias. GoogleTest builds a new fixture object for each row.
class LiveGameBoxesStrip : public LiveGameFixture, public ::testing::WithParamInterface<StripCase>
{
};

TEST_P(LiveGameBoxesStrip, TakesTheColoursOfTheRightSide)
{
    const StripCase& c = GetParam();
    State().currentAction = c.action;
    State().puckSide = c.sideNow;
    State().puckSideBeforeStep = c.sideBefore;
    GameTextBoxSmall strip(nullptr);
    // The number of arguments picks the overload. Three take the step's line, coloured from the
    // state set above; two take a line of the list, which brings its own possession value and
    // leaves the state's sides out of it.
    if (c.call == 0)
        strip.updateText(QStringLiteral("A line"), c.neutral, c.end);
    else
        strip.updateText(QStringLiteral("A line"), c.possession);
    EXPECT_EQ(strip.TextLabel()->text(), QStringLiteral("A line"));
    EXPECT_EQ(strip.TextLabel()->styleSheet(), QStringLiteral("QLabel { background-color: %1; color: %2; }")
                                                   .arg(QLatin1String(c.background), QLatin1String(c.text)));
}

// The same grey as Qt::gray, used with black text wherever a line belongs to neither club.
const char* const kGrey = "#a0a0a4";
// The second and third rows differ only in the end flag. Side 0 has the puck now and side 1 had it
// before, so the end line comes out in the away colours #112233 and the earlier line in the home
// colours #801020. The fourth row keeps end at false but uses action 6, and the away side wins
// again.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveGameBoxesStrip,
    ::testing::Values(StripCase{"Neutral", 0, true, true, 0, 11, 1, 1, kGrey, "#000000"},
                      StripCase{"EndTakesTheNewPossessor", 0, false, true, 0, 3, 0, 1, "#112233", "#aabbcc"},
                      StripCase{"EarlierLineKeepsTheStepsStarter", 0, false, false, 0, 3, 0, 1, "#801020",
                                "#ffffff"},
                      StripCase{"RestartTakesTheWinner", 0, false, false, 0, 6, 0, 1, "#112233", "#aabbcc"},
                      StripCase{"ListAway", 1, false, false, 0, 0, 1, 1, "#112233", "#aabbcc"},
                      StripCase{"ListHome", 1, false, false, 1, 0, 0, 0, "#801020", "#ffffff"},
                      StripCase{"ListNeutral", 1, false, false, 2, 0, 0, 0, kGrey, "#000000"},
                      StripCase{"ListAnyOtherIsHome", 1, false, false, 7, 0, 0, 0, "#801020", "#ffffff"}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

TEST_F(LiveGameBoxes, TheStripStartsEmptyAndGreyAndNeverReadsRichText)
{
    GameTextBoxSmall strip(nullptr);
    EXPECT_TRUE(strip.TextLabel()->text().isEmpty());
    EXPECT_EQ(strip.TextLabel()->styleSheet(),
              QStringLiteral("QLabel { background-color: #a0a0a4; color: #000000; }"));
    // Plain text matters because QLabel guesses the format by default and would render a line
    // holding tags as markup.
    EXPECT_EQ(strip.TextLabel()->textFormat(), Qt::PlainText);
    // Without a game the club colours are the invalid colour's name.
    State().homeTeam = nullptr;
    // Possession 1 asks for the home colours. The name of a default QColor is #000000, so
    // background and text both come out black.
    strip.updateText(QStringLiteral("x"), 1);
    EXPECT_EQ(strip.TextLabel()->styleSheet(),
              QStringLiteral("QLabel { background-color: #000000; color: #000000; }"));
}

// --- The scoreboard ---
TEST_F(LiveGameBoxes, TheScoreboardPadsOnceAndPlainAfterwards)
{
    // Set before the box is built, since the constructor already writes the score. It pads to two
    // digits, so 9 reads "09", while UpdateBoxScore() further down writes the same 9 as "9".
    m_Game.m_iAwayGoals = 9;
    m_Game.m_iHomeGoals = 12;
    BoxScoreBox box(nullptr);
    EXPECT_EQ(box.Label("Scoreboard_time")->text(), QStringLiteral("20:00"));
    EXPECT_EQ(box.Label("Sccoreboard_score_away")->text(), QStringLiteral("09"));
    EXPECT_EQ(box.Label("Sccoreboard_score_home")->text(), QStringLiteral("12"));
    EXPECT_EQ(box.Label("Sccoreboard_shots_away")->text(), QStringLiteral("00"));
    EXPECT_EQ(box.Label("Sccoreboard_period")->text(), QStringLiteral("1"));
    EXPECT_TRUE(box.Label("Sccoreboard_penalty_one_home")->text().isEmpty());

    CGameEvent shot;
    shot.m_iKind = CGameEvent::ShotOnGoal;
    // Events name their club by id, and the shot counter compares against that, so this one
    // belongs to the away side.
    shot.m_iTeam = static_cast<uint16_t>(m_pAway->m_iId);
    shot.m_iPeriod = 4;
    m_Game.m_vEvents.append(shot);
    // A shootout attempt is no shot on goal.
    CGameEvent attempt = shot;
    attempt.m_iPeriod = 5;
    m_Game.m_vEvents.append(attempt);
    // The state counts periods from 0 and an event counts them from 1. The 3 here and the 4 in the
    // shot above both mean overtime, just as 4 here and 5 in the attempt both mean the shootout.
    State().period = 3;
    box.UpdateBoxScore();
    EXPECT_EQ(box.Label("Sccoreboard_score_away")->text(), QStringLiteral("9"));
    EXPECT_EQ(box.Label("Sccoreboard_score_home")->text(), QStringLiteral("12"));
    EXPECT_EQ(box.Label("Sccoreboard_shots_away")->text(), QStringLiteral("1"));
    EXPECT_EQ(box.Label("Sccoreboard_period")->text(), QStringLiteral("OT"));

    State().period = 4;
    // A negative time is shown as zero. The state already says shootout, yet the label keeps "OT",
    // because this call leaves the period alone unless a second argument is passed.
    box.UpdateBoxScoreTime(-1);
    EXPECT_EQ(box.Label("Scoreboard_time")->text(), QStringLiteral("00:00"));
    EXPECT_EQ(box.Label("Sccoreboard_period")->text(), QStringLiteral("OT")) << "-1 leaves the period";
    box.UpdateBoxScoreTime(300, 1);
    EXPECT_TRUE(box.Label("Sccoreboard_period")->text().isEmpty()) << "the shootout has no period";

    // SetBoxScore() takes the time from the state instead of an argument. It also stops at zero
    // for a negative clock, but writes "0:00" where UpdateBoxScoreTime() wrote "00:00".
    State().gameClock = -1;
    box.SetBoxScore();
    EXPECT_EQ(box.Label("Scoreboard_time")->text(), QStringLiteral("0:00"));
    EXPECT_EQ(box.Label("Scoreboard_team_home")->text(), m_pHome->GetFullName(-1).toUpper());
    // The club's secondary colour names it where it reads on the board's
    // black; a colour too dark for it is lightened in its own hue.
    const QString away = box.Label("Scoreboard_team_away")->styleSheet();
    EXPECT_FALSE(away.contains(QStringLiteral("#445566"))) << away.toStdString();
    EXPECT_TRUE(away.contains(ReadableColour::On(QColor(0x44, 0x55, 0x66), QColor(0x07, 0x0d, 0x13)).name()))
        << away.toStdString();
    // A bright yellow has enough contrast on the dark board, so it must come through unchanged,
    // unlike the dark #445566 above.
    m_pAway->m_cSecondary = QColor(0xff, 0xcc, 0x00);
    box.SetBoxScore();
    EXPECT_TRUE(box.Label("Scoreboard_team_away")->styleSheet().contains(QStringLiteral("#ffcc00")));
}

TEST_F(LiveGameBoxes, PenaltyClocksRunWithTheClockOnTheBoard)
{
    // Puts a dressed player with the given penalty seconds on one side. The board finds penalties
    // by going through the dressed players, so a player who is not in that list would not appear.
    const auto boxed = [this](bool home, int seconds)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_Game.m_bGameHome = home;
        p->m_Game.m_iPenaltyTimeLeft = seconds;
        m_Game.m_lDressedPlayers.append(p);
        return p;
    };
    boxed(false, 120);
    boxed(true, 45);
    boxed(true, 110);
    // A time of -1 means no running penalty: this home player must not take a line on the board,
    // even though he is dressed.
    boxed(true, -1);
    BoxScoreBox box(nullptr);
    // The counts say how many penalties a side has, while the times come from the players. Home
    // stands first here, the reverse of the side numbers in the tables, where away is 0.
    State().penaltyCounts = {2, 1, 0, 0}; // strength: home, away; other: home, away
    State().gameClock = 600;
    // The game has been played on to 600 while the board still shows 605. The penalty times belong
    // to 600, so the 5 seconds are added back: 120 + 605 - 600 = 125, shown as "2:05".
    State().shownClock = 605;
    box.UpdateBoxScoreTime(605);
    EXPECT_EQ(box.Label("Sccoreboard_penalty_one_away")->text(), QStringLiteral("2:05"));
    EXPECT_TRUE(box.Label("Sccoreboard_penalty_two_away")->text().isEmpty());
    // With the board level with the game nothing is added, so 110 and 45 seconds read "1:50" and
    // "0:45". The longer one stands first although it was added second.
    State().shownClock = 600;
    box.UpdateBoxScoreTime(600);
    EXPECT_EQ(box.Label("Sccoreboard_penalty_one_home")->text(), QStringLiteral("1:50"));
    EXPECT_EQ(box.Label("Sccoreboard_penalty_two_home")->text(), QStringLiteral("0:45"));

    // A third man in the box: the two longest are on the board.
    boxed(true, 80);
    // Home now has 45, 110 and 80 seconds running for two lines. Sorted from the longest, 110 and
    // 80 are shown and 45 drops off, though that player was boxed first.
    box.UpdateBoxScoreTime(600);
    EXPECT_EQ(box.Label("Sccoreboard_penalty_one_home")->text(), QStringLiteral("1:50"));
    EXPECT_EQ(box.Label("Sccoreboard_penalty_two_home")->text(), QStringLiteral("1:20"));

    // No penalty counted on a side: its clocks go blank, whoever still carries a time.
    State().penaltyCounts = {0, 0, 0, 0};
    box.UpdateBoxScoreTime(600);
    for (const char* name :
         {"Sccoreboard_penalty_one_home", "Sccoreboard_penalty_two_home", "Sccoreboard_penalty_one_away"})
        EXPECT_TRUE(box.Label(name)->text().isEmpty()) << name;
}

// --- The rink ---
struct ZoneCase
{
    const char* name;
    int zone;
    bool neutral;
    bool end;
    bool breakaway;
    // Play or faceoff. In a faceoff the zone number is looked up as a faceoff spot and the overlay
    // is the neutral one, whichever side has the puck.
    int phase;
    int action;
    int sideNow;
    int sideBefore;
    int overlay; // 0 away, 1 home, 2 neutral
    // Top left corner of the overlay in the rink's own pixels; the size is 70 by 70 in each row.
    int x;
    int y;
};

// The case prints as its name.
void PrintTo(const ZoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveGameBoxesRink : public LiveGameFixture, public ::testing::WithParamInterface<ZoneCase>
{
};

TEST_P(LiveGameBoxesRink, PutsTheOverlayOnTheZone)
{
    const ZoneCase& c = GetParam();
    State().phase = c.phase;
    State().currentAction = c.action;
    State().puckSide = c.sideNow;
    State().puckSideBeforeStep = c.sideBefore;
    GameFieldBox rink(nullptr);
    // The cast gives the zone the parameter's own type. Four arguments select the overload for the
    // running step, which works out side and mirroring from the state, while the three-argument
    // one takes both as given.
    rink.show_active_zone(static_cast<USHORT>(c.zone), c.neutral, c.end, c.breakaway);
    QLabel* expected = c.overlay == 0   ? rink.AwayZone()
                       : c.overlay == 1 ? rink.HomeZone()
                                        : rink.NeutralZone();
    // Fatal, since the geometry below means nothing if another overlay, or none, is the visible
    // one.
    ASSERT_EQ(rink.VisibleZone(), expected);
    EXPECT_EQ(expected->geometry(), QRect(c.x, c.y, 70, 70));
}

constexpr int kPlay = CGameInPlay::PhasePuckInPlay;
constexpr int kFaceoff = CGameInPlay::PhaseFaceoff;
// Zone numbers are seen from the side that has the puck, so the home side's are turned about the
// centre: zone 1 lies at 20,25 for the away side and at 556,224 for the home side. Breakaway rows
// go by the side before the step, even at its end. Zones 0 and 25 both fall to 0,224 and are still
// shown. The giveaway row splits the two questions: the overlay is the away one, after the new
// side, but it sits at 413, the mirrored place of 160, after the old side.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveGameBoxesRink,
    ::testing::Values(
        ZoneCase{"AwayOwnZoneAsNumbered", 1, false, true, false, kPlay, 11, 0, 0, 0, 20, 25},
        ZoneCase{"HomeZoneMirrored", 1, false, true, false, kPlay, 11, 1, 1, 1, 556, 224},
        ZoneCase{"BreakawayOfTheVisitors", 3, false, true, true, kPlay, 10, 1, 0, 0, 499, 125},
        ZoneCase{"BreakawayOfTheHomeClub", 3, false, true, true, kPlay, 10, 0, 1, 1, 75, 125},
        ZoneCase{"FaceoffAtCentre", 11, false, true, false, kFaceoff, 11, 0, 0, 2, 287, 124},
        ZoneCase{"FaceoffAtCentreMirrored", 11, false, true, false, kFaceoff, 11, 1, 1, 2, 287, 124},
        ZoneCase{"FaceoffSpotOfAnEndZone", 19, false, true, false, kFaceoff, 11, 0, 0, 2, 488, 54},
        ZoneCase{"FaceoffWithoutASpot", 2, false, true, false, kFaceoff, 11, 0, 0, 2, 0, 0},
        ZoneCase{"ZoneZero", 0, false, true, false, kPlay, 11, 0, 0, 0, 0, 224},
        ZoneCase{"ZoneTwentyFive", 25, false, true, false, kPlay, 11, 0, 0, 0, 0, 224},
        ZoneCase{"AnnouncementIsGrey", 8, true, false, false, kPlay, 11, 0, 0, 2, 160, 125},
        ZoneCase{"GiveawayColoursByTheNewButPlacesByTheOld", 8, false, false, false, kPlay, 3, 0, 1, 0, 413,
                 125}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

TEST_F(LiveGameBoxes, TheListOverlayTakesItsZoneAsGiven)
{
    GameFieldBox rink(nullptr);
    // Possession 1 picks the home overlay, but the zone is not turned about the centre as it would
    // be for a running step.
    rink.show_active_zone(static_cast<USHORT>(22), 1, false);
    EXPECT_EQ(rink.VisibleZone(), rink.HomeZone());
    EXPECT_EQ(rink.HomeZone()->geometry(), QRect(556, 25, 70, 70));
    rink.show_active_zone(static_cast<USHORT>(22), 2, false);
    EXPECT_EQ(rink.VisibleZone(), rink.NeutralZone());
    rink.hide_active_zone();
    EXPECT_EQ(rink.VisibleZone(), nullptr);
}

struct FlagCase
{
    const char* name;
    int period;
    // Does not decide whether a goal counts as overtime: period 4 is caught by the overtime switch
    // with a number of 1 and with 0.
    int overtime;
    // Goes into the event's m_iDetail. In the table 1 is hidden by switch 5, 2 by switch 6 and 4
    // by switch 4.
    int situation;
    int clearedFilter; // -1 none
    bool shown;
};

// The case prints as its name.
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveGameBoxesFilter : public LiveGameFixture, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(LiveGameBoxesFilter, ShowsWhatTheFilterLetsThrough)
{
    const FlagCase& c = GetParam();
    CGameEvent e;
    e.m_iKind = CGameEvent::Goal;
    e.m_iPeriod = static_cast<uint16_t>(c.period);
    e.m_iOvertimeNumber = static_cast<uint16_t>(c.overtime);
    e.m_iDetail = static_cast<uint16_t>(c.situation);
    m_Game.m_vEvents.append(e);
    LiveGameEngine::Current().ShownEvents().append(0);
    // Only one switch is cleared per row, and -1 must not reach the array as an index.
    if (c.clearedFilter >= 0)
        LiveViewStyle::Settings().m_abHighlightFilter[c.clearedFilter] = false;
    GameFieldBox rink(nullptr);
    EXPECT_EQ(rink.check_flag(0), c.shown);
}

// Period and situation are tested separately and one cleared switch is enough to hide the goal.
// The even strength row shows it: period 4 has its own switch still on, yet clearing switch 5
// hides the goal because its situation is 1. The last row clears a switch that the event does not
// touch, so it stays.
INSTANTIATE_TEST_SUITE_P(Cases, LiveGameBoxesFilter,
                         ::testing::Values(FlagCase{"AllOn", 1, 0, 1, -1, true},
                                           FlagCase{"FirstPeriodOff", 1, 0, 1, 0, false},
                                           FlagCase{"ThirdPeriodOff", 3, 0, 2, 2, false},
                                           FlagCase{"OvertimeOff", 4, 1, 1, 3, false},
                                           FlagCase{"OvertimeWithoutItsNumberOff", 4, 0, 1, 3, false},
                                           FlagCase{"EvenStrengthOffInOvertime", 4, 1, 1, 5, false},
                                           FlagCase{"PenaltyShotOff", 5, 0, 4, 4, false},
                                           FlagCase{"PowerPlayOff", 2, 0, 2, 6, false},
                                           FlagCase{"ShortHandedOffLeavesEvenStrength", 2, 0, 1, 7, true}),
                         [](const ::testing::TestParamInfo<FlagCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LiveGameBoxes, MarkersAreNumberedAndFollowTheFilter)
{
    GameFieldBox rink(nullptr);
    // show_shot() adds a marker for the newest entry of ShownEvents(), so it is called once after
    // each append in the loop below. With an empty list it has to return without one.
    rink.show_shot();
    EXPECT_TRUE(rink.Markers().isEmpty()) << "nothing picked up, no marker";
    for (int i = 0; i < 10; ++i)
    {
        CGameEvent e;
        e.m_iKind = i == 9 ? CGameEvent::Goal : CGameEvent::ShotOnGoal;
        // Five events in each of two periods, so that one period switch later splits the markers
        // in half.
        e.m_iPeriod = i < 5 ? 1 : 2;
        e.m_iDetail = 1;
        // The last event is a goal with an id that no club has, which forces the fallback colours.
        e.m_iTeam = i == 9 ? 999 : static_cast<uint16_t>(m_pHome->m_iId);
        e.m_iX = static_cast<uint16_t>(100 + i);
        e.m_iY = 50;
        m_Game.m_vEvents.append(e);
        LiveGameEngine::Current().ShownEvents().append(i);
        rink.show_shot();
    }
    ASSERT_EQ(rink.Markers().size(), 10);
    GameFlagLabel* tenth = rink.Markers().last();
    EXPECT_EQ(tenth->m_iPlayIndex, 9);
    // The event's coordinates are used as they are for the marker's top left corner: x is 100 + 9
    // and y is 50. No mirroring by side takes place here.
    EXPECT_EQ(tenth->geometry(), QRect(109, 50, 20, 20));
    const QLabel* number = tenth->findChild<QLabel*>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), QStringLiteral("10"));
    // A goal of a club that cannot be found: white with black.
    EXPECT_EQ(tenth->styleSheet(),
              QStringLiteral("QLabel { background-color: #ffffff; border: 2px solid #000000; }"));
    EXPECT_EQ(number->styleSheet(), QStringLiteral("QLabel { color: #000000; }"));
    // A shot has a border of 1 pixel and the goal above one of 2, which tells them apart when the
    // club's colour is the same.
    EXPECT_EQ(rink.Markers().first()->styleSheet(),
              QStringLiteral("QLabel { background-color: #801020; border: 1px solid #ffffff; }"));
    EXPECT_EQ(rink.Markers().first()->findChild<QLabel*>()->objectName(), QStringLiteral("GameFlagText"));

    LiveViewStyle::Settings().m_abHighlightFilter[0] = false;
    // Changing a switch does nothing to markers that already exist until show_flags() goes over
    // them again. It hides them and keeps them in the list, so their numbers and positions in
    // Markers() stay the same.
    rink.show_flags();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rink.Markers().at(i)->isHidden(), i < 5) << i;
}

// A shot marker's number reads on the club's colour: white on a dark one,
// black on a light one (a teal of the shipped clubs among them).
// The number on the marker of one event of the home club, shown on a rink of its own.
QString MarkerNumberStyle(CGame& game, const CTeam& club, int kind)
{
    GameFieldBox rink(nullptr);
    CGameEvent e;
    e.m_iKind = kind;
    e.m_iPeriod = 1;
    e.m_iTeam = static_cast<uint16_t>(club.m_iId);
    game.m_vEvents.append(e);
    // The game keeps the events of earlier calls, so the index is the last one, not 0, and the
    // marker read below is the last one as well.
    LiveGameEngine::Current().ShownEvents().append(game.m_vEvents.size() - 1);
    rink.show_shot();
    const QLabel* number = rink.Markers().isEmpty() ? nullptr : rink.Markers().last()->findChild<QLabel*>();
    EXPECT_NE(number, nullptr);
    return number ? number->styleSheet() : QString();
}

TEST_F(LiveGameBoxes, AShotMarkersNumberReadsOnTheClubsColour)
{
    for (const char* colour : {"#801020", "#00848e", "#f0d020"})
    {
        m_pHome->m_cPrimary = QColor(QLatin1String(colour));
        const QString style = MarkerNumberStyle(m_Game, *m_pHome, CGameEvent::ShotOnGoal);
        // A shot's number has no style sheet of its own when it is white, so an empty string
        // stands for white and anything else for black.
        const QColor written = style.isEmpty() ? QColor(Qt::white) : QColor(Qt::black);
        // 4.5 to 1 is the usual lower limit for text of normal size.
        EXPECT_GE(ReadableColour::Contrast(written, m_pHome->m_cPrimary), 4.5) << colour;
    }
    // A goal's number in the club's text colour, unless it does not read on
    // the club's colour (a light grey on orange).
    for (const auto& [primary, club, wanted] :
         {std::tuple{"#801020", "#e8eef3", "#e8eef3"}, std::tuple{"#f37a20", "#e8eef3", "#000000"}})
    {
        // By the usual contrast formula the light grey #e8eef3 reaches only about 2.4 to 1 on the
        // orange #f37a20, while black reaches about 7.6, so the second pair must switch to black.
        // On the dark red the grey reads well and is kept.
        m_pHome->m_cPrimary = QColor(QLatin1String(primary));
        m_pHome->m_cText = QColor(QLatin1String(club));
        const QString style = MarkerNumberStyle(m_Game, *m_pHome, CGameEvent::Goal);
        EXPECT_TRUE(style.contains(QLatin1String(wanted))) << primary << ": " << style.toStdString();
    }
}

// The shipped skin's style for a goal's number reaches the number: it is drawn
// in the colour the marker chose to read on the club's colour, not in the
// skin's light grey for labels.
TEST_F(LiveGameBoxes, TheSkinsGoalNumberStyleColoursTheGoalsNumber)
{
    const CSettings saved = LiveViewStyle::Settings();
    // The source directory has to be defined by the build as a string literal, since it is joined
    // to the rest of the path at compile time.
    LiveViewStyle::Settings().ReadButtonStyles(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default"));
    m_pHome->m_cPrimary = QColor(QStringLiteral("#801020"));
    m_pHome->m_cText = QColor(QStringLiteral("#e8eef3"));
    GameFieldBox rink(nullptr);
    CGameEvent e;
    e.m_iKind = CGameEvent::Goal;
    e.m_iPeriod = 1;
    e.m_iTeam = static_cast<uint16_t>(m_pHome->m_iId);
    m_Game.m_vEvents.append(e);
    LiveGameEngine::Current().ShownEvents().append(m_Game.m_vEvents.size() - 1);
    rink.show_shot();
    ASSERT_FALSE(rink.Markers().isEmpty());
    QLabel* number = rink.Markers().last()->findChild<QLabel*>();
    ASSERT_NE(number, nullptr);
    // Qt applies style sheet colours to the palette when a widget is polished, normally just
    // before it is first shown. This rink is never shown, so without the call the palette would
    // not yet hold the style's colour.
    number->ensurePolished();
    EXPECT_EQ(number->palette().color(number->foregroundRole()), QColor(QStringLiteral("#e8eef3")))
        << number->styleSheet().toStdString();
    LiveViewStyle::Settings() = saved;
}

// --- The lines on the ice ---
TEST_F(LiveGameBoxes, LinesShowTheSkatersAndTheGoalieInNet)
{
    CPlayer* wing = m_World.AddPlayer();
    m_World.SetName(wing, QStringLiteral("Anna"), QStringLiteral("<b>Berg</b>"));
    wing->m_Game.m_iGameTimeBudget = 65;
    // A negative shift value is shown as "0:00" in the text below, not with a minus sign, while 65
    // in the line above becomes "1:05".
    wing->m_Game.m_iShiftEnergy = -20;
    CPlayer* goalie = m_World.AddPlayer();
    m_World.SetName(goalie, QStringLiteral("Gus"), QStringLiteral("Net"));
    State().onIce.Write(CGameInPlay::Away)[0] = wing;
    // Both nets get the same goalie, so the only difference between the sides is the pulled flag.
    // The goalies have index names of their own, while goaliePulled goes by side.
    State().goalies[CGameInPlay::HomeGoalie] = goalie;
    State().goalies[CGameInPlay::AwayGoalie] = goalie;
    State().goaliePulled[CGameInPlay::Away] = true;
    // Built last, because no update call follows and the labels hold what the constructor read
    // from the state.
    LinesBox box(nullptr);
    const QString wingText = box.SlotLabel(CGameInPlay::Away, 0)->text();
    EXPECT_TRUE(wingText.startsWith(QStringLiteral("Anna <b>Berg</b> (GF: 1:05 / SF: 0:00)")))
        << wingText.toStdString();
    // The tags in the surname must appear as typed characters, which the text check alone would
    // not prove: text() returns the same string in either format.
    EXPECT_EQ(box.SlotLabel(CGameInPlay::Away, 0)->textFormat(), Qt::PlainText);
    // Slots 0 to 4 are skaters and an empty one shows a dash; slot 5 is the goalie, who is listed
    // by name without the two times.
    EXPECT_EQ(box.SlotLabel(CGameInPlay::Away, 1)->text(), QStringLiteral("-"));
    EXPECT_EQ(box.SlotLabel(CGameInPlay::Away, 5)->text(), QStringLiteral("-")) << "the goalie is pulled";
    EXPECT_EQ(box.SlotLabel(CGameInPlay::Home, 5)->text(), QStringLiteral("Gus Net"));
}

// --- The tab bar ---
TEST_F(LiveGameBoxes, TheTabBarTakesTheManagersClubOrTheHomeClub)
{
    LiveViewStyle::Settings().m_bTeamColors = true;
    m_World.AddActiveManager(m_pAway);
    GameDayTabBar::ColourChoice own = GameDayTabBar::ChooseColourTeam();
    EXPECT_TRUE(own.ownGame);
    EXPECT_EQ(own.team, m_pAway);
    const GameDayTabBar::Styles styles = GameDayTabBar::MakeStyles(own.team);
    // darker(120) divides the brightness by 1.2. The normal tab uses it as its second colour, and
    // the open tab uses it for both.
    const QString hover = m_pAway->m_cPrimary.darker(120).name();
    // The word in brackets is not a placeholder that gets filled: it has to come through
    // MakeStyles() unchanged.
    EXPECT_EQ(styles.normal, QStringLiteral("N #112233 %1 #aabbcc [primary_color]").arg(hover));
    EXPECT_EQ(styles.active, QStringLiteral("A %1 %1 #aabbcc").arg(hover));

    CTeam* other = m_World.AddTeam();
    // This manager's club does not play in the game on screen, so the bar falls back to the home
    // club and says through ownGame that it is not the manager's own.
    m_World.AddActiveManager(other);
    const GameDayTabBar::ColourChoice foreign = GameDayTabBar::ChooseColourTeam();
    EXPECT_FALSE(foreign.ownGame);
    EXPECT_EQ(foreign.team, m_pHome);

    LiveViewStyle::Settings().m_bTeamColors = false;
    // The same club as above is passed in, so the change comes from the switch alone: with team
    // colours off the club is ignored.
    const GameDayTabBar::Styles plain = GameDayTabBar::MakeStyles(own.team);
    EXPECT_EQ(plain.normal, QStringLiteral("normal without a club"));
    EXPECT_EQ(plain.active, QStringLiteral("active without a club"));

    QWidget screen;
    const QList<QPushButton*> tabs = GameDayTabBar::Build(
        &screen, {{QStringLiteral("GAME"), 78, true, false}, {QStringLiteral("LINEUP"), 100, false, true}},
        nullptr);
    ASSERT_EQ(tabs.size(), 2);
    // The second tab starts after the first one's 78 pixels plus 15 for the left margin and the
    // gap together: 78 + 15 = 93.
    EXPECT_EQ(tabs[1]->geometry(), QRect(93, 5, 100, 28));
    EXPECT_FALSE(tabs[1]->isEnabled());
    EXPECT_EQ(tabs[1]->styleSheet(), QStringLiteral("normal without a club"))
        << "a disabled tab keeps its style";
    EXPECT_EQ(tabs[0]->objectName(), QStringLiteral("tab_first"));
}

// A club whose text colour is as dark as its own colour (black on navy) gets
// tabs whose letters read on the club's colour and on its darker open tab.
TEST_F(LiveGameBoxes, TheTabBarsTextReadsOnTheClubsColour)
{
    LiveViewStyle::Settings().m_bTeamColors = true;
    m_pAway->m_cPrimary = QColor(0x13, 0x20, 0x3c);
    m_pAway->m_cText = QColor(0x0b, 0x0b, 0x12);
    const GameDayTabBar::Styles styles = GameDayTabBar::MakeStyles(m_pAway);
    LiveViewStyle::Settings().m_bTeamColors = false;
    // The test skin's styles end with the text colour.
    const QColor text(styles.normal.section(QLatin1Char(' '), 3, 3));
    ASSERT_TRUE(text.isValid()) << styles.normal.toStdString();
    EXPECT_EQ(styles.active.section(QLatin1Char(' '), 3, 3), text.name());
    // One text colour serves both kinds of tab, so it has to read on the club's colour and on the
    // darker shade. The club's own #0b0b12 on navy does not, so another must have been chosen.
    EXPECT_GE(ReadableColour::Contrast(text, m_pAway->m_cPrimary), 4.5) << text.name().toStdString();
    EXPECT_GE(ReadableColour::Contrast(text, m_pAway->m_cPrimary.darker(120)), 4.5) << text.name().toStdString();
}

// --- Dragging a box ---
TEST_F(LiveGameBoxes, ABoxIsDraggedByItsTopStrip)
{
    // Declared before the two boxes because locals are destroyed in reverse order. The boxes then
    // leave their parent first; otherwise the screen would try to delete objects that live on the
    // stack.
    QWidget screen;
    screen.resize(800, 600);
    Module box(&screen);
    box.setGeometry(100, 100, 200, 150);
    Module other(&screen);
    other.setGeometry(150, 150, 200, 150);
    screen.show();

    QTest::mousePress(&box, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(box.IsDragging());
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 60));
    EXPECT_FALSE(box.IsDragging()) << "below the strip";
    // The last pixel of the 200 wide box and the last row of the strip, which covers y from 0 to
    // 59. Together with the press at y 60 this pins the limit on both sides.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(199, 59));
    EXPECT_TRUE(box.IsDragging()) << "the strip spans the box's width";
    // The other box was created later and so was last in the list. Raising a widget moves it to
    // the end of its parent's children.
    EXPECT_EQ(screen.children().last(), &box) << "the grabbed box comes to the front";

    // The box moves by the distance from the point where it was grabbed: 219 - 199 and 79 - 59
    // give 20 each way, from 100,100 to 120,120. A move names no button as its cause, only the
    // left one as held down.
    QMouseEvent move(QEvent::MouseMove, QPointF(219, 79), box.mapToGlobal(QPointF(219, 79)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &move);
    EXPECT_EQ(box.pos(), QPoint(120, 120));
    // Past the screen's left edge it stays.
    QMouseEvent away(QEvent::MouseMove, QPointF(-200, 10), box.mapToGlobal(QPointF(-200, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &away);
    EXPECT_EQ(box.pos(), QPoint(120, 120));

    // The press lies inside the strip, so it is the button and not the place that ends the drag.
    QTest::mousePress(&box, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(box.IsDragging()) << "another button ends the drag";
}
} // namespace
