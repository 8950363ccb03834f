/*
 * Turns settings records into PPD keyword and option pairs and checks the result, together with
 * the table that lists each feature with its possible options. Tests of a single option start from
 * the default record, change a few fields, run the whole collector and search its pairs by
 * keyword, so they do not depend on positions. The order is held by one keyword list that both the
 * collector's output and the feature table are compared with. In the table the same features stand
 * two places further on, behind PageSize and InputSlot.
 */
#include "driver-shared/ppd/ppd_feature_options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "driver-shared/ppd/ppd_feature_table.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

std::string OptionOf(const settings::CoreData& record, const std::string& keyword) {
    driver_shared::PpdOptionPairs pairs;
    driver_shared::CollectFeatureOptions(record, pairs);
    const auto found =
        std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.keyword == keyword; });
    return found != pairs.end() ? found->option : "<none>";
}

// The vector starts with a stale pair, so the size and the first keyword are right only if the
// collector replaces the content instead of appending to it. PageSize and InputSlot must stay out,
// because the collector does not report them; only the feature table holds them.
TEST(PpdFeatureOptions, DefaultRecordGivesEveryFeatureOnceInOrder) {
    driver_shared::PpdOptionPairs pairs = {{"stale", "pair"}};
    driver_shared::CollectFeatureOptions(settings::DefaultCoreData(), pairs);
    ASSERT_EQ(pairs.size(), driver_shared::kCollectedFeatureCount);
    EXPECT_EQ(pairs.front().keyword, "TRLayout");
    EXPECT_EQ(pairs[8].keyword, "OutputBin");
    EXPECT_EQ(pairs[40].keyword, "Resolution");
    EXPECT_EQ(pairs.back(), (driver_shared::PpdOptionPair{"TROffset", "False"}));
    for (const auto& pair : pairs) EXPECT_TRUE(pair.keyword != "PageSize" && pair.keyword != "InputSlot");
}

// One staple is a single value in the record but two options in the PPD, so the binding field has
// to choose between them. Right binding gives "1Staple(Right)"; top binding has no option of its
// own and falls to the left one.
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

// Two fields of the record share the one keyword TROffset, and either of them alone must turn it
// on.
TEST(PpdFeatureOptions, OffsetIsOnWhenEitherOffsetFieldIs) {
    settings::CoreData record = settings::DefaultCoreData();
    EXPECT_EQ(OptionOf(record, "TROffset"), "False");
    settings::Set<field::OffsetPages>(record, 1);
    EXPECT_EQ(OptionOf(record, "TROffset"), "True");
    // Cleared first, so that the last expectation rests on OffsetCopies alone.
    settings::Set<field::OffsetPages>(record, 0);
    settings::Set<field::OffsetCopies>(record, 1);
    EXPECT_EQ(OptionOf(record, "TROffset"), "True");
}

