#include "hosts/ps-driver-ui/ppd_devmode_defaults.h"

#include <charconv>

namespace psdriverui {

namespace {

constexpr std::string_view kResolutionFeature = "Resolution";
constexpr std::string_view kDotsPerInch = "dpi";

}  // namespace

std::optional<SHORT> ResolutionOfOption(std::string_view option) {
    if (!option.ends_with(kDotsPerInch)) return std::nullopt;
    int dots = 0;
    const auto [end, error] = std::from_chars(option.data(), option.data() + option.size(), dots);
    const bool whole = error == std::errc() && end == option.data() + option.size() - kDotsPerInch.size();
    if (!whole || dots <= 0 || dots > 0x7FFF) return std::nullopt;
    return static_cast<SHORT>(dots);
}

void TakePpdDefaults(const PpdDescription& ppd, DEVMODEW& devmode) {
    const std::optional<std::size_t> feature = ppd.FindFeature(kResolutionFeature);
    if (!feature) return;
    const PpdFeature& resolution = ppd.Features()[*feature];
    const std::optional<SHORT> dots = ResolutionOfOption(resolution.options[resolution.defaultOption].keyword);
    if (!dots) return;
    devmode.dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
    devmode.dmPrintQuality = *dots;
    devmode.dmYResolution = *dots;
}

}  // namespace psdriverui
