# Run by ctest as "cmake -DSOURCE_DIR=... -P CheckCoreNames.cmake".
# Names the engine must never use again. The human manager at the keys is
# chosen by the interface and asked for through core/database/ActingManager.h;
# the old process-wide number he was kept in is gone, and no file of core/ or
# export/ may bring it back.
set(forbidden g_usCurrentManagerId)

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
    message(FATAL_ERROR "The engine names what the interface chooses:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of core/ and export/ name none of: ${forbidden}")
