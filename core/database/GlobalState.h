#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Process-wide selection, history and run values, each declared once here.

// Debug mode: an argument containing "debugmode" or "tracemode" switches on the
// trace log. Never cleared.
extern bool g_bDebugMode;

// Start-up text (skin path, arguments, folders) written to the trace log.
extern QString g_strStartupLog;

// The human manager who plays now is the interface's choice
// (core/database/ActingManager.h), kept in the world's record (CWorld).
// The window, the screen area, the top bar's state, the quit answer and the
// player, staff member, game, competition and trade offer the screens show
// belong to the interface (ui/screens/ShellState.h), as do the club, draft,
// league and schedule day in view (ui/screens/Selection.h) and the lists' sort
// memory (ui/tables/SortMemory.h): the engine reads none of them.

// --- Player lists and folders read by the display helper ---
class CPlayer;
// The players of the list that was shown last, in display order; the player
// screens page through it. Filled by the list builders of the display helper.
extern QList<CPlayer*> g_BrowsePlayers;
// Place in g_BrowsePlayers of the player the player screens show; -1 when he
// is not in the list (the screens then offer no next and previous steps).
extern int g_iBrowseIndex;
// The folder table built at start-up, one absolute path per folder id; ids 0 to
// 5 always exist once the start-up has run.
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
// --- end of the display helper's block ---
