/*
 * Checks what the player ratings page shows for each state of knowledge, and where it places it.
 * The manager's mode, his club and that club's scouting report decide between the detailed, the
 * summary and the no-information state; the tests set these up, build a page and read its child
 * widgets by object name. Others browse one page through several players, compare it with freshly
 * built pages, or count style changes. The last group follows the tabs and the history entry,
 * which is written when a page is destroyed, so the tests use inner scopes to end a page at a set
 * point.
 */
#include "ui/screens/player/PlayerRatingsScreen.h"
#include "support/NavigationSupport.h"

#include "core/database/ActingManager.h"
#include "support/ParameterNames.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerScreenWorld.h"

#include <QEvent>
#include <QSignalSpy>
#include <functional>
#include <iterator>

namespace player_ratings_screen_test
{
using PlayerRatingsScreen = PlayerScreenWorld;
using Page = ::PlayerRatingsScreen;

// Relies on AddReport putting the new report at the end of the player's list, because it marks the
// last one. A complete report of the manager's club leads to the detailed state, an incomplete one
// to the summary.
void AddCompleteReport(CPlayer* p, const CTeam* club, bool complete)
{
    PlayerScreenWorld::AddReport(p, club, 3);
    p->m_lScoutReports.last()->m_bComplete = complete;
}

// Runs parallel to kHeaders: the same index has to name the background and the header of the same
// group. The order here is also the order in which the expected group lists have to be written.
const char* const kBackgrounds[] = {"_BgOffensive",   "_BgDefensive",      "_BgOtherRatings",
                                    "_BgPosRatings",  "_BgDetailedMental", "_BgDetailedPhysical",
                                    "_BgDetailedOff", "_BgDetailedDef",    "_BgDetailedGoalie"};
const char* const kHeaders[] = {"_HeaderOffensive",   "_HeaderDefensive",      "_HeaderOtherRatings",
                                "_HeaderPos",         "_HeaderDetailedMental", "_HeaderDetailedPhysical",
                                "_HeaderDetailedOff", "_HeaderDetailedDef",    "_HeaderDetailedGoalie"};

// The visible groups as "background=header text", in the order of the build.
QStringList ShownGroups(const QWidget& screen)
{
    QStringList groups;
    // A group counts as shown when its background is visible. If its header is not, the entry
    // reads "<hidden>", so the comparison with the expected texts fails instead of passing over
    // it.
    for (size_t g = 0; g < std::size(kBackgrounds); ++g)
        if (PlayerScreenWorld::Visible(screen, kBackgrounds[g]))
            groups.append(QLatin1String(kBackgrounds[g]) + QLatin1Char('=') +
                          (PlayerScreenWorld::Visible(screen, kHeaders[g])
                               ? PlayerScreenWorld::Text(screen, kHeaders[g])
                               : QStringLiteral("<hidden>")));
    return groups;
}

// Every visible widget of the page's own groups, by object name, sorted.
QStringList ShownGroupWidgets(const QWidget& screen)
{
    // Prefixes of the object names. One prefix takes in whole families, so "_Offensive" covers
    // labels, bars and digits alike, and widgets of the surrounding frame are left out as long as
    // their names start differently.
    static const QStringList parts = {"_Bg",           "_Header", "_Offensive", "_Defensive",
                                      "_OtherRatings", "_BoxPos", "_Detailed"};
    QStringList names;
    // Looks at direct children only; a widget nested deeper would not be noticed here.
    for (const QWidget* child : screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        const QString name = child->objectName();
        // isHidden asks for the widget's own flag. isVisible would be false for all of them, since
        // the page itself is never shown in these tests.
        if (child->isHidden())
            continue;
        for (const QString& part : parts)
            if (name.startsWith(part))
            {
                names.append(name);
                // One matching prefix is enough, and stopping keeps a name from being listed
                // twice.
                break;
            }
    }
    // Sorting makes two pages comparable whatever the order in which their children were created.
    names.sort();
    return names;
}

// --- The states ---

struct StateCase
{
    const char* name;
    int position;
    // Prepares the manager and the reports. It runs after the player exists and before the page is
    // built.
    std::function<void(PlayerScreenWorld&, CPlayer*)> view;
    Page::State state;
    QStringList groups;
    bool abilityLines;
};
void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}
// The fixture carries two tests, this one on the groups and the drawing test at the end, and both
// run over the same table.
class PlayerRatingsScreenStates : public PlayerScreenWorld, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(PlayerRatingsScreenStates, ShowExactlyTheGroupsOfTheState)
{
    const StateCase& c = GetParam();
    CPlayer* p = AddRated(c.position);
    // Has to come before the page is built, because the state is checked straight after
    // construction without a further update.
    c.view(*this, p);
    Page screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.GetState(), c.state);
    // Joined into one std::string, which GoogleTest prints in readable form when the lists differ.
    EXPECT_EQ(ShownGroups(screen).join(QStringLiteral(", ")).toStdString(),
              c.groups.join(QStringLiteral(", ")).toStdString());
    for (const char* name :
         {"_OtherRatings4", "_OtherRatings4Value", "_OtherRatings5", "_OtherRatings5Value"})
        EXPECT_EQ(Visible(screen, name), c.abilityLines) << name;
    // The position lines show in every state.
    EXPECT_TRUE(Visible(screen, "_BoxPosLabel1"));
}

