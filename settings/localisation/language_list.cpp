#include "settings/localisation/language_list.h"

#include <atomic>
#include <memory>
#include <string>

#include "settings/localisation/localized_text.h"
#include "settings/record/text_rows.h"
#include "settings/util/crc32.h"
#include "settings/util/critical_section_entry.h"
#include "settings/util/critical_section_once.h"
#include "settings/util/utf8_wide_string.h"
#include "winapi/language_groups.h"

namespace settings {

namespace {

// The Windows id of each group, in flag order.
constexpr LGRPID kGroupIds[kLanguageGroupCount] = {
    LGRPID_ARABIC, LGRPID_ARMENIAN, LGRPID_BALTIC, LGRPID_CENTRAL_EUROPE, LGRPID_CYRILLIC, LGRPID_GEORGIAN,
    LGRPID_GREEK,  LGRPID_HEBREW,   LGRPID_INDIC,  LGRPID_JAPANESE, LGRPID_KOREAN, LGRPID_SIMPLIFIED_CHINESE,
    LGRPID_TRADITIONAL_CHINESE, LGRPID_THAI, LGRPID_TURKIC, LGRPID_VIETNAMESE, LGRPID_WESTERN_EUROPE,
};

// The group each built-in language needs, by language index.
constexpr LanguageGroupIndex kLanguageGroups[kFirstFileLanguageIndex] = {
    kGroupWesternEurope, kGroupWesternEurope, kGroupWesternEurope, kGroupWesternEurope, kGroupWesternEurope,
    kGroupTraditionalChinese, kGroupSimplifiedChinese, kGroupKorean,
};

CRITICAL_SECTION g_groupSection{};
volatile LONG g_groupSectionState = 0;
std::atomic<bool> g_groupsKnown{false};
LanguageGroupFlags g_groups{};

CRITICAL_SECTION g_checksumSection{};
volatile LONG g_checksumSectionState = 0;
std::atomic<bool> g_checksumKnown{false};
std::uint32_t g_checksum = 0;

BOOL NoteInstalledGroup(LGRPID group, LPWSTR, LPWSTR, DWORD, LONG_PTR param) {
    auto& flags = *reinterpret_cast<LanguageGroupFlags*>(param);
    for (std::size_t index = 0; index < kLanguageGroupCount; ++index) {
        if (kGroupIds[index] == group) flags[index] = 1;
    }
    return TRUE;
}

LanguageGroupFlags EnumerateInstalledGroups() {
    LanguageGroupFlags flags{};
    EnumSystemLanguageGroupsW(NoteInstalledGroup, LGRPID_INSTALLED, reinterpret_cast<LONG_PTR>(&flags));
    return flags;
}

void FeedUtf8(Crc32Accumulator& crc, const std::u16string& text) {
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
    if (!g_groupsKnown.load(std::memory_order_acquire)) {
        const CriticalSectionEntry entry(InitCriticalSectionOnce(g_groupSection, g_groupSectionState));
        if (!g_groupsKnown.load(std::memory_order_relaxed)) {
            g_groups = EnumerateInstalledGroups();
            g_groupsKnown.store(true, std::memory_order_release);
        }
    }
    return g_groups;
}

bool IsLanguageAvailable(std::int32_t language) {
    if (language < 0 || language >= kFirstFileLanguageIndex) return true;
    return InstalledLanguageGroups()[kLanguageGroups[language]] != 0;
}

std::uint32_t LanguageListChecksum() {
    if (!g_checksumKnown.load(std::memory_order_acquire)) {
        const CriticalSectionEntry entry(InitCriticalSectionOnce(g_checksumSection, g_checksumSectionState));
        if (!g_checksumKnown.load(std::memory_order_relaxed)) {
            g_checksum = ComputeChecksum();
            g_checksumKnown.store(true, std::memory_order_release);
        }
    }
    return g_checksum;
}

}  // namespace settings
