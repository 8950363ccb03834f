/*
 * Walks a fixed table of language groups and hands each one that fits the flags to the caller's
 * callback, with its id as decimal text, its name and its state. An environment variable decides
 * which groups count as installed. It is read again for each enumeration, so a change takes effect
 * with the next call.
 */
#include "winapi/language_groups.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "winapi/kernel.h"
#include "winapi/locale.h"

namespace {

struct LanguageGroup {
    LGRPID id;
    std::u16string_view name;
};

constexpr LanguageGroup kLanguageGroups[] = {
    {LGRPID_WESTERN_EUROPE, u"Western Europe and United States"},
    {LGRPID_CENTRAL_EUROPE, u"Central Europe"},
    {LGRPID_BALTIC, u"Baltic"},
    {LGRPID_GREEK, u"Greek"},
    {LGRPID_CYRILLIC, u"Cyrillic"},
    {LGRPID_TURKIC, u"Turkic"},
    {LGRPID_JAPANESE, u"Japanese"},
    {LGRPID_KOREAN, u"Korean"},
    {LGRPID_TRADITIONAL_CHINESE, u"Traditional Chinese"},
    {LGRPID_SIMPLIFIED_CHINESE, u"Simplified Chinese"},
    {LGRPID_THAI, u"Thai"},
    {LGRPID_HEBREW, u"Hebrew"},
    {LGRPID_ARABIC, u"Arabic"},
    {LGRPID_VIETNAMESE, u"Vietnamese"},
    {LGRPID_INDIC, u"Indic"},
    {LGRPID_GEORGIAN, u"Georgian"},
    {LGRPID_ARMENIAN, u"Armenian"},
};

// The groups listed in WINAPI_LANGUAGE_GROUPS, one bit per id; nothing when
// the variable is unset.
std::optional<std::uint32_t> ListedGroups() {
    const char* value = std::getenv("WINAPI_LANGUAGE_GROUPS");
    if (value == nullptr) return std::nullopt;
    std::uint32_t listed = 0;
    std::string_view rest(value);
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(','));
        // Steps past the entry and its comma; the minimum covers the last entry, which has no
        // comma. "2,5" leaves "5" and then nothing.
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        LGRPID id = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        // The whole entry must be a number, so "7x", " 7" and an empty entry are skipped without
        // an error. The range check also keeps the shift below inside the 32-bit mask.
        if (error == std::errc() && end == entry.data() + entry.size() && id >= LGRPID_WESTERN_EUROPE &&
            id <= LGRPID_ARMENIAN) {
            // "2,5" gives 4 + 32 = 36; a repeated id changes nothing.
            listed |= 1u << id;
        }
    }
    return listed;
}

bool IsInstalled(LGRPID id, const std::optional<std::uint32_t>& listed) {
    // An unset variable makes all groups installed, while one that is set but empty makes none.
    return !listed || (*listed & (1u << id)) != 0;
}

std::u16string DecimalText(LGRPID id) {
    const std::string digits = std::to_string(id);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

BOOL EnumSystemLanguageGroupsW(LANGUAGEGROUP_ENUMPROCW enumProc, DWORD flags, LONG_PTR param) {
    if (enumProc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Exactly one of the two flags is accepted; both together are refused.
    if (flags != LGRPID_INSTALLED && flags != LGRPID_SUPPORTED) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    const std::optional<std::uint32_t> listed = ListedGroups();
    for (const LanguageGroup& group : kLanguageGroups) {
        const bool installed = IsInstalled(group.id, listed);
        // Under LGRPID_SUPPORTED no group is skipped, and the state passed on tells which ones are
        // installed.
        if (flags == LGRPID_INSTALLED && !installed) continue;
        // The callback receives writable copies, as it may keep or change them.
        std::u16string idText = DecimalText(group.id);
        std::u16string name(group.name);
        const DWORD state = installed ? LGRPID_INSTALLED : LGRPID_SUPPORTED;
        // A callback that returns FALSE ends the walk early, but the call as a whole still
        // succeeds.
        if (!enumProc(group.id, idText.data(), name.data(), state, param)) break;
    }
    return TRUE;
}
