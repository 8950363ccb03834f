# Writes the resource table of a module from a resource list:
#   cmake -DINPUT=list -DOUTPUT=source.cpp -P ResourceTable.cmake
# Lines of the list (# begins a comment):
#   DIALOG <id> <width> <height> <point size> "<caption>" "<font>"
#       an extended dialog template without controls, in dialog units,
#       styled as a popup with caption, system menu and modal frame, in the
#       given font (DS_SETFONT | DS_FIXEDSYS)
#   STRING <id> "<text>"
# Texts are ASCII. The source exports the table as WinapiResourceDirectory
# (see winapi/resources.h).
cmake_policy(SET CMP0057 NEW)

# Little-endian bytes of a number, as C initialisers.
function(_bytes_of value count out)
  set(_result "")
  foreach(_i RANGE 1 ${count})
    math(EXPR _byte "${value} & 255")
    math(EXPR value "${value} >> 8")
    string(APPEND _result "${_byte},")
  endforeach()
  set(${out} "${_result}" PARENT_SCOPE)
endfunction()

# UTF-16LE of an ASCII text and its terminator.
function(_wide_bytes text out)
  set(_result "")
  string(LENGTH "${text}" _length)
  if(_length GREATER 0)
    math(EXPR _last "${_length} - 1")
    foreach(_i RANGE 0 ${_last})
      string(SUBSTRING "${text}" ${_i} 1 _char)
      string(HEX "${_char}" _hex)
      math(EXPR _code "0x${_hex}")
      string(APPEND _result "${_code},0,")
    endforeach()
  endif()
  string(APPEND _result "0,0,")
  set(${out} "${_result}" PARENT_SCOPE)
endfunction()

file(STRINGS "${INPUT}" _lines)
set(_arrays "")
set(_entries "")
set(_count 0)
# WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS
set(_style 0x80C800C8)
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^[ \t]*(#|$)")
    continue()
  elseif(_line MATCHES "^DIALOG ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+) \"([^\"]*)\" \"([^\"]*)\"[ \t]*$")
    set(_id ${CMAKE_MATCH_1})
    set(_bytes "1,0,255,255,")                    # version 1, signature 0xFFFF
    _bytes_of(0 4 _help)
    _bytes_of(0 4 _ex)
    _bytes_of(${_style} 4 _st)
    _bytes_of(0 2 _items)
    _bytes_of(0 4 _xy)
    _bytes_of(${CMAKE_MATCH_2} 2 _cx)
    _bytes_of(${CMAKE_MATCH_3} 2 _cy)
    _wide_bytes("${CMAKE_MATCH_5}" _title)
    _bytes_of(${CMAKE_MATCH_4} 2 _points)
    _wide_bytes("${CMAKE_MATCH_6}" _face)
    # no menu, the dialog class; weight 400, not italic, default character set
    string(APPEND _bytes "${_help}${_ex}${_st}${_items}${_xy}${_cx}${_cy}0,0,0,0,${_title}${_points}144,1,0,1,${_face}")
    string(APPEND _arrays "alignas(4) const unsigned char kDialog${_id}[] = {${_bytes}};\n")
    string(APPEND _entries "    {RT_DIALOG, MAKEINTRESOURCEW(${_id}), kDialog${_id}, sizeof(kDialog${_id})},\n")
    math(EXPR _count "${_count} + 1")
  elseif(_line MATCHES "^STRING ([0-9]+) \"([^\"]*)\"[ \t]*$")
    set(_id ${CMAKE_MATCH_1})
    string(APPEND _arrays "const char16_t kString${_id}[] = u\"${CMAKE_MATCH_2}\";\n")
    string(APPEND _entries
           "    {RT_STRING, MAKEINTRESOURCEW(${_id}), kString${_id}, sizeof(kString${_id}) - sizeof(char16_t)},\n")
    math(EXPR _count "${_count} + 1")
  else()
    message(FATAL_ERROR "${INPUT}: cannot read the line '${_line}'")
  endif()
endforeach()

file(WRITE "${OUTPUT}.partial"
"// Generated from ${INPUT}; do not edit.
#include \"winapi/resources.h\"

namespace {

${_arrays}
const WINAPI_RESOURCE kEntries[] = {
${_entries}};

}  // namespace

extern \"C\" __attribute__((visibility(\"default\"))) const WINAPI_RESOURCE_DIRECTORY WinapiResourceDirectory{
    ${_count}, kEntries};
")
file(RENAME "${OUTPUT}.partial" "${OUTPUT}")
