// Reading a whole text file whose encoding its byte-order mark tells, as
// the uninstall log is read.
#pragma once

#include <cstdint>
#include <string>

namespace installer {

enum class TextEncoding : std::int32_t {
    Unreadable = 0,  // missing, empty, not openable or shorter than 2 bytes
    NoMark = 1,      // read as UTF-8
    Utf16Le = 2,
    Utf16Be = 3,
    Utf32Le = 4,
    Utf32Be = 5,
    Utf8Mark = 6,
};

TextEncoding DetectTextEncoding(const std::u16string& path);

// The whole file decoded (at most its first 100 MiB); empty when it cannot
// be read or, without a mark or with the UTF-8 one, is not UTF-8. Text
// stops at the first zero character; UTF-32 characters keep their low 16
// bits.
std::u16string ReadTextFileWide(const std::u16string& path);

}  // namespace installer
