// The screen table: how each screen class of the program is built fresh and
// restored from the history, with its signals routed to the window and the
// top bar as it is made (app/ScreenRoutes.h).
#include "app/BaseScreen.h"
#include "app/ScreenRoutes.h"
#include "app/ScreenTable.h"
#include "ui/dialogs/AddRemoveGmDialog.h"
#include "ui/dialogs/AddScoutJobDialog.h"
#include "ui/dialogs/CloseGameDialog.h"
#include "ui/dialogs/CreateTeamFile.h"
#include "ui/dialogs/DoneDialog.h"
#include "ui/dialogs/EnterGameNameDialog.h"
#include "ui/dialogs/EnterTextDialog.h"
#include "ui/dialogs/ExpandLeagueDialog.h"
#include "ui/dialogs/FilterDialog.h"
#include "ui/dialogs/HelpDialog.h"
#include "ui/dialogs/LoadGameDialog.h"
#include "ui/dialogs/LoadQuickstartDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/MessageDialogLong.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dialogs/RosterLimitDialog.h"
#include "ui/dialogs/SaveAsDialog.h"
#include "ui/dialogs/SelectGmDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/SimToDateDialog.h"
#include "ui/game/BoxscoreScreen.h"
#include "ui/game/ComplexMenuDialog.h"
#include "ui/game/GameFinalScreen.h"
#include "ui/game/GameReportGamestatsScreen.h"
#include "ui/game/GameReportPbPScreen.h"
#include "ui/game/GameReportPlayerstatsScreen.h"
#include "ui/game/GameReportScreen.h"
#include "ui/game/GameTacticsScreen.h"
#include "ui/game/LineupScreen.h"
#include "ui/game/TacticsScreen.h"
#include "ui/game/TrainingScreen.h"
#include "ui/game/lineup/GameLineupScreen.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/GameStatsScreen.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/preview/GamePreviewScreen.h"
#include "ui/newgame/AddManagerDialog.h"
#include "ui/newgame/SelectLeaguesDialog.h"
#include "ui/newgame/StartFictionalDialog.h"
#include "ui/newgame/StartGameDialog.h"
#include "ui/newgame/StartHistoricalDialog.h"
#include "ui/newgame/StartScreen.h"
#include "ui/screens/CreditsScreen.h"
#include "ui/screens/DraftLogScreen.h"
#include "ui/screens/DraftScreen.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/SimScreen.h"
#include "ui/screens/finance/FinanceScreen.h"
#include "ui/screens/finance/PossibleFreeAgentsScreen.h"
#include "ui/screens/finance/SalaryObligationsScreen.h"
#include "ui/screens/finance/ScoutingScreen.h"
#include "ui/screens/finance/TeamStaffScreen.h"
#include "ui/screens/finance/TeamTransactionsScreen.h"
#include "ui/screens/history/HistoryAwardsScreen.h"
#include "ui/screens/history/HistoryLeaderboardsScreen.h"
#include "ui/screens/history/HistoryLeagueScreen.h"
#include "ui/screens/history/HistoryPlayerScreen.h"
#include "ui/screens/history/HistoryStaffScreen.h"
#include "ui/screens/history/HistoryTeamScreen.h"
#include "ui/screens/history/HofScreen.h"
#include "ui/screens/history/MilestoneWatchScreen.h"
#include "ui/screens/league/LeagueEventsScreen.h"
#include "ui/screens/league/LeagueHomeScreen.h"
#include "ui/screens/league/LeagueInfoScreen.h"
#include "ui/screens/league/LeagueRosterScreen.h"
#include "ui/screens/league/LeagueSettingsScreen.h"
#include "ui/screens/league/LeagueStatsScreen.h"
#include "ui/screens/league/ScheduleScreen.h"
#include "ui/screens/league/SettingsScreen.h"
#include "ui/screens/league/StandingsScreen.h"
#include "ui/screens/league/WorldScreen.h"
#include "ui/screens/leagueedit/LeagueEditScreen.h"
#include "ui/screens/leagueedit/NextSeasonScreen.h"
#include "ui/screens/manager/HomeScreen.h"
#include "ui/screens/manager/JobOffersScreen.h"
#include "ui/screens/manager/ManagerOptionsScreen.h"
#include "ui/screens/manager/PersonalEditScreen.h"
#include "ui/screens/manager/StaffInfoScreen.h"
#include "ui/screens/market/SearchScreen.h"
#include "ui/screens/market/TradeOfferScreen.h"
#include "ui/screens/market/TransferCenterScreen.h"
#include "ui/screens/market/TransferSummaryScreen.h"
#include "ui/screens/market/UnsignedDrafteesScreen.h"
#include "ui/screens/news/LeagueNewsScreen.h"
#include "ui/screens/news/LeagueZevScreen.h"
#include "ui/screens/news/ManagerNewsScreen.h"
#include "ui/screens/news/TeamNewsScreen.h"
#include "ui/screens/office/ApplyForJobScreen.h"
#include "ui/screens/office/BoardConfidenceScreen.h"
#include "ui/screens/office/ContractOfferScreen.h"
#include "ui/screens/player/PlayerCareerstatsScreen.h"
#include "ui/screens/player/PlayerContractScreen.h"
#include "ui/screens/player/PlayerEditScreen.h"
#include "ui/screens/player/PlayerHistoryScreen.h"
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/screens/player/PlayerRatingsScreen.h"
#include "ui/screens/player/PlayerScoutingScreen.h"
#include "ui/screens/player/PlayerSeasonstatsScreen.h"
#include "ui/screens/team/ProtectPlayersScreen.h"
#include "ui/screens/team/RemovePlayersScreen.h"
#include "ui/screens/team/RosterScreen.h"
#include "ui/screens/team/TeamEditScreen.h"
#include "ui/screens/team/TeamHomeScreen.h"
#include "ui/screens/team/TeamInfoScreen.h"
#include "ui/screens/team/TeamScheduleScreen.h"

