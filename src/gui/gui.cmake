# The windows: a static library holding every window and platform layer, and the program.
# Each subfolder of src/gui is one group of windows; its sources are collected, so that adding a
# class or a whole subfolder never means editing this file. Includes name their folder from
# src/gui ("app/App.h").
file(GLOB GUI_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/gui/*)
# A build may hold back window groups still being written (a list of folder names to build).
set(CANTRELO_GUI_ONLY "" CACHE STRING "Build only these src/gui subfolders (empty: all)")
set(GUI_SOURCES)
foreach(folder ${GUI_FOLDERS})
  get_filename_component(name ${folder} NAME)
  if(NOT IS_DIRECTORY ${folder} OR name STREQUAL "tools")
    continue()
  endif()
  if(CANTRELO_GUI_ONLY AND NOT name IN_LIST CANTRELO_GUI_ONLY)
    continue()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(APPEND GUI_SOURCES ${sources})
endforeach()

add_library(cantrelo_gui STATIC ${GUI_SOURCES})
target_include_directories(cantrelo_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src/gui)
target_link_libraries(cantrelo_gui PUBLIC cantrelo_print cantrelo_core Qt6::Widgets Qt6::PrintSupport)
# Read-only resources (product picture, distributor identification) when running from the build
# tree; an installed program finds them beside itself.
target_compile_definitions(cantrelo_gui PRIVATE
  CANTRELO_SOURCE_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")

add_executable(cantrelo src/main.cpp)
target_link_libraries(cantrelo PRIVATE cantrelo_gui)

# Draws the product picture committed under data/ (run by hand when the picture is to change).
add_executable(cantrelo-make-picture EXCLUDE_FROM_ALL src/gui/tools/MakeProductPicture.cpp)
target_link_libraries(cantrelo-make-picture PRIVATE Qt6::Gui)

# An installed program finds its read-only resources in share/cantrelo beside its bin folder.
install(TARGETS cantrelo RUNTIME DESTINATION bin)
install(FILES data/Cantrelo.png data/distributor.ini DESTINATION share/cantrelo)
