# GUI suites: every tests/gui/tst_*.cpp, run offscreen with the scripted prompter.
file(GLOB SUPPORT_GUI CONFIGURE_DEPENDS
  support/*Gui*.cpp support/*Gui*.h support/*Prompter*.cpp support/*Prompter*.h)
add_library(cantrelo_guitestsupport STATIC ${SUPPORT_GUI})
target_include_directories(cantrelo_guitestsupport PUBLIC support)
target_link_libraries(cantrelo_guitestsupport PUBLIC cantrelo_gui cantrelo_testsupport Qt6::Test)

cantrelo_add_suites(gui cantrelo_guitestsupport cantrelo_testsupport cantrelo_gui Qt6::Test)

# Renders the main windows to PNG files for a look by eye: cantrelo-screens DIR.
add_executable(cantrelo-screens EXCLUDE_FROM_ALL gui/ScreenShots.cpp)
target_link_libraries(cantrelo-screens PRIVATE cantrelo_guitestsupport cantrelo_demo)