const auto kNoView = [](PlayerScreenWorld&, CPlayer*) {};
// No report is added, so the detailed state can come from the mode alone.
const auto kCommissioner = [](PlayerScreenWorld& w, CPlayer*) { w.manager->m_bCommissionerMode = true; };
// Commissioner mode has to hold even when the manager has no club whose report could be looked up.
const auto kCommissionerWithoutClub = [](PlayerScreenWorld& w, CPlayer*)
{
    w.manager->m_bCommissionerMode = true;
    w.manager->SetTeamId(-1);
};
const auto kComplete = [](PlayerScreenWorld& w, CPlayer* p) { AddCompleteReport(p, w.alpha, true); };
const auto kIncomplete = [](PlayerScreenWorld& w, CPlayer* p) { AddCompleteReport(p, w.alpha, false); };
// The complete report belongs to Alpha, but the manager no longer does. Having it on the player is
// not enough; it must be that of the manager's present club.
const auto kNoClub = [](PlayerScreenWorld& w, CPlayer* p)
{
    AddCompleteReport(p, w.alpha, true);
    w.manager->SetTeamId(-1);
};
// Gamma's report is complete and still must not reveal anything to the manager of Alpha.
const auto kOtherClubsReport = [](PlayerScreenWorld& w, CPlayer* p) { AddCompleteReport(p, w.gamma, true); };

const QStringList kSkaterDetailed = {
    "_BgOtherRatings=OTHER RATINGS",    "_BgPosRatings=POSITIONS",
    "_BgDetailedMental=MENTAL RATINGS", "_BgDetailedPhysical=PHYSICAL RATINGS",
    "_BgDetailedOff=OFFENSIVE RATINGS", "_BgDetailedDef=DEFENSIVE RATINGS"};
// For a goalie one goalie group takes the place of the separate offensive and defensive groups.
const QStringList kGoalieDetailed = {"_BgOtherRatings=OTHER RATINGS", "_BgPosRatings=POSITIONS",
                                     "_BgDetailedMental=MENTAL RATINGS", "_BgDetailedGoalie=GOALIE RATINGS"};
const QStringList kSkaterSummary = {"_BgOffensive=OFFENSIVE RATINGS", "_BgDefensive=DEFENSIVE RATINGS",
                                    "_BgOtherRatings=OTHER RATINGS", "_BgPosRatings=POSITIONS"};
// In the summary a goalie uses the same two boxes as a skater, and only their headers differ. A
// page that changes players has to rewrite these texts as well as the visibility.
const QStringList kGoalieSummary = {"_BgOffensive=GOALIE RATINGS 1", "_BgDefensive=GOALIE RATINGS 2",
                                    "_BgOtherRatings=OTHER RATINGS", "_BgPosRatings=POSITIONS"};
const QStringList kPositionsOnly = {"_BgPosRatings=POSITIONS"};

