# Run by ctest as "cmake -DSOURCE_DIR=... -P CheckLayers.cmake".
# The engine's folders stand in layers, the lowest first (core/README.md says
# what each holds and why it stands where it does). A file of core/ includes
# headers of its own layer or of lower ones only, and never one of ui/ or app/.
# CoreLayerExceptions.txt lists, one a line, the includes that still run up
# the order, each to be cut: none may be added, and a line whose include is
# gone must go too, so that the list only ever shrinks.
set(layers world database tactics league people sortkeys helper news team tournament text development
    transactions store sim)

file(STRINGS "${SOURCE_DIR}/cmake/CoreLayerExceptions.txt" known REGEX "^core/")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.cpp")
list(SORT sources)

set(problems "")
set(seen "")
set(count 0)
foreach(source IN LISTS sources)
    string(REGEX MATCH "^core/([^/]+)/" matched "${source}")
    set(folder "${CMAKE_MATCH_1}")
    list(FIND layers "${folder}" own)
    if(own EQUAL -1)
        list(APPEND problems "${source}: core/${folder} has no place in the layer order")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(core|ui|app)/")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "\"([^\"]+)\"" matched "${line}")
        set(header "${CMAKE_MATCH_1}")
        if(header MATCHES "^(ui|app)/")
            list(APPEND problems "${source} -> ${header}: the engine includes nothing of the interface")
            continue()
        endif()
        string(REGEX MATCH "^core/([^/]+)/" matched "${header}")
        list(FIND layers "${CMAKE_MATCH_1}" target)
        if(target LESS_EQUAL own)
            continue()
        endif()
        set(entry "${source} -> ${header}")
        list(FIND known "${entry}" index)
        if(index EQUAL -1)
            list(APPEND problems "${entry}: core/${folder} stands below core/${CMAKE_MATCH_1}")
        else()
            list(APPEND seen "${entry}")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
endforeach()

foreach(entry IN LISTS known)
    list(FIND seen "${entry}" index)
    if(index EQUAL -1)
        list(APPEND problems "${entry}: cut or moved: remove the line from cmake/CoreLayerExceptions.txt")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Includes against the layer order of core/:\n  ${text}")
endif()
list(JOIN layers " < " order)
message(STATUS "core/ layers ${order}: ${count} known includes still run up the order")
