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
  test_program_sources(_sources "${folder}")
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${OWN_DISPLAY_RUNNER}")
  gtest_add_tests(TARGET ${name} SOURCES ${_sources} TEST_LIST _tests)
  set_tests_properties(${_tests} PROPERTIES ENVIRONMENT "${DISPLAY_TEST_ENVIRONMENT}" TIMEOUT ${DISPLAY_TEST_TIMEOUT})
endfunction()

# The runner itself: a program that logs a toolkit critical fails though
# it ends with success; one that logs a warning passes.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LOG_AS_TOLD_GLIB REQUIRED IMPORTED_TARGET glib-2.0)
add_executable(log_as_told ${CMAKE_CURRENT_LIST_DIR}/logging/log_as_told.cpp)
target_link_libraries(log_as_told PRIVATE PkgConfig::LOG_AS_TOLD_GLIB)
add_test(NAME own_display_fails_a_program_that_logs_a_critical
         COMMAND ${OWN_DISPLAY_RUNNER} $<TARGET_FILE:log_as_told> critical)
add_test(NAME own_display_passes_a_program_that_logs_a_warning
         COMMAND ${OWN_DISPLAY_RUNNER} $<TARGET_FILE:log_as_told> warning)
set_tests_properties(own_display_fails_a_program_that_logs_a_critical PROPERTIES WILL_FAIL TRUE)
set_tests_properties(own_display_fails_a_program_that_logs_a_critical own_display_passes_a_program_that_logs_a_warning
                     PROPERTIES ENVIRONMENT "${DISPLAY_TEST_ENVIRONMENT}" TIMEOUT 60)