// Each situation is listed for a centre and for a goalie, since the kind of player selects the
// groups and the situation selects the state. Taken together the rows give the precedence:
// commissioner mode first, then the report of the manager's own club, and without either just the
// positions.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerRatingsScreenStates,
    ::testing::Values(StateCase{"CommissionerSkater", CPlayer::PosCentre, kCommissioner,
                                Page::State::Detailed, kSkaterDetailed, true},
                      StateCase{"CommissionerGoalie", CPlayer::PosGoalie, kCommissioner,
                                Page::State::Detailed, kGoalieDetailed, true},
                      StateCase{"CommissionerWithoutClubSkater", CPlayer::PosCentre, kCommissionerWithoutClub,
                                Page::State::Detailed, kSkaterDetailed, true},
                      StateCase{"CommissionerWithoutClubGoalie", CPlayer::PosGoalie, kCommissionerWithoutClub,
                                Page::State::Detailed, kGoalieDetailed, true},
                      StateCase{"CompleteReportSkater", CPlayer::PosCentre, kComplete, Page::State::Detailed,
                                kSkaterDetailed, true},
                      StateCase{"CompleteReportGoalie", CPlayer::PosGoalie, kComplete, Page::State::Detailed,
                                kGoalieDetailed, true},
                      StateCase{"IncompleteReportSkater", CPlayer::PosCentre, kIncomplete,
                                Page::State::Summary, kSkaterSummary, true},
                      StateCase{"IncompleteReportGoalie", CPlayer::PosGoalie, kIncomplete,
                                Page::State::Summary, kGoalieSummary, true},
                      StateCase{"NoReportSkater", CPlayer::PosCentre, kNoView, Page::State::NoInformation,
                                kPositionsOnly, false},
                      StateCase{"NoReportGoalie", CPlayer::PosGoalie, kNoView, Page::State::NoInformation,
                                kPositionsOnly, false},
                      StateCase{"NoClubSkater", CPlayer::PosCentre, kNoClub, Page::State::NoInformation,
                                kPositionsOnly, false},
                      StateCase{"NoClubGoalie", CPlayer::PosGoalie, kNoClub, Page::State::NoInformation,
                                kPositionsOnly, false},
                      StateCase{"AnotherClubsReportSkater", CPlayer::PosCentre, kOtherClubsReport,
                                Page::State::NoInformation, kPositionsOnly, false},
                      StateCase{"AnotherClubsReportGoalie", CPlayer::PosGoalie, kOtherClubsReport,
                                Page::State::NoInformation, kPositionsOnly, false}),
    PrintedParamName());

// --- One page through several states and kinds of player ---

TEST_F(PlayerRatingsScreen, BrowsingLeavesNoGroupOfTheFormerStateOrKind)
{
    CPlayer* detailedSkater = AddRated(CPlayer::PosCentre, "One");
    CPlayer* detailedGoalie = AddRated(CPlayer::PosGoalie, "Two");
    CPlayer* summarySkater = AddRated(CPlayer::PosRightWing, "Three");
    CPlayer* unknown = AddRated(CPlayer::PosLeftDefence, "Four");
    CPlayer* summaryGoalie = AddRated(CPlayer::PosGoalie, "Five");
    AddCompleteReport(detailedSkater, alpha, true);
    AddCompleteReport(detailedGoalie, alpha, true);
    AddCompleteReport(summarySkater, alpha, false);
    AddCompleteReport(summaryGoalie, alpha, false);
    // The order mixes state and kind of player. The first step, from detailed skater to detailed
    // goalie, has to remove the detailed offensive and defensive groups and bring in the goalie
    // group; later steps go through the summary and the unknown player and back.
    const QVector<CPlayer*> order = {detailedSkater, detailedGoalie, detailedSkater, summarySkater,
                                     unknown,        summarySkater,  detailedGoalie, summaryGoalie,
                                     detailedSkater, unknown,        detailedGoalie};
    // The first player is shown by the constructor, so the loop starts at 1 and compares the ten
    // changes that follow.
    Page screen(nullptr, {order.front()->GetId()});
    for (int step = 1; step < order.size(); ++step)
    {
        screen.ShowPlayer(order[step]->GetId(), false);
        const QStringList reused = ShownGroupWidgets(screen);
        const QStringList reusedHeaders = ShownGroups(screen);
        // Text and geometry are copied along with the names, because a widget may be rightly
        // visible and still carry the text or place of the former player.
        std::vector<std::pair<QString, QRect>> looks;
        for (const QString& name : reused)
            looks.emplace_back(Text(screen, name.toLatin1().constData()),
                               Geometry(screen, name.toLatin1().constData()));
        // A page built for this player alone has no past, so it serves as the expected result.
        // This spares the test a table for each step, but an error common to both ways would not
        // show here.
        Page fresh(nullptr, {order[step]->GetId()});
        EXPECT_EQ(reused.join(QLatin1Char(' ')).toStdString(),
                  ShownGroupWidgets(fresh).join(QLatin1Char(' ')).toStdString())
            << "step " << step;
        EXPECT_EQ(reusedHeaders, ShownGroups(fresh)) << "step " << step;
        for (size_t i = 0; i < looks.size(); ++i)
        {
            const QByteArray name = reused[i].toLatin1();
            EXPECT_EQ(looks[i].first, Text(fresh, name.constData())) << name.constData();
            EXPECT_EQ(looks[i].second, Geometry(fresh, name.constData())) << name.constData();
        }
    }
}

