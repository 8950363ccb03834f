/*
 * Maps value names from older text forms to current ones through a small table keyed by field
 * name. The lookup returns views without copying; the second function makes a string of the result
 * and can normalise it.
 */
#include "settings/text_form/legacy_value_names.h"

#include "settings/util/text.h"

namespace settings {

namespace {

struct LegacyValueRename {
    std::string_view fieldName;
    std::string_view oldValueName;
    std::string_view newValueName;
};

// Consulted in order; the first row of a field decides.
constexpr LegacyValueRename kLegacyValueRenames[] = {
    {"Tab1PageSize", "TNA4Tab", "TNA4Tab1"},
    {"Tab2PageSize", "TNA4Tab", "TNA4Tab1"},
    {"PageSize", "TNA4Tab", "TNA4Tab1"},
    {"TargetPaperSize", "TNA4Tab", "TNA4Tab1"},
};

// Shifts only A to Z, whatever the locale; other bytes pass unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// Without a zero byte find gives npos, and substr then keeps the whole text.
std::string_view UpToFirstZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::string_view CurrentValueName(std::string_view fieldName, std::string_view valueName) {
    for (const LegacyValueRename& row : kLegacyValueRenames) {
        if (!EqualIgnoringAsciiCase(fieldName, row.fieldName)) continue;
        const std::string_view name = UpToFirstZeroByte(valueName);
        // For PageSize, "tna4tab" becomes "TNA4Tab1", while "TNA4Tab1" differs in length and comes
        // back as it is. Returning here means a second row for the same field would never be
        // reached.
        return EqualIgnoringAsciiCase(name, row.oldValueName) ? row.newValueName : name;
    }
    return valueName;
}

std::string RenameLegacyValue(std::string_view fieldName, std::string_view valueName, bool normalize) {
    std::string result(CurrentValueName(fieldName, valueName));
    return normalize ? NormalizeName(result.c_str()) : result;
}

}  // namespace settings
