# Writes the resource table of a module from a resource list:
#   cmake -DINPUT=list -DOUTPUT=source.cpp [-DIMAGE_FOLDER=folder] -P ResourceTable.cmake
# Lines of the list (# begins a comment):
#   DIALOG <id> <width> <height> <point size> "<caption>" "<font>"
#       an extended dialog template, in dialog units, styled as a popup
#       with caption, system menu and modal frame, in the given font
#       (DS_SETFONT | DS_FIXEDSYS); the CONTROL lines after it are its
#       controls
#   CONTROL <id> <class> <style> <x> <y> <width> <height> "<text>"
#       one control of the dialog above: <id> a number (-1 for none);
#       <class> Button, Edit, Static, ListBox, ScrollBar or ComboBox (the
#       predefined classes, by ordinal) or another class name; <style> the
#       window and control styles of winapi/user.h and winapi/controls.h
#       joined by "|" (WS_CHILD is always added); "#<n>" as the text names
#       resource <n> (a picture's bitmap)
#   STRING <id> "<text>"
#   BITMAP <id> "<file>"
#   ICON <id> "<file>"
#       a BMP file (24 or 32 bits a pixel), relative to IMAGE_FOLDER, kept
#       as a packed DIB (without the BMP file header); an icon's image has
#       its alpha in the fourth byte (winapi/icons.h)
#   VERSION <a>.<b>.<c>.<d> APP|DLL
#       the version block (resource 1 of RT_VERSION) of a program or
#       library of that file version
# Texts are ASCII. The table registers itself for the module whose file
# holds it (see winapi/resources.h); no symbol of the module names it.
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

# The number of initialisers in a list of them.
function(_count_of bytes out)
  string(REGEX MATCHALL "," _commas "${bytes}")
  list(LENGTH _commas _count)
  set(${out} ${_count} PARENT_SCOPE)
endfunction()

# Zero bytes up to the next 32-bit boundary after `length` bytes.
function(_padding length out)
  math(EXPR _missing "(4 - ${length} % 4) % 4")
  set(_result "")
  if(_missing GREATER 0)
    foreach(_i RANGE 1 ${_missing})
      string(APPEND _result "0,")
    endforeach()
  endif()
  set(${out} "${_result}" PARENT_SCOPE)
endfunction()

# A text, or 0xFFFF and a number for "#<n>" (or for a predefined class).
function(_name_or_ordinal text out)
  if(text MATCHES "^#([0-9]+)$")
    _bytes_of(${CMAKE_MATCH_1} 2 _ordinal)
    set(${out} "255,255,${_ordinal}" PARENT_SCOPE)
  else()
    _wide_bytes("${text}" _wide)
    set(${out} "${_wide}" PARENT_SCOPE)
  endif()
endfunction()

set(_class_ordinals Button 128 Edit 129 Static 130 ListBox 131 ScrollBar 132 ComboBox 133)

# One DLGITEMTEMPLATEEX. The style is a C expression over winapi's style
# constants, cut into its four bytes by the compiler.
function(_control_bytes id class style x y cx cy text out)
  set(_style "(WS_CHILD | ${style})")
  set(_bytes "0,0,0,0,0,0,0,0,")  # no help id, no extended style
  foreach(_shift 0 8 16 24)
    string(APPEND _bytes "static_cast<unsigned char>(${_style} >> ${_shift} & 0xFF),")
  endforeach()
  foreach(_value ${x} ${y} ${cx} ${cy})
    _bytes_of(${_value} 2 _part)
    string(APPEND _bytes "${_part}")
  endforeach()
  if(id EQUAL -1)
    string(APPEND _bytes "255,255,255,255,")
  else()
    _bytes_of(${id} 4 _part)
    string(APPEND _bytes "${_part}")
  endif()
  list(FIND _class_ordinals "${class}" _at)
  if(_at GREATER_EQUAL 0)
    math(EXPR _at "${_at} + 1")
    list(GET _class_ordinals ${_at} _ordinal)
    _name_or_ordinal("#${_ordinal}" _class)
  else()
    _name_or_ordinal("${class}" _class)
  endif()
  _name_or_ordinal("${text}" _title)
  string(APPEND _bytes "${_class}${_title}0,0,")  # no extra bytes
  set(${out} "${_bytes}" PARENT_SCOPE)
endfunction()

# The bytes of a BMP file as a packed DIB.
function(_dib_bytes file out)
  if(NOT IS_ABSOLUTE "${file}")
    set(file "${IMAGE_FOLDER}/${file}")
  endif()
  file(READ "${file}" _hex HEX)
  if(_hex MATCHES "^424d")
    string(SUBSTRING "${_hex}" 28 -1 _hex)
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  set(${out} "${_bytes}" PARENT_SCOPE)
endfunction()

# A VS_VERSIONINFO with its fixed file information and no string tables.
function(_version_bytes a b c d kind out)
  _bytes_of(92 2 _length)
  _bytes_of(52 2 _value_length)
  _wide_bytes("VS_VERSION_INFO" _key)
  set(_bytes "${_length}${_value_length}0,0,${_key}0,0,")
  math(EXPR _most "(${a} << 16) | ${b}")
  math(EXPR _least "(${c} << 16) | ${d}")
  if(kind STREQUAL "APP")
    set(_type 1)
  else()
    set(_type 2)
  endif()
  # signature, structure version, file and product version, flags mask,
  # flags, NT 32-bit Windows, type, subtype, date
  foreach(_value 0xFEEF04BD 0x00010000 ${_most} ${_least} ${_most} ${_least} 0x3F 0 0x00040004 ${_type} 0 0 0)
    _bytes_of(${_value} 4 _part)
    string(APPEND _bytes "${_part}")
  endforeach()
  set(${out} "${_bytes}" PARENT_SCOPE)
