// The league menu: its log entries for each set of drafts, the chooser of
// leagues grouped by nation, the events row of a draft day, the entries that
// depend on the rules and the manager, and a league switch.
#include "ui/game/LeagueMenuDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/transactions/CDraft.h"
#include "ui/game/MenuTestWorld.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/ComplexMenuHeaderLabel.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Shared by the league menu tests below. Its helpers fill the global draft list and turn a built
// menu into string lists that can be compared in one go. The menu is constructed after the world
// is set up, so a test that changes the world afterwards constructs another one.
class LeagueMenuDialogCases : public MenuTestWorld
{
protected:
    CDraft* AddDraft(const QString& name)
    {
        auto* draft = new CDraft();
        // The list hands out the id by which a league refers to the draft. The pointer goes to the
        // list and is not deleted here.
        draft->m_iId = g_Drafts.append(draft);
        draft->SetName(name);
        return draft;
    }
    // An expansion draft is tied to its league from its own side: no id is stored in the league,
    // the draft names the league and the season year instead. Both are filled in here so that it
    // counts as this league's draft of the running season.
    CDraft* AddExpansionDraft(const QString& name)
    {
        CDraft* draft = AddDraft(name);
        draft->m_bExpansionDraft = true;
        draft->m_iExpansionLeagueId = league->GetId();
        draft->m_usYear = static_cast<uint16_t>(World().m_iSeasonYear);
        return draft;
    }
    static QStringList Logs(const LeagueMenuDialog& menu)
    {
        QStringList texts;
        // A hidden entry becomes a dash, so the list tells which of the three places are taken as
        // well as by what.
        for (int i = 0; i < 3; ++i)
            texts << (Shown(menu.LogEntry(i)) ? menu.LogEntry(i)->text() : QStringLiteral("-"));
        return texts;
    }
    // Separators turn into a bar, which lets a test check where a menu is split along with the
    // order of its titles.
    static QStringList Titles(const QMenu* menu)
    {
        QStringList titles;
        for (const QAction* action : menu->actions())
            titles << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return titles;
    }
};

// The flags say which drafts exist; logs is what the three entries then show, from the first on.
struct LogCase
{
    const char* name;
    bool first;
    bool second;
    bool expansion;
    QStringList logs;
};
void PrintTo(const LogCase& c, std::ostream* os)
{
    *os << c.name;
}
class LeagueMenuDialogLogs : public LeagueMenuDialogCases, public ::testing::WithParamInterface<LogCase>
{
};

