# Run by ctest as "cmake -DSOURCE_DIR=... -P CheckContributing.cmake".
# CONTRIBUTING.md tells a newcomer where each room of the house is. Every path
# of the repository it names in backticks must exist, and every folder of core/
# must have its line in its layout, so that the page cannot drift from the tree
# unseen.
file(READ "${SOURCE_DIR}/CONTRIBUTING.md" text)
# Semicolons would split the text into a list.
string(REPLACE ";" "," text "${text}")
string(REGEX MATCHALL "`[^`\n]+`" spans "${text}")

set(problems "")
set(count 0)
foreach(span IN LISTS spans)
    string(REGEX REPLACE "^`(.*)`$" "\\1" path "${span}")
    # A path of the tree: it starts with one of its top folders and holds no
    # placeholder.
    if(NOT path MATCHES "^(app|core|ui|export|tests|bench|scripts|tools|data|default_data|cmake)/")
        continue()
    endif()
    if(path MATCHES "[<>*… ]" OR path MATCHES "\\.\\.\\.")
        continue()
    endif()
    math(EXPR count "${count} + 1")
    if(NOT EXISTS "${SOURCE_DIR}/${path}")
        list(APPEND problems "CONTRIBUTING.md names ${path}, which is not in the tree")
    endif()
endforeach()

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/core" "${SOURCE_DIR}/core/*")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${SOURCE_DIR}/core/${folder}")
        string(FIND "${text}" "\ncore/${folder}/ " found)
        if(found EQUAL -1)
            list(APPEND problems "core/${folder}/ has no line in the layout of CONTRIBUTING.md")
        endif()
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " joined)
    message(FATAL_ERROR "CONTRIBUTING.md and the tree differ:\n  ${joined}")
endif()
message(STATUS "CONTRIBUTING.md: ${count} paths named, all in the tree")
