#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The process-wide values that remain, each declared once here, and why they
// stay global:
// - g_bDebugMode and g_strStartupLog: set from the arguments and the start-up
//   before any object exists, read by the trace log of every layer.
// - g_FolderList: the folder table, built once at start-up (or by a test's
//   fixture) and never changed while a game runs; it names where the shipped
//   and the player's data lie for every reader of a file (texts, schedules,
//   quick-start sets, saved games). A store given a folder of its own
//   (DATABASE::UseGameFolder, LoadGameFrom) loads and saves there instead.
// The world's record lists (core/database/RecordLists.h) and the random
// generator stay global too: they are the one world of the one game.
//
// Everything the interface chooses is the interface's, and the engine reads
// none of it: the human manager who plays now (core/database/ActingManager.h,
// kept in the world's record, CWorld); the window, the screen area, the top
// bar's state, the quit answer and the records the screens show
// (ui/screens/ShellState.h); the club and league in view (app/Selection.h,
// kept by Navigator); the browse list of the player screens
// (ui/screens/BrowseList.h); the lists' sort memory (ui/tables/SortMemory.h).

// Debug mode: an argument containing "debugmode" or "tracemode" switches on the
// trace log. Never cleared.
extern bool g_bDebugMode;

// Start-up text (skin path, arguments, folders) written to the trace log.
extern QString g_strStartupLog;

// --- The folder table ---
// One absolute path per folder id; ids 0 to 5 always exist once the start-up
// has run.
extern QStringList g_FolderList;
enum FolderId
{
    DMPT_APP = 0,    // the program's folder; holds the installation's "default_data"
    DMPT_DATA = 1,   // the working folder's "data": skins; its parent receives "game.txt"
    DMPT_CONFIG = 2, // the config folder: "settings.dat", "paths.cfg"
    DMPT_USER = 3,   // the user's data: quick-start sets, default pictures
    DMPT_CUST = 4,   // the customisable data: "database", "text", "schedules", "debug"
    DMPT_SAVES = 5,  // the saved games and their list "saved_games.dat"
};
// --- end of the folder table ---
