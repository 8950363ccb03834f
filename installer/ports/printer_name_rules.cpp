/*
 * Classifies a printer name against the host and the listed models, and decides from that class
 * whether a clicked model may replace it. The length limit and the prefix search stand on their
 * own, and no state is kept between calls.
 */
#include "installer/ports/printer_name_rules.h"

#include <algorithm>

#include "settings/util/wide_text.h"

namespace installer {

namespace {

constexpr std::size_t kOldPrinterNameCharacters = 31;
constexpr std::size_t kPrinterNameCharacters = 220;

}  // namespace

std::size_t PrinterNameLimit(std::int32_t osClass) {
    return osClass < 2 ? kOldPrinterNameCharacters : kPrinterNameCharacters;
}

NameState PrinterNameStateOf(const std::u16string& printerName, const std::u16string& host,
                             const std::vector<std::u16string>& listedModels) {
    // The host is tested before the list, so with the host "lab" a listed model "lab laser" is
    // still ContainsHost. An empty host is found in every name: it gives ContainsHost, or
    // EqualsHost when the name is empty as well.
    if (printerName.find(host) != std::u16string::npos) {
        return printerName == host ? NameState::EqualsHost : NameState::ContainsHost;
    }
    const bool listed = std::find(listedModels.begin(), listedModels.end(), printerName) != listedModels.end();
    return listed ? NameState::ListedModel : NameState::UsersOwn;
}

bool ModelFollowsClick(NameState state) { return state == NameState::EqualsHost || state == NameState::ListedModel; }

std::optional<std::size_t> FirstItemBeginningWith(const std::vector<std::u16string>& items,
                                                  std::u16string_view prefix) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::u16string_view item = items[i];
        if (item.size() >= prefix.size() &&
            settings::WideNamesEqualIgnoringCase(item.substr(0, prefix.size()), prefix)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace installer
