# embed_file(<target> <file> <header> <namespace> <function>): builds the
# bytes of <file> into <target> as `EmbeddedFile <namespace>::<function>()`,
# declared in <header>. The source is written again whenever the file
# changes.
set(_EMBED_FILE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake")

function(embed_file target file header namespace function)
  get_filename_component(_name "${file}" NAME)
  set(_output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp")
  add_custom_command(
    OUTPUT "${_output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/embedded"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${_output} -DHEADER=${header}
            -DNAMESPACE=${namespace} -DFUNCTION=${function} -P ${_EMBED_FILE_SCRIPT}
    DEPENDS "${file}" "${_EMBED_FILE_SCRIPT}"
    COMMENT "Embedding ${_name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${_output}")
endfunction()

# module_resources(<target> <list>): builds the resource list <list> (see
# ResourceTable.cmake) into <target> as its exported resource table.
set(_RESOURCE_TABLE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ResourceTable.cmake")

function(module_resources target list)
  get_filename_component(_name "${list}" NAME_WE)
  set(_output "${CMAKE_CURRENT_BINARY_DIR}/resources/${_name}_resources.cpp")
  add_custom_command(
    OUTPUT "${_output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/resources"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${list} -DOUTPUT=${_output} -P ${_RESOURCE_TABLE_SCRIPT}
    DEPENDS "${list}" "${_RESOURCE_TABLE_SCRIPT}"
    COMMENT "Writing the resource table of ${_name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${_output}")
endfunction()
