/*
 * Checks what PlayerInfoScreen shows of a player: rating boxes as seen by the manager's club,
 * position bars, the last seasons and splits tables, and the zone counters in the log. Tests
 * change the world, the manager or the player first and build the page last, because its
 * constructor fills the labels and tables. Rating and rendering cases are parameterised: the case
 * holds a function that runs against the fixture before the page exists. Several tests also
 * compare the player's season lines before and after, since showing a page must not reorder or
 * unpack them. The alias PlayerInfoScreen names the fixture here, so the page itself is
 * ::PlayerInfoScreen.
 */
#include "ui/screens/player/PlayerInfoScreen.h"

#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/ZoneCounters.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/ParameterNames.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerScreenWorld.h"
#include "ui/tables/Table.h"

#include <functional>

namespace player_info_screen_test
{
using PlayerInfoScreen = PlayerScreenWorld;

// Rated players (AddRated) have 10 in every attribute and position and are
// seen one point low by every club (conditioning, from his injury proneness
// too, is 12).

struct BoxCase
{
    const char* name;
    int position;
    // Sets up who is looking: it may change the manager's club or mode, or add a scouting report,
    // and it must run before the page is built.
    std::function<void(PlayerScreenWorld&, CPlayer*)> view;
    QStringList headers;   // third, fourth, fifth box
    QStringList rows;      // "label=digit" of the rows shown, box by box; "label" alone for a text row
    QString abilityLetter; // the last character of the ability line ("" none)
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// BoxCase. Without it a failing case would not be printed by its name.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerInfoScreenBoxes : public PlayerScreenWorld, public ::testing::WithParamInterface<BoxCase>
{
};

// Reads the three rating boxes back as one flat list, box by box and top to bottom, so that a case
// can state the rows in a single QStringList.
QStringList ShownRows(const QWidget& screen)
{
    QStringList rows;
    for (const auto& [box, count] : {std::pair{"Box3", 4}, std::pair{"Box4", 4}, std::pair{"Box5", 3}})
        for (int n = 1; n <= count; ++n)
        {
            const auto* label =
                screen.findChild<QLabel*>(QStringLiteral("_%1Label%2").arg(QLatin1String(box)).arg(n));
            // isHidden is used because the page is never shown here: isVisible would be false for
            // its children, whether or not the page had hidden them.
            if (!label || label->isHidden())
                continue;
            const auto* digit =
                screen.findChild<QLabel*>(QStringLiteral("_%1Digit%2").arg(QLatin1String(box)).arg(n));
            // A row whose digit is missing or hidden is a text row such as "No info available"; a
            // rated one reads like "Skating=10".
            rows.append(digit && !digit->isHidden() ? label->text() + QLatin1Char('=') + digit->text()
                                                    : label->text());
        }
    return rows;
}

TEST_P(PlayerInfoScreenBoxes, ShowWhatTheManagersClubSeesOfThePlayer)
{
    const BoxCase& c = GetParam();
    CPlayer* p = AddRated(c.position);
    c.view(*this, p);
    ::PlayerInfoScreen screen(nullptr, {p->GetId()});
    // Lists are joined into one string so that a failure prints both sides as readable text.
    EXPECT_EQ(
        QStringList({Text(screen, "_HeaderBox3"), Text(screen, "_HeaderBox4"), Text(screen, "_HeaderBox5")})
            .join(QStringLiteral(", "))
            .toStdString(),
        c.headers.join(QStringLiteral(", ")).toStdString());
    EXPECT_EQ(ShownRows(screen).join(QStringLiteral(", ")).toStdString(),
              c.rows.join(QStringLiteral(", ")).toStdString());
    // Keeps what follows the point and one decimal digit: "3.5e" has size 4 and its point at 1, so
    // right(1) gives "e", while "3.5" gives right(0), an empty string.
    const QString ability = Text(screen, "_Box5Label14Value");
    EXPECT_EQ(ability.right(ability.size() - ability.indexOf(QLatin1Char('.')) - 2), c.abilityLetter);
    // Position ratings are never scouted.
    EXPECT_EQ(Text(screen, "_BoxPosDigit2"), QStringLiteral("10"));
}

// One text row for the third box and one for the fourth; the fifth box shows its ratings even
// then.
const QStringList kNoInfo = {"No info available", "No info available"};

// A skater fills 4 + 4 + 3 rows, a goalie 3 + 4 + 2. The ability letter is empty without a club,
// "e" with a club but no report, and "b" or "a" after a report of 3 or 4. Conditioning reads 12
// for a commissioner with a club and 11 in the other cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerInfoScreenBoxes,
    ::testing::Values(
        BoxCase{"NoClubSkater",
                CPlayer::PosCentre,
                [](PlayerScreenWorld& w, CPlayer*) { w.manager->SetTeamId(-1); },
                {"RATINGS", "RATINGS", "OTHER RATINGS"},
                kNoInfo + QStringList{"Conditioning=11", "Character=9", "Hockey Sense=9"},
                ""},
        BoxCase{"NoReportGoalie",
                CPlayer::PosGoalie,
                [](PlayerScreenWorld&, CPlayer*) {},
                {"RATINGS", "RATINGS", "OTHER RATINGS"},
                kNoInfo + QStringList{"Conditioning=11", "Character=9"},
                "e"},
        BoxCase{"CommissionerWithoutAClubSeesNothing",
                CPlayer::PosCentre,
                [](PlayerScreenWorld& w, CPlayer*)
                {
                    // The club counts before the mode: with both lines in effect the expected rows
                    // are those of NoClubSkater, not those of CommissionerSkater.
                    w.manager->m_bCommissionerMode = true;
                    w.manager->SetTeamId(-1);
                },
                {"RATINGS", "RATINGS", "OTHER RATINGS"},
                kNoInfo + QStringList{"Conditioning=11", "Character=9", "Hockey Sense=9"},
                ""},
        BoxCase{"CommissionerSkater",
                CPlayer::PosCentre,
                [](PlayerScreenWorld& w, CPlayer*) { w.manager->m_bCommissionerMode = true; },
                {"OFFENSIVE RATINGS", "DEFENSIVE RATINGS", "OTHER RATINGS"},
                {"Skating=10", "Shooting=10", "Puckhandling=9", "Playmaking=10", "Defending=10", "Faceoffs=9",
                 "Physicality=10", "Fighting=9", "Conditioning=12", "Character=10", "Hockey Sense=10"},
                "e"},
        BoxCase{"CommissionerGoalie",
                CPlayer::PosGoalie,
                [](PlayerScreenWorld& w, CPlayer*) { w.manager->m_bCommissionerMode = true; },
                {"GOALIE RATINGS 1", "GOALIE RATINGS 2", "OTHER RATINGS"},
                {"Skating=9", "Technique=9", "Positioning=9", "Reflexes=9", "Rebounds=9", "High Shots=10",
                 "Low Shots=9", "Conditioning=12", "Character=10"},
                "e"},
        BoxCase{"ScoutedSkater",
                CPlayer::PosCentre,
                [](PlayerScreenWorld& w, CPlayer* p) { PlayerScreenWorld::AddReport(p, w.alpha, 3); },
                {"OFFENSIVE RATINGS", "DEFENSIVE RATINGS", "OTHER RATINGS"},
                {"Skating=10", "Shooting=10", "Puckhandling=9", "Playmaking=9", "Defending=9", "Faceoffs=9",
                 "Physicality=9", "Fighting=9", "Conditioning=11", "Character=9", "Hockey Sense=9"},
                "b"},
        BoxCase{"ScoutedGoalie",
                CPlayer::PosGoalie,
                [](PlayerScreenWorld& w, CPlayer* p) { PlayerScreenWorld::AddReport(p, w.alpha, 4); },
                {"GOALIE RATINGS 1", "GOALIE RATINGS 2", "OTHER RATINGS"},
                {"Skating=9", "Technique=9", "Positioning=9", "Reflexes=9", "Rebounds=9", "High Shots=9",
                 "Low Shots=9", "Conditioning=11", "Character=9"},
                "a"}),
    PrintedParamName());

TEST_F(PlayerInfoScreen, TheOwnPositionIsStarredAndASkaterAfterAGoalieShowsEveryRow)
{
    CPlayer* goalie = AddRated(CPlayer::PosGoalie);
    CPlayer* wing = AddRated(CPlayer::PosLeftWing);
    // Gives full rating rows without a report; otherwise the boxes would hold only the "No info
    // available" text and the row checks would mean nothing.
    manager->m_bCommissionerMode = true;
    ::PlayerInfoScreen screen(nullptr, BrowseList::FromList({goalie->GetId()}, {goalie, wing}));
    EXPECT_EQ(Text(screen, "_BoxPosLabel1"), QStringLiteral("Goalie *"));
    EXPECT_EQ(Text(screen, "_BoxPosLabel4"), QStringLiteral("Left wing"));
    // A goalie has only three rows in the third box and two in the fifth. The spare rows are
    // hidden, not removed, and must come back for the wing.
    EXPECT_FALSE(Visible(screen, "_Box3Label4"));
    EXPECT_FALSE(Visible(screen, "_Box5Label3"));
    EXPECT_EQ(Text(screen, "_ShootsHeader"), QStringLiteral("Catches"));
    screen.load_next_player();
    EXPECT_EQ(Text(screen, "_BoxPosLabel1"), QStringLiteral("Goalie"));
    // The star moves with the player, and the starred text has its own spelling: "Left Wing *"
    // against "Left wing".
    EXPECT_EQ(Text(screen, "_BoxPosLabel4"), QStringLiteral("Left Wing *"));
    EXPECT_TRUE(Visible(screen, "_Box3Label4"));
    EXPECT_TRUE(Visible(screen, "_Box3Rating4"));
    EXPECT_TRUE(Visible(screen, "_Box5Label3"));
    EXPECT_EQ(Text(screen, "_ShootsHeader"), QStringLiteral("Shoots"));
}

TEST_F(PlayerInfoScreen, AZeroRatingShowsTheEmptyBar)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    // Sets the first position to 0 and leaves the second at 10, so one page shows both kinds of
    // bar.
    p->SetPositionValue(0, 0, 0);
    ::PlayerInfoScreen screen(nullptr, {p->GetId()});
    // The bar picture carries the rating in its name, as in rating_bar_10.png for 10, but a 0 uses
    // the background picture instead.
    EXPECT_TRUE(screen.findChild<QLabel*>(QStringLiteral("_BoxPosRating1"))
                    ->styleSheet()
                    .contains("rating_bar_bg.png"));
    EXPECT_EQ(Text(screen, "_BoxPosDigit1"), QStringLiteral("0"));
    EXPECT_TRUE(screen.findChild<QLabel*>(QStringLiteral("_BoxPosRating2"))
                    ->styleSheet()
                    .contains("rating_bar_10.png"));
}

