// The play menu: the season events it offers, today's game entry with its
// lineup and foreigner tests, the refresh after a day and a menu without an
// active manager.
#include "ui/game/SimMenuDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/people/CPlayer.h"
#include "core/tournament/CTournament.h"
#include "ui/app/GameSkin.h"
#include "ui/game/MenuTestWorld.h"
#include "ui/screens/RunType.h"
#include "ui/screens/ShellState.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
class SimMenuDialogCases : public MenuTestWorld
{
protected:
    // An entry reads as a date, ": " and the event's text. Taking everything from section 1 on
    // drops the date and keeps any later ": " in the text.
    QStringList EventTexts(const SimMenuDialog& menu)
    {
        QStringList texts;
        for (const QPushButton* entry : menu.EventEntries())
            texts.append(entry->text().section(QStringLiteral(": "), 1));
        return texts;
    }
    // Every slot of every line unit names a player of the club.
    void CompleteLines()
    {
        // One player is enough, as the same id may fill every slot. He is given the club's id
        // first, so that the slots name one of its own players.
        CPlayer* player = world.AddPlayer();
        player->SetTeamId(club->GetId());
        for (auto& unit : club->m_aLines)
            std::fill(unit.begin(), unit.end(), player->m_iId);
    }
};

// One event and the rules it meets. The four flags from trading to disabled are set on the world;
// listed is the result that is expected.
struct EventCase
{
    const char* name;
    int kind;
    QDate date;
    bool trading;
    bool transfers;
    bool transferDeadline;
    bool disabled;
    bool listed;
};
void PrintTo(const EventCase& c, std::ostream* os)
{
    *os << c.name;
}

class SimMenuDialogEvents : public SimMenuDialogCases, public ::testing::WithParamInterface<EventCase>
{
};

TEST_P(SimMenuDialogEvents, ListsTheEventsStillToComeThatTheRulesAllow)
{
    const EventCase& c = GetParam();
    // All three rule flags are written for each case, so no result depends on what the rules hold
    // by default.
    rules->m_bTrading = c.trading;
    rules->m_bTransferPlayers = c.transfers;
    rules->m_bTransferDeadline = c.transferDeadline;
    CLeagueEvent* event = AddEvent(c.date, c.kind, QStringLiteral("The event"));
    ASSERT_NE(event, nullptr);
    event->m_bDisabled = c.disabled;

    // The filter is asked directly and then through the menu. If only the second check fails, the
    // fault lies in how the menu turns events into entries.
    const QList<CLeagueEvent*> events = SimMenuDialog::UpcomingEvents(*league, rules, Today());
    EXPECT_EQ(events.contains(event), c.listed);
    SimMenuDialog menu(nullptr);
    // The event added above is the only one in the world, so the menu has one entry or none.
    EXPECT_EQ(menu.EventEntries().size(), c.listed ? 1 : 0);
}

