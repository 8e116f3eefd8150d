/*
 * Joins signals to methods by name at compile time. Two lists hold the route names, one for the
 * window and one for the top bar, and each list is expanded twice: once at namespace level to make
 * the call helpers, and once inside ConnectScreen to make the connections. Connected wraps
 * ConnectScreen so that a screen can be wired in the expression that creates it. A sender goes
 * through the window's list first and then the bar's, provided there is a bar and the sender isn't
 * the bar itself.
 */
#pragma once

// Where the screens' and dialogs' signals go. A screen asks for another
// screen, a dialog or a refresh by emitting a signal named after what the
// window (the screen manager) does: a slot of the window, or a signal of the
// window's that it passes on to the screens listening. What the window does
// not do, the top bar may: its slot of that name. ConnectScreen(window, screen)
// connects, for every route below that the screen's class declares as a
// signal, the signal's member pointer to the receiver's method when its
// parameters fit (ui/widgets/SignalRoutes.h): to the window's method, else to
// the top bar's slot, else nowhere. A signal that no route names, or that fits
// no route, reaches nothing here; the screen census names every such signal
// of the program's screens.
#include "app/BaseScreen.h"
#include "app/UpperArea.h"
#include "ui/widgets/SignalRoutes.h"

// The window's slots and signals a screen's signal may reach.
#define RIMEHOLT_WINDOW_ROUTES(X)                                                                            \
    X(ReloadUpperArea)                                                                                       \
    X(updateUpperArea)                                                                                       \
    X(updateUpperAreaButtons)                                                                                \
    X(BackSlotClicked)                                                                                       \
    X(NextSlotClicked)                                                                                       \
    X(ReloadStartScreen)                                                                                     \
    X(ReloadRosterScreen)                                                                                    \
    X(ReloadTeamStaffScreen)                                                                                 \
    X(ReloadNewsScreen)                                                                                      \
    X(finalizeDraftPick)                                                                                     \
    X(finalizeDraftProtection)                                                                               \
    X(colorSelected)                                                                                         \
    X(startModernGame)                                                                                       \
    X(simToEnd)                                                                                              \
    X(deleteSavedGame)                                                                                       \
    X(skipSelectDb)                                                                                          \
    X(importDb)                                                                                              \
    X(updateSimMenu)                                                                                         \
    X(updateActiveScreen)                                                                                    \
    X(progressWorld)                                                                                         \
    X(OpenHistoryScreen)                                                                                     \
    X(openStartScreen)                                                                                       \
    X(openCreditsScreen)                                                                                     \
    X(openHomeScreen)                                                                                        \
    X(openRosterScreen)                                                                                      \
    X(openTacticScreen)                                                                                      \
    X(openFinanceScreen)                                                                                     \
    X(openLineupScreen)                                                                                      \
    X(openStandingsScreen)                                                                                   \
    X(openScheduleScreen)                                                                                    \
    X(openManagerNewsScreen)                                                                                 \
    X(openPlayerInfoScreen)                                                                                  \
    X(openPlayerSeasonstatsScreen)                                                                           \
    X(openPlayerCareerstatsScreen)                                                                           \
    X(openPlayerScoutingScreen)                                                                              \
    X(openPlayerRatingsScreen)                                                                               \
    X(openPlayerContractScreen)                                                                              \
    X(openPlayerEditScreen)                                                                                  \
    X(openPlayerHistoryScreen)                                                                               \
    X(openPersonalEditScreen)                                                                                \
    X(openLeagueEditScreen)                                                                                  \
    X(openTeamEditScreen)                                                                                    \
    X(openTradeOfferScreen)                                                                                  \
    X(openSearchScreen)                                                                                      \
    X(openTeamStaffScreen)                                                                                   \
    X(openTrainingScreen)                                                                                    \
    X(openScoutingScreen)                                                                                    \
    X(openLeagueInfoScreen)                                                                                  \
    X(openDraftScreen)                                                                                       \
    X(openStaffInfoScreen)                                                                                   \
    X(openNextSeasonScreen)                                                                                  \
    X(openManagerOptionsScreen)                                                                              \
    X(openContractOfferScreen)                                                                               \
    X(openLeagueNewsScreen)                                                                                  \
    X(openLeagueZevScreen)                                                                                   \
    X(openTeamNewsScreen)                                                                                    \
    X(openLeagueRosterScreen)                                                                                \
    X(openProtectPlayersScreen)                                                                              \
    X(openRemovePlayersScreen)                                                                               \
    X(openLeagueHomeScreen)                                                                                  \
    X(openTeamHomeScreen)                                                                                    \
    X(openSalaryObligationsScreen)                                                                           \
    X(openTeamScheduleScreen)                                                                                \
    X(openPossibleFreeAgentsScreen)                                                                          \
    X(openLeagueEventsScreen)                                                                                \
    X(openLeagueStatsScreen)                                                                                 \
    X(openUnsignedDrafteesScreen)                                                                            \
    X(openDraftLogScreen)                                                                                    \
    X(openBoxscoreScreen)                                                                                    \
    X(openLeagueSettingsScreen)                                                                              \
    X(openWorldScreen)                                                                                       \
    X(openTransferSummaryScreen)                                                                             \
    X(openJobOffersScreen)                                                                                   \
    X(openApplyForJobScreen)                                                                                 \
    X(openTeamTransactionsScreen)                                                                            \
    X(openGameSettingsScreen)                                                                                \
    X(openHistoryPlayerScreen)                                                                               \
    X(openHistoryStaffScreen)                                                                                \
    X(openHistoryTeamScreen)                                                                                 \
    X(openHistoryLeagueScreen)                                                                               \
    X(openHistoryLeaderboardsScreen)                                                                         \
    X(openHistoryAwardsScreen)                                                                               \
    X(openMilestoneWatchScreen)                                                                              \
    X(openHofScreen)                                                                                         \
    X(openBoardConfidenceScreen)                                                                             \
    X(openTransferCenterScreen)                                                                              \
    X(openSimScreen)                                                                                         \
    X(updateSimScreen)                                                                                       \
    X(openTeamInfoScreen)                                                                                    \
    X(updateMainScreen)                                                                                      \
    X(openGamePreviewScreen)                                                                                 \
    X(openGameScreen)                                                                                        \
    X(openGameLineupScreen)                                                                                  \
    X(openGameTacticScreen)                                                                                  \
    X(openGameStatsScreen)                                                                                   \
    X(openGameReportScreen)                                                                                  \
    X(openGameFinalScreen)                                                                                   \
    X(openGameReportGamestatsScreen)                                                                         \
    X(openGameReportPlayerstatsScreen)                                                                       \
    X(openGameReportPbPScreen)                                                                               \
    X(finishMatch)                                                                                           \
    X(openStartScreenFromGame)                                                                               \
    X(createGame)                                                                                            \
    X(closeGameScreen)                                                                                       \
    X(closeStartScreenFromGamme)                                                                             \
    X(loadGame)                                                                                              \
    X(openLabelLink)                                                                                         \
    X(openMessageDialog)                                                                                     \
    X(openMessageDialogLong)                                                                                 \
    X(openEnterTextDialog)                                                                                   \
    X(openEnterGameNameDialog)                                                                               \
    X(openEnterTweetDialog)                                                                                  \
    X(openLoadGameDialog)                                                                                    \
    X(openCloseGameDialog)                                                                                   \
    X(openNewGameDialog)                                                                                     \
    X(openRosterLimitDialog)                                                                                 \
    X(openDoneDialog)                                                                                        \
    X(openErrorDialog)                                                                                       \
    X(openAddScoutJobDialog)                                                                                 \
    X(openExpandLeagueDialog)                                                                                \
    X(openSelectGmDialog)                                                                                    \
    X(openAddRemoveGmDialog)                                                                                 \
    X(openCreateTeamFileDialog)                                                                              \
    X(openSettingsScreen)                                                                                    \
    X(openSimToDateDialog)                                                                                   \
    X(openQuestionDialog)                                                                                    \
    X(openSaveQuickstartDialog)                                                                              \
    X(openSaveAsDialog)                                                                                      \
    X(openLoadQuickstartDialog)                                                                              \
    X(openFilterDialog)                                                                                      \
    X(openHelpDialog)                                                                                        \
    X(openComplexMenuDialog)                                                                                 \
    X(openAddManagerDialog)                                                                                  \
    X(openSelectLeaguesDialog)                                                                               \
    X(openStartHistoricalDialog)                                                                             \
    X(openStartFictionalDialog)                                                                              \
    X(openColorPickerDialog)                                                                                 \
    X(openBrowserDialog)                                                                                     \
    X(ShowUserMessage)                                                                                       \
    X(AskForTweet)                                                                                           \
    X(openProgressDialog)                                                                                    \
    X(updateProgressDialog)                                                                                  \
    X(closeProgressDialog)                                                                                   \
    X(closeDialog)                                                                                           \
    X(UpdateUpperArea)                                                                                       \
    X(updateAfterNewLeagueSelected)                                                                          \
    X(updateAfterNewTeamSelected)                                                                            \
    X(showClub)                                                                                              \
    X(showLeague)

