// The general page's stored choice of features, in a configuration of
// memory: a default choice stores nothing, another comes back as stored,
// and stored values the page did not write are read safely.
#include "ui/pages/general/generic_panel_config.h"

#include <gtest/gtest.h>
#include <wx/memconf.h>

#include <cstdint>
#include <string>

#include "settings/util/base64.h"

namespace {

using kestrum::FeatureEntry;
using kestrum::FeatureList;

// The limit is 4484; a stored Count of 4485 is read as an empty selection.
constexpr std::uint64_t kMaxCount = 19 * 236;

const FeatureList kDefaults = {{"GenericPanel", 2},  {"GenericPanel", 7},  {"GenericPanel", 8},
                               {"GenericPanel", 27}, {"GenericPanel", 28}, {"GenericPanel", 1}};

// Names outside these three, such as NoSuchPanel, make Load skip their entry.
bool KnownPage(const wxString& name) { return name == "GenericPanel" || name == "FoldPanel" || name == "OutputPanel"; }

wxString Encoded(const std::string& name) {
    return wxString::FromUTF8(settings::Base64Encode(name.data(), name.size()));
}

class CustomPanelConfig : public testing::Test {
protected:
    std::optional<FeatureList> Load() const { return kestrum::LoadCustomPanelSelection(config, &KnownPage, kMaxCount); }
    void Store(const FeatureList& features) {
        kestrum::StoreCustomPanelSelection(config, features, kDefaults, kMaxCount);
    }
    // Writes past Store, so that a test can plant entries the page would not store. Count is left
    // alone, so the test writes it itself.
    void WriteEntry(int n, long featureId, const wxString& panel) {
        config.Write(wxString::Format("CustomPanel/Feature%d", n), featureId);
        config.Write(wxString::Format("CustomPanel/Panel%d", n), panel);
    }

    wxMemoryConfig config;
};

TEST_F(CustomPanelConfig, TheKeysNameTheSubgroup) {
    EXPECT_EQ(kestrum::MakeCustomPanelKey("Count"), "CustomPanel/Count");
}

// Without a Count the result is nullopt, which differs from the empty list that an unusable Count
// gives.
TEST_F(CustomPanelConfig, NothingStoredIsNoSelection) { EXPECT_FALSE(Load().has_value()); }

TEST_F(CustomPanelConfig, AChosenListComesBackInOrder) {
    // The same entry stands at both ends, so the test also shows that duplicates are kept. Four
    // entries give Count 4 and the indexes 0 to 3.
    const FeatureList chosen = {{"FoldPanel", 44}, {"GenericPanel", 1}, {"OutputPanel", 8}, {"FoldPanel", 44}};
    Store(chosen);
    long count = 0;
    EXPECT_TRUE(config.Read("CustomPanel/Count", &count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(config.Read("CustomPanel/Panel0", wxString()), Encoded("FoldPanel"));
    EXPECT_EQ(config.Read("CustomPanel/Feature2", 0L), 8);
    ASSERT_TRUE(Load().has_value());
    EXPECT_EQ(*Load(), chosen);
}

TEST_F(CustomPanelConfig, TheDefaultListStoresNoValuesAndRemovesTheOldOnes) {
    Store({{"FoldPanel", 44}, {"OutputPanel", 8}});
    Store(kDefaults);
    EXPECT_FALSE(config.HasEntry("CustomPanel/Count"));
    EXPECT_FALSE(config.HasEntry("CustomPanel/Feature0"));
    EXPECT_FALSE(config.HasEntry("CustomPanel/Panel1"));
    // The group itself goes too, not just its entries.
    EXPECT_FALSE(config.HasGroup("CustomPanel"));
    EXPECT_FALSE(Load().has_value());
}

TEST_F(CustomPanelConfig, AShorterListLeavesNoEntriesOfTheLongerBehind) {
    Store({{"FoldPanel", 44}, {"OutputPanel", 8}, {"GenericPanel", 1}});
    // Three entries shrink to one, so the indexes 1 and 2 have to be cleared and index 0
    // overwritten.
    Store({{"OutputPanel", 9}});
    EXPECT_FALSE(config.HasEntry("CustomPanel/Feature1"));
    EXPECT_FALSE(config.HasEntry("CustomPanel/Panel2"));
    EXPECT_EQ(*Load(), (FeatureList{{"OutputPanel", 9}}));
}

TEST_F(CustomPanelConfig, EntriesThePageCannotUseAreSkipped) {
    // Count covers the indexes 0 to 7, of which only 6 and 7 survive. The others fail in turn on
    // id 0, id 237 just above the accepted 236, an unknown page, text that gives no known page,
    // the name F, and a missing Panel5. A skipped entry does not end the reading.
    config.Write("CustomPanel/Count", 8L);
    WriteEntry(0, 0, Encoded("FoldPanel"));
    WriteEntry(1, 237, Encoded("FoldPanel"));
    WriteEntry(2, 44, Encoded("NoSuchPanel"));
    WriteEntry(3, 44, "!");
    WriteEntry(4, 44, Encoded("F"));
    config.Write("CustomPanel/Feature5", 44L);
    WriteEntry(6, 236, Encoded("FoldPanel"));
    WriteEntry(7, 1, Encoded("GenericPanel"));
    EXPECT_EQ(*Load(), (FeatureList{{"FoldPanel", 236}, {"GenericPanel", 1}}));
}

// A Count the page would never write reads as an empty selection, which
// the page shows as its defaults; it is not walked entry by entry.
TEST_F(CustomPanelConfig, ACountThatIsNoSensibleNumberIsAnEmptySelection) {
    const struct {
        const char* name;
        wxString count;
    } cases[] = {
        {"negative", "-1"},
        {"beyond every feature of every page",
         wxString::Format("%llu", static_cast<unsigned long long>(kMaxCount + 1))},
        {"the largest", "2147483647"},
        {"no number", "many"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty configuration, so no Count from the one before remains.
        config.DeleteAll();
        config.Write("CustomPanel/Count", c.count);
        // A usable entry is present, so an empty result can only come from the refused Count.
        WriteEntry(0, 44, Encoded("FoldPanel"));
        const std::optional<FeatureList> loaded = Load();
        ASSERT_TRUE(loaded.has_value()) << c.name;
        EXPECT_TRUE(loaded->empty()) << c.name;
    }
}

TEST_F(CustomPanelConfig, StoringOverAnAbsurdCountReplacesIt) {
    // Count claims far more entries than the single one present. Store has to end with Count 1 and
    // the new entry at index 0.
    config.Write("CustomPanel/Count", 2147483647L);
    WriteEntry(0, 44, Encoded("FoldPanel"));
    Store({{"OutputPanel", 9}});
    EXPECT_EQ(config.Read("CustomPanel/Count", 0L), 1);
    EXPECT_EQ(*Load(), (FeatureList{{"OutputPanel", 9}}));
}

}  // namespace