// --- The statistics tables ---

void AddSkaterLine(CPlayer* p, int season, const CTeam* club, int kind, int sequence, int goals)
{
    // Appends to the end of the career, so the order of calls is the order of the player's lines.
    // The games played are fixed at 10; goals tell the lines apart.
    CSkaterSeasonLine line;
    line.m_iSeason = static_cast<uint16_t>(season);
    line.m_iTeamId = static_cast<uint16_t>(club->GetId());
    line.m_iLeagueId = static_cast<uint16_t>(club->GetLeagueId());
    // Kind 1 is used for the seasons the table lists, kind 5 for playoffs.
    line.m_iKind = static_cast<uint16_t>(kind);
    // Orders several lines of one season: 0 for the first club, 1 for the club after a trade.
    line.m_iSequence = static_cast<uint16_t>(sequence);
    line.m_iGamesPlayed = 10;
    line.m_iGoals = static_cast<uint16_t>(goals);
    p->m_lSkaterSeasonLines.push_back(line);
}

// Four seasons as the career adds them, oldest first: traded to Gamma in 2013.
void AddFourSeasons(const PlayerScreenWorld& world, CPlayer* p)
{
    AddSkaterLine(p, 2011, world.beta, 1, 0, 5);
    AddSkaterLine(p, 2012, world.beta, 1, 0, 4);
    AddSkaterLine(p, 2013, world.gamma, 1, 1, 3);
    AddSkaterLine(p, 2014, world.alpha, 1, 0, 1);
}

