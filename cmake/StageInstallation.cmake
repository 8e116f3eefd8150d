# Run by the build as "cmake -DSOURCE=<sources> -DDESTINATION=<build folder> -P StageInstallation.cmake".
# Copies the installation's data folders, the folder marker and the window icon beside the
# program in the build folder; a file whose copy has the same time stamp is
# left alone, so a second run costs next to nothing. The files the build makes
# (fonts, the shipped database and quick-start sets) are written into these
# copies by their own steps, and copies of them left in the sources by an older
# build are not taken. "tests" links back to the sources, where the tests that
# run in the build folder find their frozen files and golden pages.
file(COPY "${SOURCE}/data" DESTINATION "${DESTINATION}"
    REGEX "/data/(fonts|database)$" EXCLUDE
    REGEX "/data/languages/[^/]+\\.ts$" EXCLUDE)
file(COPY "${SOURCE}/default_data" DESTINATION "${DESTINATION}"
    REGEX "/quickstart_games/[^/]+\\.quick/[^/]+\\.(dat|txt|new)$" EXCLUDE
    REGEX "/quickstart_games/[^/]+\\.quick/messages$" EXCLUDE
    REGEX "/quickstart_games/Historical\\.quick/graphics$" EXCLUDE
    REGEX "/quickstart_games/OpeningDay\\.quick/graphics/[^/]+/[^/]+\\.png$" EXCLUDE)
# The sets' own templates are kept with the sources; the rest of each set is written by the build.
file(COPY "${SOURCE}/default_data/quickstart_games" DESTINATION "${DESTINATION}/default_data"
    FILES_MATCHING PATTERN "tactic_templates.dat" PATTERN "template.dat")
file(COPY "${SOURCE}/default_folders.ini" "${SOURCE}/rimeholt.ico" DESTINATION "${DESTINATION}")
if(NOT EXISTS "${DESTINATION}/tests")
    file(CREATE_LINK "${SOURCE}/tests" "${DESTINATION}/tests" SYMBOLIC)
endif()
