# ui_resources(<target>): builds the embedded resources of the user
# interface into <target>: the pictures of resources/images/ui_images.def,
# the main XRC document merged from resources/xrc/main/*.xrc (in the order
# of their file names) and the image documents, as the memory files that
# ui/app/resources/embedded_resources.h declares. A copy of every file lands in
# <binary dir>/ui_resources/XRC/ for looking at.
function(ui_resources target)
  file(GLOB _documents CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/xrc/main/*.xrc")
  list(SORT _documents)
  set(_folder "${CMAKE_CURRENT_BINARY_DIR}/ui_resources")
  set(_output "${_folder}/ui_resources.cpp")
  add_custom_command(
    OUTPUT "${_output}"
    COMMAND ui_resource_pack "${_output}" "${_folder}" ${_documents}
    DEPENDS ui_resource_pack ${_documents}
    COMMENT "Drawing the pictures and writing the XRC documents of the user interface"
    VERBATIM)
  target_sources(${target} PRIVATE "${_output}")
endfunction()