TEST_F(PlayerRatingsScreen, OnlyTheManagersOwnClubsReportCounts)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    // Beta's report is complete and Gamma's is not; neither may count for the manager of Alpha.
    AddCompleteReport(p, beta, true);
    AddCompleteReport(p, gamma, false);
    Page screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.GetState(), Page::State::NoInformation);
    AddCompleteReport(p, alpha, false);
    screen.updateScreen();
    // Alpha's incomplete report decides although Beta's complete one is still there, so the page
    // does not look for the best report.
    EXPECT_EQ(screen.GetState(), Page::State::Summary);
    // The last report is Alpha's, added just above. The page picks up the change with the next
    // updateScreen.
    p->m_lScoutReports.last()->m_bComplete = true;
    screen.updateScreen();
    EXPECT_EQ(screen.GetState(), Page::State::Detailed);
}

// --- The rows ---

TEST_F(PlayerRatingsScreen, DetailedRowsShowTheClubsViewEvenToACommissioner)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    // The two values differ by 1 but both end up as the digit 0, and the bar picture alone tells
    // them apart. Without a report the seen value lies one below the true one here, as 1 is seen
    // as 0.
    p->SetAttribute(CPlayer::AttrShootingRange, 0);
    p->SetAttribute(CPlayer::AttrScreening, 1);
    manager->m_bCommissionerMode = true;
    Page screen(nullptr, {p->GetId()});
    // The picture name is part of the label's style sheet, so that text tells which bar is set.
    // findChild returns null for an unknown name, so the names passed in must exist.
    auto bar = [&](const char* name) { return screen.findChild<QLabel*>(QLatin1String(name))->styleSheet(); };
    // Zero: the empty bar and 0.
    EXPECT_EQ(Text(screen, "_DetailedOffLabel6"), QStringLiteral("Shooting Range"));
    EXPECT_TRUE(bar("_DetailedOffRating6").contains("rating_bar_bg.png"));
    EXPECT_EQ(Text(screen, "_DetailedOffDigit6"), QStringLiteral("0"));
    // A true 1 seen as 0: the bar picture of 0, not the empty bar.
    EXPECT_TRUE(bar("_DetailedOffRating1").contains("rating_bar_00.png"));
    EXPECT_EQ(Text(screen, "_DetailedOffDigit1"), QStringLiteral("0"));
    // Every other row as the club sees it.
    EXPECT_TRUE(bar("_DetailedDefRating7").contains("rating_bar_09.png"));
    EXPECT_EQ(Text(screen, "_DetailedDefDigit7"), QStringLiteral("9"));
    EXPECT_EQ(Text(screen, "_DetailedMentalLabel2"), QStringLiteral("Bravery"));
    EXPECT_EQ(Text(screen, "_DetailedMentalLabel6"), QStringLiteral("Temperament"));
    EXPECT_EQ(Text(screen, "_DetailedPhysicalLabel5"), QStringLiteral("Stamina"));
    // Positions are never scouted.
    EXPECT_EQ(Text(screen, "_BoxPosDigit2"), QStringLiteral("10"));
    EXPECT_EQ(Text(screen, "_BoxPosLabel5"), QStringLiteral("Center *"));
    EXPECT_EQ(Text(screen, "_BoxPosLabel4"), QStringLiteral("Left Wing"));
    // Ability and potential on lines 4 and 5, with the letter of no report.
    EXPECT_EQ(Text(screen, "_OtherRatings4"), QStringLiteral("Ability"));
    EXPECT_TRUE(Text(screen, "_OtherRatings4Value").endsWith(QLatin1Char('e')));
}

TEST_F(PlayerRatingsScreen, ATwentySeenAsTwentyOneShowsTheFullBar)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    // This error lifts the true 20 to a seen 21, one above the highest bar expected here.
    p->m_iScoutingError = 50;
    p->SetAttribute(CPlayer::AttrHitting, 20);
    AddCompleteReport(p, alpha, true);
    Page screen(nullptr, {p->GetId()});
    EXPECT_EQ(Text(screen, "_DetailedDefDigit3"), QStringLiteral("21"));
    // The digit keeps the 21, but the bar stops at the picture for 20. Taking the picture number
    // straight from the seen value would ask for picture 21.
    EXPECT_TRUE(screen.findChild<QLabel*>(QStringLiteral("_DetailedDefRating3"))
                    ->styleSheet()
                    .contains("rating_bar_20.png"));
}

