/*
 * Exercises the sheet sizes remembered in the configuration, each under an entry name derived from
 * a key. Remembering merges the new size with the stored one and returns the result, so a size for
 * a known key does not shrink. The fixture starts a whole application because the store works on
 * its configuration.
 */
#include "ui/app/config/sheet_size_store.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/ui/app/application/running_app.h"

namespace {

using kestrum::ReadRememberedSheetSize;
using kestrum::RememberSheetSize;
using kestrum::SheetSizeValueName;

class SheetSizeStore : public testing_support::RunningApp {
protected:
    void SetUp() override { Start(); }
};

TEST_F(SheetSizeStore, ASizeIsReadBackUnderItsKeyOnlyAndGrowsToHoldEverySizeRemembered) {
    kestrum::RegistryConfig& config = Config("/");
    EXPECT_EQ(ReadRememberedSheetSize(config, "English"), std::nullopt);
    EXPECT_EQ(RememberSheetSize(config, "English", wxSize(800, 600)), wxSize(800, 600));
    EXPECT_EQ(ReadRememberedSheetSize(config, "English"), wxSize(800, 600));
    EXPECT_EQ(ReadRememberedSheetSize(config, "German"), std::nullopt);
    // Width and height grow separately: 800x600 and 760x640 give 800x640, a size that was never
    // passed in as such.
    EXPECT_EQ(RememberSheetSize(config, "English", wxSize(760, 640)), wxSize(800, 640));
    EXPECT_EQ(RememberSheetSize(config, "English", wxSize(700, 500)), wxSize(800, 640));
    EXPECT_EQ(ReadRememberedSheetSize(config, "English"), wxSize(800, 640));
    EXPECT_EQ(config.Read("/SheetSizes/" + SheetSizeValueName("English")), "800x640");
    // Entry names have a fixed length and differ between the two keys.
    EXPECT_EQ(SheetSizeValueName("English").length(), 16u);
    EXPECT_NE(SheetSizeValueName("English"), SheetSizeValueName("German"));
    EXPECT_EQ(config.GetPath(), "/") << "the caller's path stays";
}

TEST_F(SheetSizeStore, AValueThatIsNoTwoPositiveNumbersIsNoSize) {
    kestrum::RegistryConfig& config = Config("/");
    // A missing part, zero, a negative number or a word makes the whole value unusable, even if
    // the other part is fine.
    for (const char* stored : {"", "800", "800x", "x600", "0x600", "800x-1", "wide x tall"}) {
        config.Write("/SheetSizes/" + SheetSizeValueName("key"), wxString(stored));
        EXPECT_EQ(ReadRememberedSheetSize(config, "key"), std::nullopt) << stored;
    }
    // The last bad value is still stored here; it counts as no size, so the new one is taken
    // unchanged.
    EXPECT_EQ(RememberSheetSize(config, "key", wxSize(700, 500)), wxSize(700, 500));
}

// Sizes of keys no longer met (other builds, languages) do not pile up.
TEST_F(SheetSizeStore, AFullGroupIsEmptiedBeforeANewKeyIsRemembered) {
    kestrum::RegistryConfig& config = Config("/");
    // 64 keys fill the group without emptying it, as the check of the first one shows.
    for (int key = 0; key < 64; ++key) RememberSheetSize(config, wxString::Format("build %d", key), wxSize(700, 500));
    EXPECT_EQ(ReadRememberedSheetSize(config, "build 0"), wxSize(700, 500));
    // The group is full, but this key already has an entry, so no room is needed.
    RememberSheetSize(config, "build 0", wxSize(710, 500));
    EXPECT_EQ(ReadRememberedSheetSize(config, "build 1"), wxSize(700, 500)) << "a known key empties nothing";
    // A 65th key clears the group first, and then its own entry is the only one left.
    RememberSheetSize(config, "the next build", wxSize(720, 520));
    EXPECT_EQ(ReadRememberedSheetSize(config, "build 1"), std::nullopt);
    EXPECT_EQ(ReadRememberedSheetSize(config, "the next build"), wxSize(720, 520));
    config.SetPath("/SheetSizes");
    EXPECT_EQ(config.GetNumberOfEntries(), 1u);
    config.SetPath("/");
}

}  // namespace