// Entries fill up from the first place: an expansion draft comes second after a first draft and
// first when it is alone. A second draft without a first moves to the first place, and the
// expansion draft then gets no entry.
TEST_P(LeagueMenuDialogLogs, EachDraftOfTheLeagueHasItsLog)
{
    const LogCase& c = GetParam();
    if (c.first)
        league->m_iDraftOneId = AddDraft(QStringLiteral("Entry Draft"))->m_iId;
    if (c.second)
        league->m_iDraftTwoId = AddDraft(QStringLiteral("Import Draft"))->m_iId;
    if (c.expansion)
        AddExpansionDraft(QStringLiteral("Expansion Draft"));
    LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
    EXPECT_EQ(Logs(menu), c.logs);
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, LeagueMenuDialogLogs,
    ::testing::Values(
        LogCase{"None", false, false, false, {"-", "-", "-"}},
        LogCase{"FirstOnly", true, false, false, {"Entry Draft Log", "-", "-"}},
        LogCase{"FirstAndExpansion", true, false, true, {"Entry Draft Log", "Expansion Draft Log", "-"}},
        LogCase{"All", true, true, true, {"Entry Draft Log", "Import Draft Log", "Expansion Draft Log"}},
        LogCase{"SecondWithoutFirst", false, true, true, {"Import Draft Log", "-", "-"}},
        LogCase{"ExpansionOnly", false, false, true, {"Expansion Draft Log", "-", "-"}}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

TEST_F(LeagueMenuDialogCases, EachLogEntryOpensTheLogOfTheDraftItNames)
{
    CDraft* first = AddDraft(QStringLiteral("Entry Draft"));
    CDraft* second = AddDraft(QStringLiteral("Import Draft"));
    CDraft* expansion = AddExpansionDraft(QStringLiteral("Expansion Draft"));
    league->m_iDraftOneId = first->m_iId;
    league->m_iDraftTwoId = second->m_iId;
    const int expected[3] = {first->m_iId, second->m_iId, expansion->m_iId};
    for (int i = 0; i < 3; ++i)
    {
        // A click asks for the menu to be closed, so a fresh one is built for each entry.
        LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
        QSignalSpy log(&menu, &LeagueMenuDialog::openDraftLogScreen);
        // openDraftScreen is overloaded, so the spy needs the signature spelled out. It must stay
        // silent: the entry leads to the log and not to the draft itself.
        QSignalSpy draft(&menu, qOverload<DraftRef>(&LeagueMenuDialog::openDraftScreen));
        QSignalSpy close(&menu, &LeagueMenuDialog::closeComplexMenu);
        menu.LogEntry(i)->click();
        ASSERT_EQ(log.count(), 1) << "entry " << i;
        EXPECT_EQ(log.at(0).at(0).value<DraftRef>(), (DraftRef{expected[i], league->m_iId})) << "entry " << i;
        EXPECT_EQ(draft.count(), 0) << "entry " << i;
        EXPECT_EQ(close.count(), 1);
    }
}

// Sweden is added before Canada but listed after it, so the order is not that of creation. The
// nation without a league gets no submenu, and the inactive league is missing from Sweden's.
TEST_F(LeagueMenuDialogCases, TheChooserGroupsTheActiveLeaguesByNation)
{
    CNation* sweden = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 100);
    CNation* canada = world.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 100);
    world.AddNation(QStringLiteral("Empty"), QStringLiteral("EMP"), 0, 100);
    league->m_iNationId = static_cast<uint16_t>(sweden->m_iId);
    // Being fully managed puts the main league above the separator; the leagues without the flag
    // go below it.
    league->m_bFullyManaged = true;
    CLeague* minor = world.AddLeague();
    // Qt reads a single ampersand in an action's text as a shortcut mark, so the menu has to
    // double it to show the name as it is.
    minor->SetName(QStringLiteral("Minor & Co"));
    minor->m_iNationId = static_cast<uint16_t>(sweden->m_iId);
    CLeague* canadian = world.AddLeague();
    canadian->SetName(QStringLiteral("Canadian"));
    canadian->m_iNationId = static_cast<uint16_t>(canada->m_iId);
    CLeague* retired = world.AddLeague();
    retired->SetName(QStringLiteral("Gone"));
    retired->m_iNationId = static_cast<uint16_t>(sweden->m_iId);
    retired->m_bActive = false;

    LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
    EXPECT_EQ(menu.ChooserButton()->text(), QStringLiteral("Main League"));
    const QList<QAction*> nations = menu.Chooser()->actions();
    ASSERT_EQ(nations.size(), 2);
    EXPECT_EQ(nations.at(0)->text(), QStringLiteral("Canada"));
    EXPECT_EQ(nations.at(1)->text(), QStringLiteral("Sweden"));
    // Playable leagues first, then a separator and the others; the name keeps its "&".
    EXPECT_EQ(Titles(nations.at(1)->menu()), (QStringList{"Main League", "|", "Minor && Co"}));
    EXPECT_EQ(Titles(nations.at(0)->menu()), (QStringList{"|", "Canadian"}));
    // The separator is there even with no playable league above it, so the league is action 1 and
    // not 0. Its data carries the league's id.
    EXPECT_EQ(nations.at(0)->menu()->actions().at(1)->data().toInt(), canadian->GetId());
}