// The table is written outside the fixture and cannot ask it for the date, so this must stay the
// same day as the one MenuTestWorld sets.
const QDate kToday(2014, 10, 15);
// Both ends of the span have a row on each side: 15 October is out and 16 October in, 30 June is
// in and 1 July out. Kind 5 needs trading or transfers, kind 6 the transfer deadline, and kind 10
// is left out even with all three rules on. The remaining kinds are listed with trading alone.
INSTANTIATE_TEST_SUITE_P(
    Filter, SimMenuDialogEvents,
    ::testing::Values(
        EventCase{"TodayIsLeftOut", 14, kToday, true, false, false, false, false},
        EventCase{"TomorrowIsListed", 14, kToday.addDays(1), true, false, false, false, true},
        EventCase{"SeasonEndIsListed", 17, QDate(2015, 6, 30), true, false, false, false, true},
        EventCase{"AfterSeasonEndIsLeftOut", 17, QDate(2015, 7, 1), true, false, false, false, false},
        EventCase{"OfferSheetsNever", 10, kToday.addDays(3), true, true, true, false, false},
        EventCase{"TradingDeadlineWithTrading", 5, kToday.addDays(3), true, false, false, false, true},
        EventCase{"TradingDeadlineWithTransfersOnly", 5, kToday.addDays(3), false, true, false, false, true},
        EventCase{"TradingDeadlineWithNeither", 5, kToday.addDays(3), false, false, false, false, false},
        EventCase{"TransferDeadlineUsed", 6, kToday.addDays(3), true, true, true, false, true},
        EventCase{"TransferDeadlineUnused", 6, kToday.addDays(3), true, true, false, false, false},
        EventCase{"DisabledIsLeftOut", 14, kToday.addDays(3), true, false, false, true, false},
        EventCase{"EventWithoutRunIsListed", 30, kToday.addDays(3), true, false, false, false, true}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST_F(SimMenuDialogCases, EventsOfOtherLeaguesAreLeftOut)
{
    // The date and kind would be listed for the fixture's league, as the table above shows, so
    // only the owner's id can keep this event out.
    AddEvent(Today().addDays(2), 14, QStringLiteral("Elsewhere"), league->GetId() + 7);
    EXPECT_TRUE(SimMenuDialog::UpcomingEvents(*league, rules, Today()).isEmpty());
}

TEST_F(SimMenuDialogCases, EventsAreListedEarliestFirst)
{
    // Added in neither date order nor its reverse: April, November, February. The kinds 17, 12 and
    // 5 do not follow the dates either, so sorting by kind would fail too.
    AddEvent(QDate(2015, 4, 1), 17, QStringLiteral("Playoffs"));
    AddEvent(QDate(2014, 11, 2), 12, QStringLiteral("Camp"));
    AddEvent(QDate(2015, 2, 20), 5, QStringLiteral("Deadline"));
    SimMenuDialog menu(nullptr);
    EXPECT_EQ(EventTexts(menu), (QStringList{"Camp", "Deadline", "Playoffs"}));
}

// In the game's skin an event's entry shows its line within the menu: a long
// name takes a smaller type ("Association Trophy Playoffs" ran past the edge),
// and one longer still ends in an ellipsis with the whole line in its tip.
TEST_F(SimMenuDialogCases, ALongEventNameStaysInsideTheMenu)
{
    // The skin is set up before the menu, because whether a name fits depends on the type in use.
    // The assertion stops the test if the skin did not apply, as the widths would then prove
    // nothing.
    const GameSkin skin;
    ASSERT_TRUE(skin.Applied());
    AddEvent(QDate(2015, 4, 13), 17, QStringLiteral("Association Trophy Playoffs"));
    AddEvent(QDate(2015, 4, 20), 18,
             QStringLiteral("The Free Hockey Association's Championship Trophy Qualifying Round"));
    SimMenuDialog menu(nullptr);
    ASSERT_EQ(menu.EventEntries().size(), 2);
    for (const QPushButton* entry : menu.EventEntries())
    {
        // The size hint is the width the entry would like for its text, so a hint above the real
        // width means the text is cut off.
        EXPECT_LE(entry->sizeHint().width(), entry->width()) << entry->text().toStdString();
        // An empty tooltip means that the entry shows its line in full; otherwise the tooltip
        // holds it. Either way the end of the name must survive.
        const QString whole = entry->toolTip().isEmpty() ? entry->text() : entry->toolTip();
        EXPECT_TRUE(whole.endsWith(QLatin1String("Playoffs")) || whole.endsWith(QLatin1String("Round")))
            << whole.toStdString();
    }
    EXPECT_TRUE(menu.EventEntries().first()->toolTip().isEmpty()) << "the smaller type holds it whole";
    // U+2026 is the single ellipsis character; three full stops would not match.
    EXPECT_TRUE(menu.EventEntries().last()->text().endsWith(QChar(0x2026)));
}

TEST_F(SimMenuDialogCases, AnEventEntryRunsToItsKindAndClosesTheMenuFirst)
{
    AddEvent(QDate(2015, 4, 1), 17, QStringLiteral("Playoffs"));
    SimMenuDialog menu(nullptr);
    // Both signals write to one list, which records their order. Two separate spies would only
    // show that each was sent.
    QStringList order;
    QObject::connect(&menu, &SimMenuDialog::closeComplexMenu, [&] { order << "close"; });
    QObject::connect(&menu, &SimMenuDialog::progressWorld, [&](int code) { order << QString::number(code); });
    ASSERT_EQ(menu.EventEntries().size(), 1);
    menu.EventEntries().first()->click();
    // The code that is sent is the event's own kind, 17.
    EXPECT_EQ(order, (QStringList{"close", "17"}));
}

// After the season's last event the off-season still has days to go before
// the turn of the season: the menu offers the turn, a run to the day after the
// season's end. While an event is left, or in the season, it does not.
TEST_F(SimMenuDialogCases, AfterTheLastEventTheOffSeasonOffersTheNewSeason)
{
    struct Case
    {
        const char* name;
        int phase;
        bool eventLeft;
        QStringList texts;
    };
    // The date text comes from the same helper object the menu finds through g_pHelper, so the
    // test does not fix the date format. The season ends on 30 June, hence 1 July.
    const QString turn = m_Helper.GetDateTextShort(QDate(2015, 7, 1)) + QStringLiteral(": New Season");
    // The texts of the middle case are left empty and are not compared: with the draft left, only
    // the number of entries is checked.
    for (const Case& c : {Case{"off-season, nothing left", CLeague::PhaseOffSeason, false, {turn}},
                          Case{"off-season, the draft left", CLeague::PhaseOffSeason, true, {}},
                          Case{"regular season, nothing left", CLeague::PhaseRegularSeason, false, {}}})
    {
        SCOPED_TRACE(c.name);
        league->SetSeasonPhase(static_cast<uint16_t>(c.phase));
        CLeagueEvent* draft = AddEvent(QDate(2015, 6, 27), 2, QStringLiteral("Draft"));
        ASSERT_NE(draft, nullptr);
        draft->m_bDisabled = !c.eventLeft;
        SimMenuDialog menu(nullptr);
        QStringList texts;
        for (const QPushButton* entry : menu.EventEntries())
            texts.append(entry->text());
        if (c.eventLeft)
            EXPECT_EQ(texts.size(), 1) << "the draft alone";
        else
            EXPECT_EQ(texts, c.texts);
        draft->m_bDisabled = true;
    }

    // The last case left the league in its regular season, where the turn is not offered, so the
    // phase has to be set back before the click is tried.
    league->SetSeasonPhase(CLeague::PhaseOffSeason);
    SimMenuDialog menu(nullptr);
    QStringList order;
    QObject::connect(&menu, &SimMenuDialog::closeComplexMenu, [&] { order << "close"; });
    QObject::connect(&menu, &SimMenuDialog::progressWorld, [&](int code) { order << QString::number(code); });
    ASSERT_EQ(menu.EventEntries().size(), 1);
    menu.EventEntries().first()->click();
    EXPECT_EQ(order, (QStringList{"close", QString::number(RunToDate)}));
    // The code only says that the run goes to a date; the date itself is handed over in the
    // world's m_dSimTarget.
    EXPECT_EQ(World().m_dSimTarget, QDate(2015, 7, 1));
}

TEST_F(SimMenuDialogCases, AHomeGameTodayIsOfferedVersusTheVisitor)
{
    other->m_sNickname = QStringLiteral("H & O");
    // Built before the game is added, to measure where the header stands without a game entry. The
    // second menu is compared with this one.
    SimMenuDialog without(nullptr);
    const int headerWithout = without.UntilHeader()->y();
    EXPECT_TRUE(Shown(without.NextGameEntry()));

    AddGame(Today(), club, other);
    SimMenuDialog menu(nullptr);
    EXPECT_TRUE(Shown(menu.GameEntry()));
    // The nickname's & is doubled, as in any Qt button text; a single one would vanish from the
    // entry and mark a shortcut.
    EXPECT_EQ(menu.GameEntry()->text(), QStringLiteral("Play Game vs Hillside H && O"));
    EXPECT_FALSE(Shown(menu.NextGameEntry()));
    // The game entry takes the place of Next Game and still moves the header down by 23, so the
    // two do not occupy the same height.
    EXPECT_EQ(menu.UntilHeader()->y(), headerWithout + 23);
    // The game stands in the league's own schedule and belongs to no tournament, so there is no
    // competition to name.
    EXPECT_EQ(menu.TodaysCompetition(), nullptr);
}

// A name that would run past the menu's edge gives way to the club's short name.
TEST_F(SimMenuDialogCases, ALongNamedOpponentIsNamedShort)
{
    other->m_sNickname = QStringLiteral("Fighting Northern Lights of the Upper Valley");
    AddGame(Today(), club, other);
    SimMenuDialog menu(nullptr);
    // The nickname is dropped whole and not cut short: "Hillside" alone remains.
    EXPECT_EQ(menu.GameEntry()->text(), QStringLiteral("Play Game vs Hillside"));
}

TEST_F(SimMenuDialogCases, AnAwayGameTodayIsOfferedAtTheHost)
{
    // The same two clubs with the sides exchanged; the manager's club is now the visitor, which
    // turns "vs" into "at".
    AddGame(Today(), other, club);
    SimMenuDialog menu(nullptr);
    EXPECT_EQ(menu.GameEntry()->text(), QStringLiteral("Play Game at Hillside"));
}

TEST_F(SimMenuDialogCases, APlayedGameIsNotOfferedAndNextGameIs)
{
    // Works because AddGame returns a reference to the schedule's entry; marking a copy would
    // leave the game unplayed.
    AddGame(Today(), club, other).m_bPlayed = true;
    SimMenuDialog menu(nullptr);
    EXPECT_FALSE(Shown(menu.GameEntry()));
    EXPECT_TRUE(Shown(menu.NextGameEntry()));
}

TEST_F(SimMenuDialogCases, AGameOfTheLeaguesPlayoffsIsFound)
{
    CTournament* playoffs = world.AddTournament();
    playoffs->m_iKind = CTournament::KindPlayoffs;
    playoffs->m_iLeagueId = league->GetId();
    playoffs->m_bActive = true;
    playoffs->m_bPrePlayoffs = false;
    // Filled in by hand because AddGame would put the game into the league's schedule, and the
    // menu has to find it among the tournament's games.
    CGame game;
    game.m_dDate = Today();
    game.SetHomeTeamId(static_cast<uint16_t>(other->GetId()));
    game.SetAwayTeamId(static_cast<uint16_t>(club->GetId()));
    playoffs->m_vGames.append(game);
    // Confirms that the league finds the tournament with the fields set above. If this fails, the
    // setup is wrong and not the menu.
    ASSERT_EQ(league->GetPlayoffs(false), playoffs);
    SimMenuDialog menu(nullptr);
    EXPECT_EQ(menu.TodaysCompetition(), playoffs);
    EXPECT_EQ(menu.GameEntry()->text(), QStringLiteral("Play Game at Hillside"));
}

TEST_F(SimMenuDialogCases, AnIncompleteLineupIsReportedAndTheMenuCloses)
{
    // CompleteLines is deliberately not called here, so the club's lines have gaps when the game
    // entry is clicked.
    AddGame(Today(), club, other);
    SimMenuDialog menu(nullptr);
    QStringList order;
    QObject::connect(&menu, &SimMenuDialog::openMessageDialog,
                     [&](const QString& title, const QString& text) { order << title + "|" + text; });
    QObject::connect(&menu, &SimMenuDialog::closeComplexMenu, [&] { order << "close"; });
    QSignalSpy preview(&menu, &SimMenuDialog::openGamePreviewScreen);
    menu.GameEntry()->click();
    // The message is sent while the menu is still open and the close follows, the reverse of the
    // entries that start a run.
    EXPECT_EQ(order, (QStringList{"Attention!|Please check your lineup.", "close"}));
    EXPECT_EQ(preview.count(), 0);
}

TEST_F(SimMenuDialogCases, TooManyForeignersAreReported)
{
    // The country is tied to the club in steps: the state names its nation, the city its state and
    // the club its city. The ids exist only after each record is added, so the order matters.
    CNation* home = world.AddNation(QStringLiteral("Homeland"), QStringLiteral("HOM"), 0, 1000);
    CNation* abroad = world.AddNation(QStringLiteral("Abroad"), QStringLiteral("ABR"), 0, 1000);
    CState* state = world.AddState(home->m_iId, QStringLiteral("State"), QStringLiteral("ST"));
    CCity* city = world.AddCity(state->m_iId, QStringLiteral("Rivertown"), 1000);
    club->m_iCityId = city->m_iId;
    // With both limits at zero a single foreigner is already one too many.
    rules->m_iMaxForeignPlayersRoster = 0;
    rules->m_iMaxForeignPlayers = 0;
    CompleteLines();
    // The player that CompleteLines added fills every slot, so changing his nationality alone
    // makes the lineup foreign.
    CPlayer* foreigner = g_Players.at(0);
    foreigner->SetNationality(static_cast<uint16_t>(abroad->m_iId));
    club->m_vPlayingIds = {foreigner->m_iId};
    // Both conditions are checked before the click: with complete lines the lineup message has no
    // cause, and the broken limit is the only reason left to object.
    ASSERT_FALSE(club->HasIncompleteLines(false));
    ASSERT_FALSE(club->IsForeignerLimitKept());

    AddGame(Today(), club, other);
    SimMenuDialog menu(nullptr);
    QStringList texts;
    QObject::connect(&menu, &SimMenuDialog::openMessageDialog,
                     [&](const QString&, const QString& text) { texts << text; });
    menu.GameEntry()->click();
    EXPECT_EQ(texts, QStringList{QStringLiteral("Too many Foreigner on Active Roster.")});
}

TEST_F(SimMenuDialogCases, FinishTodayLeavesTheMenuOpenAndTheRefreshShowsTheNewDay)
{
    AddGame(Today(), club, other);
    AddEvent(Today().addDays(1), 12, QStringLiteral("Camp"));
    AddEvent(Today().addDays(5), 14, QStringLiteral("Opening"));
    SimMenuDialog menu(nullptr);
    EXPECT_EQ(EventTexts(menu), (QStringList{"Camp", "Opening"}));
    QSignalSpy run(&menu, &SimMenuDialog::progressWorld);
    QSignalSpy close(&menu, &SimMenuDialog::closeComplexMenu);
    // Unlike the other runs, this one must not close the menu, so that the next day can be started
    // from the same place.
    menu.FinishTodayEntry()->click();
    ASSERT_EQ(run.count(), 1);
    EXPECT_EQ(run.at(0).at(0).toInt(), -1);
    EXPECT_EQ(close.count(), 0);

    // The day has passed: the screen manager asks the menu to refresh.
    league->m_vSchedule.first().m_bPlayed = true;
    // The camp was due on 16 October, which is now today, and an event of today is no longer
    // listed. The opening on 20 October stays.
    m_Date.SetToday(Today().addDays(1));
    menu.updateDialog();
    EXPECT_EQ(EventTexts(menu), QStringList{QStringLiteral("Opening")});
    // The refresh must replace the old entries; keeping them beside the new ones would give more
    // than one.
    EXPECT_EQ(menu.EventEntries().size(), 1);
    EXPECT_FALSE(Shown(menu.GameEntry()));
    EXPECT_TRUE(Shown(menu.NextGameEntry()));
}

// An entry's text and the run code it sends. Code 0 marks the entry that sends no run and opens
// the date dialog instead.
struct RunCase
{
    const char* name;
    const char* entry;
    int code;
};
void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}
class SimMenuDialogRuns : public SimMenuDialogCases, public ::testing::WithParamInterface<RunCase>
{
};

TEST_P(SimMenuDialogRuns, AHorizonEntryClosesTheMenuThenAsksForItsRun)
{
    SimMenuDialog menu(nullptr);
    // All three signals share one list, so a run sent together with the date dialog would appear
    // as an extra item and fail the comparison.
    QStringList order;
    QObject::connect(&menu, &SimMenuDialog::closeComplexMenu, [&] { order << "close"; });
    QObject::connect(&menu, &SimMenuDialog::progressWorld, [&](int code) { order << QString::number(code); });
    QObject::connect(&menu, &SimMenuDialog::openSimToDateDialog, [&] { order << "date"; });
    QPushButton* entry = Entry(menu, QString::fromLatin1(GetParam().entry));
    ASSERT_NE(entry, nullptr);
    entry->click();
    const QString last = GetParam().code == 0 ? QStringLiteral("date") : QString::number(GetParam().code);
    EXPECT_EQ(order, (QStringList{"close", last}));
}

// The horizon runs have negative codes, which keeps them apart from the event entries: those send
// their kind through the same signal, such as 17.
INSTANTIATE_TEST_SUITE_P(
    Entries, SimMenuDialogRuns,
    ::testing::Values(RunCase{"NextGame", "Next Game", -6}, RunCase{"NextWeek", "Next Week", -2},
                      RunCase{"NextMonth", "Next Month", -3}, RunCase{"NextYear", "Next Year", -4},
                      RunCase{"SpecificDate", "Specific Date", 0}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(SimMenuDialogCases, AManagerWithoutAClubHasNoGameNoNextGameAndNoEvents)
{
    // The club keeps its game and the league its event, so their absence from the menu can only
    // come from the manager having no club. Finishing the day stays possible.
    manager->SetTeamId(-1);
    AddGame(Today(), club, other);
    AddEvent(Today().addDays(3), 14, QStringLiteral("Opening"));
    SimMenuDialog menu(nullptr);
    EXPECT_FALSE(Shown(menu.GameEntry()));
    EXPECT_FALSE(Shown(menu.NextGameEntry()));
    EXPECT_TRUE(menu.EventEntries().isEmpty());
    EXPECT_TRUE(Shown(menu.FinishTodayEntry()));
}

TEST_F(SimMenuDialogCases, WithoutAnActiveManagerNothingCanRun)
{
    // The manager is taken away before the menu is built. The event added next would be listed
    // otherwise, so an empty list shows that the missing manager is what counts.
    SetActingManager(kNoManager);
    AddEvent(Today().addDays(3), 14, QStringLiteral("Opening"));
    SimMenuDialog menu(nullptr);
    EXPECT_FALSE(Shown(menu.FinishTodayEntry()));
    EXPECT_FALSE(Shown(menu.NextGameEntry()));
    for (const QPushButton* entry : menu.HorizonEntries())
        EXPECT_FALSE(Shown(entry));
    EXPECT_TRUE(menu.EventEntries().isEmpty());
}

TEST_F(SimMenuDialogCases, ALongSeasonGrowsThePanelAndScrollsBeyondTheWindow)
{
    // One event a day from 16 October to 24 November, all before the season's end, so none of the
    // 40 is filtered out.
    for (int i = 0; i < 40; ++i)
        AddEvent(Today().addDays(i + 1), 30, QStringLiteral("Event %1").arg(i));
    SimMenuDialog menu(nullptr);
    ASSERT_EQ(menu.EventEntries().size(), 40);
    EXPECT_GT(menu.height(), 420);
    // The menu may grow only until its lower edge meets that of the window, which the fixture
    // makes 800 high.
    EXPECT_LE(menu.y() + menu.height(), static_cast<int>(g_usWindowHeight));
    const auto* area = menu.findChild<QScrollArea*>(QStringLiteral("complex_menu_events"));
    ASSERT_NE(area, nullptr);
    // At 20 a row, 40 entries need 800, the full height of the window. They cannot all fit beside
    // the menu's other entries, so the area must be lower than its content and scroll.
    EXPECT_EQ(area->widget()->height(), 40 * 20);
    EXPECT_LT(area->height(), area->widget()->height());
    // The scroll area has to end inside the panel, or its last rows could not be reached.
    EXPECT_LE(area->y() + area->height(), menu.height());
}

TEST_F(SimMenuDialogCases, Renders)
{
    AddGame(Today(), club, other);
    AddEvent(Today().addDays(3), 14, QStringLiteral("Opening"));
    SimMenuDialog menu(nullptr);
    const QPixmap picture = menu.grab();
    // The sizes agree only at a device pixel ratio of 1, since a grabbed pixmap is measured in
    // device pixels and the menu in logical ones.
    EXPECT_EQ(picture.size(), menu.size());
}
} // namespace
