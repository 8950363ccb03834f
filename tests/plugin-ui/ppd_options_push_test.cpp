/*
 * Checks how a settings record becomes PPD options in the core driver. Pairs of keyword and option
 * are collected from the record, packed into one block of NUL-separated texts and sent to a fake
 * core driver, which logs each call and the options it ends up with. The push tries all pairs in
 * one call first and falls back to one call for each pair.
 */
#include "plugin-ui/ppd_options_push.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver-shared/ppd/ppd_feature_options.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/plugin-ui/fake_core_driver.h"

namespace {

using testing_support::FakeCoreDriver;

TEST(PpdOptionsPush, PairsArePackedAsTextsEndingInTwoNuls) {
    // With no pairs only the closing NUL is left, 1 byte.
    EXPECT_EQ(varnel::PackPpdOptions({}), std::string(1, '\0'));
    const std::string packed = varnel::PackPpdOptions({{"TRStaple", "1Staple(Left)"}, {"TROffset", "True"}});
    // The length is given because the text holds NULs. An octal escape takes at most three digits,
    // so \0001Staple is one NUL followed by 1Staple. The bytes add up to 23 for the first pair, 14
    // for the second and 1 closing NUL, 38 in all.
    EXPECT_EQ(packed, std::string("TRStaple\0001Staple(Left)\0TROffset\0True\0\0", 38));
    EXPECT_EQ(packed.size(), (8 + 13 + 2) + (8 + 4 + 2) + 1u);
}

// A record with one staple on the right binding side, and a core driver
// that knows each feature of the record's pairs with one option more.
class PushToCore : public testing::Test {
protected:
    static settings::CoreData Record() {
        settings::CoreData record = settings::DefaultCoreData();
        settings::Set<settings::field::Staple>(record, settings::values::Staple::k1Staple);
        settings::Set<settings::field::Binding>(record, settings::values::Binding::kRight);
        return record;
    }

    static driver_shared::PpdOptionPairs PairsOf(const settings::CoreData& record) {
        driver_shared::PpdOptionPairs pairs;
        driver_shared::CollectFeatureOptions(record, pairs);
        return pairs;
    }

    static std::vector<testing_support::FakeFeature> FeaturesOf(const driver_shared::PpdOptionPairs& pairs) {
        std::vector<testing_support::FakeFeature> features;
        // The record's option stands at index 1 behind another one, so a selection of 1 shows that
        // the push took effect.
        for (const driver_shared::PpdOptionPair& pair : pairs)
            features.push_back({pair.keyword, {"Other", pair.option}, 0});
        return features;
    }

    // The order of these members matters: they are initialized from top to bottom, and the pairs
    // need the record while the fake needs both the DEVMODE and the pairs.
    settings::CoreData record = Record();
    driver_shared::PpdOptionPairs pairs = PairsOf(record);
    psdriver::DevmodeBuffer devmode{0};
    FakeCoreDriver core{devmode.CorePart(), FeaturesOf(pairs)};
};

TEST_F(PushToCore, AllPairsGoInOneCallThatKeepsConflicts) {
    EXPECT_TRUE(varnel::PushOptionsToCore(&record, &core, core.UiObject()));
    ASSERT_EQ(core.setOptionsLog.size(), 1u);
    EXPECT_EQ(core.setOptionsFlags[0], SETOPTIONS_FLAG_KEEP_CONFLICT);
    for (const testing_support::FakeFeature& feature : core.Features()) EXPECT_EQ(feature.selected, 1u);
    EXPECT_EQ(core.setOptionsLog[0], varnel::PackPpdOptions(pairs));
    EXPECT_EQ(core.setOptionsLog[0].substr(core.setOptionsLog[0].size() - 2), std::string(2, '\0'));
    // Back at the starting count, so the push released the interface it queried.
    EXPECT_EQ(core.references, 1u);
}

TEST_F(PushToCore, WhenTheCombinedCallIsRefusedEachPairIsOfferedOnItsOwnInOrder) {
    core.refusesSeveralPairs = true;
    EXPECT_TRUE(varnel::PushOptionsToCore(&record, &core, core.UiObject()));
    ASSERT_EQ(core.setOptionsLog.size(), 1 + driver_shared::kCollectedFeatureCount);
    // Entry 0 of the log is the refused combined call, so pair i is found at entry i + 1.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(core.setOptionsLog[i + 1], varnel::PackPpdOptions({pairs[i]})) << i;
    }
    for (const testing_support::FakeFeature& feature : core.Features()) EXPECT_EQ(feature.selected, 1u);
    // Shows the right binding side at work: the one staple becomes 1Staple(Right).
    EXPECT_EQ(pairs[9], (driver_shared::PpdOptionPair{"TRStaple", "1Staple(Right)"}));
}

TEST_F(PushToCore, NothingIsSentWithoutArgumentsOrIPrintCoreUI2) {
    EXPECT_FALSE(varnel::PushOptionsToCore(nullptr, &core, core.UiObject()));
    EXPECT_FALSE(varnel::PushOptionsToCore(&record, nullptr, core.UiObject()));
    EXPECT_FALSE(varnel::PushOptionsToCore(&record, &core, nullptr));
    core.offersCoreUi = false;
    EXPECT_FALSE(varnel::PushOptionsToCore(&record, &core, core.UiObject()));
    // The count covers all four refused pushes above.
    EXPECT_EQ(core.setOptionsCalls, 0);
}

}  // namespace
