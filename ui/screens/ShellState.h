#pragma once

#include <QString>
#include <cstdint>

// The program's window as the screen manager keeps it and every screen reads
// it while it is built: the window's size, the area below the top bar, the
// top bar's own state, the answer to the quit question and the records the
// screens show. They belong to the interface; the engine knows nothing of
// windows and never reads them.

// Once set (the quit question was answered with yes), closing the main window
// shuts the program down instead of asking.
extern bool g_bQuitConfirmed;

// --- The window and the screen area ---
// The main window's client size, set at start-up.
extern uint16_t g_usWindowWidth;
extern uint16_t g_usWindowHeight;
// Height kept free for the top bar: kUpperAreaFullHeight, or 0 while the live
// game hides it.
constexpr uint16_t kUpperAreaFullHeight = 154;
extern uint16_t g_usUpperAreaHeight;
// The rectangle every screen takes when it is built.
extern int g_iScreenLeft;
extern int g_iScreenTop;
extern int g_iScreenWidth;
extern int g_iScreenHeight;
// --- end of the screen area ---

// --- The top bar and the run of days ---
// The last run of days was longer than one day (it showed the sim page). Kept
// after the run ends; the day's progress goes to the sim page while it is set.
extern bool g_bMultiDayRun;
// The top bar's first information update after the start disables its back button.
extern bool g_bFirstUpperAreaInfo;
// What the top bar's information lines show: 0 nation, 1 league, 2 club, 3
// player, 4 staff.
extern int16_t g_sUpperAreaInfoMode;
// --- end of the top bar ---

// The skin's object name of the home-style screens for the window's width.
QString ScreenObjectName();

// Closes the open game, if there is one, and frees its store; the top bar
// gets back its full height and the player lists' filter shows everyone for
// the next game.
void CloseGameOfWindow();
