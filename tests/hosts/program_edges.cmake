# The host programs and the installer at their edges: each answers --help
# with its usage, one CTest entry per program.
foreach(_program ps-driver rootctl rundll32 ps-driver-ui preferences-walk device-sim device-snmp-subtree
        device-snmp-agent driver-demo tolvane-install Tolvane)
  add_test(NAME program_help_${_program}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/hosts/program_help_check.sh ${_program} $<TARGET_FILE:${_program}>)
endforeach()

# A look at a missing machine root fails and makes no root; installing makes one.
add_test(NAME programs_leave_a_missing_root_missing
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/hosts/missing_root_check.sh $<TARGET_FILE:rootctl>
                 $<TARGET_FILE:ps-driver-ui> $<TARGET_FILE:preferences-walk>)
