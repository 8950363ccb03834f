/*
 * Checks which PPD option the collector reports for a settings record. Each test starts from the
 * default record or a changed copy of it, runs the whole collection and looks at the pairs, by
 * position for the default record and by keyword for the others. The cases of interest are options
 * that depend on more than one field, where a single value of the record does not settle the
 * answer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "driver-shared/ppd_feature_options.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

std::string OptionOf(const settings::CoreData& record, const std::string& keyword) {
    plugin::PpdOptionPairs pairs;
    plugin::CollectFeatureOptions(record, pairs);
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.keyword == keyword; });
    return found != pairs.end() ? found->option : "<none>";
}

TEST(PpdFeatureOptions, DefaultRecordGivesEveryFeatureOnceInOrder) {
    // The stale pair must be gone afterwards, which shows that the collector replaces the content.
    plugin::PpdOptionPairs pairs = {{"stale", "pair"}};
    plugin::CollectFeatureOptions(settings::DefaultCoreData(), pairs);
    ASSERT_EQ(pairs.size(), plugin::kCollectedFeatureCount);
    EXPECT_EQ(pairs.front().keyword, "TRLayout");
    EXPECT_EQ(pairs[8].keyword, "OutputBin");
    EXPECT_EQ(pairs[40].keyword, "Resolution");
    EXPECT_EQ(pairs.back(), (plugin::PpdOptionPair{"TROffset", "False"}));
    for (const auto& pair : pairs) EXPECT_TRUE(pair.keyword != "PageSize" && pair.keyword != "InputSlot");
}

// The record has one value for a single staple and the PPD has two options, so the binding side
// decides. Top binding falls to the left option.
TEST(PpdFeatureOptions, OneStapleFollowsTheBindingSide) {
    const struct {
        std::uint8_t binding;
        const char* option;
    } cases[] = {
        {values::Binding::kRight, "1Staple(Right)"},
        {values::Binding::kLeft, "1Staple(Left)"},
        {values::Binding::kTop, "1Staple(Left)"},
    };
    for (const auto& c : cases) {
        settings::CoreData record = settings::DefaultCoreData();
        settings::Set<field::Staple>(record, values::Staple::k1Staple);
        settings::Set<field::Binding>(record, c.binding);
        EXPECT_EQ(OptionOf(record, "TRStaple"), c.option);
    }
}

TEST(PpdFeatureOptions, OffsetIsOnWhenEitherOffsetFieldIs) {
    settings::CoreData record = settings::DefaultCoreData();
    EXPECT_EQ(OptionOf(record, "TROffset"), "False");
    settings::Set<field::OffsetPages>(record, 1);
    EXPECT_EQ(OptionOf(record, "TROffset"), "True");
    // Cleared so that only OffsetCopies can turn the option on below.
    settings::Set<field::OffsetPages>(record, 0);
    settings::Set<field::OffsetCopies>(record, 1);
    EXPECT_EQ(OptionOf(record, "TROffset"), "True");
}

// With an automatic target the field decides. The wide page onto A4 gives "True" against a false
// field, while onto SRA3 the same page and field give "False", so the target matters as well as
// the page.
TEST(PpdFeatureOptions, FullBleedFollowsThePaperDemand) {
    const struct {
        const char* what;
        std::uint8_t pageSize;
        std::uint8_t target;
        std::uint8_t fullBleed;
        const char* option;
    } cases[] = {
        {"free: the field", values::PageSize::kA4, values::TargetPaperSize::kAuto, values::FullBleed::kTrue, "True"},
        {"wide page onto A4", values::PageSize::kTNA3W, values::TargetPaperSize::kA4, values::FullBleed::kFalse, "True"},
        {"wide page onto SRA3", values::PageSize::kTNA3W, values::TargetPaperSize::kSRA3, values::FullBleed::kFalse,
         "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings::CoreData record = settings::DefaultCoreData();
        settings::Set<field::PageSize>(record, c.pageSize);
        settings::Set<field::TargetPaperSize>(record, c.target);
        settings::Set<field::FullBleed>(record, c.fullBleed);
        EXPECT_EQ(OptionOf(record, "TRFullBleed"), c.option);
    }
}

// The value 200 lies past the list, and the feature is still reported, with its first option.
TEST(PpdFeatureOptions, IndexPastTheListTakesTheFirstValue) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::ScreenFreq>(record, 200);
    EXPECT_EQ(OptionOf(record, "TRScreenFreq"), "40");
}

}  // namespace