// Three states are tried. Flagged and active, the league stands in a submenu at the end; flagged
// but inactive, the submenu stays and is empty; without the flag the submenu goes. The main league
// is given no nation here, so the chooser is then empty altogether.
TEST_F(LeagueMenuDialogCases, OtherLeaguesListTheActiveLeaguesWithTheFlag)
{
    CLeague* friendly = world.AddLeague();
    friendly->SetName(QStringLiteral("Friendlies"));
    friendly->m_bOtherLeague = true;
    {
        LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
        ASSERT_FALSE(menu.Chooser()->actions().isEmpty());
        const QAction* other = menu.Chooser()->actions().last();
        EXPECT_EQ(other->text(), QStringLiteral("Other Leagues"));
        EXPECT_EQ(Titles(other->menu()), QStringList{QStringLiteral("Friendlies")});
    }
    friendly->m_bActive = false;
    {
        LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
        ASSERT_FALSE(menu.Chooser()->actions().isEmpty());
        EXPECT_TRUE(menu.Chooser()->actions().last()->menu()->actions().isEmpty());
    }
    friendly->m_bOtherLeague = false;
    LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
    EXPECT_TRUE(menu.Chooser()->actions().isEmpty());
}

// One menu lives through the switch: its league, button text and log entry follow the choice, and
// no close is asked for. The global mode decides which upper-area signal goes out: with 1
// updateUpperArea carries the league's id as its second argument, with 2 updateUpperAreaButtons is
// sent instead.
TEST_F(LeagueMenuDialogCases, ChoosingALeagueSelectsItAndRefreshesInPlace)
{
    CLeague* second = world.AddLeague();
    second->SetName(QStringLiteral("Second"));
    second->m_bOtherLeague = true;
    // The main league gets a draft and the second one none, so the log entry has to disappear with
    // the switch.
    league->m_iDraftOneId = AddDraft(QStringLiteral("Entry Draft"))->m_iId;
    for (int mode : {1, 2})
    {
        g_sUpperAreaInfoMode = static_cast<int16_t>(mode);
        LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
        EXPECT_TRUE(Shown(menu.LogEntry(0)));
        QSignalSpy info(&menu, &LeagueMenuDialog::updateUpperArea);
        QSignalSpy buttons(&menu, &LeagueMenuDialog::updateUpperAreaButtons);
        QSignalSpy screen(&menu, &LeagueMenuDialog::updateMainScreen);
        QSignalSpy close(&menu, &LeagueMenuDialog::closeComplexMenu);
        QSignalSpy inView(&menu, &LeagueMenuDialog::showLeague);
        // The chooser's drop-down reports the league picked in any of its
        // submenus; the window puts it in view.
        menu.SelectLeague(menu.Chooser()->actions().last()->menu()->actions().first());
        EXPECT_EQ(menu.League().league, second->GetId());
        ASSERT_EQ(inView.count(), 1);
        EXPECT_EQ(inView.at(0).at(0).value<LeagueRef>().league, second->GetId());
        EXPECT_EQ(menu.ChooserButton()->text(), QStringLiteral("Second"));
        EXPECT_EQ(info.count(), mode == 1 ? 1 : 0);
        if (mode == 1)
        {
            EXPECT_EQ(info.at(0).at(1).toInt(), second->GetId());
        }
        EXPECT_EQ(buttons.count(), mode == 1 ? 0 : 1);
        EXPECT_EQ(screen.count(), 1);
        EXPECT_EQ(close.count(), 0);
        EXPECT_FALSE(Shown(menu.LogEntry(0)));
    }
}

