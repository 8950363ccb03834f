# The plug-in's tests that need no display, with a driver configuration
# module that reports papers and bins for the device-capability tests.
add_library(caps_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/caps_probe/caps_probe.c)
set_target_properties(caps_probe PROPERTIES PREFIX "" SUFFIX ".dll")

add_folder_tests(plugin_ui_tests plugin-ui/core varnel_core ps_driver_sim)
add_dependencies(plugin_ui_tests caps_probe)
target_compile_definitions(plugin_ui_tests PRIVATE CAPS_PROBE_PATH="$<TARGET_FILE:caps_probe>")

# The OS class is decided once per process: these run again in a process
# that plays Windows XP.
add_test(NAME plugin_ui_capabilities_as_windows_xp
         COMMAND plugin_ui_tests --gtest_also_run_disabled_tests --gtest_filter=DISABLED_WindowsXpCapabilities.*)
set_tests_properties(plugin_ui_capabilities_as_windows_xp PROPERTIES ENVIRONMENT "WINAPI_OS_VERSION=5.1.2600")
