// Reading a NUL-terminated text at a running offset of a byte block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

// The text up to the next NUL, the offset passing the NUL. When the block ends
// first, the default text, with the offset at the length (an offset already
// past the length stays where it is). Null bytes count as an empty block.
std::string ReadTerminatedText(const std::uint8_t* bytes, std::uint64_t length, std::uint64_t& offset,
                               std::string_view defaultText);

}  // namespace settings
