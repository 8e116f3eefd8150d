# Run by ctest as "cmake -DSOURCE_DIR=... -P CheckCoreNames.cmake".
# Names the engine must never use. The human manager at the keys is chosen by
# the interface and asked for through core/database/ActingManager.h; the old
# process-wide number he was kept in is gone. The window, the screen area, the
# top bar's state, the quit answer, the records the screens show and the
# lists' sort memory belong to the interface (ui/screens/ShellState.h,
# ui/tables/SortMemory.h), as do the club and league in view (app/Selection.h,
# kept by Navigator), the player screens' browse list
# (ui/screens/BrowseList.h) and the way back and forward through the screens
# (app/Navigation.h, ui/screens/ScreenHistory.h). The player lists of the
# engine are its callers' own (CHelper::BuildPlayerList returns them). No file
# of core/ or export/ may name any of them.
set(forbidden g_usCurrentManagerId
    g_bQuitConfirmed g_usWindowWidth g_usWindowHeight g_usUpperAreaHeight
    g_iScreenLeft g_iScreenTop g_iScreenWidth g_iScreenHeight
    g_bMultiDayRun g_bFirstUpperAreaInfo g_sUpperAreaInfoMode
    g_iRememberedSortColumn g_bRememberedSortAscending g_iLastSortColumn
    g_iSelectedPlayer g_iSelectedPersonnel g_iSelectedGame g_iSelectedTournament g_iCurrentTradeOfferId
    g_History g_iHistoryCurrent g_iHistoryCount g_bHistoryBack g_bHistorySuppress
    HistoryEntry PushHistoryEntry ResetHistory ScreenHistory Navigation
    g_iCurrentTeamId g_iSelectedDraftId g_usSelectedLeagueId g_ScheduleDay g_Selection
    g_BrowsePlayers g_iBrowseIndex SetBrowsePlayer GetNextBrowsePlayer GetPreviousBrowsePlayer ClearBrowsePlayers
    g_WorkPlayers)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.cpp" "${SOURCE_DIR}/export/*.h" "${SOURCE_DIR}/export/*.cpp")
list(SORT sources)

set(problems "")
foreach(source IN LISTS sources)
    file(READ "${SOURCE_DIR}/${source}" text)
    foreach(name IN LISTS forbidden)
        string(REGEX MATCH "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)" found "${text}")
        if(found)
            list(APPEND problems "${source} names ${name}")
        endif()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The engine names what belongs to the interface:\n  ${text}")
endif()
list(LENGTH sources count)
list(JOIN forbidden ", " names)
message(STATUS "${count} files of core/ and export/ name none of: ${names}")
