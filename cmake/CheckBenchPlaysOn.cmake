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
# The day's games and the save's threads share the game's few pools of memory
# (kMemoryPools) once the days have been played, and the bench shows what the
# resident memory is made of.
if(NOT firstOut MATCHES "\n1 [^\n]*\n  resident anon_mb=[0-9.]+ file_mb=[0-9.]+ shmem_mb=[0-9.]+ pools=[1-4] pool_mb=")
    message(FATAL_ERROR "the bench did not show the memory of a few shared pools:\n${firstOut}")
endif()
execute_process(COMMAND "${BENCH}" --set "${FOLDER}" --days 2
    RESULT_VARIABLE second OUTPUT_VARIABLE secondOut ERROR_VARIABLE secondErr)
if(NOT second EQUAL 0)
    message(FATAL_ERROR "the kept game did not play on (${second}): ${secondErr}")
endif()
if(NOT secondOut MATCHES "days=2 games=[0-9]+ ")
    message(FATAL_ERROR "the kept game played other days than asked:\n${secondOut}")
endif()
file(REMOVE_RECURSE "${FOLDER}")
message(STATUS "the kept game played on")
