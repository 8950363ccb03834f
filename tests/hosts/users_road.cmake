# The user's road on a display of its own: the installer, the choices on
# the preferences' real pages with Apply, the plain print command and the
# job read back.
add_test(NAME users_road_reaches_the_job
         COMMAND ${OWN_DISPLAY_RUNNER} sh ${CMAKE_CURRENT_SOURCE_DIR}/hosts/users_road_check.sh
                 $<TARGET_FILE:tolvane-install> ${DRIVER_PACKAGE_FOLDER} $<TARGET_FILE:preferences-walk>
                 $<TARGET_FILE:ps-driver> ${CMAKE_SOURCE_DIR}/hosts/ps-driver/device_procedures.ps
                 $<TARGET_FILE:ps-driver-ui>)
set_tests_properties(users_road_reaches_the_job PROPERTIES ENVIRONMENT "${DISPLAY_TEST_ENVIRONMENT}"
                     TIMEOUT ${DISPLAY_TEST_TIMEOUT})
