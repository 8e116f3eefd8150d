# The interface's German and French texts: the Qt Linguist sources in
# data/languages are built into the .qm files that the game loads from
# data/languages beside the program (the language chosen in the preferences).
# To take in texts added to the code, from the repository root:
# lupdate -I . app ui core export -no-obsolete -locations none
# -ts data/languages/rimeholt_de.ts data/languages/rimeholt_fr.ts
# ("-I ." lets it read the classes' headers, so that each text lands in the
# context the program asks for it under; the ui tests' TranslationCoverage
# cases list the texts still missing a German or French translation.)
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB RIMEHOLT_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/languages/*.ts)
set_source_files_properties(${RIMEHOLT_TS_FILES} PROPERTIES OUTPUT_LOCATION ${RIMEHOLT_STAGE_DIR}/data/languages)
qt_add_lrelease(rimeholt TS_FILES ${RIMEHOLT_TS_FILES}
    OPTIONS -silent)