// The top bar's slots a screen's signal may reach (the bar's slots the
// window has too, UpdateUpperArea and openSearchScreen, are the window's).
#define RIMEHOLT_BAR_ROUTES(X)                                                                               \
    X(SetUpperArea)                                                                                          \
    X(UpdateUpperAreaInfo)                                                                                   \
    X(BackSlot)                                                                                              \
    X(NextSlot)                                                                                              \
    X(EntryStored)                                                                                           \
    X(SearchPlayerSlot)                                                                                      \
    X(DisableButtons)                                                                                        \
    X(EnableButtons)                                                                                         \
    X(OpenLeagueMenu)                                                                                        \
    X(OpenTeamMenu)                                                                                          \
    X(OpenGameMenu)                                                                                          \
    X(OpenManagerMenu)                                                                                       \
    X(OpenSimMenu)

// The calls by name of the routes' methods.
namespace ScreenRouteCalls
{
// Expands the list with RIMEHOLT_ROUTE_CALL in place of X, so X(openHomeScreen) becomes
// RIMEHOLT_ROUTE_CALL(openHomeScreen), and so on down the list. ConnectScreen later names this
// namespace to find the results, so a route added to a list gets its helper and its connection
// from the same single entry. A name is the bare identifier: updateUpperArea and UpdateUpperArea
// are two routes, and respelling one in the list alone changes which signals and methods it stands
// for. A line comment inside a list would swallow the entries after it, because the backslashes
// join the lines first.
RIMEHOLT_WINDOW_ROUTES(RIMEHOLT_ROUTE_CALL)
RIMEHOLT_BAR_ROUTES(RIMEHOLT_ROUTE_CALL)
} // namespace ScreenRouteCalls

