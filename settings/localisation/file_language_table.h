// The Windows languages that a column of the language file may carry, and
// how a column writes its language's identifier.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace settings {

struct FileLanguage {
    std::uint16_t id;            // Windows language identifier
    std::u16string_view locale;  // run-time library locale name; empty: none
};

inline constexpr std::size_t kFileLanguageCount = 38;

// The entry of a language identifier, or null when a file may not carry it.
const FileLanguage* FindFileLanguage(std::uint64_t id);

// A language code as written in the language file: leading spaces, then an
// optional "0x" or "0X", then one or more hexadecimal digits and nothing
// else ("0x0415", " 0X0405", "0409"). Nothing for any other text. The value
// saturates at the largest 64-bit value, which is no language.
std::optional<std::uint64_t> ReadLanguageCode(std::u16string_view text);

}  // namespace settings
