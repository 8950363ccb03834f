# module_resources(<target> <list> [IMAGE_FOLDER <folder>] [DEPENDS <file>...]):
# builds the resource list <list> (see ResourceTable.cmake) into <target> as
# its resource table; its BITMAP and ICON files are named relative
# to <folder>, and the table is written again when a DEPENDS file changes.
set(_RESOURCE_TABLE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ResourceTable.cmake")

function(module_resources target list)
  cmake_parse_arguments(_arg "" "IMAGE_FOLDER" "DEPENDS" ${ARGN})
  get_filename_component(_name "${list}" NAME_WE)
  set(_output "${CMAKE_CURRENT_BINARY_DIR}/resources/${_name}_resources.cpp")
  add_custom_command(
    OUTPUT "${_output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/resources"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${list} -DOUTPUT=${_output} -DIMAGE_FOLDER=${_arg_IMAGE_FOLDER}
            -P ${_RESOURCE_TABLE_SCRIPT}
    DEPENDS "${list}" "${_RESOURCE_TABLE_SCRIPT}" ${_arg_DEPENDS}
    COMMENT "Writing the resource table of ${_name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${_output}")
endfunction()
