# The seven application fonts the game loads from data/fonts, taken from freely
# licensed Debian font packages (fonts-dseg, fonts-open-sans, fonts-bebas-neue,
# installed by scripts/setup) under the file names the game asks for. The game
# maps the families "Ubuntu" and "Rimeholt Headline" onto them when it starts.
set(RIMEHOLT_FONT_DIR ${CMAKE_SOURCE_DIR}/data/fonts)
set(RIMEHOLT_FONTS
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf|LCDBOLD.TTF"
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Light.ttf|LCDLIGHT.TTF"
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf|LCDNORMAL.TTF"
    "/usr/share/fonts/truetype/dseg/DSEG14Classic-Bold.ttf|LCDULTRA.TTF"
    "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf|UBUNTU.TTF"
    "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf|UBUNTU TESK-BOLD.TTF"
    "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf|Rimeholt-HEADLINE.TTF")

set(RIMEHOLT_FONT_OUTPUTS)
foreach(entry IN LISTS RIMEHOLT_FONTS)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    if(EXISTS "${source}")
        add_custom_command(OUTPUT "${RIMEHOLT_FONT_DIR}/${target}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${RIMEHOLT_FONT_DIR}"
            COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${RIMEHOLT_FONT_DIR}/${target}"
            DEPENDS "${source}"
            COMMENT "Installing font ${target}"
            VERBATIM)
        list(APPEND RIMEHOLT_FONT_OUTPUTS "${RIMEHOLT_FONT_DIR}/${target}")
    else()
        message(WARNING "Font ${source} is missing (run scripts/setup); the game falls back to the system fonts")
    endif()
endforeach()
add_custom_target(rimeholt_fonts ALL DEPENDS ${RIMEHOLT_FONT_OUTPUTS})
