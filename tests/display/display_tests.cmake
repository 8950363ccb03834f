# Test programs that need a display: each test case is its own CTest entry
# that runs the program on an X server of its own (run-on-own-display.sh),
# so that they run where no display is, side by side. GTK uses X11 and no
# accessibility bus. A test case still running 15 s before its time-out
# gets its threads' stacks printed and is stopped by the runner.
set(OWN_DISPLAY_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-on-own-display.sh)
set(DISPLAY_TEST_TIMEOUT 120)
math(EXPR _display_test_limit "${DISPLAY_TEST_TIMEOUT} - 15")
set(DISPLAY_TEST_ENVIRONMENT "GDK_BACKEND=x11;NO_AT_BRIDGE=1;OWN_DISPLAY_TIME_LIMIT=${_display_test_limit}")

function(add_display_tests name folder)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${OWN_DISPLAY_RUNNER}")
  gtest_add_tests(TARGET ${name} SOURCES ${_sources} TEST_LIST _tests)
  set_tests_properties(${_tests} PROPERTIES ENVIRONMENT "${DISPLAY_TEST_ENVIRONMENT}" TIMEOUT ${DISPLAY_TEST_TIMEOUT})
endfunction()