QStringList Column(const Table* table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->topLevelItemCount(); ++row)
        cells.append(table->topLevelItem(row)->text(column));
    return cells;
}

TEST_F(PlayerInfoScreen, LastFourSeasonsCountATradedSeasonOnceAndSkipPlayoffs)
{
    CPlayer* p = AddSkater(alpha);
    // Season 2014 is the current one: 2010 is the oldest of the last five.
    AddSkaterLine(p, 2014, alpha, 1, 0, 1);
    // The goals are far from those of the other lines, so a playoff line that got into the table
    // would stand out in column 5.
    AddSkaterLine(p, 2014, alpha, 5, 1, 99); // playoffs
    AddSkaterLine(p, 2013, gamma, 1, 1, 3);  // traded during 2013
    AddSkaterLine(p, 2013, beta, 1, 0, 2);
    AddSkaterLine(p, 2012, beta, 1, 0, 4);
    AddSkaterLine(p, 2011, beta, 1, 0, 5);
    AddSkaterLine(p, 2010, beta, 1, 0, 6);            // a fifth season: ends the filling
    AddSkaterLine(p, 2009, beta, 1, 0, 7);            // too old
    p->m_lSkaterSeasonLines[4].m_iGameTyingGoals = 3; // 2012
    ::PlayerInfoScreen screen(nullptr, {p->GetId()});
    const Table* table = screen.LastSeasonsTable();
    // Five rows but four seasons, as 2013 has two clubs. The lines were added newest first and
    // Gamma before Beta; the table runs by season and then by sequence, which puts Beta first.
    EXPECT_EQ(Column(table, 0),
              QStringList({"2011/2012", "2012/2013", "2013/2014", "2013/2014", "2014/2015"}));
    EXPECT_EQ(Column(table, 1), QStringList({"Beta", "Beta", "Beta", "Gamma", "Alpha"}));
    EXPECT_EQ(Column(table, 5), QStringList({"5", "4", "2", "3", "1"}));
    EXPECT_EQ(Column(table, 11), QStringList({"0", "3", "0", "0", "0"})) << "game-tying goals";
    // Column 13 holds the club index: 1 for Beta, 2 for Gamma, 0 for Alpha.
    EXPECT_EQ(Column(table, 13), QStringList({"1", "1", "1", "2", "0"}));
    EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("LAST 4"));
    EXPECT_EQ(table->headerItem()->text(3), QStringLiteral("AGE"));
    // The player's lines keep the order they were added in.
    EXPECT_EQ(p->m_lSkaterSeasonLines.front().m_iSeason, 2014);
    EXPECT_EQ(p->m_lSkaterSeasonLines[2].m_iTeamId, gamma->GetId());
    EXPECT_EQ(p->m_lSkaterSeasonLines.back().m_iSeason, 2009);
}

