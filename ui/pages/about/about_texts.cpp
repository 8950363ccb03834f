// The About page's texts, addresses and logo size.
#include "ui/pages/about/about_texts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "settings/schema/driver_version.h"

namespace kestrum {

namespace {

// The build's notice and the years it covers.
constexpr std::string_view kBuildNotice = "Copyright (C) {years} Tarvik Nolbern. All rights reserved.";
// BuildNoticeLine joins the two years to "2019 - 2026" and puts them in place of the placeholder.
constexpr std::string_view kBuildFirstYear = "2019";
constexpr std::string_view kBuildLastYear = "2026";
constexpr std::string_view kYearsPlaceholder = "{years}";

bool HasSchemePrefix(std::string_view address, std::string_view scheme) {
    if (address.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
        return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
    });
}

// The host part after the scheme: up to the first '/', '?' or '#', without
// user information; an IPv6 literal keeps its brackets.
std::string_view HostOf(std::string_view rest) {
    // From "user@host:80/x" this takes "user@host:80"; the steps below reduce it to "host".
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        // A bracket that is not closed yields an empty host, which makes OpenableWebAddress refuse
        // the address.
        return close == std::string_view::npos ? std::string_view() : host.substr(0, close + 1);
    }
    return host.substr(0, host.find(':'));
}

// The cast keeps bytes from 0x80 up, as in UTF-8 text, from counting as negative and being refused
// with the blanks and control characters.
bool IsPlainCharacter(char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F; }

}  // namespace

std::string ComposeVersionText(std::string_view languageVersion) {
    std::string text = settings::kDriverVersionText;
    if (!languageVersion.empty()) text.append(" / ").append(languageVersion);
    return text;
}

std::string FormatNoticeLine(std::string_view notice, std::string_view years) {
    std::string line(notice);
    const std::size_t at = line.find(kYearsPlaceholder);
    // Only the first placeholder is filled; a notice without one is returned unchanged.
    if (at != std::string::npos) line.replace(at, kYearsPlaceholder.size(), years);
    return line;
}

std::string BuildNoticeLine() {
    return FormatNoticeLine(kBuildNotice, std::string(kBuildFirstYear) + " - " + std::string(kBuildLastYear));
}

LogoSize ScaledLogoSize(LogoSize logo, int width) {
    // The test for zero or less also protects the division below.
    if (logo.width <= 0 || logo.width >= width) return logo;
    // Working in double keeps the fraction for rounding: 300 by 101 enlarged to 450 gives 151.5,
    // hence 152.
    const double height = static_cast<double>(logo.height) * width / logo.width;
    return {width, static_cast<int>(std::lround(height))};
}

std::optional<std::string> OpenableWebAddress(std::string_view address) {
    // The empty address needs its own test because all_of is true for an empty range.
    if (address.empty() || !std::all_of(address.begin(), address.end(), IsPlainCharacter)) return std::nullopt;
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (!HasSchemePrefix(address, scheme)) continue;
        if (HostOf(address.substr(scheme.size())).empty()) return std::nullopt;
        return std::string(address);
    }
    return std::nullopt;
}

std::string DeviceWebAddress(std::string_view host) {
    if (host.empty()) return {};
    // A colon without a leading bracket is taken as the sign of an IPv6 literal, so a host must
    // come without a port.
    const bool ipv6 = host.find(':') != std::string_view::npos && host.front() != '[';
    std::string address = "http://";
    if (ipv6) address.append("[").append(host).append("]");
    else address.append(host);
    return address.append("/");
}

}  // namespace kestrum
