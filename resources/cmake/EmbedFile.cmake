# Writes a C++ source that holds the bytes of one file:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DNAMESPACE=ns -DFUNCTION=Name -P EmbedFile.cmake
# The source defines `EmbeddedFile ns::Name()` over the header HEADER.
file(READ "${INPUT}" _hex HEX)
string(LENGTH "${_hex}" _hex_length)
math(EXPR _size "${_hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    "
       _bytes "${_bytes}")
file(WRITE "${OUTPUT}.partial"
"// Generated from ${INPUT}; do not edit.
#include \"${HEADER}\"

namespace ${NAMESPACE} {

namespace {
alignas(8) const unsigned char kBytes[] = {
    ${_bytes}
};
}  // namespace

EmbeddedFile ${FUNCTION}() { return EmbeddedFile{kBytes, ${_size}}; }

}  // namespace ${NAMESPACE}
")
file(RENAME "${OUTPUT}.partial" "${OUTPUT}")
