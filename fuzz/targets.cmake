# One FuzzOne body per reader of outside input, on the real core code (see fuzz/targets/).
file(GLOB FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/targets/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/targets/*.h)
add_library(cantrelo_fuzzone STATIC ${FUZZ_TARGET_SOURCES})
target_include_directories(cantrelo_fuzzone PUBLIC ${CMAKE_CURRENT_LIST_DIR}/targets)
target_link_libraries(cantrelo_fuzzone PUBLIC cantrelo_testsupport cantrelo_demo cantrelo_core)
