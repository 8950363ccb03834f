# Moves a module's debug information into a file beside it, NAME.debug,
# which the stripped module names through its debug link. The driver's
# modules are copied into every machine root that installs the driver (each
# test that installs a printer, each installation), so the copies carry only
# the code and symbols: about a tenth of the size. A debugger that loads the
# built module finds the side file by the link.
function(split_debug_info target)
  if(NOT CMAKE_OBJCOPY)
    return()
  endif()
  set(_module "$<TARGET_FILE:${target}>")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_OBJCOPY}" --only-keep-debug "${_module}" "${_module}.debug"
    COMMAND "${CMAKE_OBJCOPY}" --strip-debug "--add-gnu-debuglink=${_module}.debug" "${_module}"
    VERBATIM)
endfunction()
