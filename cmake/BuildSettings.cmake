# Deployment settings that must not live in the C++ sources: the default
# password text of the settings record and the key material of the two
# ciphered uses (secret texts sent to the device, the language file).
# Override them per deployment with -D on the configure line.

set(DRIVER_DEFAULT_PASSWORD_TEXT "qelvindu" CACHE STRING
    "Text the record's password fields hold by default (at most 8 bytes)")
set(DRIVER_PASSWORD_KEY_TABLE "233502C6E233C387898E3ECD06EB6C84ADE6D787" CACHE STRING
    "20 bytes (hexadecimal) of key material for secret texts sent to the device")
set(DRIVER_PASSWORD_KEY_ORDER "17;12;11;2;15;13;6;10;19;14;1;0;4;7;5;8;9;3;18;16" CACHE STRING
    "Permutation of 0..19 placing the password key table bytes")
set(DRIVER_LANGUAGE_KEY_START "0x5A3C" CACHE STRING "16-bit start value of the language key")
set(DRIVER_LANGUAGE_KEY_MULTIPLIER "16807" CACHE STRING "Multiplier of the language key step")
set(DRIVER_LANGUAGE_KEY_ADDEND "12345" CACHE STRING "Addend of the language key step")
set(DRIVER_LANGUAGE_KEY_MODULUS "65521" CACHE STRING "Modulus of the language key step")
set(DRIVER_LANGUAGE_KEY_BLOCK
    "A64BA18A2997EAF85C9493544DA2D2D278E397E220E2ABA58A1884E34BD24BBAFAF5903035899BAE28E6"
    CACHE STRING "42 bytes (hexadecimal) of language key material")

set(DRIVER_SNMP_AUTH_PASSWORD "Kivrometsalb" CACHE STRING
    "Factory SNMPv3 authentication password of the device family (8 to 32 bytes)")
set(DRIVER_SNMP_PRIV_PASSWORD "Tornelubique" CACHE STRING
    "Factory SNMPv3 privacy password of the device family (8 to 32 bytes)")

foreach(_snmp_pw DRIVER_SNMP_AUTH_PASSWORD DRIVER_SNMP_PRIV_PASSWORD)
  string(LENGTH "${${_snmp_pw}}" _snmp_pw_len)
  if(_snmp_pw_len LESS 8 OR _snmp_pw_len GREATER 32 OR "${${_snmp_pw}}" MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${_snmp_pw} must be 8 to 32 bytes without quotes or backslashes")
  endif()
endforeach()

set(DRIVER_MODULE_BASE_NAME "tn731rx4" CACHE STRING
    "Base name of the driver's modules: <base>_ui.dll, <base>_ps.dll, <base>.dll, <base>.lng...")
if(DRIVER_MODULE_BASE_NAME MATCHES "_")
  message(FATAL_ERROR "DRIVER_MODULE_BASE_NAME must not contain \"_\": sibling files are found by cutting at the last one")
endif()

string(LENGTH "${DRIVER_DEFAULT_PASSWORD_TEXT}" _pw_len)
if(_pw_len GREATER 8)
  message(FATAL_ERROR "DRIVER_DEFAULT_PASSWORD_TEXT must be at most 8 bytes")
endif()

function(_require_integer_in_range name value low high)
  if(NOT value MATCHES "^(0x[0-9A-Fa-f]+|[0-9]+)$")
    message(FATAL_ERROR "${name} must be a whole number, got '${value}'")
  endif()
  math(EXPR _v "${value}")
  if(_v LESS ${low} OR _v GREATER ${high})
    message(FATAL_ERROR "${name} must lie between ${low} and ${high}, got ${value}")
  endif()
endfunction()

_require_integer_in_range(DRIVER_LANGUAGE_KEY_START "${DRIVER_LANGUAGE_KEY_START}" 0 65535)
_require_integer_in_range(DRIVER_LANGUAGE_KEY_MULTIPLIER "${DRIVER_LANGUAGE_KEY_MULTIPLIER}" 0 4294967295)
_require_integer_in_range(DRIVER_LANGUAGE_KEY_ADDEND "${DRIVER_LANGUAGE_KEY_ADDEND}" 0 4294967295)
_require_integer_in_range(DRIVER_LANGUAGE_KEY_MODULUS "${DRIVER_LANGUAGE_KEY_MODULUS}" 1 4294967295)

function(_hex_to_c_bytes hex expected_len out_var)
  string(LENGTH "${hex}" _len)
  math(EXPR _want "${expected_len} * 2")
  if(NOT _len EQUAL _want OR NOT hex MATCHES "^[0-9A-Fa-f]*$")
    message(FATAL_ERROR "expected ${expected_len} bytes of hexadecimal, got '${hex}'")
  endif()
  set(_bytes "")
  math(EXPR _last "${_len} - 2")
  foreach(_i RANGE 0 ${_last} 2)
    string(SUBSTRING "${hex}" ${_i} 2 _pair)
    string(APPEND _bytes "0x${_pair}, ")
  endforeach()
  set(${out_var} "${_bytes}" PARENT_SCOPE)
endfunction()

_hex_to_c_bytes("${DRIVER_PASSWORD_KEY_TABLE}" 20 DRIVER_PASSWORD_KEY_TABLE_BYTES)
_hex_to_c_bytes("${DRIVER_LANGUAGE_KEY_BLOCK}" 42 DRIVER_LANGUAGE_KEY_BLOCK_BYTES)
list(LENGTH DRIVER_PASSWORD_KEY_ORDER _order_len)
set(_sorted_order ${DRIVER_PASSWORD_KEY_ORDER})
list(SORT _sorted_order COMPARE NATURAL)
string(JOIN ";" _sorted_order_text ${_sorted_order})
if(NOT _order_len EQUAL 20 OR NOT _sorted_order_text STREQUAL "0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19")
  message(FATAL_ERROR "DRIVER_PASSWORD_KEY_ORDER must be a permutation of 0..19")
endif()
string(REPLACE ";" ", " DRIVER_PASSWORD_KEY_ORDER_BYTES "${DRIVER_PASSWORD_KEY_ORDER}")

set(DRIVER_BUILD_SETTINGS_SOURCE "${CMAKE_BINARY_DIR}/generated/build_settings_values.cpp")
configure_file("${CMAKE_SOURCE_DIR}/settings/util/build_settings_values.cpp.in"
               "${DRIVER_BUILD_SETTINGS_SOURCE}" @ONLY)