TEST_F(PlayerRatingsScreen, AGoaliesElevenRowsStandOneUnderTheOther)
{
    CPlayer* p = AddRated(CPlayer::PosGoalie);
    AddCompleteReport(p, alpha, true);
    Page screen(nullptr, {p->GetId()});
    // The goalie box starts 154 below the page top, and row n stands 20 * n below that, so the
    // first row is at 174 and the eleventh at 374.
    const int top = screen.GetPageTop() + 154;
    // The widget numbers have gaps at 10 and 12, but the places on the page do not: number 11
    // stands in place 10 and number 13 in place 11.
    const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13};
    for (int place = 1; place <= 11; ++place)
    {
        const QString label = QStringLiteral("_DetailedGoalieLabel%1").arg(numbers[place - 1]);
        const QLabel* widget = screen.findChild<QLabel*>(label);
        // Stops the test before the null pointer would be used.
        ASSERT_TRUE(widget) << label.toStdString();
        EXPECT_FALSE(widget->isHidden()) << label.toStdString();
        EXPECT_EQ(widget->y(), top + 20 * place) << label.toStdString();
    }
    EXPECT_EQ(Text(screen, "_DetailedGoalieLabel11"), QStringLiteral("Skating"));
    EXPECT_EQ(Text(screen, "_DetailedGoalieLabel13"), QStringLiteral("Reflexes"));
    // The unused rows have to be hidden in all four parts; a bar or digit left over would sit
    // among the rows in use. The names come out as, for example, "_DetailedGoalieLabel10".
    for (const char* part : {"Label", "BarBg", "Rating", "Digit"})
        for (int row : {10, 12})
            EXPECT_FALSE(Visible(screen, QStringLiteral("_DetailedGoalie%1%2")
                                             .arg(QLatin1String(part))
                                             .arg(row)
                                             .toLatin1()
                                             .constData()));
    EXPECT_EQ(Text(screen, "_DetailedMentalLabel2"), QStringLiteral("Stamina"));
    EXPECT_EQ(Text(screen, "_DetailedMentalLabel6"), QStringLiteral("Mental Toughness"));
    // A goalie's ability and potential take the third and fourth lines.
    EXPECT_EQ(Geometry(screen, "_OtherRatings4").y(), screen.GetPageTop() + 60);
    EXPECT_EQ(Geometry(screen, "_OtherRatings5").y(), screen.GetPageTop() + 80);
    // The label that normally fills the third line has to give way, or it would lie under the
    // ability line.
    EXPECT_FALSE(Visible(screen, "_OtherRatingsLabel3"));
}

TEST_F(PlayerRatingsScreen, SummaryLinesShowCompositesAndSeenValuesAsTheyShould)
{
    CPlayer* p = AddRated(CPlayer::PosLeftWing);
    AddCompleteReport(p, alpha, false);
    Page screen(nullptr, {p->GetId()});
    // Skating and shooting are the composites themselves, the rest seen.
    EXPECT_EQ(Text(screen, "_OffensiveDigit1"), QStringLiteral("10"));
    EXPECT_EQ(Text(screen, "_OffensiveDigit2"), QStringLiteral("10"));
    EXPECT_EQ(Text(screen, "_OffensiveDigit3"), QStringLiteral("9"));
    EXPECT_EQ(Text(screen, "_OffensiveDigit4"), QStringLiteral("9"));
    EXPECT_EQ(Text(screen, "_DefensiveLabel4"), QStringLiteral("Fighting"));
    EXPECT_EQ(Text(screen, "_BoxPosLabel4"), QStringLiteral("Left Wing *"));
    EXPECT_EQ(Text(screen, "_BoxPosLabel1"), QStringLiteral("Goalie"));
    EXPECT_TRUE(Text(screen, "_OtherRatings4Value").endsWith(QLatin1Char('b')));
    p->m_iPosition = CPlayer::PosCentre;
    screen.updateScreen();
    EXPECT_EQ(Text(screen, "_BoxPosLabel4"), QStringLiteral("Left wing"));
}

// --- Geometry ---

