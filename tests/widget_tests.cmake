# The tests of the toolkit's side: the controls, the settings pages, the
# pages' preview panels and the installer's wizard, each test case under a
# display of its own. What they check does not depend on the pointer width,
# so the 32-bit build leaves them out (BUILD_WIDGET_TESTS).
add_display_tests(ui_controls_tests ui/controls "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_app>"
                  "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_controls>" "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_pages>")
target_compile_definitions(ui_controls_tests PRIVATE SCREENSHOT_FOLDER="${CMAKE_CURRENT_BINARY_DIR}/screenshots"
                           CAPABILITIES_PROBE_PATH="$<TARGET_FILE:capabilities_probe>")
add_dependencies(ui_controls_tests capabilities_probe)
add_display_tests(ui_pages_tests ui/pages "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_app>"
                  "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_controls>" "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_pages>")
target_compile_definitions(ui_pages_tests PRIVATE SCREENSHOT_FOLDER="${CMAKE_CURRENT_BINARY_DIR}/screenshots"
                           CAPABILITIES_PROBE_PATH="$<TARGET_FILE:capabilities_probe>")
add_dependencies(ui_pages_tests capabilities_probe)
# The Options and Screen pages gather from the SNMP test agent, the
# authentication page from the device simulator.
target_link_libraries(ui_pages_tests PRIVATE device_sim)
# The tab insertion page's settings are printed on the demo printer.
target_link_libraries(ui_pages_tests PRIVATE demo_printer ps_driver_sim)
target_compile_definitions(ui_pages_tests PRIVATE
  DRIVER_MODULE_FOLDER="${DRIVER_MODULE_FOLDER}"
  DRIVER_PPD_FILE="${CMAKE_SOURCE_DIR}/resources/ppd/${DRIVER_MODULE_BASE_NAME}.ppd"
  CORE_UI_MODULE="$<TARGET_FILE:ps5ui>"
  RENDER_PLUGIN_PATH="$<TARGET_FILE:Ostrak>"
  RUNDLL32_PATH="$<TARGET_FILE:rundll32>")
add_dependencies(ui_pages_tests Varnel Kestrum ps5ui Ostrak pscript5 rundll32)
# The preview panels of the pages are painted on a display.
add_display_tests(ui_preview_panel_tests ui/preview_panels "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_app>"
                  "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_controls>" "$<LINK_LIBRARY:WHOLE_ARCHIVE,kestrum_pages>"
                  kestrum_preview)
target_compile_definitions(ui_preview_panel_tests PRIVATE SCREENSHOT_FOLDER="${CMAKE_CURRENT_BINARY_DIR}/screenshots")
# The installer's wizard under a display, in a program that carries the
# installer's resources; each page leaves its picture in SCREENSHOT_FOLDER.
add_display_tests(installer_wizard_tests installer tolvane_wizard tolvane_driver tolvane_resources)
# The URL check of the other-port page connects to a loopback listener.
target_sources(installer_wizard_tests PRIVATE installer/network/loopback_listener.cpp)
# The other-port page on the oldest system class, in a process of its own.
add_test(NAME installer_other_port_oldest_system
         COMMAND installer_wizard_tests --gtest_also_run_disabled_tests
                 --gtest_filter=OtherPortPage.DISABLED_TheOldestSystemsHaveNoUrlChoice)
set_tests_properties(installer_other_port_oldest_system PROPERTIES
  ENVIRONMENT "${DISPLAY_TEST_ENVIRONMENT};WINAPI_OS_VERSION=4.10.1998.1")
target_compile_definitions(installer_wizard_tests PRIVATE SCREENSHOT_FOLDER="${CMAKE_CURRENT_BINARY_DIR}/screenshots"
  INSTALLER_INF_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/installer/core/inf"
  DRIVER_PACKAGE_FOLDER="${DRIVER_PACKAGE_FOLDER}" DRIVER_PACKAGE_MODEL="${DRIVER_PACKAGE_MODEL}")
target_link_libraries(installer_wizard_tests PRIVATE simulated_system_files)
add_dependencies(installer_wizard_tests driver_package)
# The dialog at its best size, every page shot whole: a screen taller than
# the dialog.
set_tests_properties(MainDialogAtBestSize.WithEveryUnitEveryPageShowsEachOfItsControlsWhole
                     MainDialogAtBestSize.WithNoUnitEveryPageShowsEachOfItsControlsWhole
                     PROPERTIES ENVIRONMENT "${DISPLAY_TEST_ENVIRONMENT};OWN_DISPLAY_SCREEN=1280x1400x24")
