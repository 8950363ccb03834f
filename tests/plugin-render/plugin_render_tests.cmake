# The rendering plug-in's tests load the built module through the simulated
# PostScript driver; their printers use a configuration module that reports
# a fixed list of input bins. The notifier probe is the optional notifier
# module, built under its installed name; tests copy it beside a copy of the
# plug-in.
add_library(bins_probe MODULE plugin-render/bins_probe/bins_probe.c)
set_target_properties(bins_probe PROPERTIES PREFIX "" SUFFIX ".dll")
add_library(notifier_probe MODULE plugin-render/notifier_probe/notifier_probe.c)
set_target_properties(notifier_probe PROPERTIES PREFIX "" OUTPUT_NAME "${DRIVER_MODULE_BASE_NAME}_n" SUFFIX ".dll")
add_dependencies(plugin_render_tests bins_probe notifier_probe Ostrak)
target_compile_definitions(plugin_render_tests PRIVATE
  OSTRAK_MODULE_PATH="$<TARGET_FILE:Ostrak>"
  BINS_PROBE_PATH="$<TARGET_FILE:bins_probe>"
  NOTIFIER_PROBE_PATH="$<TARGET_FILE:notifier_probe>"
  RENDER_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/plugin-render/fixtures")

# The ps-driver program end to end, on a machine root set up with rootctl.
add_test(NAME ps_driver_program
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/plugin-render/ps_driver_check.sh $<TARGET_FILE:rootctl> $<TARGET_FILE:ps-driver>
                 $<TARGET_FILE:Ostrak>)