struct GeometryCase
{
    int width;
    bool goalie;
    bool detailed;
    // Object names with their expected rectangles in page coordinates. A case lists just the
    // widgets that tell something about its width and state.
    std::vector<std::pair<const char*, QRect>> widgets;
};
void PrintTo(const GeometryCase& c, std::ostream* os)
{
    *os << c.width << (c.goalie ? " goalie" : " skater") << (c.detailed ? " detailed" : " summary");
}
class PlayerRatingsScreenGeometry : public PlayerScreenWorld,
                                    public ::testing::WithParamInterface<GeometryCase>
{
};

// Boxes follow from the screen width, and their contents from the box: a bar starts 175 right of
// its box and is 180 narrower. For the box at 376 with width 450 that gives 551 and 270, for the
// one at 301 with width 359 it gives 476 and 179.
TEST_P(PlayerRatingsScreenGeometry, PlacesTheBoxesFromTheScreenWidth)
{
    const GeometryCase& c = GetParam();
    // The width has to be set before the page is built, as the rectangles are read without a later
    // resize.
    SetScreen(c.width, 768);
    CPlayer* p = AddRated(c.goalie ? CPlayer::PosGoalie : CPlayer::PosCentre);
    AddCompleteReport(p, alpha, c.detailed);
    Page screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.GetPageTop(), 54);
    for (const auto& [name, rect] : c.widgets)
        EXPECT_EQ(Geometry(screen, name), rect) << name;
}

// At 1280 both columns are 450 wide: 376 + 450 + 2 is 828, and 828 + 450 leaves 2 at the right
// edge. At 1024 the left column is 359 wide and the right one starts at 662. In the detailed state
// the right one takes the odd pixel, is 360 wide and ends at 1022; in the summary it stays at 359
// and ends at 1021. Goalie row 13 is the eleventh shown, so its bar is at 229 + 10 * 20 = 429.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerRatingsScreenGeometry,
    ::testing::Values(GeometryCase{1280,
                                   false,
                                   true,
                                   {{"_BgPosRatings", QRect(376, 54, 450, 152)},
                                    {"_BgOtherRatings", QRect(828, 54, 450, 152)},
                                    {"_BgDetailedOff", QRect(376, 208, 450, 172)},
                                    {"_BgDetailedMental", QRect(828, 208, 450, 172)},
                                    {"_BgDetailedDef", QRect(376, 382, 450, 172)},
                                    {"_BgDetailedPhysical", QRect(828, 382, 450, 172)},
                                    {"_HeaderDetailedDef", QRect(376, 382, 450, 20)},
                                    {"_DetailedOffLabel1", QRect(379, 228, 175, 20)},
                                    {"_DetailedOffRating1", QRect(551, 229, 270, 16)},
                                    {"_DetailedOffBarBg7", QRect(551, 349, 270, 16)},
                                    {"_DetailedOffDigit1", QRect(551, 230, 18, 15)},
                                    {"_BoxPosDigit1", QRect(551, 76, 18, 16)},
                                    {"_OtherRatings4", QRect(831, 134, 175, 20)},
                                    {"_OtherRatings5Value", QRect(1003, 152, 270, 22)}}},
                      GeometryCase{1024,
                                   false,
                                   true,
                                   {{"_BgPosRatings", QRect(301, 54, 359, 152)},
                                    {"_BgOtherRatings", QRect(662, 54, 360, 152)},
                                    {"_BgDetailedOff", QRect(301, 208, 359, 172)},
                                    {"_BgDetailedPhysical", QRect(662, 382, 360, 172)},
                                    {"_DetailedOffRating1", QRect(476, 229, 179, 16)},
                                    {"_DetailedMentalRating1", QRect(837, 229, 180, 16)}}},
                      GeometryCase{1024,
                                   true,
                                   true,
                                   {{"_BgDetailedGoalie", QRect(301, 208, 359, 252)},
                                    {"_BgDetailedMental", QRect(662, 208, 360, 172)},
                                    {"_DetailedGoalieRating13", QRect(476, 429, 179, 16)}}},
                      GeometryCase{1024,
                                   false,
                                   false,
                                   {{"_BgPosRatings", QRect(301, 54, 359, 152)},
                                    {"_BgOtherRatings", QRect(662, 54, 359, 152)},
                                    {"_BgOffensive", QRect(301, 208, 359, 112)},
                                    {"_BgDefensive", QRect(662, 208, 359, 112)},
                                    {"_DefensiveRating4", QRect(837, 289, 179, 16)}}},
                      GeometryCase{1280,
                                   true,
                                   false,
                                   {{"_BgOtherRatings", QRect(828, 54, 450, 152)},
                                    {"_OtherRatings4", QRect(831, 114, 175, 20)},
                                    {"_BgOffensive", QRect(376, 208, 450, 112)}}}),
    PrintedParamName());

