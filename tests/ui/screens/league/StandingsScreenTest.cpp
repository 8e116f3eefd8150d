/*
 * Checks the standings screen against small leagues arranged in code: its columns, the rows marked
 * where the league divides, the choice of view, the competition buttons and the playoff bracket. A
 * test first arranges clubs, rules and competitions through the fixture, then builds the screen,
 * switches the view through a slot and reads the resulting widgets. Three parameterised suites
 * hold tables of cases for columns, marked rows and buttons; the other tests stand alone. Widgets
 * are found by object name, and cells by column number, so both are part of what is tested.
 */
#include "ui/screens/league/StandingsScreen.h"
#include "support/NavigationSupport.h"
#include "ui/app/CensusChecks.h"
#include "ui/app/GameSkin.h"
#include "support/WindowView.h"

#include "core/tournament/CTournament.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ClubMarkColour.h"
#include "ui/widgets/HeaderTableLabel.h"
#include "ui/widgets/PlayoffLabel.h"
#include "ui/widgets/PlayoffLabelBlue.h"

#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <functional>

namespace standings_screen_test
{
// The fixture has the same name as the screen under test and hides it inside this namespace. The
// leading :: in ::StandingsScreen is therefore required wherever the screen is meant.
class StandingsScreen : public LeagueScreenWorld
{
public:
    // The case tables arrange the world from outside the fixture.
    using LeagueScreenWorld::clubs;
    using LeagueScreenWorld::major;
    using LeagueScreenWorld::majorRules;
    using LeagueScreenWorld::minor;