// Connects the signals of a screen, dialog or the top bar to the window's and
// the top bar's methods of the same names.
template <class Sender> void ConnectScreen(BaseScreen* window, Sender* sender)
{
    // The window is dereferenced here, so it must exist, while the bar may still be null. In that
    // case a sender gets its window routes and no bar routes, and nothing here adds them later, so
    // whatever needs the bar's slots has to be connected once the bar is there.
    UpperArea* bar = window->GetUpperArea();
// The list passes X a single name, while RIMEHOLT_ROUTE wants a name, a receiver and the namespace
// of the helpers; this adapter fills in the other two. X(openHomeScreen) thus turns into
// RIMEHOLT_ROUTE(openHomeScreen, window, ScreenRouteCalls). The word window is plain text that
// resolves to this function's parameter where the list is expanded, so renaming the parameter
// means changing the macro too. It's undefined right after use because macros ignore scope and
// would otherwise reach every file that includes this header.
#define RIMEHOLT_WINDOW_LINK(name) RIMEHOLT_ROUTE(name, window, ScreenRouteCalls)
    // Runs through the whole window list for each type the template is used with. Sender is the
    // static type of the pointer passed in, not the type of the object behind it: a screen handed
    // over as a pointer to its base class is treated as that base class, and signals declared only
    // in the derived class are not considered. Callers therefore have to pass the pointer with its
    // concrete type, and that class must be fully defined at the call.
    RIMEHOLT_WINDOW_ROUTES(RIMEHOLT_WINDOW_LINK)
#undef RIMEHOLT_WINDOW_LINK
    if (!bar || static_cast<QObject*>(sender) == bar)
        return;
// Reached only with a bar that isn't the sender. The top bar is itself connected through this
// function, and the return above gives it the window's routes while keeping its signals off its
// own slots. The cast to QObject in that test lets pointers of unrelated widget classes be
// compared, and it also means that a Sender has to derive from QObject. This adapter differs from
// the window's only in the receiver, taken from the local variable bar.
#define RIMEHOLT_BAR_LINK(name) RIMEHOLT_ROUTE(name, bar, ScreenRouteCalls)
    // The second pass, for names that belong to the bar. For a screen that declares the signals
    // openHomeScreen and OpenTeamMenu with fitting parameters, the first was joined to the window
    // in the pass above and the second is joined to the bar here. A name should stand in one list
    // only: in both, it would be expanded twice in ScreenRouteCalls and be offered to both
    // receivers.
    RIMEHOLT_BAR_ROUTES(RIMEHOLT_BAR_LINK)
#undef RIMEHOLT_BAR_LINK
}

// The screen with its signals connected, for the rows of the screen table.
template <class Screen> Screen* Connected(BaseScreen* window, Screen* screen)
{
    // The screen is already constructed when it arrives here, so signals it emits in its
    // constructor reach none of these routes; a request to the window has to wait until after this
    // call. The template deduces the concrete class from the pointer, so ConnectScreen sees the
    // signals that class declares.
    ConnectScreen(window, screen);
    // Hands back the same pointer with its type unchanged, so the call can wrap a new expression
    // in place. Ownership isn't touched: the screen belongs to whoever owned it before.
    return screen;
}