// --- Speed: nothing is re-polished that did not change ---

class StyleChanges : public QObject
{
public:
    // Adds up over all watched widgets and is never reset, so each check has to reckon with the
    // changes before it.
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // False lets the event go on to the widget; the filter watches without altering anything.
        return false;
    }
};

TEST_F(PlayerRatingsScreen, ABarChangesItsPictureOnlyWhenItsValueChanges)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    manager->m_bCommissionerMode = true;
    Page screen(nullptr, {p->GetId()});
    StyleChanges changes;
    // The filters are installed after the page is built, so its first styling is not counted. The
    // name test takes in the bar labels, and with them any other label whose name contains
    // "Rating".
    for (QLabel* label : screen.findChildren<QLabel*>())
        if (label->objectName().contains(QLatin1String("Rating")))
            label->installEventFilter(&changes);
    // Nothing has changed since the page was built, so setting even one style sheet to the same
    // value again would show up here.
    screen.updateScreen();
    EXPECT_EQ(changes.count, 0);
    // Without a report 15 is seen as 14, so exactly one bar needs a new picture. A count above 1
    // would mean that unchanged bars were styled again.
    p->SetAttribute(CPlayer::AttrHitting, 15);
    screen.updateScreen();
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(screen.findChild<QLabel*>(QStringLiteral("_DetailedDefRating3"))
                    ->styleSheet()
                    .contains("rating_bar_14.png"));
}

// --- No one to show ---

TEST_F(PlayerRatingsScreen, AMissingPlayerOrManagerShowsNoInformationAndNoAction)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    AddCompleteReport(p, alpha, true);
    {
        // No player with this id was added. Unlike an existing player without a report, he has not
        // even a positions box.
        Page screen(nullptr, {4711});
        EXPECT_EQ(screen.GetState(), Page::State::NoInformation);
        EXPECT_TRUE(ShownGroupWidgets(screen).isEmpty());
        EXPECT_FALSE(screen.findChild<QPushButton*>(QStringLiteral("action_menu"))->isEnabled());
        // The same page then finds a player, and loses him again.
        screen.ShowPlayer(p->GetId(), false);
        EXPECT_EQ(screen.GetState(), Page::State::Detailed);
        screen.ShowPlayer(-1, false);
        EXPECT_TRUE(ShownGroupWidgets(screen).isEmpty());
    }
    // The first page is already gone at this point. The player still exists and has a complete
    // report, but without a manager there is no club whose view could apply, so the positions
    // alone remain.
    SetActingManager(kNoManager);
    Page screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.GetState(), Page::State::NoInformation);
    EXPECT_EQ(ShownGroups(screen), kPositionsOnly);
    // The loop also passes if the page has no action button at all; what it rules out is an
    // enabled one.
    for (QPushButton* button : screen.findChildren<QPushButton*>(QStringLiteral("action_menu")))
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(PlayerRatingsScreen, AClubWithoutALeagueStillShowsThePage)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    // This test adds neither a team 99 nor a league 77, so both ids lead nowhere. The page has to
    // cope with the failed lookups and still take its state from Alpha's incomplete report.
    p->m_iFranchiseTeamId = 99;
    beta->m_iLeagueId = 77;
    AddCompleteReport(p, alpha, false);
    Page screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.GetState(), Page::State::Summary);
}

// --- The frame and the history ---

TEST_F(PlayerRatingsScreen, InBlindModeTheRatingsTabIsThereAndDisabled)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    // Set before the page is built, since the tabs are read straight after construction.
    m_Date.World().m_bBlindMode = true;
    Page screen(nullptr, {p->GetId()});
    EXPECT_TRUE(Visible(screen, "ratings"));
    EXPECT_FALSE(screen.findChild<QPushButton*>(QStringLiteral("ratings"))->isEnabled());
    EXPECT_TRUE(screen.findChild<QPushButton*>(QStringLiteral("profile"))->isEnabled());
    // The disabled ratings tab keeps its place in the row, so the tab after it does not move up.
    EXPECT_EQ(Geometry(screen, "scouting").x(), 78 + 95);
}

