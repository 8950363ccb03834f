# The host programs and the installer at their edges: each answers --help
# with its usage, one CTest entry per program.
foreach(_program rundll32 device-sim device-snmp-subtree device-snmp-agent driver-demo tolvane-install Tolvane)
  add_test(NAME program_help_${_program}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/hosts/program_help_check.sh ${_program} $<TARGET_FILE:${_program}>)
endforeach()

