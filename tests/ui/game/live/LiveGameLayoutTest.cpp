/*
 * Checks how a layout file becomes a list of box placements and, from there, boxes on the screen.
 * The table of cases feeds XML text through a buffer in memory to the reader and compares the
 * result as one line of text. The later tests work with real files: one compares the layout in the
 * source tree with the copy built into the program, the other puts a user folder into the global
 * folder list to see when the built-in layout steps in.
 */
#include "ui/game/live/BoxScoreBox.h"
#include "ui/game/live/GameFieldBox.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/GameTextBoxSmall.h"
#include "ui/game/live/LinesBox.h"
#include "ui/game/live/LiveGameFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

// The layout file of the live game: which placement a window of a width
// takes, what is skipped, what a damaged file leaves, and the program's own
// copy that stands in for a file that places nothing.
namespace
{
using LiveGameLayout = LiveGameFixture;

QList<GameScreen::Placement> Read(const QByteArray& xml, int width)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, because QBuffer ignores setData while it
    // is open.
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return GameScreen::ReadLayout(buffer, width);
}

// Writes a placement as name@x,y and joins them in list order, so one comparison covers names,
// positions and order. An empty list gives an empty string, which is what the cases that place
// nothing expect.
QString Describe(const QList<GameScreen::Placement>& placements)
{
    QStringList parts;
    for (const GameScreen::Placement& p : placements)
        parts << QStringLiteral("%1@%2,%3").arg(p.name).arg(p.x).arg(p.y);
    return parts.join(QLatin1Char(' '));
}

struct LayoutCase
{
    const char* name;
    const char* xml;
    int width;
    const char* expected;
};

// The case prints as its name.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LiveGameLayoutTable : public LiveGameFixture, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(LiveGameLayoutTable, PlacesTheBoxesForTheWindow)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(Describe(Read(QByteArray(c.xml), c.width)), QString::fromLatin1(c.expected));
}

// The wider placement stands first. A window of 1152 is too narrow for the 1280 entry and falls to
// the 1024 one, a window of 1280 takes the first, and 1000 is too narrow for both.
const char* const kTwoSizes = "<l><module type=\"core\" name=\"linesbox\">"
                              "<placement res=\"1280\" xaxis=\"100\" yaxis=\"50\"/>"
                              "<placement res=\"1024\" xaxis=\"3\" yaxis=\"562\"/></module></l>";
