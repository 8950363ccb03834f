// The About page's texts, addresses and logo size.
#include "ui/pages/about/about_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(AboutTexts, TheVersionTextCarriesTheLanguageVersionWhenThereIsOne) {
    EXPECT_EQ(kestrum::ComposeVersionText("US - 115"), "5.0.551 / US - 115");
    // Without a language version the separator goes too, so the text does not end in a dangling
    // slash.
    EXPECT_EQ(kestrum::ComposeVersionText(""), "5.0.551");
}

TEST(AboutTexts, TheBuildsNoticeFillsItsYears) {
    EXPECT_EQ(kestrum::FormatNoticeLine("(C) {years} Maker", "2001 - 2002"), "(C) 2001 - 2002 Maker");
    EXPECT_EQ(kestrum::FormatNoticeLine("no years", "2001"), "no years");
    // The notice built into the library must have its placeholders filled: no {years} token and no
    // kMakerWord may remain, and the years appear as a range with " - " between them.
    const std::string line = kestrum::BuildNoticeLine();
    EXPECT_EQ(line.find("{years}"), std::string::npos);
    EXPECT_NE(line.find(" - "), std::string::npos);
    EXPECT_EQ(line.find(kestrum::kMakerWord), std::string::npos);
}

// Only ever enlarged, the height rounded half away from zero.
TEST(AboutTexts, TheLogoIsEnlargedToAWiderPanelOnly) {
    // The height follows the width: 470 * 1000 / 760 is 618.4 and gives 618, while 3 * 6 / 4 is
    // 4.5 and gives 5, where rounding to even would give 4. An empty logo stays empty, so its zero
    // width is not divided by.
    const struct {
        kestrum::LogoSize logo;
        int width;
        kestrum::LogoSize scaled;
    } cases[] = {
        {{760, 470}, 1000, {1000, 618}},
        {{760, 470}, 760, {760, 470}},
        {{760, 470}, 500, {760, 470}},
        {{2, 1}, 3, {3, 2}},
        {{4, 3}, 6, {6, 5}},
        {{4, 3}, 5, {5, 4}},
        {{0, 0}, 100, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kestrum::ScaledLogoSize(c.logo, c.width), c.scaled)
            << c.logo.width << "x" << c.logo.height << " to " << c.width;
    }
}

// Link targets may come from a language file: only web addresses with a
// host are opened, as they stand.
TEST(AboutTexts, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
    // The scheme is matched without regard to case. An empty host, an unclosed IPv6 bracket, a
    // space or a line break in the address each make it refused.
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"https://www.maker.example", true},
        {"http://www.maker.example/path?q=1", true},
        {"HTTPS://WWW.MAKER.EXAMPLE", true},
        {"http://[fe80::1]/", true},
        {"http://user@host.example/", true},
        {"", false},
        {"www.maker.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.example", false},
        {"http://", false},
        {"http:///path", false},
        {"http://[fe80::1/", false},
        {"https://host.example/a b", false},
        {"https://host.example/\n--option", false},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> openable = kestrum::OpenableWebAddress(c.address);
        EXPECT_EQ(openable.has_value(), c.opened) << c.address;
        if (openable) {
            // An accepted address comes back unchanged; even the upper-case scheme is not
            // normalised.
            EXPECT_EQ(*openable, c.address);
        }
    }
}

TEST(AboutTexts, TheDeviceAddressBecomesItsWebPage) {
    // A bare IPv6 address needs brackets in a web address, one that has them gets no second pair,
    // and an empty host gives no address at all.
    const struct {
        const char* host;
        const char* address;
    } cases[] = {
        {"192.0.2.7", "http://192.0.2.7/"},
        {"printer.example", "http://printer.example/"},
        {"fe80::1", "http://[fe80::1]/"},
        {"[fe80::1]", "http://[fe80::1]/"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(kestrum::DeviceWebAddress(c.host), c.address) << c.host;
}

}  // namespace
