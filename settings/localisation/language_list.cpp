/*
 * Asks Windows once which language groups are installed and keeps the answer as one flag per
 * group. IsLanguageAvailable looks up a built-in language's group in those flags, and the checksum
 * runs over the language names and then the same flags, so names, their order and the installed
 * groups all feed it. Both results are function statics, so later changes in the system show only
 * in a new process.
 */
#include "settings/localisation/language_list.h"

#include <memory>
#include <string>

#include "settings/localisation/localized_text.h"
#include "settings/record/text_rows.h"
#include "settings/util/crc32.h"
#include "settings/util/utf8_wide_string.h"
#include "winapi/language_groups.h"

namespace settings {

namespace {

// The Windows id of each group, in flag order.
constexpr LGRPID kGroupIds[kLanguageGroupCount] = {
    LGRPID_ARABIC,
    LGRPID_ARMENIAN,
    LGRPID_BALTIC,
    LGRPID_CENTRAL_EUROPE,
    LGRPID_CYRILLIC,
    LGRPID_GEORGIAN,
    LGRPID_GREEK,
    LGRPID_HEBREW,
    LGRPID_INDIC,
    LGRPID_JAPANESE,
    LGRPID_KOREAN,
    LGRPID_SIMPLIFIED_CHINESE,
    LGRPID_TRADITIONAL_CHINESE,
    LGRPID_THAI,
    LGRPID_TURKIC,
    LGRPID_VIETNAMESE,
    LGRPID_WESTERN_EUROPE,
};

// The group each built-in language needs, by language index.
constexpr LanguageGroupIndex kLanguageGroups[kFirstFileLanguageIndex] = {
    kGroupWesternEurope, kGroupWesternEurope,      kGroupWesternEurope,     kGroupWesternEurope,
    kGroupWesternEurope, kGroupTraditionalChinese, kGroupSimplifiedChinese, kGroupKorean,
};

// Windows calls this for each group; `param` carries the address of the caller's flags. A group
// outside the table sets nothing, and TRUE keeps the enumeration going.
BOOL NoteInstalledGroup(LGRPID group, LPWSTR, LPWSTR, DWORD, LONG_PTR param) {
    auto& flags = *reinterpret_cast<LanguageGroupFlags*>(param);
    for (std::size_t index = 0; index < kLanguageGroupCount; ++index) {
        if (kGroupIds[index] == group) flags[index] = 1;
    }
    return TRUE;
}

LanguageGroupFlags EnumerateInstalledGroups() {
    // Starts at zero, so if the enumeration fails at once, no group counts as installed.
    LanguageGroupFlags flags{};
    EnumSystemLanguageGroupsW(NoteInstalledGroup, LGRPID_INSTALLED, reinterpret_cast<LONG_PTR>(&flags));
    return flags;
}

void FeedUtf8(Crc32Accumulator& crc, const std::u16string& text) {
    // The first call only measures, terminator included: "abc" needs 4 and feeds 3 bytes. A second
    // call that gives another count adds nothing to the checksum.
    const int needed = WideToUtf8(nullptr, text.c_str(), 0);
    if (needed <= 0) return;
    const auto bytes = std::make_unique<char[]>(static_cast<std::size_t>(needed));
    if (WideToUtf8(bytes.get(), text.c_str(), static_cast<std::uint64_t>(needed)) != needed) return;
    crc.Update(bytes.get(), static_cast<std::uint64_t>(needed - 1));  // without the terminator
}

std::uint32_t ComputeChecksum() {
    LoadLanguageFile();
    Crc32Accumulator crc{0xFFFFFFFF};
    const std::int32_t languageCount = LanguageCount();
    for (std::int32_t language = 0; language < languageCount; ++language) {
        FeedUtf8(crc, GetLocalizedText(language, text::L10N_OPT_LANGUAGE_NATIVE));
    }
    const LanguageGroupFlags groups = InstalledLanguageGroups();
    crc.Update(groups.data(), groups.size());
    return crc.state;
}

}  // namespace

LanguageGroupFlags InstalledLanguageGroups() {
    static const LanguageGroupFlags groups = EnumerateInstalledGroups();
    return groups;
}

bool IsLanguageAvailable(std::int32_t language) {
    // Must come before the lookup, as kLanguageGroups has entries for the built-in indices only.
    if (language < 0 || language >= kFirstFileLanguageIndex) return true;
    return InstalledLanguageGroups()[kLanguageGroups[language]] != 0;
}

std::uint32_t LanguageListChecksum() {
    static const std::uint32_t checksum = ComputeChecksum();
    return checksum;
}

}  // namespace settings