// The page shows the last seasons newest first, but the career keeps its own
// order: looking at a player changes nothing the game saves, skater or goalie,
// and his finished seasons stay packed.
TEST_F(PlayerInfoScreen, ViewingThePageLeavesTheSavedLinesAsTheyWere)
{
    CPlayer* skater = AddSkater(alpha);
    AddFourSeasons(*this, skater);
    CPlayer* goalie = AddSkater(alpha, "Keeper", CPlayer::PosGoalie);
    for (const int season : {2012, 2013, 2014})
    {
        CGoalieSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iTeamId = static_cast<uint16_t>(alpha->GetId());
        line.m_iLeagueId = static_cast<uint16_t>(alpha->GetLeagueId());
        line.m_iKind = 1;
        // Gives 12, 13 and 14 games, so the three lines differ and a changed order would alter the
        // saved bytes.
        line.m_iGamesPlayed = static_cast<uint16_t>(season - 2000);
        goalie->m_lGoalieSeasonLines.push_back(line);
    }
    for (CPlayer* p : {skater, goalie})
    {
        SCOPED_TRACE(p->IsSkater() ? "skater" : "goalie");
        p->PackSeasonLinesBefore(2014);
        // The two lists are added so that the same code serves both players; the list of the other
        // kind is empty and adds 0.
        const qsizetype packed =
            p->m_lSkaterSeasonLines.PackedCount() + p->m_lGoalieSeasonLines.PackedCount();
        // Without a packed line the last check of the loop could not notice that the page had
        // unpacked anything.
        ASSERT_GT(packed, 0);
        // Taken after packing and before the page is built, so that the page is the only thing
        // between the two saves.
        const QByteArray saved = SaveEntry(*p);
        ::PlayerInfoScreen screen(nullptr, {p->GetId()});
        ASSERT_EQ(screen.LastSeasonsTable()->topLevelItemCount(), p->IsSkater() ? 4 : 3);
        // Compared inside EXPECT_TRUE, so a failure prints the message and not two long byte
        // arrays.
        EXPECT_TRUE(SaveEntry(*p) == saved) << "the player's saved entry changed";
        EXPECT_EQ(p->m_lSkaterSeasonLines.PackedCount() + p->m_lGoalieSeasonLines.PackedCount(), packed);
    }
}