// The pair of page size and target paper can overrule the FullBleed field. A4 with an automatic
// target leaves the field in charge. The wide page onto A4 gives "True" although the field is
// false, and A4 onto SRA3 gives "False" although the field is true. The wide page onto SRA3 shows
// that the page size alone does not force it on.
TEST(PpdFeatureOptions, FullBleedFollowsThePaperDemand) {
    const struct {
        const char* what;
        std::uint8_t pageSize;
        std::uint8_t target;
        std::uint8_t fullBleed;
        const char* option;
    } cases[] = {
        {"free: the field", values::PageSize::kA4, values::TargetPaperSize::kAuto, values::FullBleed::kTrue, "True"},
        {"wide page onto A4", values::PageSize::kTNA3W, values::TargetPaperSize::kA4, values::FullBleed::kFalse,
         "True"},
        {"wide page onto SRA3", values::PageSize::kTNA3W, values::TargetPaperSize::kSRA3, values::FullBleed::kFalse,
         "False"},
        {"forbidden: not the field", values::PageSize::kA4, values::TargetPaperSize::kSRA3, values::FullBleed::kTrue,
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

// The features of the collector, in order, as the PPD spells them.
constexpr const char* kCollectedKeywords[] = {
    "TRLayout",
    "TRDuplex",
    "TRBinding",
    "TRNup",
    "TRTargetPaperSize",
    "TRScaleToFit",
    "TRFullBleed",
    "TRRotate180",
    "OutputBin",
    "TRStaple",
    "TRPunch",
    "TRRingBindMode",
    "TRRingBindFrontFace",
    "TRRingBindBackFace",
    "TROutputOrder",
    "TRNto1",
    "TRCollate",
    "TRPile",
    "TRThirdPartyFinisherMode",
    "TRFoldMode",
    "TRFoldDirection",
    "TRFoldStitch",
    "TRFoldTrim",
    "TRSquareFold",
    "TRSquareFoldStrength",
    "TRMediaType",
    "TRMediaWeight",
    "TRMediaColor",
    "TRMediaPrepunched",
    "TRPIFrontCoverTray",
    "TRFrontCoverTray",
    "TRFrontCoverPrinted",
    "TRBackCoverTray",
    "TRBackCoverPrinted",
    "TRPIBackCoverTray",
    "TRPerfectBindMode",
    "TRPerfectBindTrim",
    "TRPerfectBindDuplex",
    "TRPerfectBindTray",
    "TRPerfectBindCrease",
    "Resolution",
    "TRScreenDot",
    "TRScreenFreq",
    "TRScreenAngle",
    "TRPrintQuality",
    "TRImageDensity",
    "TRSmoothing",
    "TRThinning",
    "TRThinObject",
    "TRUseCIEColor",
    "TRImageShift",
    "TRPrintPosition",
    "TRDateStamp",
    "TRJimonMode",
    "TRJimonBackPattern",
    "TRJimonPatternIndex",
    "TRTandem",
    "TRWaitMode",
    "TROffset",
};
// Stops the build when the list and the collector's count differ. The table test below also relies
// on it, since it indexes this list up to that count.
static_assert(std::size(kCollectedKeywords) == driver_shared::kCollectedFeatureCount);

// Compares each position, where the first test samples only a few. The size is asserted before the
// loop because the loop indexes the keyword list by the positions of the pairs, and a longer
// result would read past its end.
TEST(PpdFeatureOptions, TheDefaultRecordsPairsAreTheFeaturesInTheirOrder) {
    driver_shared::PpdOptionPairs pairs;
    driver_shared::CollectFeatureOptions(settings::DefaultCoreData(), pairs);
    ASSERT_EQ(pairs.size(), std::size(kCollectedKeywords));
    for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].keyword, kCollectedKeywords[i]) << i;
}

// The option text cannot be derived from the name of the value: a false FaceUp is "FaceDown", a
// false Tandem is "None" and a false CopyProtection is "Off". A new row needs the offset of a
// field that is stored in a single byte.
TEST(PpdFeatureOptions, OptionKeywordsAreThePpdsNotTheValueNames) {
    const struct {
        const char* keyword;
        std::uint32_t fieldOffset;
        std::uint8_t value;
        const char* option;
    } cases[] = {
        {"TRBinding", field::Binding::kOffset, values::Binding::kLeft, "LeftBinding"},
        {"TROutputOrder", field::FaceUp::kOffset, values::FaceUp::kFalse, "FaceDown"},
        {"TRTandem", field::Tandem::kOffset, values::Tandem::kFalse, "None"},
        {"TRJimonMode", field::CopyProtection::kOffset, values::CopyProtection::kFalse, "Off"},
        {"TRDateStamp", field::DateStamp::kOffset, values::DateStamp::kOff, "None"},
        {"TRTargetPaperSize", field::TargetPaperSize::kOffset, values::TargetPaperSize::kAuto, "None"},
        {"TRImageShift", field::ImageShiftType::kOffset, values::ImageShiftType::kDriverSettings, "False"},
        {"TRWaitMode", field::WaitMode::kOffset, values::WaitMode::kSecurePrint, "None"},
    };
    for (const auto& c : cases) {
        settings::CoreData record = settings::DefaultCoreData();
        // The field comes from the row at run time, while Set takes its field as a template
        // argument, so the byte is written directly at the offset.
        record.Bytes()[c.fieldOffset] = c.value;
        EXPECT_EQ(OptionOf(record, c.keyword), c.option) << c.keyword;
    }
}

// Single builders append at the end in the order they are called and keep what is there, unlike
// the collector. Their result says whether a pair was added.
TEST(PpdFeatureOptions, EachBuilderTellsWhetherItAppended) {
    settings::CoreData record = settings::DefaultCoreData();
    driver_shared::PpdOptionPairs pairs;
    EXPECT_TRUE(driver_shared::AppendPpdOptionStaple(record, pairs));
    EXPECT_TRUE(driver_shared::AppendPpdOptionOffset(record, pairs));
    EXPECT_TRUE(driver_shared::AppendPpdOptionLayout(record, pairs));
    EXPECT_EQ(pairs,
              (driver_shared::PpdOptionPairs{{"TRStaple", "None"}, {"TROffset", "False"}, {"TRLayout", "None"}}));

    // Entry 0 has no option and entry 1 has one. Index 0 therefore adds nothing, and neither does
    // index 7, which lies past the two entries. The unnamed table is asked for index 1, whose
    // option is usable, so its refusal comes from the empty keyword; the same index in the named
    // table succeeds.
    const settings::EnumEntry withoutOption[] = {{settings::kNoText, "Auto", nullptr}, {settings::kNoText, "On", "On"}};
    const settings::EnumTable list{"TRSample", settings::kNoText, 2, 0, withoutOption};
    const settings::EnumTable unnamed{"", settings::kNoText, 2, 0, withoutOption};
    pairs.clear();
    EXPECT_FALSE(driver_shared::AppendTableOption(list, 0, pairs));
    EXPECT_FALSE(driver_shared::AppendTableOption(list, 7, pairs));
    EXPECT_FALSE(driver_shared::AppendTableOption(unnamed, 1, pairs));
    EXPECT_TRUE(driver_shared::AppendTableOption(list, 1, pairs));
    EXPECT_EQ(pairs, (driver_shared::PpdOptionPairs{{"TRSample", "On"}}));
}

// Starts from a stale entry to show that building replaces the content. Feature i of the collector
// must be entry i + 2 of the table, and each pair repeats the keyword of the entry that holds it.
TEST(PpdFeatureTable, HoldsPageSizeInputSlotAndTheCollectedFeaturesWithAllTheirOptions) {
    driver_shared::PpdFeatureTable table = {{"stale", {}}};
    driver_shared::BuildFeatureTable(table);
    ASSERT_EQ(table.size(), driver_shared::kFeatureTableSize);
    EXPECT_EQ(table[0].keyword, "PageSize");
    EXPECT_EQ(table[0].pairs.size(), 36u);
    EXPECT_EQ(table[1].keyword, "InputSlot");
    // Fatal on a wrong count, because front() below must not be called on an empty list.
    ASSERT_EQ(table[1].pairs.size(), 12u);
    EXPECT_EQ(table[1].pairs.front(), (driver_shared::PpdOptionPair{"InputSlot", "Tray1"}));
    for (std::size_t i = 0; i < driver_shared::kCollectedFeatureCount; ++i) {
        EXPECT_EQ(table[i + 2].keyword, kCollectedKeywords[i]);
        for (const driver_shared::PpdOptionPair& pair : table[i + 2].pairs)
            EXPECT_EQ(pair.keyword, table[i + 2].keyword);
    }
}

TEST(PpdFeatureTable, EdgeEntries) {
    driver_shared::PpdFeatureTable table;
    driver_shared::BuildFeatureTable(table);
    // Gathers the options from each entry with the keyword, not just the first, so a feature
    // entered twice would show up as repeated options.
    auto optionsOf = [&](const std::string& keyword) {
        std::vector<std::string> options;
        for (const driver_shared::PpdFeatureEntry& entry : table) {
            if (entry.keyword != keyword) continue;
            for (const driver_shared::PpdOptionPair& pair : entry.pairs) options.push_back(pair.option);
        }
        return options;
    };
    // Both sides of the single staple are listed here, although the record has one value for them
    // and the binding decides which is reported.
    EXPECT_EQ(optionsOf("TRStaple"), (std::vector<std::string>{"None", "1Staple(Left)", "1Staple(Right)", "2StapleWide",
                                                               "2StapleNormal", "2StapleNarrow"}));
    // The second "False" is kept: options are not made unique, so a list can name the same option
    // more than once.
    EXPECT_EQ(optionsOf("TRImageShift"), (std::vector<std::string>{"False", "True", "False"}));
    EXPECT_EQ(optionsOf("TROffset"), (std::vector<std::string>{"False", "True"}));
    EXPECT_EQ(table.back().keyword, "TROffset");

    driver_shared::PpdFeatureTable again;
    // Built twice into the same table, which must equal one build; entries left from the first
    // pass would double the size.
    driver_shared::BuildFeatureTable(again);
    driver_shared::BuildFeatureTable(again);
    ASSERT_EQ(again.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(again[i].keyword, table[i].keyword);
        EXPECT_EQ(again[i].pairs, table[i].pairs);
    }
}

// A null option and an empty one both count as no option, and a feature left without options gets
// no entry. The staple values do have options, so the last two calls add nothing only because
// their keyword is null or empty.
TEST(PpdFeatureTable, AFeatureWithoutKeywordOrOptionsAddsNoEntry) {
    const settings::EnumEntry none[] = {{settings::kNoText, "Auto", nullptr}, {settings::kNoText, "Off", ""}};
    const settings::EnumTable list{"TRSample", settings::kNoText, 2, 0, none};
    driver_shared::PpdFeatureTable table;
    driver_shared::AddPpdFeatureEntry("TRSample", list, table);
    driver_shared::AddPpdFeatureEntry(nullptr, settings::kStapleValues, table);
    driver_shared::AddPpdFeatureEntry("", settings::kStapleValues, table);
    EXPECT_TRUE(table.empty());
}

// The record can hold a byte that no entry of the list answers to. Here 200 lies past the screen
// frequencies, and the feature is still reported, with the first value "40", rather than being
// dropped.
TEST(PpdFeatureOptions, IndexPastTheListTakesTheFirstValue) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::ScreenFreq>(record, 200);
    EXPECT_EQ(OptionOf(record, "TRScreenFreq"), "40");
}

}  // namespace