TEST_F(PlayerRatingsScreen, TabsRecordNothingAndLeavingRecordsThePage)
{
    CPlayer* p = AddRated(CPlayer::PosCentre);
    {
        Page screen(nullptr, {p->GetId()});
        QSignalSpy profile(&screen, &::PlayerFrame::openPlayerInfoScreen);
        // Changing to another tab is not leaving the player, so the page that is destroyed at the
        // end of this scope must not write a history entry.
        screen.findChild<QPushButton*>(QStringLiteral("profile"))->click();
        ASSERT_EQ(profile.size(), 1);
    }
    // A type of -1 marks an entry that has not been filled.
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
    {
        // Built and destroyed at once without a tab click: the destruction alone has to record the
        // page.
        Page screen(nullptr, {p->GetId()});
    }
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, Page::kScreenType);
    // The entry holds the player's id in value 0 and the retired flag in value 1. The restoring
    // constructor reads them by the same positions, so the two sides have to change together.
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), p->GetId());
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(1).toBool(), false);
}

TEST_F(PlayerRatingsScreen, ARetiredPageRestoresAsRetired)
{
    auto* retired = new CPlayer();
    // The id is the one returned by the list of retired players, which is why the page is told
    // with the flag that he is retired.
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    {
        Page screen(nullptr, {retired->GetId(), true});
        EXPECT_TRUE(screen.get_retired());
    }
    // Written when the page above went out of scope. The assertion keeps the restore below from
    // running on an unfilled entry.
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, Page::kScreenType);
    Page restored(Nav().m_vEntries[0], nullptr);
    EXPECT_TRUE(restored.get_retired());
    EXPECT_EQ(restored.GetPlayerId(), retired->GetId());
}

struct RestoreCase
{
    const char* name;
    // The text "player" in first place stands for the id of a player who does not exist yet when
    // the table is written; the test puts the real id in.
    QList<QVariant> values;
    // Needs a value of its own, because -1 is already the expected result for an entry that names
    // no player.
    int player; // -2: the test's player
    bool retired;
};
void PrintTo(const RestoreCase& c, std::ostream* os)
{
    *os << c.name;
}
class PlayerRatingsScreenRestore : public PlayerScreenWorld, public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(PlayerRatingsScreenRestore, ReadsTheEntryWithBoundsAndDefaults)
{
    const RestoreCase& c = GetParam();
    CPlayer* p = AddRated(CPlayer::PosCentre);
    HistoryEntry entry;
    entry.m_iScreenType = Page::kScreenType;
    QList<QVariant> values = c.values;
    // The list is checked for being empty first, as the case with no values has no element 0.
    if (!values.isEmpty() && values[0].toString() == QLatin1String("player"))
        values[0] = QVariant(p->GetId());
    entry.SetValues(values);
    Page screen(entry, nullptr);
    EXPECT_EQ(screen.GetPlayerId(), c.player == -2 ? p->GetId() : c.player);
    EXPECT_EQ(screen.get_retired(), c.retired);
}

// Reading is stricter than a plain QVariant conversion. "abc" would become 0 through toInt, which
// could be a real index, so -1 is expected. The number 7 would become true through toBool, but
// here just true and 1 count as the flag. The two values are read independently: the bad index
// leaves the retired flag true, and a missing flag is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerRatingsScreenRestore,
    ::testing::Values(RestoreCase{"Written", {QVariant("player"), QVariant(false)}, -2, false},
                      RestoreCase{"RetiredAsANumber", {QVariant("player"), QVariant(1)}, -2, true},
                      RestoreCase{"EmptiedEntry", {}, -1, false},
                      RestoreCase{"OnlyThePlayer", {QVariant("player")}, -2, false},
                      RestoreCase{"TextInsteadOfAnIndex", {QVariant("abc"), QVariant(true)}, -1, true},
                      RestoreCase{"AnotherNumberIsNoFlag", {QVariant("player"), QVariant(7)}, -2, false}),
    PrintedParamName());

// --- The page renders in every state ---

TEST_P(PlayerRatingsScreenStates, DrawsThePage)
{
    // Belongs to the suite instantiated further up, so it runs for each of those cases without a
    // table of its own.
    const StateCase& c = GetParam();
    CPlayer* p = AddRated(c.position);
    c.view(*this, p);
    Page screen(nullptr, {p->GetId()});
    // grab renders the page into a pixmap without showing it, so the painting code runs in each
    // state. Only the size is compared, not the picture.
    EXPECT_EQ(screen.grab().size(), QSize(1280, 768));
}
} // namespace player_ratings_screen_test
