# Test programs that need a display: each test case is its own CTest entry
# that runs the program under its own virtual X server (xvfb-run -a), so
# that they run where no display is. Their servers start one at a time
# (xvfb-run picks a free display number without a lock of its own), and
# GTK uses X11 and no accessibility bus.
function(add_display_tests name folder)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "xvfb-run;-a")
  gtest_add_tests(TARGET ${name} SOURCES ${_sources} TEST_LIST _tests)
  set_tests_properties(${_tests} PROPERTIES
    RESOURCE_LOCK virtual_display
    ENVIRONMENT "GDK_BACKEND=x11;NO_AT_BRIDGE=1"
    TIMEOUT 120)
endfunction()
