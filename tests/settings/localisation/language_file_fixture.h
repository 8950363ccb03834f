// Test support: language-file texts with every row, enciphered as the
// system reads them, written into a temporary folder; and an independent
// computation of the language-list checksum.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/localisation/builtin_text_table.h"
#include "settings/localisation/language_file.h"
#include "settings/localisation/language_list.h"
#include "settings/util/aes_cbc.h"
#include "settings/util/cipher_keys.h"

namespace localisation_testing {

inline std::u16string Utf16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The text a fixture file carries for a row in a column.
inline std::u16string CellText(std::int64_t row, std::size_t column) {
    return Utf16("r" + std::to_string(row) + "c" + std::to_string(column));
}

inline std::u16string UsEnglish(std::int64_t row) {
    const char16_t* text = settings::BuiltinText(row, settings::kColumnUsEnglish);
    return text != nullptr ? std::u16string(text) : std::u16string();
}

// A language file's plain text: the language-code line (row 1) carries
// `codes`, every other row 0 to 1,272 carries CellText for each column.
struct LanguageFileSource {
    explicit LanguageFileSource(std::vector<std::u16string> columnCodes = {}) : codes(std::move(columnCodes)) {}

    std::vector<std::u16string> codes;
    std::int64_t omittedRow = -1;
    std::u16string lineEnd = u"\n";
    std::u16string extraLines;  // after the rows, each ending in its own line feed

    std::u16string Text() const {
        std::u16string text;
        for (std::int64_t row = 0; row < settings::kLanguageFileRowCount; ++row) {
            if (row == omittedRow) continue;
            text += Utf16(settings::BuiltinTextKey(row));
            for (std::size_t column = 0; column < codes.size(); ++column) {
                text += u'\t';
                text += row == 1 ? codes[column] : CellText(row, column);
            }
            text += lineEnd;
        }
        return text + extraLines;
    }
};

// Polish, Czech written with a space and "0X", and US English, which a
// file may not carry.
inline LanguageFileSource PolishCzechAndEnglishSource() { return LanguageFileSource({u"0x0415", u" 0X0405", u"0409"}); }

enum class FileKey { Language, Wrong };

// The UTF-16LE text and a NUL character, padded to whole blocks with p bytes
// (1 to 16) of value p - 1, enciphered in CBC mode.
inline std::vector<std::uint8_t> EncipherLanguageText(std::u16string_view text, FileKey fileKey = FileKey::Language) {
    std::vector<std::uint8_t> plain;
    for (char16_t unit : text) {
        plain.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        plain.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    plain.insert(plain.end(), 2, 0);
    const std::size_t length = plain.size();
    const std::size_t padCount = settings::kAesBlockSize - length % settings::kAesBlockSize;
    plain.insert(plain.end(), padCount, static_cast<std::uint8_t>(padCount - 1));

    std::array<std::uint8_t, settings::kAesKeySize> key{};
    std::array<std::uint8_t, settings::kAesBlockSize> iv{};
    if (fileKey == FileKey::Language) {
        settings::DeriveLanguageKey(key.data(), iv.data());
    } else {
        settings::DerivePasswordKey(key.data(), iv.data());
    }
    std::vector<std::uint8_t> cipherText(plain.size());
    EXPECT_TRUE(settings::AesCbcCipher(plain.data(), plain.size(), static_cast<std::int32_t>(length), cipherText.data(),
                                       cipherText.size(), key.data(), iv.data(), settings::kAesCbcEncipher));
    return cipherText;
}

class TemporaryFolder {
public:
    TemporaryFolder() {
        char pattern[] = "/tmp/localisation_XXXXXX";  // an underscore in the folder on purpose
        path_ = ::mkdtemp(pattern);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path File(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good());
}

inline std::string Utf8(std::u16string_view text) {
    std::string utf8;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::uint32_t c = text[at];
        if (c >= 0xD800 && c < 0xDC00 && at + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++at] - 0xDC00);
        }
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | c >> 12);
            utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | c >> 18);
            utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// The own names (row 2) of the eight built-in languages, in index order.
inline std::vector<std::u16string> BuiltinLanguageNames() {
    using namespace settings;
    std::vector<std::u16string> names;
    for (int column : {kColumnUsEnglish, kColumnGerman, kColumnFrench, kColumnItalian, kColumnSpanish,
                       kColumnTraditionalChinese, kColumnSimplifiedChinese, kColumnKorean}) {
        names.emplace_back(BuiltinText(2, column));
    }
    return names;
}

// Bit-at-a-time CRC-32 from the state 0xFFFFFFFF over the names' UTF-8 and
// the group bytes.
inline std::uint32_t ExpectedLanguageListChecksum(const std::vector<std::u16string>& names,
                                                  const settings::LanguageGroupFlags& groups) {
    std::string bytes;
    for (const std::u16string& name : names) bytes += Utf8(name);
    bytes.append(groups.begin(), groups.end());
    std::uint32_t crc = 0;  // the complement of the start state
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

}  // namespace localisation_testing