#include <map>

namespace BaseScreenLocal
{
// The row of a screen built from its parent and restored from an entry. A
// screen of a record (its class names the reference type as Ref) opens for
// the record asked for: a player page for its player, a box score for its
// game, the trade offer screen for its offer.
template <class Screen> BaseScreen::ScreenFactory ScreenRow()
{
    // The first function becomes the row's make, the second its restore. Both pass the new screen
    // through Connected, so its signals are routed whichever way it came about. Restoring needs a
    // constructor that takes the history entry and the parent, in that order; a class without one
    // fails to build here and needs a handwritten row with nullptr for restore.
    return {[](BaseScreen* parent, const QVariant& argument) -> QWidget*
            {
                // The choice falls at compile time, so a class without Ref never needs a
                // constructor that takes a record. For a class with Ref, an argument that is empty
                // or of another type gives a default-constructed Ref instead of an error. The
                // constructor therefore has to cope with a reference that names no record.
                if constexpr (requires { typename Screen::Ref; })
                    return Connected(parent, new Screen(parent, argument.value<typename Screen::Ref>()));
                else
                    return Connected(parent, new Screen(parent));
            },
            [](const HistoryEntry& entry, BaseScreen* parent) -> QWidget*
            { return Connected(parent, new Screen(entry, parent)); }};
}

// The row of a screen built with the slot's int argument: a list code, or the
// record the screen shows. A list page of a record (its class names the
// reference type as Ref) is asked for with the record and the list code.
template <class Screen> BaseScreen::ScreenFactory ListScreenRow(int fallback)
{
    // The fallback is captured by value because the function lives on in the table long after this
    // call has returned. It applies only to a fresh screen; the restore function below has no use
    // for it, since the history entry is all it passes on.
    return {[fallback](BaseScreen* parent, const QVariant& argument) -> QWidget*
            {
                // Here Ref changes the shape of the argument and not only its type: with it the
                // argument is a list of record and list code, without it a single int. Adding Ref
                // to a class thus means changing its callers too, because a bare int is no list
                // and would open the page with a default Ref and the fallback code.
                if constexpr (requires { typename Screen::Ref; })
                {
                    // An argument that is no list turns into an empty list, so the lookups that
                    // follow need no check of the length.
                    const QVariantList opening = argument.toList();
                    // Reading by value() gives an invalid variant when the list is too short,
                    // where an index operator would fail. A list that holds only the record thus
                    // leads to the fallback.
                    const QVariant list = opening.value(1);
                    // For a row made with -1, the list {record, 2} opens the record with code 2,
                    // while {record} alone opens it with -1. The test is canConvert and not a
                    // comparison with zero, so a code of 0 that was really passed is kept.
                    return Connected(parent, new Screen(parent, opening.value(0).value<typename Screen::Ref>(),
                                                        list.canConvert<int>() ? list.toInt() : fallback));
                }
                else
                    return Connected(
                        parent, new Screen(parent, argument.canConvert<int>() ? argument.toInt() : fallback));
            },
            [](const HistoryEntry& entry, BaseScreen* parent) -> QWidget*
            { return Connected(parent, new Screen(entry, parent)); }};
}

// The screen table: every screen class this program has, by type id (or by
// the keys of the live game's screens). A screen issue adds its row here.
std::map<int, BaseScreen::ScreenFactory> ProgramScreenTable()
{
    // Keys must be unique: a map built from a list keeps the first row of a key and drops later
    // ones without a word. A row with nullptr in second place can be opened fresh but not restored
    // from the history. The handwritten rows exist where a class has no restore, or takes an
    // argument the two templates don't cover, as the transfer center does with its bool. The
    // number given to ListScreenRow is the code used when the caller names none.
    return {
        {BaseScreen::kCreditsScreen,
         {[](BaseScreen* parent, const QVariant&) { return Connected(parent, new CreditsScreen(parent)); },
          nullptr}},
        {HistoryLeagueScreen::kScreenType, ScreenRow<HistoryLeagueScreen>()},
        {HistoryLeaderboardsScreen::kScreenType, ScreenRow<HistoryLeaderboardsScreen>()},
        {HistoryAwardsScreen::kScreenType, ScreenRow<HistoryAwardsScreen>()},
        {HistoryPlayerScreen::kScreenType, ScreenRow<HistoryPlayerScreen>()},
        {HistoryStaffScreen::kScreenType, ScreenRow<HistoryStaffScreen>()},
        {HistoryTeamScreen::kScreenType, ScreenRow<HistoryTeamScreen>()},
        {MilestoneWatchScreen::kScreenType, ScreenRow<MilestoneWatchScreen>()},
        {HofScreen::kScreenType, ScreenRow<HofScreen>()},
        {LeagueHomeScreen::kScreenType, ScreenRow<LeagueHomeScreen>()},
        {HomeScreen::kScreenType, ScreenRow<HomeScreen>()},
        {JobOffersScreen::kScreenType, ScreenRow<JobOffersScreen>()},
        {LeagueEventsScreen::kScreenType, ScreenRow<LeagueEventsScreen>()},
        {LeagueInfoScreen::kScreenType, ScreenRow<LeagueInfoScreen>()},
        {LeagueSettingsScreen::kScreenType, ScreenRow<LeagueSettingsScreen>()},
        {SettingsScreen::kScreenType, ScreenRow<SettingsScreen>()},
        {StandingsScreen::kScreenType, ScreenRow<StandingsScreen>()},
        {ScheduleScreen::kScreenType, ScreenRow<ScheduleScreen>()},
        {WorldScreen::kScreenType, ScreenRow<WorldScreen>()},
        {PlayerInfoScreen::kScreenType, ScreenRow<PlayerInfoScreen>()},
        {PlayerRatingsScreen::kScreenType, ScreenRow<PlayerRatingsScreen>()},
        {PlayerSeasonstatsScreen::kScreenType, ScreenRow<PlayerSeasonstatsScreen>()},
        {PlayerCareerstatsScreen::kScreenType, ScreenRow<PlayerCareerstatsScreen>()},
        {PlayerHistoryScreen::kScreenType, ScreenRow<PlayerHistoryScreen>()},
        {PlayerScoutingScreen::kScreenType, ScreenRow<PlayerScoutingScreen>()},
        {PlayerContractScreen::kScreenType, ScreenRow<PlayerContractScreen>()},
        {LeagueEditScreen::kScreenType, ScreenRow<LeagueEditScreen>()},
        {NextSeasonScreen::kScreenType, ScreenRow<NextSeasonScreen>()},
        {ContractOfferScreen::kScreenType, ListScreenRow<ContractOfferScreen>(-1)},
        {ApplyForJobScreen::kScreenType, ScreenRow<ApplyForJobScreen>()},
        {BoardConfidenceScreen::kScreenType, ListScreenRow<BoardConfidenceScreen>(-1)},
        {FinanceScreen::kScreenType, ScreenRow<FinanceScreen>()},
        {SalaryObligationsScreen::kScreenType, ScreenRow<SalaryObligationsScreen>()},
        {PossibleFreeAgentsScreen::kScreenType, ScreenRow<PossibleFreeAgentsScreen>()},
        {ScoutingScreen::kScreenType, ScreenRow<ScoutingScreen>()},
        {TeamStaffScreen::kScreenType, ScreenRow<TeamStaffScreen>()},
        {TeamTransactionsScreen::kScreenType, ScreenRow<TeamTransactionsScreen>()},
        {TeamHomeScreen::kScreenType, ScreenRow<TeamHomeScreen>()},
        {TeamScheduleScreen::kScreenType, ScreenRow<TeamScheduleScreen>()},
        {LineupScreen::kScreenType, ScreenRow<LineupScreen>()},
        {TrainingScreen::kScreenType, ScreenRow<TrainingScreen>()},
        {RosterScreen::kScreenType, ListScreenRow<RosterScreen>(RosterScreen::ListActiveRoster)},
        {ProtectPlayersScreen::kScreenType, ListScreenRow<ProtectPlayersScreen>(-1)},
        {RemovePlayersScreen::kScreenType, ListScreenRow<RemovePlayersScreen>(-1)},
        {BaseScreen::kSimScreen,
         {[](BaseScreen* parent, const QVariant& league)
          { return Connected(parent, new SimScreen(parent, league.value<LeagueRef>())); },
          nullptr}},
        {BaseScreen::kTeamInfoKey,
         {[](BaseScreen* parent, const QVariant& club)
          { return Connected(parent, new TeamInfoScreen(parent, club.value<ClubRef>())); },
          nullptr}},
        {BaseScreen::kGameScreen,
         {[](BaseScreen* parent, const QVariant&) { return Connected(parent, new GameScreen(parent)); },
          nullptr}},
        {BoxscoreScreen::kScreenType, ScreenRow<BoxscoreScreen>()},
        {BaseScreen::kGameReportScreen,
         {[](BaseScreen* parent, const QVariant& club)
          { return Connected(parent, new GameReportScreen(parent, club.value<ClubRef>())); },
          nullptr}},
        {BaseScreen::kGameStatsScreen,
         {[](BaseScreen* parent, const QVariant&) { return Connected(parent, new GameStatsScreen(parent)); },
          nullptr}},
        {BaseScreen::kGameFinalKey,
         {[](BaseScreen* parent, const QVariant& argument)
          { return Connected(parent, new GameFinalScreen(parent, argument.value<GameRef>())); },
          nullptr}},
        {BaseScreen::kGameReportGamestatsKey,
         {[](BaseScreen* parent, const QVariant& argument)
          { return Connected(parent, new GameReportGamestatsScreen(parent, argument.value<GameRef>())); },
          nullptr}},
        {BaseScreen::kGameReportPlayerstatsKey,
         {[](BaseScreen* parent, const QVariant& argument)
          { return Connected(parent, new GameReportPlayerstatsScreen(parent, argument.value<GameRef>())); },
          nullptr}},
        {BaseScreen::kGameReportPbPKey,
         {[](BaseScreen* parent, const QVariant& argument)
          { return Connected(parent, new GameReportPbPScreen(parent, argument.value<GameRef>())); },
          nullptr}},
        {SearchScreen::kScreenType, ScreenRow<SearchScreen>()},
        {TradeOfferScreen::kScreenType, ScreenRow<TradeOfferScreen>()},
        {UnsignedDrafteesScreen::kScreenType, ListScreenRow<UnsignedDrafteesScreen>(-1)},
        {TransferSummaryScreen::kScreenType, ScreenRow<TransferSummaryScreen>()},
        {TransferCenterScreen::kScreenType,
         {[](BaseScreen* parent, const QVariant& startSim) -> QWidget*
          { return Connected(parent, new TransferCenterScreen(parent, startSim.toBool())); },
          [](const HistoryEntry& entry, BaseScreen* parent) -> QWidget*
          { return Connected(parent, new TransferCenterScreen(entry, parent)); }}},
        {ManagerNewsScreen::kScreenType, ListScreenRow<ManagerNewsScreen>(-1)},
        {LeagueNewsScreen::kScreenType, ScreenRow<LeagueNewsScreen>()},
        {LeagueZevScreen::kScreenType, ScreenRow<LeagueZevScreen>()},
        {TeamNewsScreen::kScreenType, ScreenRow<TeamNewsScreen>()},
        {BaseScreen::kGameLineupKey,
         {[](BaseScreen* parent, const QVariant&) { return Connected(parent, new GameLineupScreen(parent)); },
          nullptr}},
        {BaseScreen::kGamePreviewScreen,
         {[](BaseScreen* parent, const QVariant& club)
          { return Connected(parent, new GamePreviewScreen(parent, club.value<ClubRef>())); },
          nullptr}},
        {DraftScreen::kScreenType, ScreenRow<DraftScreen>()},
        {DraftLogScreen::kScreenType, ScreenRow<DraftLogScreen>()},
        {LeagueStatsScreen::kScreenType, ScreenRow<LeagueStatsScreen>()},
        {LeagueRosterScreen::kScreenType,
         ListScreenRow<LeagueRosterScreen>(LeagueRosterScreen::ListFreeAgents)},
        {ManagerOptionsScreen::kScreenType, ScreenRow<ManagerOptionsScreen>()},
        {StaffInfoScreen::kScreenType, ListScreenRow<StaffInfoScreen>(-1)},
        {PersonalEditScreen::kScreenType, ListScreenRow<PersonalEditScreen>(-1)},
        {TacticsScreen::kScreenType, ScreenRow<TacticsScreen>()},
        {BaseScreen::kGameTacticsScreen,
         {[](BaseScreen* parent, const QVariant&)
          { return Connected(parent, new GameTacticsScreen(parent)); },
          nullptr}},
        {PlayerEditScreen::kScreenType, ScreenRow<PlayerEditScreen>()},
        {TeamEditScreen::kScreenType, ScreenRow<TeamEditScreen>()},
    };
}

// Hands out the one table by reference, so a change made through it is seen by every later lookup
// in the program, whichever screen manager asks. The table belongs to no BaseScreen object and has
// no lock of its own.
std::map<int, BaseScreen::ScreenFactory>& ScreenTable()
{
    // Filled on the first call and not at program start, so the table is complete for its first
    // user, whatever the order in which other static objects are set up.
    static std::map<int, BaseScreen::ScreenFactory> table = ProgramScreenTable();
    return table;
}

// Answers whether BuildScreen would find a builder, without making a widget, so a caller can ask
// before it gives up the screen it has. The tests must stay in step with those in BuildScreen. For
// a history step the navigation has to be passed in; with a null one the answer is false even if
// the row can restore.
bool CanBuild(int key, bool hist, const Navigation* navigation)
{
    const auto it = ScreenTable().find(key);
    if (it == ScreenTable().end())
        return false;
    // A step through the history restores from its current entry, which must be there.
    if (hist)
        return it->second.restore && navigation && navigation->CurrentEntry();
    // A row may hold only a restore, as SetScreenFactory allows. Such a key is in the table and
    // yet can't be opened fresh, so finding the row is not enough.
    return static_cast<bool>(it->second.make);
}
} // namespace BaseScreenLocal

