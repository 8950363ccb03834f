# The plug-in's tests: those that need no display, with a driver
# configuration module that reports papers and bins for the
# device-capability tests, and the printing preferences under a virtual
# display, which print through the rendering plug-in as well.
add_library(caps_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/caps_probe/caps_probe.c)
set_target_properties(caps_probe PROPERTIES PREFIX "" SUFFIX ".dll")

add_folder_tests(plugin_ui_tests plugin-ui varnel_core ps_driver_sim)
target_sources(plugin_ui_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support/failing_allocation.cpp)
add_dependencies(plugin_ui_tests caps_probe)
target_compile_definitions(plugin_ui_tests PRIVATE CAPS_PROBE_PATH="$<TARGET_FILE:caps_probe>")

# The OS class is decided once per process: these run again in a process
# that plays Windows XP.
add_test(NAME plugin_ui_capabilities_as_windows_xp
         COMMAND plugin_ui_tests --gtest_also_run_disabled_tests --gtest_filter=DISABLED_WindowsXpCapabilities.*)
set_tests_properties(plugin_ui_capabilities_as_windows_xp PROPERTIES ENVIRONMENT "WINAPI_OS_VERSION=5.1.2600")

add_display_tests(plugin_ui_sheet_tests plugin-ui/sheet ps_driver_ui kestrum_toolkit dev_mode_summary
                  driver_plugin_shared settings_model)
target_compile_definitions(plugin_ui_sheet_tests PRIVATE
  DRIVER_MODULE_FOLDER="${DRIVER_MODULE_FOLDER}"
  DRIVER_PPD_FILE="${CMAKE_SOURCE_DIR}/resources/ppd/${DRIVER_MODULE_BASE_NAME}.ppd"
  CORE_UI_MODULE="$<TARGET_FILE:ps5ui>"
  SHEET_TEXTS_MODULE="$<TARGET_FILE:compstui>"
  OSTRAK_MODULE_PATH="$<TARGET_FILE:Ostrak>"
  SCREENSHOT_FOLDER="${CMAKE_CURRENT_BINARY_DIR}/screenshots")
add_dependencies(plugin_ui_sheet_tests Varnel Kestrum Ostrak ps5ui compstui)
# Twenty openings of the preferences, every page each time, take minutes:
# they start first, so that the rest runs beside them.
set_tests_properties(RepeatedPreferences.TwentyOpeningsShowEveryPageAndKeepWhatOkAndApplyStored PROPERTIES
                     TIMEOUT 900 COST 10000)
# The sheet's one size on the small screens of many laptops: it fits the
# work area with its buttons on the screen, the pages scroll, and the
# General page's rows stand whole.
foreach(screen 1366x768 1024x600)
  foreach(case TheSheetKeepsOneSizeThatHoldsEveryPageInsideTheWorkArea
               ALaterOpeningKeepsTheSizeTheFirstRememberedThroughEveryPage
               TheGeneralPagesRowsStandWholeAboveTheQuickPrintGroup)
    add_test(NAME MainDialogSheet.${case}_on_${screen}
             COMMAND plugin_ui_sheet_tests --gtest_filter=MainDialogSheet.${case})
    set_tests_properties(MainDialogSheet.${case}_on_${screen} PROPERTIES
      ENVIRONMENT "${DISPLAY_TEST_ENVIRONMENT};OWN_DISPLAY_SCREEN=${screen}x24" TIMEOUT ${DISPLAY_TEST_TIMEOUT})
  endforeach()
endforeach()
# The sheet in Korean: the toolkit's text follows the environment's
# language, so the sheet opens under a Korean LANG.
set_tests_properties(MainDialogSheet.TheTabSettingsFontStyleRowStandsOnOneLine
                     PROPERTIES ENVIRONMENT "${DISPLAY_TEST_ENVIRONMENT};LANG=ko_KR.UTF-8")