    // Four more clubs make the league twelve strong.
    void GrowToTwelve()
    {
        for (int i = 0; i < 4; ++i)
            clubs.push_back(AddClub(major, i % 2, QStringLiteral("Club %1").arg(QChar('I' + i))));
    }
    // Points falling with the club's place, so the league's order is the list's.
    void RankClubs()
    {
        // The first club gets 100 points, the next 99, and the twelfth 89. No two are level, so no
        // tie-break can alter the order.
        for (size_t i = 0; i < clubs.size(); ++i)
            clubs[i]->m_currentSeason.m_iPoints = static_cast<uint16_t>(100 - i);
    }
    // Adds a competition to the world and returns it for the caller to finish. A null owner stores
    // league id -1; such a competition is tied to a league through m_lMemberLeagues instead.
    // Finish the set-up before building the screen, as the tests here do.
    CTournament* AddCompetition(uint16_t kind, const CLeague* owner, bool running = true)
    {
        CTournament* t = world.AddTournament();
        t->m_iKind = kind;
        t->m_iLeagueId = owner ? owner->GetId() : -1;
        t->m_sName = QStringLiteral("Cup %1").arg(t->m_iId);
        t->m_bRunning = running;
        // The date agrees with the running flag: five days ago for a competition under way, five
        // days ahead for one still to come.
        t->m_dStartDate = CPerson::Today().addDays(running ? -5 : 5);
        return t;
    }
    // Header captions are label widgets placed on the row, not item text. A column without such a
    // label is skipped, so an index into the result equals the column number only while each
    // column before it has one.
    static QStringList HeaderTexts(const Table& table, int row)
    {
        QStringList texts;
        for (int j = 0; j < table.columnCount(); ++j)
            if (const auto* label =
                    qobject_cast<HeaderTableLabel*>(table.itemWidget(table.topLevelItem(row), j)))
                texts << label->text();
        return texts;
    }
    // Finds a club's row by the id kept as text in kTeamColumn, whatever the sorting. Header rows
    // carry -1 there and so match no club. Gives null when the club is not in the table.
    static QTreeWidgetItem* RowOf(const Table& table, const CTeam* team)
    {
        for (int i = 0; i < table.topLevelItemCount(); ++i)
            if (table.topLevelItem(i)->text(::StandingsScreen::kTeamColumn).toInt() == team->m_iId)
                return table.topLevelItem(i);
        return nullptr;
    }
    // The positions of the selected team rows of the table (header rows left out).
    static QList<int> SelectedPositions(const Table& table)
    {
        // The screen marks a dividing line by selecting the row above it, so the selection is read
        // here as a list of positions from column 0.
        QList<int> positions;
        for (int i = 0; i < table.topLevelItemCount(); ++i)
            if (table.topLevelItem(i)->isSelected())
                positions << table.topLevelItem(i)->data(0, Qt::DisplayRole).toInt();
        return positions;
    }
};

// One set of point rules and what the table must make of it. The playing record is the same for
// all cases, so just the rules move a result from one column to another.
struct PointsCase
{
    const char* name;
    // Points awarded for an overtime loss, a shootout loss and a draw; in these cases a result
    // worth 0 gets no column.
    int otLoss, soLoss, draw;
    // Headers expected between LOSSES and POINTS, in their order from left to right.
    QStringList optional;
    // Expected LOSSES figure, which takes in the results that have no column of their own.
    int losses;
    // Whether the HOME and AWAY cells hold text; the columns themselves are there in each case.
    bool homeAway;
};
void PrintTo(const PointsCase& c, std::ostream* os)
{
    *os << c.name;
}

class StandingsScreenColumns : public StandingsScreen, public ::testing::WithParamInterface<PointsCase>
{
};

TEST_P(StandingsScreenColumns, FollowThePointRulesAndAddUpToTheGames)
{
    const PointsCase& c = GetParam();
    majorRules->SetPointsLossOvertime(c.otLoss);
    majorRules->SetPointsLossPenalties(c.soLoss);
    majorRules->SetPointsDraw(c.draw);
    // Wins are 3 + 1 + 1 = 5, losses 2 + 1 + 2 = 5, and with one tie that makes the 11 games
    // expected below.
    CStandingRecord& r = clubs[1]->m_currentSeason;
    r.m_iRegulationWins = 3, r.m_iRegulationLosses = 2, r.m_iOvertimeWins = 1, r.m_iOvertimeLosses = 1;
    r.m_iShootoutWins = 1, r.m_iShootoutLosses = 2, r.m_iTies = 1;
    r.m_iHomeRegulationWins = 2, r.m_iHomeRegulationLosses = 1, r.m_iHomeTies = 1;
    r.m_iCount[CStandingRecord::GoalsFor] = 10, r.m_iCount[CStandingRecord::GoalsAgainst] = 14;

    ::StandingsScreen screen(nullptr, LeagueInView());
    // The league view gives one table under one header row, with the league's name as the caption
    // of column 2.
    screen.setLeague();
    const Table& table = *screen.GetTable();
    // Six fixed headers, then the optional ones, then seven more. With k optional columns the
    // table has 13 + k, and everything from POINTS on shifts right by k.
    QStringList expected{QStringLiteral("POS"),   QStringLiteral(" "),    QStringLiteral("MAJOR LEAGUE"),
                         QStringLiteral("GAMES"), QStringLiteral("WINS"), QStringLiteral("LOSSES")};
    expected << c.optional
             << QStringList{QStringLiteral("POINTS"), QStringLiteral("GOALS F"), QStringLiteral("GOALS A"),
                            QStringLiteral("DIFF"),   QStringLiteral("HOME"),    QStringLiteral("AWAY"),
                            QStringLiteral("S/O")};
    EXPECT_EQ(table.columnCount(), expected.size());
    EXPECT_EQ(HeaderTexts(table, 0), expected);

    const QTreeWidgetItem* row = RowOf(table, clubs[1]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->data(3, Qt::DisplayRole).toInt(), 11);
    EXPECT_EQ(row->data(4, Qt::DisplayRole).toInt(), 5);
    EXPECT_EQ(row->data(5, Qt::DisplayRole).toInt(), c.losses);
    // Sums column 4 up to the last optional one. With all three columns that is 5 + 2 + 1 + 2 + 1,
    // with none 5 + 6, and both give 11: no result is lost or counted twice.
    int results = 0;
    for (int column = 4; column < 6 + c.optional.size(); ++column)
        results += row->data(column, Qt::DisplayRole).toInt();
    EXPECT_EQ(results, 11) << "wins, losses and the optional columns add up to the games";
    // Shifts the fixed positions after the optional columns. DIFF is column 9 without any and
    // column 12 with three; its value is 10 - 14 = -4.
    const int k = c.optional.size();
    EXPECT_EQ(row->data(9 + k, Qt::DisplayRole).toInt(), -4);
    EXPECT_EQ(row->text(10 + k).isEmpty(), !c.homeAway);
    EXPECT_EQ(row->text(11 + k).isEmpty(), !c.homeAway);
    // Shootout wins and losses, shown in S/O even when the shootout losses also have a column or
    // are part of LOSSES.
    EXPECT_EQ(row->text(12 + k), QStringLiteral("1-2"));
}

// LOSSES starts from the 2 regulation losses. The first case adds 2 shootout losses and the draw
// for 5, AllThree adds nothing, and None adds the overtime loss as well for 6.
INSTANTIATE_TEST_SUITE_P(
    Rules, StandingsScreenColumns,
    ::testing::Values(
        // Regulation and shootout losses and the draw in LOSSES.
        PointsCase{"OvertimeLossOnly", 1, 0, 0, {QStringLiteral("LOSS OT")}, 5, true},
        PointsCase{"AllThree",
                   1,
                   1,
                   1,
                   {QStringLiteral("LOSS OT"), QStringLiteral("LOSS PS"), QStringLiteral("DRAW")},
                   2,
                   true},
        PointsCase{"None", 0, 0, 0, {}, 6, false}),
    [](const ::testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

// An arrangement of a twelve-club league and the positions that must then be selected in the given
// view.
struct CutOffCase
{
    const char* name;
    // Takes the base fixture; a case that needs Playoffs or RoundRobin casts down to
    // StandingsScreenCutOffs. That is valid because the test passes itself, an object of that
    // class.
    std::function<void(StandingsScreen&)> arrange;
    // ViewLeague opens the league table; the test sends any other value to the relegation view.
    uint16_t view;
    QList<int> rows;
};
void PrintTo(const CutOffCase& c, std::ostream* os)
{
    *os << c.name;
}

class StandingsScreenCutOffs : public StandingsScreen, public ::testing::WithParamInterface<CutOffCase>
{
public:
    // Playoffs drawn from the league as a whole and starting with the quarter-finals, which have
    // room for eight clubs.
    CTournament* Playoffs()
    {
        CTournament* playoffs = AddCompetition(CTournament::KindPlayoffs, major);
        playoffs->m_iParticipantsMode = CTournament::ModeCompleteLeague;
        playoffs->SetRounds(CTournament::RoundQuarterfinals);
        return playoffs;
    }
    // A relegation group of the first six clubs, between the major and the minor league. It reads
    // clubs 0 to 5, so they must exist.
    CTournament* RoundRobin()
    {
        CTournament* relegation = AddCompetition(CTournament::KindRelegation, major);
        relegation->m_iOtherLeagueId = minor->GetId();
        relegation->m_bRoundRobin = true;
        for (int i = 0; i < 6; ++i)
            relegation->m_lParticipants << clubs[i]->m_iId;
        return relegation;
    }
};

TEST_P(StandingsScreenCutOffs, MarkTheRowsWhereTheLeagueDivides)
{
    GrowToTwelve();
    RankClubs();
    // Runs once the clubs are complete and ranked, and before the screen is built, so the screen
    // finds the finished world.
    GetParam().arrange(*this);
    ::StandingsScreen screen(nullptr, LeagueInView());
    screen.updateScreen();
    switch (GetParam().view)
    {
    case ::StandingsScreen::ViewLeague:
        screen.setLeague();
        break;
    default:
        screen.setRelegation();
        break;
    }
    EXPECT_EQ(SelectedPositions(*screen.GetTable()), GetParam().rows);
}

// In the league view the mark is the last position above the line: 12 clubs less 2 relegated gives
// 10, eight quarter-finalists give 8, and eight less two places kept for pre-playoff qualifiers
// give 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, StandingsScreenCutOffs,
    ::testing::Values(CutOffCase{"TwelveClubsRelegatingTwo",
                                 [](StandingsScreen& w) { w.majorRules->m_iRelegationTeams = 2; },
                                 2,
                                 {10}},
                      CutOffCase{"QuarterFinalsOverTheLeague",
                                 [](StandingsScreen& w)
                                 {
                                     // Naming a conference gives the league conferences. The mark
                                     // must still count over the whole league, as
                                     // ModeCompleteLeague asks.
                                     w.major->SetConferenceName(0, QStringLiteral("North"));
                                     static_cast<StandingsScreenCutOffs&>(w).Playoffs();
                                 },
                                 2,
                                 {8}},
                      CutOffCase{
                          "TwoQualifiersFromThePrePlayoffs",
                          [](StandingsScreen& w)
                          {
                              w.major->SetConferenceName(0, QStringLiteral("North"));
                              // The number of qualifiers belongs to the main playoffs; the
                              // pre-playoffs are a second competition of the same kind, told apart
                              // by their flag.
                              static_cast<StandingsScreenCutOffs&>(w).Playoffs()->m_iPrePlayoffQualifiers = 2;
                              w.AddCompetition(CTournament::KindPlayoffs, w.major)->m_bPrePlayoffs = true;
                          },
                          2,
                          {6}},
                      CutOffCase{"RoundRobinRelegatingTwo",
                                 [](StandingsScreen& w)
                                 {
                                     w.majorRules->m_iRelegationTeams = 2;
                                     static_cast<StandingsScreenCutOffs&>(w).RoundRobin();
                                 },
                                 5,
                                 {2}},
                      CutOffCase{"RoundRobinWithAnInactivePreRelegation",
                                 [](StandingsScreen& w)
                                 {
                                     w.majorRules->m_iRelegationTeams = 2;
                                     static_cast<StandingsScreenCutOffs&>(w).RoundRobin();
                                     // The group and the number of relegated clubs are those of
                                     // the case before; adding this inactive qualifying stage
                                     // moves the mark from 2 to 4. AddCompetition leaves it
                                     // running, as m_bActive is a separate flag.
                                     CTournament* pre =
                                         w.AddCompetition(CTournament::KindRelegation, w.major);
                                     pre->m_bQualifyingStage = true;
                                     pre->m_bActive = false;
                                 },
                                 5,
                                 {4}}),
    [](const ::testing::TestParamInfo<CutOffCase>& info) { return std::string(info.param.name); });

TEST_F(StandingsScreen, TheManagersClubStandsOutAndARowOpensItsRoster)
{
    RankClubs();
    ::StandingsScreen screen(nullptr, LeagueInView());
    // The view a new screen opens with when the league has divisions and no slot has been called.
    EXPECT_EQ(screen.GetView(), ::StandingsScreen::ViewDivision);
    const Table& table = *screen.GetTable();
    QTreeWidgetItem* own = RowOf(table, clubs[0]);
    ASSERT_NE(own, nullptr);
    // Column 2 holds the club's name. The manager's club is clubs[0], and its name alone is
    // compared with the mark's colour and must match it.
    EXPECT_EQ(own->foreground(2).color(), ClubMarkOnDark());
    EXPECT_NE(RowOf(table, clubs[1])->foreground(2).color(), ClubMarkOnDark());
    // Two division sections, each under its header row.
    EXPECT_EQ(table.topLevelItem(0)->text(::StandingsScreen::kTeamColumn), QStringLiteral("-1"));
    EXPECT_EQ(HeaderTexts(table, 0).value(2), QStringLiteral("WEST"));
    // Eight clubs and two header rows.
    EXPECT_EQ(table.topLevelItemCount(), 10);

    QSignalSpy roster(&screen, &::StandingsScreen::openRosterScreen);
    // A header row, a column other than the first and a null item must each be ignored, so the
    // count is still 0 after all three calls.
    screen.OpenTeamSlot(table.topLevelItem(0), 0);
    screen.OpenTeamSlot(RowOf(table, clubs[3]), 1);
    screen.OpenTeamSlot(nullptr, 0);
    EXPECT_EQ(roster.count(), 0);
    screen.OpenTeamSlot(RowOf(table, clubs[3]), 0);
    ASSERT_EQ(roster.count(), 1);
    // The signal's arguments are a flag, a number and the club reference; the id in the last one
    // shows that the clicked row's club was passed on.
    EXPECT_FALSE(roster.at(0).at(0).toBool());
    EXPECT_EQ(roster.at(0).at(1).toInt(), -1);
    EXPECT_EQ(roster.at(0).at(2).value<ClubRef>().club, clubs[3]->m_iId);
}

TEST_F(StandingsScreen, TheLeaguesShapeCorrectsTheView)
{
    ::StandingsScreen screen(nullptr, LeagueInView());
    screen.setConference(); // no conferences: back to the divisions
    EXPECT_EQ(screen.GetView(), ::StandingsScreen::ViewDivision);
    // The button of a view the league cannot offer is disabled, and the one of the view actually
    // shown is held down, although another was asked for.
    EXPECT_FALSE(screen.GetViewButton(::StandingsScreen::ViewConference)->isEnabled());
    EXPECT_TRUE(screen.GetViewButton(::StandingsScreen::ViewDivision)->isDown());

    // A league without divisions is shown as one table.
    ::StandingsScreen other(nullptr, {minor->GetId()});
    EXPECT_EQ(other.GetView(), ::StandingsScreen::ViewLeague);
    EXPECT_FALSE(other.GetViewButton(::StandingsScreen::ViewDivision)->isEnabled());
    EXPECT_TRUE(other.GetViewButton(::StandingsScreen::ViewLeague)->isDown());
    // A league not played game by game has no schedule to show.
    for (QPushButton* tab : other.findChildren<QPushButton*>(QStringLiteral("tab_first")))
        EXPECT_EQ(tab->isEnabled(), tab->text() != QStringLiteral("SCHEDULE")) << tab->text().toStdString();

    // The history keeps the league and the view.
    major->SetConferenceName(0, QStringLiteral("North"));
    // A call that takes a league id, not the screen's view constant of the same name.
    ViewLeague(static_cast<uint16_t>(major->GetId()));
    // The same request that fell back to the divisions above now holds, because the league has
    // gained a conference in the meantime.
    screen.setConference();
    screen.SaveHistoryEntry();
    // Guards the index below: the newest entry is at m_iCount - 1, which would be out of range for
    // an empty history.
    ASSERT_GE(Nav().m_iCount, 1);
    ::StandingsScreen restored(Nav().m_vEntries[Nav().m_iCount - 1], nullptr);
    EXPECT_EQ(restored.GetView(), ::StandingsScreen::ViewConference);
}

// Competitions added to the world and the buttons the screen must then show for them.
struct ButtonCase
{
    const char* name;
    std::function<void(StandingsScreen&)> arrange;
    // Shown competition views with their x and text, left to right.
    QList<std::tuple<uint16_t, int, QString>> shown;
};
void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

// Inherits WithParamInterface because the fixture already brings its own GoogleTest base class.
class StandingsScreenButtons : public StandingsScreen, public ::testing::WithParamInterface<ButtonCase>
{
};

TEST_P(StandingsScreenButtons, StandSideBySideForTheCompetitionsUnderWay)
{
    GetParam().arrange(*this);
    ::StandingsScreen screen(nullptr, LeagueInView());
    QList<std::tuple<uint16_t, int, QString>> shown;
    // Relies on the competition views being numbered without a gap from ViewPlayoffs to
    // ViewPreRelegation.
    for (uint16_t view = ::StandingsScreen::ViewPlayoffs; view <= ::StandingsScreen::ViewPreRelegation;
         ++view)
    {
        QPushButton* button = screen.GetViewButton(view);
        // A button is either shown and usable or neither. isVisibleTo is needed because the screen
        // itself is not shown here, which would make isVisible false for all its children.
        EXPECT_EQ(button->isVisibleTo(&screen), button->isEnabled());
        if (button->isVisibleTo(&screen))
            shown << std::make_tuple(view, button->x(), button->text());
    }
    // The loop collects by view number, but the cases list by place: the pre-playoffs are view 4
    // and stand at x 265, left of the playoffs, view 3, at 360.
    std::sort(shown.begin(), shown.end(),
              [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Competitions, StandingsScreenButtons,
    ::testing::Values(
        ButtonCase{"NoneYet", [](StandingsScreen&) {}, {}},
        ButtonCase{"PlayoffsStartingLater",
                   [](StandingsScreen& w) { w.AddCompetition(CTournament::KindPlayoffs, w.major, false); },
                   {}},
        ButtonCase{"PlayoffsUnderWay",
                   [](StandingsScreen& w) { w.AddCompetition(CTournament::KindPlayoffs, w.major); },
                   {{3, 265, QStringLiteral("PLAYOFFS")}}},
        ButtonCase{"PrePlayoffsBeforePlayoffs",
                   [](StandingsScreen& w)
                   {
                       // The playoffs are added first although their button stands second, so the
                       // places cannot simply follow the order of creation.
                       w.AddCompetition(CTournament::KindPlayoffs, w.major);
                       w.AddCompetition(CTournament::KindPlayoffs, w.major)->m_bPrePlayoffs = true;
                   },
                   {{4, 265, QStringLiteral("PRE-PLAYOFFS")}, {3, 360, QStringLiteral("PLAYOFFS")}}},
        ButtonCase{"RelegationUpAndTournament",
                   [](StandingsScreen& w)
                   {
                       // Owned by the minor league with the major as partner. Seen from the major
                       // league this is view 7; the last case swaps the two and gets view 5, with
                       // the same caption.
                       w.AddCompetition(CTournament::KindRelegation, w.minor)->m_iOtherLeagueId =
                           w.major->GetId();
                       // Has no owner, so the member list is what brings the cup to this league's
                       // screen. Its name appears on the button in capitals.
                       CTournament* cup = w.AddCompetition(CTournament::KindInterleague, nullptr);
                       cup->m_lMemberLeagues << w.major->GetId();
                       cup->m_sName = QStringLiteral("Winter Cup");
                   },
                   {{7, 265, QStringLiteral("RELEGATION (MIL)")}, {6, 400, QStringLiteral("WINTER CUP")}}},
        ButtonCase{"OwnRelegationNamesThePartner",
                   [](StandingsScreen& w) {
                       w.AddCompetition(CTournament::KindRelegation, w.major)->m_iOtherLeagueId =
                           w.minor->GetId();
                   },
                   {{5, 265, QStringLiteral("RELEGATION (MIL)")}}}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(StandingsScreen, TheBracketShowsTheRoundsThePlayoffsPlay)
{
    CTournament* playoffs = AddCompetition(CTournament::KindPlayoffs, major);
    playoffs->SetRounds(CTournament::RoundQuarterfinals);
    // Index 0 belongs to the bracket's Box2. A series length of 0 means the round is not played,
    // so the box must be hidden.
    playoffs->m_aiSeriesLength[0] = 0;
    // Index 1 belongs to Box3, one round further, where this name appears as the heading.
    playoffs->m_asRoundNames[1] = QStringLiteral("Quarterfinals");
    // Each of the eight slots gets a club in field 0 and a count of 0 in field 1. The count
    // appears as the "0" in the Wins labels.
    for (int s = 0; s < 8; ++s)
        playoffs->SetQuarterfinalSlot(s, 0, clubs[s]->m_iId), playoffs->SetQuarterfinalSlot(s, 1, 0);

    ::StandingsScreen screen(nullptr, LeagueInView());
    screen.setPlayoffs();
    QWidget* bracket = screen.GetBracketArea();
    EXPECT_TRUE(bracket->isVisibleTo(&screen));
    EXPECT_FALSE(screen.GetTableArea()->isVisibleTo(&screen));
    EXPECT_FALSE(bracket->findChild<QLabel*>(QStringLiteral("Box2Bg"))->isVisibleTo(&screen));
    EXPECT_FALSE(bracket->findChild<QLabel*>(QStringLiteral("Team_AwayOneBox2"))->isVisibleTo(&screen));
    EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("header_Box3"))->text(),
              QStringLiteral("Quarterfinals"));

    // Four pairings with two sides make eight names, and each must be a link to a club. Counting
    // them catches a slot left at the open "-".
    int linked = 0;
    for (const char* slot : {"One", "Two", "Three", "Four"})
        for (const char* side : {"Away", "Home"})
        {
            const QString suffix = QLatin1String(side) + QLatin1String(slot) + QStringLiteral("Box3");
            const auto* name = bracket->findChild<QLabel*>(QStringLiteral("Team_") + suffix);
            linked += name->text().contains(QStringLiteral("team#"));
            EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Wins_") + suffix)->text(),
                      QStringLiteral("0"));
        }
    EXPECT_EQ(linked, 8);
    // The semi-finals are still open: no picture, "-" for name and wins.
    for (const char* side : {"Away", "Home"})
    {
        const QString suffix = QLatin1String(side) + QStringLiteral("OneBox4");
        EXPECT_FALSE(bracket->findChild<QLabel*>(QStringLiteral("Pic") + suffix)->isVisibleTo(&screen));
        EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Team_") + suffix)->text(), QStringLiteral("-"));
        EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Wins_") + suffix)->text(), QStringLiteral("-"));
    }
    QSignalSpy link(&screen, &::StandingsScreen::openLabelLink);
    // Raises the label's own signal instead of clicking, which shows that the screen passes the
    // link on with its text unchanged.
    emit bracket->findChild<QLabel*>(QStringLiteral("Team_AwayOneBox3"))
        ->linkActivated(QStringLiteral("team#3"));
    ASSERT_EQ(link.count(), 1);
    EXPECT_EQ(link.at(0).at(0).toString(), QStringLiteral("team#3"));
}

// In the game's skin the bracket's boxes are light: every club's name in them
// reads on its box (they stood in the links' light blue, about 1.5:1).
TEST_F(StandingsScreen, TheBracketsClubNamesReadOnTheirBoxes)
{
    CTournament* playoffs = AddCompetition(CTournament::KindPlayoffs, major);
    playoffs->SetRounds(CTournament::RoundQuarterfinals);
    playoffs->m_aiSeriesLength[0] = 0;
    for (int s = 0; s < 8; ++s)
        playoffs->SetQuarterfinalSlot(s, 0, clubs[s]->m_iId), playoffs->SetQuarterfinalSlot(s, 1, 0);
    // Declared outside the block below, so the skin outlives the screen that is drawn with it.
    const GameSkin skin;
    ASSERT_TRUE(skin.Applied());
    QStringList unreadable;
    QStringList names;
    {
        ::StandingsScreen screen(nullptr, LeagueInView());
        // Unlike in the tests above, the screen is really shown and its events are processed, so
        // that the survey examines it in its displayed state.
        screen.show();
        screen.setPlayoffs();
        QCoreApplication::processEvents();
        // Gathers the names that link to a club and leaves out open slots. The space added to each
        // object name keeps it from matching a longer name that merely begins the same way.
        for (const QLabel* name : screen.GetBracketArea()->findChildren<QLabel*>())
            if (name->objectName().startsWith(QLatin1String("Team_")) &&
                name->text().contains(QLatin1String("team#")))
                names << name->objectName() + QLatin1Char(' ');
        for (const QString& finding : census::Survey(&screen, QStringLiteral("Standings")))
            if (std::any_of(names.begin(), names.end(), [&](const QString& n) { return finding.contains(n); }))
                unreadable << finding;
    }
    // Without this the test could pass with nothing examined: an empty list of names matches no
    // finding.
    EXPECT_EQ(names.size(), 8);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

TEST_F(StandingsScreen, ARoundRobinShowsOnlyItsTable)
{
    CTournament* relegation = AddCompetition(CTournament::KindRelegation, major);
    relegation->m_iOtherLeagueId = minor->GetId();
    relegation->m_bRoundRobin = true;
    // Two participants, but only the second gets a record below, so the table must also cope with
    // a club that has not played.
    relegation->m_lParticipants << clubs[0]->m_iId << clubs[1]->m_iId;
    CStandingRecord game;
    game.m_iKind = 8;
    // Ties the record to this competition by its id. Its results, a win, an overtime loss and a
    // shootout loss, make 3 games.
    game.m_iCompetition = relegation->m_iId;
    game.m_iRegulationWins = 1;
    game.m_iOvertimeLosses = 1;
    game.m_iShootoutLosses = 1;
    game.m_iPoints = 3;
    clubs[1]->m_vCompetitionRecords.append(game);
    // Rules without an overtime-loss result: no column for it.
    majorRules->SetPointsLossOvertime(-1);
    // 0 still earns a column here, whereas -1 above does not. The league table differs: there the
    // case None has no optional column at all.
    majorRules->SetPointsLossPenalties(0);

    ::StandingsScreen screen(nullptr, LeagueInView());
    screen.setRelegation();
    EXPECT_TRUE(screen.GetTableArea()->isVisibleTo(&screen));
    EXPECT_FALSE(screen.GetBracketArea()->isVisibleTo(&screen));
    const Table& table = *screen.GetTable();
    // One header row and the two participants.
    ASSERT_EQ(table.topLevelItemCount(), 3);
    EXPECT_EQ(HeaderTexts(table, 0).value(2), relegation->m_sName);
    EXPECT_EQ(HeaderTexts(table, 0).value(6), QStringLiteral("Loss PS"));
    EXPECT_EQ(HeaderTexts(table, 0).value(14), QStringLiteral("Streak"));
    // One optional column among fourteen others: Loss PS takes column 6, which puts the points in
    // column 7 and the streak last, in 14.
    EXPECT_EQ(table.columnCount(), 15);
    const QTreeWidgetItem* leader = table.topLevelItem(1);
    EXPECT_EQ(leader->text(::StandingsScreen::kTeamColumn).toInt(), clubs[1]->m_iId);
    // The overtime loss, without a column of its own, counts in the losses,
    // so wins, losses and shootout losses add up to the games.
    EXPECT_EQ(leader->data(3, Qt::DisplayRole).toInt(), 3);
    EXPECT_EQ(leader->data(4, Qt::DisplayRole).toInt(), 1);
    EXPECT_EQ(leader->data(5, Qt::DisplayRole).toInt(), 1);
    EXPECT_EQ(leader->data(6, Qt::DisplayRole).toInt(), 1);
    EXPECT_EQ(leader->data(7, Qt::DisplayRole).toInt(), 3);
    // The club without a record is listed all the same, with 0 games and "0-0" instead of empty
    // cells.
    EXPECT_EQ(table.topLevelItem(2)->data(3, Qt::DisplayRole).toInt(), 0);
    EXPECT_EQ(table.topLevelItem(2)->text(13), QStringLiteral("0-0"));
}

TEST_F(StandingsScreen, AGroupStageSharesTheContentWithTheBracket)
{
    CTournament* cup = AddCompetition(CTournament::KindInterleague, nullptr);
    cup->m_lMemberLeagues << major->GetId();
    cup->m_bGroupStage = true;
    // The group stage has to be the current round as well as be part of the cup for the table to
    // share the area with the bracket.
    cup->SetCurrentRound(CTournament::RoundGroupStage);
    cup->m_lParticipants << clubs[0]->m_iId << clubs[1]->m_iId;

    ::StandingsScreen screen(nullptr, LeagueInView());
    screen.setTournament();
    // The height shared by the two parts, 637. The table gets int(222.95 - 30) = 192 from y 55, so
    // the bracket starts at 247 and gets int(414.05) = 414. The casts cut the fraction off, so the
    // test must compute in the same way.
    const int h = 720 - 83;
    EXPECT_EQ(screen.GetTableArea()->geometry(), QRect(0, 55, 1280, int(0.35 * h - 30)));
    EXPECT_EQ(screen.GetBracketArea()->geometry(), QRect(0, 55 + int(0.35 * h - 30), 1280, int(0.65 * h)));
    EXPECT_TRUE(screen.GetBracketArea()->isVisibleTo(&screen));
    EXPECT_FALSE(screen.GetBracketArea()->findChild<QLabel*>(QStringLiteral("Box5Bg"))->isVisibleTo(&screen));
    EXPECT_EQ(screen.GetTable()->topLevelItemCount(), 3);
}

TEST_F(StandingsScreen, TheBracketBoxesAreBuiltByTheirRules)
{
    ::StandingsScreen screen(nullptr, LeagueInView());
    QWidget* bracket = screen.GetBracketArea();
    // Counts direct children, so a bracket widget added, removed or moved into a container changes
    // this number.
    EXPECT_EQ(bracket->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 98);
    EXPECT_EQ(screen.GetTableArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);
    // Boxes start every 320 pixels from x 2 and are 318 wide, which leaves a gap of 2. The last is
    // 316 wide and ends at 1278, 2 short of the 1280 the content spans.
    EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Box2Bg"))->geometry(), QRect(2, 0, 318, 340));
    EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Box3Bg"))->geometry(), QRect(322, 0, 318, 340));
    EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Box4Bg"))->geometry(), QRect(642, 0, 318, 340));
    EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Box5Bg"))->geometry(), QRect(962, 0, 316, 340));
    EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Team_AwayOneBox2"))->width(), 253);
    // Placed relative to its own box: 35 to the right of Box5's left edge at 962.
    EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("Team_HomeOneBox5"))->geometry(),
              QRect(962 + 35, 180, 251, 160));
    EXPECT_EQ(bracket->findChild<QLabel*>(QStringLiteral("PicHomeOneBox5"))->y(), 240);
    // Checks the label's class as well as its name: win counts use PlayoffLabelBlue, club names
    // PlayoffLabel.
    EXPECT_NE(bracket->findChild<PlayoffLabelBlue*>(QStringLiteral("Wins_HomeEightBox2")), nullptr);
    EXPECT_NE(bracket->findChild<PlayoffLabel*>(QStringLiteral("Team_AwayThreeBox3")), nullptr);
    // Object names are case-sensitive, and this heading has a small b, unlike header_Box3.
    EXPECT_NE(bracket->findChild<QLabel*>(QStringLiteral("header_box2")), nullptr);
}

TEST_F(StandingsScreen, EveryViewRenders)
{
    CTournament* playoffs = AddCompetition(CTournament::KindPlayoffs, major);
    // One participant and no rounds set: an incomplete competition must still be drawn.
    playoffs->m_lParticipants << clubs[0]->m_iId;
    AddCompetition(CTournament::KindRelegation, major)->m_bRoundRobin = true;
    ::StandingsScreen screen(nullptr, LeagueInView());
    // Calls every view in turn on one screen, including those the league has no competition for,
    // such as the tournament and the pre-playoffs. Going from one to the next also exercises the
    // change between table and bracket.
    for (auto slot :
         {&::StandingsScreen::setDivision, &::StandingsScreen::setConference, &::StandingsScreen::setLeague,
          &::StandingsScreen::setPlayoffs, &::StandingsScreen::setPrePlayoffs,
          &::StandingsScreen::setRelegation, &::StandingsScreen::setTournament,
          &::StandingsScreen::setRelegationUp, &::StandingsScreen::setPreRelegation})
    {
        (screen.*slot)();
        // grab renders the widget into a pixmap without showing it, so a fault in drawing would
        // surface here.
        EXPECT_FALSE(screen.grab().isNull());
    }
}
} // namespace standings_screen_test
