// What the About page shows and opens, as plain text and numbers: the
// version text, the build's notice line, the size of the enlarged logo and
// the web addresses its links may open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

// The maker's word: a notice line that holds it is the built-in one, which
// the build's own current notice replaces.
inline constexpr std::string_view kMakerWord = "DWERN";

// The library's version, then " / " and the language version when that is
// not empty.
std::string ComposeVersionText(std::string_view languageVersion);

// The notice with its "{years}" placeholder filled.
std::string FormatNoticeLine(std::string_view notice, std::string_view years);
// The build's notice line with the build's years.
std::string BuildNoticeLine();

struct LogoSize {
    int width = 0;
    int height = 0;
    bool operator==(const LogoSize&) const = default;
};

// The logo is only ever enlarged to the width asked for, its height in
// proportion, rounded half away from zero; a logo at least that wide stays
// as it is.
LogoSize ScaledLogoSize(LogoSize logo, int width);

// The address when it is a web address of the http or https scheme with a
// host and nothing a browser's command line could take for more than one
// address; nothing otherwise. Link targets come from text tables that a
// language file may replace.
std::optional<std::string> OpenableWebAddress(std::string_view address);

// The device's own web page: plain http, the device address (an IPv6
// literal in brackets) and one slash; empty without address.
std::string DeviceWebAddress(std::string_view host);

}  // namespace kestrum
