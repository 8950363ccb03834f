// The tray list's rows, height, order and cell rules.
#include "ui/pages/paper/paper_tray_rows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cwctype>
#include <string_view>

#include "rules/units/unit_availability.h"
#include "settings/localisation/builtin_text_table.h"

namespace kestrum {

namespace {

// Works out what the tray list shows from plain values: its rows, its height, the Auto row's
// place, whether a device's paper name still fits, and the texts for weights and names. The
// functions take their input as arguments and do not depend on one another. The one state kept is
// the table of name rows, built from trays.def on the first TrayNameRow call and reused
// afterwards.
constexpr std::string_view kTrayNameKeyPrefix = "L10N_PAPER_LBL_";

constexpr std::array<std::string_view, kTrayCount> kTrayNames = {
#define TRAY(name) #name,
#include "settings/paper/trays.def"
};

// The tray's name row, by the key its upper-cased name makes.
std::int64_t FindTrayNameRow(std::string_view name) {
    std::string key(kTrayNameKeyPrefix);
    // The cast to unsigned char matters, because std::toupper is undefined for negative values
    // other than EOF.
    for (const char c : name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return settings::FindTextRowByKey(key);
}

std::array<std::int64_t, kTrayCount> FindTrayNameRows() {
    std::array<std::int64_t, kTrayCount> rows{};
    for (std::size_t tray = 0; tray < rows.size(); ++tray) rows[tray] = FindTrayNameRow(kTrayNames[tray]);
    return rows;
}

bool Agrees(std::int32_t known, std::int32_t reported, std::int32_t stored, std::int32_t open) {
    return known == 0 || stored == reported || stored == open;
}

std::wstring TrimmedOfBlanks(const std::wstring& text) {
    const auto blank = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at first, so a text of blanks alone gives an empty string.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank).base();
    return std::wstring(first, last);
}

}  // namespace

std::vector<std::int32_t> TrayRowsFor(const settings::InstallableOptions& installed) {
    std::vector<std::int32_t> trays;
    for (std::int32_t tray = 0; tray < kTrayCount; ++tray) {
        if (!rules::TrayUnavailable(static_cast<std::uint8_t>(tray), installed)) trays.push_back(tray);
    }
    return trays;
}

int TrayListHeight(int rowHeight, int headerHeight, int rows) {
    // With 10 rows of 20, a header of 25 and the frame of 8, the height is 6 * 20 + 25 + 8 = 153.
    return rowHeight * std::min(rows, kMostShownTrayRows) + headerHeight + kTrayListFrame;
}

std::optional<bool> AutoRowPrecedes(std::int64_t xTray, std::int64_t yTray, bool descending) {
    if (xTray == kAutoTray) return !descending;
    if (yTray == kAutoTray) return descending;
    return std::nullopt;
}

bool DevicePaperNameApplies(const device::DeviceTrayInfo& tray, const settings::TrayMedia& media) {
    const settings::TrayMedia open;
    return Agrees(tray.typeKnown, tray.type, media.mediaType, open.mediaType) &&
           Agrees(tray.weightKnown, tray.weight, media.mediaWeight, open.mediaWeight) &&
           Agrees(tray.colorKnown, tray.color, media.mediaColor, open.mediaColor) &&
           Agrees(tray.prepunchedKnown, tray.prepunched, media.mediaPrepunched, open.mediaPrepunched);
}

std::wstring WeightWithoutUnit(const std::wstring& weight, const std::wstring& unit) {
    // A weight that is nothing but the unit is kept whole; "80 g" with the unit "g" becomes "80".
    if (unit.size() >= weight.size() || !weight.ends_with(unit)) return weight;
    return TrimmedOfBlanks(weight.substr(0, weight.size() - unit.size()));
}

std::int64_t TrayNameRow(std::int32_t tray) {
    static const std::array<std::int64_t, kTrayCount> rows = FindTrayNameRows();
    // Replaced before the cast below, which would turn a negative number into a huge index.
    if (tray < 0 || tray >= kTrayCount) tray = kAutoTray;
    return rows[static_cast<std::size_t>(tray)];
}

}  // namespace kestrum
