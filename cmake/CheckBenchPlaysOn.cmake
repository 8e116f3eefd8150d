# Run by ctest as "cmake -DBENCH=... -DFOLDER=... -P CheckBenchPlaysOn.cmake" in
# the build folder. The season benchmark keeps the game it played and plays on
# from that kept game, so that a late season of a long career can be measured
# again without the seasons before it.
file(REMOVE_RECURSE "${FOLDER}")
execute_process(COMMAND "${BENCH}" --days 3 --keep-save "${FOLDER}"
    RESULT_VARIABLE first OUTPUT_VARIABLE firstOut ERROR_VARIABLE firstErr)
if(NOT first EQUAL 0 OR NOT EXISTS "${FOLDER}/world.dat")
    message(FATAL_ERROR "the first run kept no game (${first}): ${firstErr}")
endif()
# The kept game is a whole saved game, as the window writes one: the crests of
# its clubs come along, and its folder holds its own entry of the list of
# saved games.
file(GLOB keptCrests "${FOLDER}/graphics/logo_teams/*.png")
if(NOT keptCrests OR NOT EXISTS "${FOLDER}/saved_game.dat")
    message(FATAL_ERROR "the kept game is not a whole saved game (crests, saved_game.dat) in ${FOLDER}")
endif()
# The day's games and the save's threads share the game's few pools of memory
# (kMemoryPools) once the days have been played, and the bench shows what the
# resident memory is made of, and which allocator serves it: the slab
# allocator wherever the build linked it (SLAB). The bytes in use (the health
# line's last figure) and those the pools hold are read from the allocator that
# serves the game: from the other one they would read nothing. Under the
# sanitizers (SANITIZED) their own allocator serves the blocks and tells none.
if(SLAB)
    set(allocator "slab")
else()
    set(allocator "system")
endif()
if(SANITIZED)
    set(figure "[0-9]")
else()
    set(figure "[1-9]")
endif()
if(NOT firstOut MATCHES "\n1 [^\n]* ${figure}[0-9]*\\.[0-9]\n  resident anon_mb=[0-9.]+ file_mb=[0-9.]+ shmem_mb=[0-9.]+ allocator=${allocator} pools=[1-4] pool_mb=${figure}")
    message(FATAL_ERROR "the bench did not show the memory of a few shared pools of the ${allocator} allocator:\n${firstOut}")
endif()
# Each season's line of the major league's play holds the figures the real
# game's tables are read by: shots a side a game, the power plays turned into
# goals and the home clubs' share of the points.
if(NOT firstOut MATCHES "\n  play shots_per_team_game=[1-9][0-9]\\.[0-9][0-9] pp_conversion=0\\.[0-9]+ home_points_share=0\\.[0-9]+\n")
    message(FATAL_ERROR "the season's line of the major league's play is missing:\n${firstOut}")
endif()
file(REMOVE_RECURSE "${FOLDER}-again")
execute_process(COMMAND "${BENCH}" --set "${FOLDER}" --days 2 --keep-save "${FOLDER}-again"
    RESULT_VARIABLE second OUTPUT_VARIABLE secondOut ERROR_VARIABLE secondErr)
if(NOT second EQUAL 0)
    message(FATAL_ERROR "the kept game did not play on (${second}): ${secondErr}")
endif()
if(NOT secondOut MATCHES "days=2 games=[0-9]+ ")
    message(FATAL_ERROR "the kept game played other days than asked:\n${secondOut}")
endif()
# A game kept from a kept game keeps the crests it came with.
file(GLOB againCrests "${FOLDER}-again/graphics/logo_teams/*.png")
list(LENGTH keptCrests keptCount)
list(LENGTH againCrests againCount)
if(NOT againCount EQUAL keptCount)
    message(FATAL_ERROR "the game kept from the kept game has ${againCount} crests, not ${keptCount}")
endif()
file(REMOVE_RECURSE "${FOLDER}" "${FOLDER}-again")
message(STATUS "the kept game played on")