// An axis that is left out reads as 0, as in "a@1,0". In the damaged case the placement of b is
// complete before the text breaks off inside its closing tag, so b is kept as well as a. The
// function at the end names the tests after their cases, so case names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveGameLayoutTable,
    ::testing::Values(
        LayoutCase{"Window1152TakesThe1024Placement", kTwoSizes, 1152, "linesbox@3,562"},
        LayoutCase{"Window1024TakesThe1024Placement", kTwoSizes, 1024, "linesbox@3,562"},
        LayoutCase{"Window1280TakesThe1280Placement", kTwoSizes, 1280, "linesbox@100,50"},
        LayoutCase{"Window1000PlacesNothing", kTwoSizes, 1000, ""},
        LayoutCase{
            "ResZeroAlwaysFits",
            "<l><module type=\"core\" name=\"a\"><placement res=\"0\" xaxis=\"1\" yaxis=\"2\"/></module></l>",
            640, "a@1,2"},
        LayoutCase{"NoResAlwaysFits",
                   "<l><module type=\"core\" name=\"a\"><placement xaxis=\"1\"/></module></l>", 640, "a@1,0"},
        LayoutCase{"OtherModulesAndAllTheyHoldAreSkipped",
                   "<l><module type=\"extra\" name=\"a\"><module type=\"core\" name=\"b\">"
                   "<placement xaxis=\"1\" yaxis=\"1\"/></module></module>"
                   "<module type=\"core\" name=\"c\"><placement xaxis=\"2\" yaxis=\"2\"/></module></l>",
                   1024, "c@2,2"},
        LayoutCase{
            "AModulePlacedOnceInFileOrder",
            "<l><module type=\"core\" name=\"b\"><placement xaxis=\"1\"/><placement xaxis=\"9\"/></module>"
            "<module type=\"core\" name=\"a\"><placement xaxis=\"2\"/></module></l>",
            1024, "b@1,0 a@2,0"},
        LayoutCase{"ADamagedFileKeepsWhatCameBefore",
                   "<l><module type=\"core\" name=\"a\"><placement xaxis=\"1\"/></module>"
                   "<module type=\"core\" name=\"b\"><placement xaxis=\"2\"/></modul",
                   1024, "a@1,0 b@2,0"},
        LayoutCase{"NotXmlAtAll", "just text", 1024, ""}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(LiveGameLayout, TheThirdColumnNeedsRoomInTheWindow)
{
    // At x 1049 a window of 1281 leaves 232 pixels to the right, which is enough, and 1280 leaves
    // 231, which is not.
    const GameScreen::Placement stats{QStringLiteral("statsbox"), 1049, 36};
    EXPECT_TRUE(GameScreen::FitsWindow(stats, 1281));
    EXPECT_FALSE(GameScreen::FitsWindow(stats, 1280));
    EXPECT_TRUE(GameScreen::FitsWindow({QStringLiteral("linesbox"), 1049, 36}, 1000))
        << "only the third column";
}

TEST_F(LiveGameLayout, TheShippedLayoutIsTheBuiltInOne)
{
    QFile shipped(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/database/gamescreen.xml"));
    QFile builtIn{QLatin1String(GameScreen::kLayoutResource)};
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a change to one copy, even in white space, has to be made in the
    // other too.
    EXPECT_EQ(shipped.readAll(), builtIn.readAll());

    const QList<GameScreen::Placement> at1024 = GameScreen::LoadLayout(1024);
    QStringList names;
    for (const GameScreen::Placement& p : at1024)
        names << p.name;
    EXPECT_FALSE(names.contains(QStringLiteral("gametextbox")));
    // A missing name has index -1. The two comparisons and the check of the first three entries
    // together therefore fail if any of these three boxes is absent.
    EXPECT_LT(names.indexOf(QStringLiteral("gamefieldbox")), names.indexOf(QStringLiteral("highlightsbox")));
    EXPECT_LT(names.indexOf(QStringLiteral("highlightsbox")), names.indexOf(QStringLiteral("gamemenubox")));
    EXPECT_EQ(Describe(at1024.mid(0, 3)),
              QStringLiteral("gametextboxsmall@3,36 boxscorebox@3,88 gamefieldbox@73,240"));
    EXPECT_FALSE(names.contains(QStringLiteral("statsbox"))) << "no third column below 1280";
    const QList<GameScreen::Placement> at1900 = GameScreen::LoadLayout(1900);
    // In the wide window the first placement starts at x 333, where the 1024 layout starts at 3.
    EXPECT_EQ(at1900.first().x, 333);
    EXPECT_EQ(at1900.last().name, QStringLiteral("playerinfobox"));
    EXPECT_EQ(at1900.last().x, 1355);
}

TEST_F(LiveGameLayout, AUserFileThatPlacesNothingGivesWayToTheBuiltInOne)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("database"));
    const QStringList oldFolders = g_FolderList;
    // The list may be too short to have a custom slot, and writing past the end of a QList is not
    // allowed, so it is padded with empty entries first.
    while (g_FolderList.size() <= DMPT_CUST)
        g_FolderList.append(QString());
    g_FolderList[DMPT_CUST] = folder.path();
    QFile file(folder.path() + QStringLiteral("/database/gamescreen.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<l><module type=\"core\" name=\"boxscorebox\"><placement xaxis=\"5000\" yaxis=\"9\"/></module>"
        "</l>");
    // Closing writes the buffered text to disk, which must happen before the screen looks for the
    // file.
    file.close();
    {
        // The user's file places the scoreboard only: the controls come anyway, and the
        // scoreboard is brought back into the window.
        GameScreen screen(nullptr);
        ASSERT_NE(screen.MenuBox(), nullptr);
        // The file names no menu box, yet one appears; its right edge comes to 788 + 232 = 1020,
        // inside the window of 1024.
        EXPECT_EQ(screen.MenuBox()->geometry(), QRect(788, 88, 232, 202));
        ASSERT_NE(screen.ScoreBox(), nullptr);
        // The asked x of 5000 is cut back to 1024 - 780 = 244, where the box just fits, while y
        // stays at the 9 from the file.
        EXPECT_EQ(screen.ScoreBox()->geometry(), QRect(1024 - 780, 9, 780, 150));
        // Still empty here, which shows that the user's file was used: the built-in layout would
        // have placed this box.
        EXPECT_EQ(screen.FieldBox(), nullptr);
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<broken");
    file.close();
    {
        // The first screen is gone by now; a new one is built so that the damaged text is what it
        // finds.
        GameScreen screen(nullptr);
        EXPECT_NE(screen.FieldBox(), nullptr) << "a damaged file falls back to the built-in layout";
        EXPECT_NE(screen.Lines(), nullptr);
        EXPECT_NE(screen.TextStrip(), nullptr);
        EXPECT_EQ(screen.TextStrip()->geometry(), QRect(3, 36, 1017, 50));
    }
    file.remove();
    EXPECT_FALSE(GameScreen::LoadLayout(1024).isEmpty()) << "a missing file too";
    g_FolderList = oldFolders;
}
} // namespace