// A career whose finished seasons rest packed shows the same last seasons,
// and its lines keep the career's order, the finished ones still packed.
TEST_F(PlayerInfoScreen, PackedSeasonsShowTheSameLastSeasons)
{
    CPlayer* p = AddSkater(alpha);
    AddFourSeasons(*this, p);
    // A copy of the lines taken before the first page, so that both runs can start from the same
    // career.
    const std::vector<CSkaterSeasonLine> career(p->m_lSkaterSeasonLines.begin(),
                                                p->m_lSkaterSeasonLines.end());
    // Builds a new page on each call and reads columns 0 to 13 of its table, the club index in 13
    // included.
    const auto shown = [p]
    {
        ::PlayerInfoScreen screen(nullptr, {p->GetId()});
        QList<QStringList> columns;
        for (int column = 0; column <= 13; ++column)
            columns.append(Column(screen.LastSeasonsTable(), column));
        return columns;
    };
    const QList<QStringList> open = shown();
    // Puts the copied lines back before packing, so that nothing the first page did can affect the
    // comparison.
    p->m_lSkaterSeasonLines.Assign(std::vector<CSkaterSeasonLine>(career));
    p->PackSeasonLinesBefore(2014);
    // 2011, 2012 and 2013 are packed; 2014 is not before 2014 and stays open.
    ASSERT_EQ(p->m_lSkaterSeasonLines.PackedCount(), 3);
    EXPECT_EQ(shown(), open);
    EXPECT_EQ(p->m_lSkaterSeasonLines.PackedCount(), 3);
    EXPECT_EQ(p->m_lSkaterSeasonLines.front().m_iSeason, 2011);
    EXPECT_EQ(p->m_lSkaterSeasonLines.back().m_iSeason, 2014);
}

TEST_F(PlayerInfoScreen, AGoalieWithoutAClubHasNoSplitsButHisSeasons)
{
    CPlayer* p = AddSkater(nullptr, "Keeper", CPlayer::PosGoalie);
    CGoalieSeasonLine line;
    line.m_iSeason = 2013;
    line.m_iTeamId = static_cast<uint16_t>(beta->GetId());
    line.m_iLeagueId = static_cast<uint16_t>(major->GetId());
    line.m_iKind = 1;
    line.m_iGamesPlayed = 30;
    // That is 108030 seconds, or 1800.5 minutes; the table drops the half and shows 1800.
    line.m_iTimeOnIce = 30 * 3600 + 30;
    p->m_lGoalieSeasonLines.push_back(line);
    ::PlayerInfoScreen screen(nullptr, {p->GetId()});
    // The splits need a club and stay empty without one, yet their header is still the goalie's,
    // with minutes in column 5.
    EXPECT_EQ(screen.SplitsTable()->topLevelItemCount(), 0);
    EXPECT_EQ(screen.SplitsTable()->headerItem()->text(5), QStringLiteral("MIN"));
    const Table* table = screen.LastSeasonsTable();
    ASSERT_EQ(table->topLevelItemCount(), 1);
    // The goalie's headings differ from the skater's: a space follows the 4, and "Age" is not in
    // capitals.
    EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("LAST 4 "));
    EXPECT_EQ(table->headerItem()->text(3), QStringLiteral("Age"));
    EXPECT_EQ(table->topLevelItem(0)->text(5), QStringLiteral("1800"));
}