// The deadline day itself still counts as open; a deadline of yesterday disables the entry.
TEST_F(LeagueMenuDialogCases, TheTradingBlockClosesTheDayAfterTheDeadline)
{
    rules->SetHasTradingDeadline(true);
    rules->SetTradingDeadlineDate(Today());
    // The unnamed menu lives until the end of the statement, long enough for the pointer to its
    // entry.
    EXPECT_TRUE(LeagueMenuDialog(nullptr, LeagueRef{league->GetId()}).TradingBlockEntry()->isEnabled());
    rules->SetTradingDeadlineDate(Today().addDays(-1));
    EXPECT_FALSE(LeagueMenuDialog(nullptr, LeagueRef{league->GetId()}).TradingBlockEntry()->isEnabled());
    rules->m_bTrading = false;
    // The deadline is taken away again, so that the entry is disabled by the trading rule alone.
    rules->SetHasTradingDeadline(false);
    EXPECT_FALSE(LeagueMenuDialog(nullptr, LeagueRef{league->GetId()}).TradingBlockEntry()->isEnabled());
}

struct ManagerCase
{
    const char* name;
    bool hasManager;
    bool commissioner;
    bool offseason;
    bool settings;
    bool edit;
};
void PrintTo(const ManagerCase& c, std::ostream* os)
{
    *os << c.name;
}
class LeagueMenuDialogManager : public LeagueMenuDialogCases,
                                public ::testing::WithParamInterface<ManagerCase>
{
};

// The settings entry needs an acting manager in commissioner mode; editing needs the offseason on
// top of that. The rules entry shows in each of the cases.
TEST_P(LeagueMenuDialogManager, SettingsAndEditingFollowCommissionerModeAndTheSeason)
{
    const ManagerCase& c = GetParam();
    manager->m_bCommissionerMode = c.commissioner;
    league->m_iSeasonPhase = c.offseason ? 2 : 0;
    // The fixture's manager keeps his commissioner flag here, but with nobody acting it has no
    // effect.
    if (!c.hasManager)
        SetActingManager(kNoManager);
    LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
    EXPECT_EQ(Shown(Entry(menu, QStringLiteral("League Settings"))), c.settings);
    EXPECT_EQ(Shown(menu.EditLeagueEntry()), c.edit);
    EXPECT_TRUE(Shown(Entry(menu, QStringLiteral("League Rules"))));
}

INSTANTIATE_TEST_SUITE_P(Modes, LeagueMenuDialogManager,
                         ::testing::Values(ManagerCase{"Plain", true, false, true, false, false},
                                           ManagerCase{"CommissionerInSeason", true, true, false, true,
                                                       false},
                                           ManagerCase{"CommissionerOffseason", true, true, true, true, true},
                                           ManagerCase{"NoActiveManager", false, true, true, false, false}),
                         [](const ::testing::TestParamInfo<ManagerCase>& info)
                         { return std::string(info.param.name); });

struct DraftDayCase
{
    const char* name;
    bool club;
    bool several;
    bool commissioner;
    bool entry;
};
void PrintTo(const DraftDayCase& c, std::ostream* os)
{
    *os << c.name;
}
class LeagueMenuDialogDraftDay : public LeagueMenuDialogCases,
                                 public ::testing::WithParamInterface<DraftDayCase>
{
};

// A manager with a club sees the draft entry. Without one he needs both several human managers and
// commissioner mode: either alone leaves it hidden, as the second and fourth cases show.
TEST_P(LeagueMenuDialogDraftDay, TheDraftEntryShowsForWhoeverMayDraft)
{
    const DraftDayCase& c = GetParam();
    CDraft* draft = AddDraft(QStringLiteral("Entry Draft"));
    league->m_iDraftOneId = draft->m_iId;
    AddEvent(Today(), CLeagueEvent::TypeDraft, QStringLiteral("Draft Day"));
    if (!c.club)
        manager->SetTeamId(-1);
    World().m_bSeveralHumanManagers = c.several;
    manager->m_bCommissionerMode = c.commissioner;
    LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
    EXPECT_EQ(Shown(menu.DraftEntry()), c.entry);
    // The draft is the one event added for the day, so the header comes and goes with it.
    EXPECT_EQ(Shown(menu.EventsHeader()), c.entry);
    if (!c.entry)
        return;
    // The text is the draft's name and not the event's "Draft Day".
    EXPECT_EQ(menu.DraftEntry()->text(), QStringLiteral("Entry Draft"));
    QSignalSpy open(&menu, qOverload<DraftRef>(&LeagueMenuDialog::openDraftScreen));
    menu.DraftEntry()->click();
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(0).value<DraftRef>(), (DraftRef{draft->m_iId, league->m_iId}));
}

