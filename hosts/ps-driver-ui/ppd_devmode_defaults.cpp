/*
 * Fills the public part of a DEVMODE from the PPD in two independent steps, the locale's paper and
 * then the default resolution. A step sets its dmFields bits together with the values they
 * announce. It returns without touching the DEVMODE when the PPD offers nothing it can use, so a
 * missing paper does not keep the resolution from being set.
 */
#include "hosts/ps-driver-ui/ppd_devmode_defaults.h"

#include <charconv>

#include "settings/paper/paper_size_table.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/enum_tables.h"

namespace psdriverui {

namespace {

constexpr std::string_view kResolutionFeature = "Resolution";
constexpr std::string_view kPageSizeFeature = "PageSize";
constexpr std::string_view kDotsPerInch = "dpi";

// The user locale's paper, which the settings' defaults start from too,
// when the PPD offers it.
void TakeLocalePaper(const PpdDescription& ppd, DEVMODEW& devmode) {
    const std::int32_t paperId = settings::LocaleDefaultPageSize();
    const settings::PaperSizeInfo* paper = settings::FindPaperSize(paperId);
    const char* option = settings::kPageSizeValues.entries[paperId].ppdOption;
    const std::optional<std::size_t> sizes = ppd.FindFeature(kPageSizeFeature);
    if (paper == nullptr || paper->windowsPaperCode == 0 || option == nullptr || !sizes ||
        !ppd.Features()[*sizes].FindOption(option)) {
        return;
    }
    devmode.dmFields |= DM_PAPERSIZE;
    devmode.dmPaperSize = static_cast<SHORT>(paper->windowsPaperCode);
}

void TakePpdResolution(const PpdDescription& ppd, DEVMODEW& devmode) {
    const std::optional<std::size_t> feature = ppd.FindFeature(kResolutionFeature);
    if (!feature) return;
    const PpdFeature& resolution = ppd.Features()[*feature];
    const std::optional<SHORT> dots = ResolutionOfOption(resolution.options[resolution.defaultOption].keyword);
    if (!dots) return;
    devmode.dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
    // An accepted keyword carries a single number, so both axes get the same one.
    devmode.dmPrintQuality = *dots;
    devmode.dmYResolution = *dots;
}

}  // namespace

std::optional<SHORT> ResolutionOfOption(std::string_view option) {
    if (!option.ends_with(kDotsPerInch)) return std::nullopt;
    int dots = 0;
    const auto [end, error] = std::from_chars(option.data(), option.data() + option.size(), dots);
    // The digits must reach exactly to the suffix. In "1200dpi" parsing stops at offset 4, which
    // is 7 - 3; in "600x1200dpi" it stops at 3 instead of 8, so there is no result.
    const bool whole = error == std::errc() && end == option.data() + option.size() - kDotsPerInch.size();
    // The number has to be a positive SHORT, since negative print qualities are the DMRES
    // constants; "40000dpi" gives nothing.
    if (!whole || dots <= 0 || dots > 0x7FFF) return std::nullopt;
    return static_cast<SHORT>(dots);
}

void TakePpdDefaults(const PpdDescription& ppd, DEVMODEW& devmode) {
    TakeLocalePaper(ppd, devmode);
    TakePpdResolution(ppd, devmode);
}

}  // namespace psdriverui
