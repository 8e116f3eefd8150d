# Run by ctest as "cmake -DEXECUTABLE=... -DWIDGETS=ON|OFF -P CheckHeadless.cmake".
# The engine's test programs must start without the widget library: a widget
# reached from core/ or export/ shows here as a dependency on Qt Widgets. The
# interface's test program is checked the other way, so the check itself is
# seen to find the library when it is there.
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${EXECUTABLE}"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(widgets "")
foreach(library IN LISTS resolved unresolved)
    if(library MATCHES "libQt[0-9]*Widgets")
        list(APPEND widgets "${library}")
    endif()
endforeach()
get_filename_component(name "${EXECUTABLE}" NAME)
if(WIDGETS AND NOT widgets)
    message(FATAL_ERROR "${name} should load Qt Widgets but does not")
elseif(NOT WIDGETS AND widgets)
    message(FATAL_ERROR "${name} must run headless but loads ${widgets}")
endif()
message(STATUS "${name}: Qt Widgets ${WIDGETS}")