endfunction()

file(STRINGS "${INPUT}" _lines)
set(_arrays "")
set(_entries "")
set(_count 0)
set(_dialogs "")
# WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS
set(_style 0x80C800C8)

function(_add_entry type name array)
  string(APPEND _entries "    {${type}, MAKEINTRESOURCEW(${name}), ${array}, sizeof(${array})},\n")
  math(EXPR _count "${_count} + 1")
  set(_entries "${_entries}" PARENT_SCOPE)
  set(_count ${_count} PARENT_SCOPE)
endfunction()

foreach(_line IN LISTS _lines)
  if(_line MATCHES "^[ \t]*(#|$)")
    continue()
  elseif(_line MATCHES "^DIALOG ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+) \"([^\"]*)\" \"([^\"]*)\"[ \t]*$")
    set(_id ${CMAKE_MATCH_1})
    list(APPEND _dialogs ${_id})
    set(_bytes "1,0,255,255,")                    # version 1, signature 0xFFFF
    _bytes_of(0 4 _help)
    _bytes_of(0 4 _ex)
    _bytes_of(${_style} 4 _st)
    _bytes_of(0 4 _xy)
    _bytes_of(${CMAKE_MATCH_2} 2 _cx)
    _bytes_of(${CMAKE_MATCH_3} 2 _cy)
    _wide_bytes("${CMAKE_MATCH_5}" _title)
    _bytes_of(${CMAKE_MATCH_4} 2 _points)
    _wide_bytes("${CMAKE_MATCH_6}" _face)
    # The item count (at byte 16) is filled in once the controls are known.
    # No menu, the dialog class; weight 400, not italic, default character set.
    set(_head_${_id} "${_bytes}${_help}${_ex}${_st}")
    set(_tail_${_id} "${_xy}${_cx}${_cy}0,0,0,0,${_title}${_points}144,1,0,1,${_face}")
    set(_items_${_id} 0)
  elseif(_line MATCHES "^CONTROL (-?[0-9]+) ([A-Za-z0-9_]+) ([A-Z0-9_|]+) ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+) \"([^\"]*)\"[ \t]*$")
    if(NOT _dialogs)
      message(FATAL_ERROR "${INPUT}: a CONTROL line before any DIALOG: '${_line}'")
    endif()
    list(GET _dialogs -1 _id)
    set(_text "${CMAKE_MATCH_8}")
    _control_bytes(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5}
                   ${CMAKE_MATCH_6} ${CMAKE_MATCH_7} "${_text}" _item)
    _count_of("${_head_${_id}}2,0,${_tail_${_id}}" _length)
    _padding(${_length} _pad)
    string(APPEND _tail_${_id} "${_pad}${_item}")
    math(EXPR _items_${_id} "${_items_${_id}} + 1")
  elseif(_line MATCHES "^STRING ([0-9]+) \"([^\"]*)\"[ \t]*$")
    set(_id ${CMAKE_MATCH_1})
    string(APPEND _arrays "const char16_t kString${_id}[] = u\"${CMAKE_MATCH_2}\";\n")
    string(APPEND _entries
           "    {RT_STRING, MAKEINTRESOURCEW(${_id}), kString${_id}, sizeof(kString${_id}) - sizeof(char16_t)},\n")
    math(EXPR _count "${_count} + 1")
  elseif(_line MATCHES "^(BITMAP|ICON) ([0-9]+) \"([^\"]*)\"[ \t]*$")
    set(_kind ${CMAKE_MATCH_1})
    set(_id ${CMAKE_MATCH_2})
    _dib_bytes("${CMAKE_MATCH_3}" _bytes)
    string(APPEND _arrays "alignas(4) const unsigned char k${_kind}${_id}[] = {${_bytes}};\n")
    if(_kind STREQUAL "BITMAP")
      _add_entry("MAKEINTRESOURCEW(2)" ${_id} k${_kind}${_id})
    else()
      _add_entry("MAKEINTRESOURCEW(14)" ${_id} k${_kind}${_id})
    endif()
  elseif(_line MATCHES "^VERSION ([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+) (APP|DLL)[ \t]*$")
    _version_bytes(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} _bytes)
    string(APPEND _arrays "alignas(4) const unsigned char kVersion[] = {${_bytes}};\n")
    _add_entry("MAKEINTRESOURCEW(16)" 1 kVersion)
  else()
    message(FATAL_ERROR "${INPUT}: cannot read the line '${_line}'")
  endif()
endforeach()

foreach(_id IN LISTS _dialogs)
  _bytes_of(${_items_${_id}} 2 _items)
  string(APPEND _arrays "alignas(4) const unsigned char kDialog${_id}[] = {${_head_${_id}}${_items}${_tail_${_id}}};\n")
  _add_entry(RT_DIALOG ${_id} kDialog${_id})
endforeach()

file(WRITE "${OUTPUT}.partial"
"// Generated from ${INPUT}; do not edit.
#include \"winapi/controls.h\"
#include \"winapi/resources.h\"
#include \"winapi/user.h\"

namespace {

${_arrays}
const WINAPI_RESOURCE kEntries[] = {
${_entries}};

const WINAPI_RESOURCE_DIRECTORY kDirectory{${_count}, kEntries};
const winapi::ResourceDirectoryRegistration kRegistration(kDirectory);

}  // namespace
")
file(RENAME "${OUTPUT}.partial" "${OUTPUT}")