INSTANTIATE_TEST_SUITE_P(Managers, LeagueMenuDialogDraftDay,
                         ::testing::Values(DraftDayCase{"OwnClub", true, false, false, true},
                                           DraftDayCase{"NoClubOneManager", false, false, true, false},
                                           DraftDayCase{"NoClubCommissioner", false, true, true, true},
                                           DraftDayCase{"NoClubSeveralManagers", false, true, false, false}),
                         [](const ::testing::TestParamInfo<DraftDayCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LeagueMenuDialogCases, AReleaseDayOffersTheReleaseEntry)
{
    AddEvent(Today(), 39, QStringLiteral("Release & Buyouts"));
    LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
    EXPECT_TRUE(Shown(menu.ReleaseEntry()));
    // The entry takes the event's own title, unlike the draft entry, and its ampersand is doubled
    // for Qt.
    EXPECT_EQ(menu.ReleaseEntry()->text(), QStringLiteral("Release && Buyouts"));
    QSignalSpy open(&menu, &LeagueMenuDialog::openRemovePlayersScreen);
    menu.ReleaseEntry()->click();
    EXPECT_EQ(open.count(), 1);
}

TEST_F(LeagueMenuDialogCases, ASelectionThatNamesNoLeagueFallsBackToTheFirstActiveLeague)
{
    // The fallback is settled while the menu is built: League() gives the replaced id before
    // anything is clicked.
    LeagueMenuDialog menu(nullptr, LeagueRef{9999});
    EXPECT_EQ(menu.League().league, league->GetId());
    EXPECT_EQ(menu.ChooserButton()->text(), QStringLiteral("Main League"));
    // Its pages are asked for with that league, which comes into view with them.
    QSignalSpy inView(&menu, &LeagueMenuDialog::showLeague);
    QSignalSpy standings(&menu, &LeagueMenuDialog::openStandingsScreen);
    Entry(menu, QStringLiteral("Standings"))->click();
    ASSERT_EQ(standings.count(), 1);
    EXPECT_EQ(standings.at(0).at(1).value<LeagueRef>().league, league->GetId());
    ASSERT_EQ(inView.count(), 1);
    EXPECT_EQ(inView.at(0).at(0).value<LeagueRef>().league, league->GetId());
}

// The four entries share one signal and differ in the code sent as its second argument. The spy's
// records follow the order of the texts in the loop, so a change of that order has to be made in
// the checks too.
TEST_F(LeagueMenuDialogCases, EntriesOpenTheirScreensWithTheirListCodes)
{
    LeagueMenuDialog menu(nullptr, LeagueRef{league->GetId()});
    QSignalSpy roster(&menu, &LeagueMenuDialog::openLeagueRosterScreen);
    for (const char* text : {"Free Agents", "Trading Block", "Waiver Wire", "RFA / Offer Sheets"})
        Entry(menu, QString::fromLatin1(text))->click();
    ASSERT_EQ(roster.count(), 4);
    EXPECT_EQ(roster.at(0).at(1).toInt(), -5);
    EXPECT_EQ(roster.at(1).at(1).toInt(), -8);
    EXPECT_EQ(roster.at(2).at(1).toInt(), -4);
    EXPECT_EQ(roster.at(3).at(1).toInt(), -12);
    // Looked up by the text as the entry holds it, with the ampersand doubled.
    EXPECT_NE(Entry(menu, QStringLiteral("Stats && Leaders")), nullptr);
}
} // namespace
