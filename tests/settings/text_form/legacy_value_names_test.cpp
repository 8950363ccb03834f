/*
 * Runs RenameLegacyValue over a table of field names and values, and compares each result with the
 * expected text, including zero bytes, letter case and the normalizing mode.
 */
#include "settings/text_form/legacy_value_names.h"

#include <gtest/gtest.h>

#include <string>

namespace settings {
namespace {

using namespace std::string_literals;

TEST(RenameLegacyValue, RenamesTheRetiredTabPaperForItsFourFields) {
    struct Case {
        std::string field;
        std::string value;
        bool normalize;
        std::string expected;
    };
    // The s suffix keeps the bytes after \0 in the string; a plain literal would end there and the
    // zero-byte cases would test nothing. Field names match in any letter case but only as a
    // whole, so "PageSize2" is left out.
    const Case cases[] = {
        {"PageSize", "TNA4Tab", false, "TNA4Tab1"},
        {"Tab1PageSize", "TNA4Tab", false, "TNA4Tab1"},
        {"Tab2PageSize", "tna4TAB", false, "TNA4Tab1"},
        {"targetpapersize", "TNA4Tab", false, "TNA4Tab1"},
        {"PageSize", "TNA4Tab", true, "tna4tab1"},
        {"PageSize", "TNA4Tab1", false, "TNA4Tab1"},
        {"PageSize", "TNA4Tab2", true, "tna4tab2"},
        // For these fields a value counts up to its first zero byte.
        {"PageSize", "A4\0junk"s, false, "A4"},
        {"PageSize", "TNA4Tab\0x"s, false, "TNA4Tab1"},
        // Other fields keep their values as they are.
        {"Duplex", "TNA4Tab", false, "TNA4Tab"},
        {"Duplex", "True\0x"s, false, "True\0x"s},
        {"Duplex", "Some-Value", true, "somevalue"},
        {"PageSize2", "TNA4Tab", false, "TNA4Tab"},
        {"", "", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenameLegacyValue(c.field, c.value, c.normalize), c.expected) << c.field << "=" << c.value;
}

}  // namespace
}  // namespace settings