using namespace BaseScreenLocal;

// Replaces the whole row and does not merge: a factory with only a make takes away the restore the
// key had before, and with it the way back through the history. Screens already built stay as they
// are; the next lookup uses the new row. The change lasts until ResetScreenTable or another call
// for the same key.
void BaseScreen::SetScreenFactory(int key, const ScreenFactory& factory)
{
    // An empty factory is the way to remove a screen, and removing a key that isn't there does
    // nothing. This keeps the rule that each row has at least one builder.
    if (!factory.make && !factory.restore)
        ScreenTable().erase(key);
    else
        ScreenTable()[key] = factory;
}

void BaseScreen::ResetScreenTable()
{
    // Assigning a freshly built table drops added keys, brings back erased ones and undoes
    // replaced rows in one step. The table object stays the same, but iterators and references to
    // its old rows become invalid, so this must not run from inside a make or restore function: it
    // would destroy the function being executed.
    ScreenTable() = ProgramScreenTable();
}

// Makes the widget and returns it, but neither shows it nor records it as the current screen;
// openSimScreen, for one, does both itself. The result is null when the key has no row, the row
// lacks the builder asked for, or the history has no current entry. A caller must test it before
// use.
QWidget* BaseScreen::BuildScreen(int key, bool hist, const QVariant& argument)
{
    const auto it = ScreenTable().find(key);
    if (it == ScreenTable().end())
        return nullptr;
    // A history step never falls back to make: a fresh screen in its place would lose what the
    // entry holds. The argument is ignored on this path, since the entry alone says what to show.
    if (hist)
    {
        // The entry is the one the navigation stands on now, so the step back or forward has to be
        // taken before this call. Otherwise the screen being left would be built again.
        const HistoryEntry* entry = m_Navigation.CurrentEntry();
        return it->second.restore && entry ? it->second.restore(*entry, this) : nullptr;
    }
    // On a fresh build the argument goes to the row untouched, and the row alone knows its type.
    // For the sim page, openSimScreen passes the league argument and the row reads it as a
    // LeagueRef; a variant of the wrong type raises no error here but arrives as a default value.
    return it->second.make ? it->second.make(this, argument) : nullptr;
}
