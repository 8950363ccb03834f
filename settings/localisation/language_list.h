// Which user-interface languages this system can show, and a checksum of
// the whole language list that tells when it changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace settings {

// One byte per Windows language group, 1 where it is installed, in this
// order.
enum LanguageGroupIndex : std::size_t {
    kGroupArabic,
    kGroupArmenian,
    kGroupBaltic,
    kGroupCentralEurope,
    kGroupCyrillic,
    kGroupGeorgian,
    kGroupGreek,
    kGroupHebrew,
    kGroupIndic,
    kGroupJapanese,
    kGroupKorean,
    kGroupSimplifiedChinese,
    kGroupTraditionalChinese,
    kGroupThai,
    kGroupTurkic,
    kGroupVietnamese,
    kGroupWesternEurope,
};
inline constexpr std::size_t kLanguageGroupCount = 17;
using LanguageGroupFlags = std::array<std::uint8_t, kLanguageGroupCount>;

// The installed language groups, enumerated on the first call of the
// process and kept.
LanguageGroupFlags InstalledLanguageGroups();

// Whether the language group that a built-in language needs is installed:
// Western Europe for indices 0 to 4, then Traditional Chinese, Simplified
// Chinese and Korean. The languages of the language file and negative
// indices are always available.
bool IsLanguageAvailable(std::int32_t language);

// CRC-32 continued from 0xFFFFFFFF over the UTF-8 bytes of each language's
// own name (row 2), index 0 to LanguageCount() - 1, then over the installed
// language groups. A name that cannot be converted adds no bytes. Computed
// once per process.
std::uint32_t LanguageListChecksum();

}  // namespace settings
