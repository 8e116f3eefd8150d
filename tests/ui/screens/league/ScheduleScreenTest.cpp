/*
 * Checks the league schedule page: which games it lists for a day, how their labels look, and what
 * their buttons open. The fixture adds games to the league's schedule or to a competition, and the
 * page is built afterwards and read through its scroll area's labels. A game is known by its index
 * in its own list together with a competition id, which is -1 for league games. The shown day
 * moves with the game's date, and both day and league come back from the history.
 */
#include "ui/screens/league/ScheduleScreen.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "core/database/ActingManager.h"
#include "core/league/CGameEvent.h"
#include "core/sim/CSim.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/GameLabel.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/screens/league/ScrollLabel.h"

#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

namespace schedule_screen_test
{
// Shares its name with the page, so inside this namespace ::ScheduleScreen is the widget and the
// plain name is the fixture.
class ScheduleScreen : public LeagueScreenWorld
{
protected:
    // Home and away are positions in the clubs list, not team ids, and days counts from today. The
    // returned reference points into the schedule, so finish with it before adding another game,
    // which may move the storage.
    CGame& LeagueGame(int days, int home, int away)
    {
        CGame& game = major->m_vSchedule.emplace_back();
        // The number equals the game's index in the schedule, which is what labels and game
        // references carry.
        game.m_iGameNumber = major->m_vSchedule.size() - 1;
        game.m_dDate = CPerson::Today().addDays(days);
        game.m_iHomeTeam = clubs[home]->m_iId;
        game.m_iAwayTeam = clubs[away]->m_iId;
        return game;
    }
    CTournament* Competition(uint16_t kind, const CLeague* owner)
    {
        CTournament* t = world.AddTournament();
        t->m_iKind = kind;
        // A competition without an owner, such as the cup below, gets -1 and has to find its
        // leagues through the member list.
        t->m_iLeagueId = owner ? owner->GetId() : -1;
        return t;
    }
    // Unlike in LeagueGame, home and away are team ids here, so a test can also name clubs outside
    // the major league. The game is set for today unless the caller moves it.
    static CGame& CompetitionGame(CTournament* t, int home, int away)
    {
        CGame& game = t->m_vGames.emplace_back();
        game.m_iGameNumber = t->m_vGames.size() - 1;
        game.m_iCompetitionId = t->m_iId;
        game.m_dDate = CPerson::Today();
        game.m_iHomeTeam = home;
        game.m_iAwayTeam = away;
        return game;
    }
    static QList<QPair<int, int>> Listed(const ::ScheduleScreen& screen)
    {
        QList<QPair<int, int>> games;
        for (const GameLabel* label : screen.GetScrollLabel()->GetGameLabels())
            games.append({label->m_iGame, label->m_iCompetition});
        return games;
    }
    // The one button of a label: its text, or empty without a button.
    static QString ButtonText(const GameLabel* label)
    {
        const auto buttons = label->findChildren<QPushButton*>();
        return buttons.isEmpty() ? QString() : buttons.first()->text();
    }
    // The text of the label's cell at (x, y).
    static QString Cell(const GameLabel* label, int x, int y)
    {
        // Cells are found by position because many have no telling name. The background is skipped
        // so that it can't be taken for a cell, and the fallback text keeps a missing cell apart
        // from an empty one.
        for (const QLabel* cell : label->findChildren<QLabel*>())
            if (cell->pos() == QPoint(x, y) && cell->objectName() != QLatin1String(GameLabel::kBackground))
                return cell->text();
        return QStringLiteral("<none>");
    }
    // Periods 1 to 3 are regulation, 4 is overtime and 5 the shootout, as the goal table further
    // down shows.
    static void Goal(CGame& game, int team, int period)
    {
        CGameEvent event;
        event.m_iKind = CGameEvent::Goal;
        event.m_iTeam = static_cast<uint16_t>(team);
        event.m_iPeriod = static_cast<uint16_t>(period);
        game.m_vEvents.append(event);
    }
};

TEST_F(ScheduleScreen, ListsTheLeaguesGamesThenItsCompetitionsWithTheirButtons)
{
    LeagueGame(0, 2, 3);
    LeagueGame(1, 4, 5); // tomorrow
    LeagueGame(0, 0, 1); // the manager's club
    CGame& played = LeagueGame(0, 6, 7);
    played.m_bPlayed = true;
    CompetitionGame(Competition(CTournament::KindPlayoffs, minor), 8, 9); // another league's
    CTournament* playoffs = Competition(CTournament::KindPlayoffs, major);
    // Yesterday's playoff game takes index 0, so the one played today is listed with index 1.
    CompetitionGame(playoffs, clubs[0]->m_iId, clubs[1]->m_iId).m_dDate = CPerson::Today().addDays(-1);
    CompetitionGame(playoffs, clubs[2]->m_iId, clubs[3]->m_iId);
    CTournament* relegationUp = Competition(CTournament::KindRelegation, minor);
    // The minor league owns this relegation; the major league's schedule lists it because it is
    // the other league involved.
    relegationUp->m_iOtherLeagueId = major->GetId();
    CompetitionGame(relegationUp, 8, clubs[4]->m_iId);
    CTournament* cup = Competition(CTournament::KindInterleague, nullptr);
    cup->m_lMemberLeagues << major->GetId();
    CompetitionGame(cup, clubs[5]->m_iId, 9);
    CTournament* removed = Competition(CTournament::KindPlayoffs, major);
    removed->m_bRemoved = true;
    CompetitionGame(removed, clubs[6]->m_iId, clubs[7]->m_iId);

    ::ScheduleScreen screen(nullptr, LeagueInView());
    // Indexes are those of each game's own list, so tomorrow's game leaves a gap between 0 and 2.
    // The other league's playoffs and the removed competition are absent, and league games come
    // before those of competitions.
    const QList<QPair<int, int>> expected{
        {0, -1}, {2, -1}, {3, -1}, {1, playoffs->m_iId}, {0, relegationUp->m_iId}, {0, cup->m_iId}};
    EXPECT_EQ(Listed(screen), expected);
    EXPECT_EQ(screen.GetGameCount(), 6);
    const auto& labels = screen.GetScrollLabel()->GetGameLabels();
    // The button depends on the game: View for one between other clubs, Play for the manager's own
    // and Report once it is played.
    EXPECT_EQ(ButtonText(labels[0]), QStringLiteral("View"));
    EXPECT_EQ(ButtonText(labels[1]), QStringLiteral("Play"));
    EXPECT_EQ(ButtonText(labels[2]), QStringLiteral("Report"));
    // The number in the object name is the label's position on the page; the competition's button
    // is named differently from the league game's.
    EXPECT_EQ(labels[2]->findChild<QPushButton*>()->objectName(), QStringLiteral("action2"));
    EXPECT_EQ(labels[3]->findChild<QPushButton*>()->objectName(), QStringLiteral("header3"));
    // Two labels a row on a screen 1280 wide.
    EXPECT_EQ(labels[0]->geometry(), QRect(10, 10, 458, 115));
    // The second column starts 460 to the right of the first, and the next row 130 further down.
    EXPECT_EQ(labels[1]->geometry(), QRect(470, 10, 458, 115));
    EXPECT_EQ(labels[2]->geometry(), QRect(10, 140, 458, 115));
    // The upper row of a label is the visitor and the lower one the home club. Without a result,
    // the score cell holds a dash.
    EXPECT_EQ(Cell(labels[0], 329, 19), QStringLiteral(" - "));
    EXPECT_EQ(Cell(labels[0], 39, 53), clubs[2]->GetFullName(-1));

    // Tomorrow's game has no button.
    screen.nextDaySlot();
    ASSERT_EQ(Listed(screen).size(), 1);
    EXPECT_EQ(ButtonText(screen.GetScrollLabel()->GetGameLabels()[0]), QString());
}

TEST_F(ScheduleScreen, SeveralManagersAndNoneActiveGetNeitherPlayNorView)
{
    LeagueGame(0, 0, 1);
    m_Date.World().m_bSeveralHumanManagers = true;
    // Nobody is acting in a world with several managers, so even the game of the manager's usual
    // club has no button.
    SetActingManager(kNoManager);
    ::ScheduleScreen screen(nullptr, LeagueInView());
    ASSERT_EQ(screen.GetGameCount(), 1);
    EXPECT_EQ(ButtonText(screen.GetScrollLabel()->GetGameLabels()[0]), QString());
}

TEST_F(ScheduleScreen, APlayedGameShowsItsPeriodsOvertimeAndShootout)
{
    const int away = clubs[3]->m_iId;
    const int home = clubs[2]->m_iId;
    CGame& overtime = LeagueGame(0, 2, 3);
    overtime.m_bPlayed = true;
    // Tied 1-1 after regulation, then the home side scores in period 4: the overtime column reads
    // 0 and 1, and the shootout column stays blank.
    Goal(overtime, away, 1);
    Goal(overtime, home, 2);
    Goal(overtime, home, 4);
    overtime.m_iAwayGoals = 1, overtime.m_iHomeGoals = 2;
    CGame& shootout = LeagueGame(0, 2, 3);
    shootout.m_bPlayed = true;
    // The away side wins the shootout 3 to 2, yet its column must show just 1 for the winner and 0
    // for the loser. The total of 1-0 comes from the game's stored score, not from counting these
    // goals.
    for (int i = 0; i < 3; ++i)
        Goal(shootout, away, 5);
    for (int i = 0; i < 2; ++i)
        Goal(shootout, home, 5);
    shootout.m_iAwayGoals = 1;
    CGame& regulation = LeagueGame(0, 2, 3);
    regulation.m_bPlayed = true;
    Goal(regulation, away, 3);
    regulation.m_iAwayGoals = 1;

    ::ScheduleScreen screen(nullptr, LeagueInView());
    const auto& labels = screen.GetScrollLabel()->GetGameLabels();
    ASSERT_EQ(labels.size(), 3);
    struct Row
    {
        int label, y;
        QStringList cells; // periods 1-3, OT, SO, total
    };
    // Away rows lie at y 19 and home rows at y 53. An empty text means that the stage was not
    // played, which is different from "0".
    const Row rows[] = {
        {0, 19, {"1", "0", "0", "0", "", "1"}}, {0, 53, {"0", "1", "0", "1", "", "2"}},
        {1, 19, {"0", "0", "0", "", "1", "1"}}, {1, 53, {"0", "0", "0", "", "0", "0"}},
        {2, 19, {"0", "0", "1", "", "", "1"}},  {2, 53, {"0", "0", "0", "", "", "0"}},
    };
    // The x positions of the cells, in the same order as the texts in each row and in the header.
    const int columns[] = {236, 266, 296, 326, 356, 418};
    for (const Row& row : rows)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(Cell(labels[row.label], columns[c], row.y), row.cells[c])
                << "label " << row.label << " row " << row.y << " column " << columns[c];
    const QStringList header{"1", "2", "3", "OT", "SO", "T"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(Cell(labels[2], columns[c], 3), header[c]);

    QSignalSpy report(&screen, &::ScheduleScreen::openBoxscoreScreen);
    labels[1]->findChild<QPushButton*>()->click();
    ASSERT_EQ(report.count(), 1);
    // The second label must report game 1, and -1 marks it as a league game.
    EXPECT_EQ(report.at(0).at(0).value<GameRef>().game, 1);
    EXPECT_EQ(report.at(0).at(0).value<GameRef>().competition, -1);
}

TEST_F(ScheduleScreen, PrevAndNextStepAcrossLeapDayAndNewYear)
{
    // 2016 is a leap year, so one step back from March 1 must land on February 29.
    m_Date.SetToday(QDate(2016, 3, 1));
    ::ScheduleScreen screen(nullptr, LeagueInView());
    EXPECT_EQ(Text(screen, QStringLiteral("title_label_no_bg_white")), QStringLiteral("3 / 1 / 2016"))
        << "a fresh schedule opens on today";
    screen.prevDaySlot();
    EXPECT_EQ(Text(screen, QStringLiteral("title_label_no_bg_white")), QStringLiteral("2 / 29 / 2016"));
    screen.ShowDay(QDate(2015, 12, 31));
    screen.nextDaySlot();
    EXPECT_EQ(Text(screen, QStringLiteral("title_label_no_bg_white")), QStringLiteral("1 / 1 / 2016"));

    // The history brings back the day and the page's own league, whichever
    // league is in view now.
    screen.SaveHistoryEntry();
    // Makes sure that an entry was saved before the last one is read by index.
    ASSERT_GE(Nav().m_iCount, 1);
    // The minor league is brought into view before the page is restored, so the major league can
    // only have come from the history entry.
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    ::ScheduleScreen restored(Nav().m_vEntries[Nav().m_iCount - 1], nullptr);
    EXPECT_EQ(restored.GetLeague(), major->GetId());
    EXPECT_EQ(Text(restored, QStringLiteral("title_label_no_bg_white")), QStringLiteral("1 / 1 / 2016"));
}

// The schedule keeps its distance from today: two days ahead stays two days
// ahead of the next day once the world moved on, and a fresh schedule opens
// on the new today.
TEST_F(ScheduleScreen, AScheduleRefreshedAfterADayKeepsItsDistanceFromToday)
{
    const QString label = QStringLiteral("title_label_no_bg_white");
    m_Date.SetToday(QDate(2014, 1, 31));
    ::ScheduleScreen screen(nullptr, LeagueInView());
    screen.nextDaySlot();
    screen.nextDaySlot();
    EXPECT_EQ(Text(screen, label), QStringLiteral("2 / 2 / 2014"));
    // Moving the date does not redraw the page by itself, so updateScreen follows. The distance of
    // two days then gives February 3 instead of February 2.
    m_Date.SetToday(QDate(2014, 2, 1));
    screen.updateScreen();
    EXPECT_EQ(Text(screen, label), QStringLiteral("2 / 3 / 2014"));
    // Three steps back turn two days ahead into one day behind: from February 3 to January 31.
    screen.prevDaySlot();
    screen.prevDaySlot();
    screen.prevDaySlot();
    EXPECT_EQ(Text(screen, label), QStringLiteral("1 / 31 / 2014")) << "a day behind the new today";
    ::ScheduleScreen fresh(nullptr, LeagueInView());
    EXPECT_EQ(Text(fresh, label), QStringLiteral("2 / 1 / 2014"));
    EXPECT_EQ(fresh.Day(), QDate(2014, 2, 1));
    EXPECT_EQ(screen.Day(), QDate(2014, 1, 31)) << "each schedule keeps its own day";
}

TEST_F(ScheduleScreen, TheContainerCoversTheGamesOrTheVisibleArea)
{
    // The sizes below are derived from the screen's size, so it is set before either page is
    // built.
    SetScreen(1280, 300);
    {
        ::ScheduleScreen empty(nullptr, LeagueInView());
        // Without games the container still fills the visible height, 300 - 74 = 226.
        EXPECT_EQ(empty.GetScrollLabel()->height(), 300 - 74);
        EXPECT_TRUE(empty.GetScrollLabel()->GetGameLabels().isEmpty());
    }
    // Five games at two a row need three rows: 3 * 130 + 10 = 400, more than the 226 of the empty
    // page, so here the games decide the height.
    for (int i = 0; i < 5; ++i)
        LeagueGame(0, 2 + i % 2, 4);
    ::ScheduleScreen five(nullptr, LeagueInView());
    EXPECT_EQ(five.GetScrollLabel()->geometry().size(), QSize(1280 - 13, 3 * 130 + 10));
    EXPECT_EQ(five.findChild<QScrollArea*>()->geometry(), QRect(0, 53, 1280, 300 - 82));
}

// A full roster with every line slot filled, so the game can be set up.
void FillRoster(TestWorld& world, CTeam* team)
{
    // Two goalies, six defenders and twelve forwards, grouped by position number: 0 for goalies, 1
    // and 2 for defence, 3 to 5 for forwards.
    const int positions[20] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
    int slot[3] = {0, 0, 0};
    for (int position : positions)
    {
        CPlayer* p = world.AddPlayer();
        p->m_iPosition = position;
        p->SetTeamId(team->m_iId);
        p->m_bDressed = true;
        p->m_vPositionTable.fill(20);
        world.SetName(p, QStringLiteral("Test"), QStringLiteral("P%1").arg(p->m_iId));
        const CTeam::LineUnit unit = position == 0   ? CTeam::LinesGoalies
                                     : position <= 2 ? CTeam::LinesDefence
                                                     : CTeam::LinesForwards;
        const int group = position == 0 ? 0 : position <= 2 ? 1 : 2;
        // Each group has its own counter, so players fill its lines from the front in the order of
        // the list above.
        team->m_aLines[unit][slot[group]++] = p->m_iId;
    }
    // The special teams and the rest of the slots name players of the club too.
    for (QVector<int32_t>& unit : team->m_aLines)
        for (int32_t& id : unit)
            if (id < 0)
                id = team->m_aLines[CTeam::LinesForwards][0];
}

TEST_F(ScheduleScreen, ViewPreparesTheGameUnderTheCompetitionsLeague)
{
    FillRoster(world, clubs[4]);
    CTeam* visitor = world.AddTeam(minor);
    FillRoster(world, visitor);
    // The relegation belongs to the minor league but is opened from the major league's schedule,
    // so the two leagues' rules can be told apart afterwards.
    CTournament* relegation = Competition(CTournament::KindRelegation, minor);
    relegation->m_iOtherLeagueId = major->GetId();
    CompetitionGame(relegation, clubs[4]->m_iId, visitor->m_iId);
    // A copy taken before the click, to show below that preparing the game left the club's lines
    // unchanged.
    const auto lines = clubs[4]->m_aLines;

    ::ScheduleScreen screen(nullptr, LeagueInView());
    ASSERT_EQ(screen.GetGameCount(), 1);
    QSignalSpy preview(&screen, &::ScheduleScreen::openGamePreviewScreen);
    auto* view = screen.GetScrollLabel()->GetGameLabels()[0]->findChild<QPushButton*>();
    ASSERT_EQ(view->text(), QStringLiteral("View"));
    // The click has to set the game up in the simulation as well as open the preview, so the
    // simulation is read after it.
    view->click();
    ASSERT_EQ(preview.count(), 1);
    const CGameInPlay& play = g_pSim->Play();
    EXPECT_EQ(play.game, relegation->GetGame(0));
    EXPECT_EQ(play.competition, relegation);
    EXPECT_EQ(play.league, minor) << "the relegation is played by its own league's rules";
    EXPECT_EQ(play.rules, minorRules);
    EXPECT_EQ(clubs[4]->m_aLines, lines) << "playable lines stay as the manager set them";
}

} // namespace schedule_screen_test

namespace schedule_screen_test
{
// A schedule lists the games of the league it is opened for, whichever league
// is in view (the games came from the league in view, so a schedule brought
// back from the history for one league listed another's games), and its
// labels open their box scores in that league.
TEST_F(ScheduleScreen, ListsTheGamesOfItsOwnLeagueWhateverLeagueIsInView)
{
    LeagueGame(0, 2, 3).m_bPlayed = true;
    // The league in view is switched before the page is built with the major league's id, so a
    // page that follows the view would find no game.
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    ::ScheduleScreen screen(nullptr, {major->GetId()});
    EXPECT_EQ(Listed(screen), (QList<QPair<int, int>>{{0, -1}}));
    QSignalSpy report(&screen, &::ScheduleScreen::openBoxscoreScreen);
    const auto& labels = screen.GetScrollLabel()->GetGameLabels();
    ASSERT_EQ(labels.size(), 1);
    labels[0]->findChild<QPushButton*>()->click();
    ASSERT_EQ(report.count(), 1);
    // The reference names league, competition and game in that order: the page's own league, -1
    // for no competition, and the first game.
    EXPECT_EQ(report.at(0).at(0).value<GameRef>(), (GameRef{major->GetId(), -1, 0}));
    ViewLeague(static_cast<uint16_t>(major->GetId()));
}
} // namespace schedule_screen_test
