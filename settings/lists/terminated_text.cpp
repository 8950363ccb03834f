/*
 * Runs a ByteReader from the caller's offset for one text and hands the new offset back, so
 * repeated calls walk through consecutive texts.
 */
#include "settings/lists/terminated_text.h"

#include "settings/lists/byte_cursor.h"

namespace settings {

std::string ReadTerminatedText(const std::uint8_t* bytes, std::uint64_t length, std::uint64_t& offset,
                               std::string_view defaultText) {
    ByteReader reader(bytes, length, offset);
    std::string text = reader.GetTerminatedText(defaultText);
    offset = reader.Offset();
    return text;
}

}  // namespace settings
