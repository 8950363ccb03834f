// Reading and deciphering the language file.
#pragma once

#include <cstdint>

#include "settings/localisation/language_file.h"

namespace settings {

// Sizes from 2 bytes up to, not including, 100 MiB are read.
inline constexpr std::int64_t kSmallestLanguageFileSize = 2;
inline constexpr std::int64_t kLanguageFileSizeLimit = 104'857'600;

bool IsReadableLanguageFileSize(std::int64_t size);

// Deciphers `length` bytes, a language file's content followed by two zero
// bytes, and reads the result as UTF-16 little-endian text up to its first
// NUL character. Empty when the bytes cannot be deciphered.
std::u16string DecipherLanguageFileText(const std::uint8_t* bytes, std::uint64_t length);

// The languages of the language file at `path`: none when it cannot be
// opened or read, has a size that is not read, or does not decipher to a
// usable text. Reports nothing.
LanguageFileTexts ReadLanguageFile(const char16_t* path);

}  // namespace settings