TEST_F(PlayerInfoScreen, ASkaterWithAClubHasThreeSplits)
{
    CPlayer* p = AddSkater(alpha);
    ::PlayerInfoScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(Column(screen.SplitsTable(), 0), QStringList({"Total", "Home", "Away"}));
    EXPECT_EQ(screen.SplitsTable()->columnCount(), 13);
}

TEST_F(PlayerInfoScreen, ZoneCountersAreLoggedInDebugModeOnly)
{
    CPlayer* p = AddSkater(alpha);
    g_ZoneCounters.fill(0);
    // Index 23 is the last counter and is logged as "Zone 24", since the log counts zones from 1.
    g_ZoneCounters[23] = 7;
    // Picks out the zone lines, so that other messages logged while a page is built do not disturb
    // the count.
    auto zoneLines = [](const QStringList& lines)
    {
        QStringList zones;
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("Zone ")))
                zones.append(line);
        return zones;
    };
    {
        // The block ends the first capture before debug mode is switched on, so the two pages are
        // logged separately.
        LogCapture log;
        ::PlayerInfoScreen quiet(nullptr, {p->GetId()});
        EXPECT_TRUE(zoneLines(log.Lines()).isEmpty());
    }
    g_bDebugMode = true;
    LogCapture log;
    ::PlayerInfoScreen screen(nullptr, {p->GetId()});
    const QStringList zones = zoneLines(log.Lines());
    // Ends the test on a wrong count, because first() and last() below need a list that is not
    // empty.
    ASSERT_EQ(zones.size(), 24);
    EXPECT_EQ(zones.first(), QStringLiteral("Zone 1: 0"));
    EXPECT_EQ(zones.last(), QStringLiteral("Zone 24: 7"));
    // The counters are global, so they are cleared again for whatever runs next.
    g_ZoneCounters.fill(0);
}

// --- The page renders for every kind of player ---

struct RenderCase
{
    const char* name;
    // Called inside the test, when the fixture's world exists; a player made while the cases are
    // being listed would have no world to join.
    std::function<int(PlayerScreenWorld&)> make; // the player index
    bool retired;
};
void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.name;
}
class PlayerInfoScreenRender : public PlayerScreenWorld, public ::testing::WithParamInterface<RenderCase>
{
};

// The constructor has already filled the page, so updateScreen fills it a second time; that must
// work for a retired and a missing player too. The picture has the page's own size, as nothing
// here resizes it.
TEST_P(PlayerInfoScreenRender, DrawsThePage)
{
    const RenderCase& c = GetParam();
    ::PlayerInfoScreen screen(nullptr, {c.make(*this), c.retired});
    screen.updateScreen();
    const QPixmap picture = screen.grab();
    EXPECT_EQ(picture.size(), QSize(1280, 768));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerInfoScreenRender,
    ::testing::Values(
        RenderCase{"Skater", [](PlayerScreenWorld& w) { return w.AddSkater(w.alpha)->GetId(); }, false},
        RenderCase{"Goalie",
                   [](PlayerScreenWorld& w)
                   { return w.AddSkater(w.beta, "Goalie", CPlayer::PosGoalie)->GetId(); },
                   false},
        RenderCase{"FreeAgent", [](PlayerScreenWorld& w) { return w.AddSkater(nullptr)->GetId(); }, false},
        RenderCase{"Retired",
                   [](PlayerScreenWorld&)
                   {
                       // A bare record with only an id and the retired flag: no name, club or
                       // position is set, and the page must still draw.
                       auto* p = new CPlayer();
                       p->m_iId = g_RetiredPlayers.append(p);
                       p->m_bRetired = true;
                       return p->GetId();
                   },
                   true},
        RenderCase{"Missing", [](PlayerScreenWorld&) { return 57; }, false}),
    PrintedParamName());
} // namespace player_info_screen_test
