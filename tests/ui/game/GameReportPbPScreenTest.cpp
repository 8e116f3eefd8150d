/*
 * Checks the play-by-play lines from both ends: how the popup turns stored lines into rows, and
 * how a game played live comes to store them. The first part puts lines straight into the game and
 * reads the table. The second scripts the engine step by step, runs a GameScreen to FinishGame()
 * and looks at m_lTexts, which also has to survive a save and a load.
 */
#include "PostGamePopupFixture.h"
#include "core/sim/PlayByPlayReport.h"
#include "support/EntryStreams.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/LiveGameFixture.h"

#include <ostream>

// The play-by-play popup: the report lines of the selected game in rows of
// time and text, and the lines a game played live keeps.

struct ReportCase
{
    const char* name;
    QStringList lines;
    QStringList rows; // "time|text"
};
// Lets gtest show a case by its name; without it the struct would be printed as raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameReportPbPScreenRows : public PostGamePopupFixture, public ::testing::WithParamInterface<ReportCase>
{
};

// A number with a closing semicolon is held back as the time of the next text: 754 seconds are 12
// * 60 + 34, shown as 12:34. Later texts get an empty time, a second time line replaces the first,
// and a time that is no number counts as 0.
TEST_P(GameReportPbPScreenRows, TimeLinesGiveTheirTimeToTheNextTextOnly)
{
    const ReportCase& c = GetParam();
    Game().m_lTexts = c.lines;
    GameReportPbPScreen popup(nullptr, Played());
    Table* table = popup.ReportTable();
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("Time"));
    EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("PbP Text"));
    EXPECT_EQ(table->objectName(), QStringLiteral("DBTable"));
    QStringList rows;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        rows << table->topLevelItem(i)->text(0) + QLatin1Char('|') + table->topLevelItem(i)->text(1);
    EXPECT_EQ(rows, c.rows);
}

const ReportCase kReportCases[] = {
    {"TimeThenTwoTexts", {"754;", "Shot by Aho", "Saved"}, {"12:34|Shot by Aho", "|Saved"}},
    {"LeadingZeroSeconds", {"65;", "A"}, {"1:05|A"}},
    {"TenMinutes", {"600;", "A"}, {"10:00|A"}},
    {"NoughtSeconds", {"0;", "A"}, {"0:00|A"}},
    {"SecondTimeReplacesTheFirst", {"30;", "90;", "A"}, {"1:30|A"}},
    {"NoNumberIsNought", {"abc;", "A"}, {"0:00|A"}},
    {"BlanksAroundTheNumber", {" 61 ;", "A"}, {"1:01|A"}},
    {"TextWithoutTime", {"Face-off"}, {"|Face-off"}},
    {"MarkupStaysText", {"<b>bold</b>"}, {"|<b>bold</b>"}},
    {"NoLines", {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Lines, GameReportPbPScreenRows, ::testing::ValuesIn(kReportCases),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

class GameReportPbPScreenLive : public LiveGameFixture
{
};

TEST_F(GameReportPbPScreenLive, AFinishedLiveGameKeepsItsPlayByPlayThroughASave)
{
    m_Engine.Add(
        {{}, {QStringLiteral("Face-off won by Aho")}, {}, [](CGameInPlay& g) { g.clockSeconds = 12; }});
    // A step without lines leaves no time line, so 40 does not turn up in the expected list.
    m_Engine.Add({{}, {}, {}, [](CGameInPlay& g) { g.clockSeconds = 40; }});
    m_Engine.Add({{QStringLiteral("Line change")},
                  {QStringLiteral("**Shot by Holm"), QStringLiteral("Saved")},
                  {},
                  [](CGameInPlay& g) { g.clockSeconds = 754; }});
    m_Engine.Add({{},
                  {QStringLiteral("**The game is over")},
                  {},
                  [](CGameInPlay& g)
                  {
                      g.clockSeconds = 3600;
                      // A clock of -1 marks the game as over, which FinishGame() needs before it
                      // keeps the lines.
                      g.gameClock = -1;
                  }});
    {
        GameScreen screen(nullptr);
        screen.simToEnd();
        screen.FinishGame();
    }
    // SIM END says first where the rest was simulated.
    const QStringList expected = {
        "0;",           "The rest of the game was simulated: the highlights and the rink markers end here.",
        "12;",          "Face-off won by Aho",
        "754;",         "Line change",
        "Shot by Holm", "Saved",
        "3600;",        "The game is over"};
    EXPECT_EQ(m_Game.m_lTexts, expected) << "marks removed, one time line a step with lines";

    CGame loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(m_Game), [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(loaded.m_lTexts, expected);
    const QList<PlayByPlayReport::Row> rows = PlayByPlayReport::Read(loaded.m_lTexts);
    // Ten stored strings less four time lines make six rows.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[2].time, QStringLiteral("12:34"));
    EXPECT_EQ(rows[2].text, QStringLiteral("Line change"));
    // "Line change" has used up the 754, so the shot of the same step has no time.
    EXPECT_EQ(rows[3].time, QString());
}

TEST_F(GameReportPbPScreenLive, AGameLeftBeforeTheEndKeepsNoLines)
{
    m_Engine.Add({{}, {QStringLiteral("Face-off")}, {}, [](CGameInPlay& g) { g.clockSeconds = 1; }});
    {
        GameScreen screen(nullptr);
        screen.simStep();
        screen.FinishGame(); // the game is not over: nothing is booked
    }
    EXPECT_TRUE(m_Game.m_lTexts.isEmpty());
}
