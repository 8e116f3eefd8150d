# The application fonts the game loads from data/fonts, taken from freely
# licensed Debian font packages (fonts-dseg, fonts-open-sans, fonts-bebas-neue,
# fonts-croscore, installed by scripts/setup) under the file names the game asks
# for, with their licence files. The game maps the families "Ubuntu" and
# "Rimeholt Headline" onto them when it starts; Arimo keeps its own name.
set(RIMEHOLT_FONT_DIR ${RIMEHOLT_STAGE_DIR}/data/fonts)
set(RIMEHOLT_FONTS
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf|LCDBOLD.TTF"
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Light.ttf|LCDLIGHT.TTF"
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf|LCDNORMAL.TTF"
    "/usr/share/fonts/truetype/dseg/DSEG14Classic-Bold.ttf|LCDULTRA.TTF"
    "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf|UBUNTU.TTF"
    "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf|UBUNTU TESK-BOLD.TTF"
    "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf|Rimeholt-HEADLINE.TTF"
    "/usr/share/fonts/truetype/croscore/Arimo-Regular.ttf|Arimo-Regular.ttf"
    "/usr/share/fonts/truetype/croscore/Arimo-Bold.ttf|Arimo-Bold.ttf"
    # Each font's licence travels with it, as its Debian package states it.
    "/usr/share/doc/fonts-dseg/copyright|LICENSE-fonts-dseg.txt"
    "/usr/share/doc/fonts-open-sans/copyright|LICENSE-fonts-open-sans.txt"
    "/usr/share/doc/fonts-bebas-neue/copyright|LICENSE-fonts-bebas-neue.txt"
    "/usr/share/doc/fonts-croscore/copyright|LICENSE-fonts-croscore.txt")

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
