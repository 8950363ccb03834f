/*
 * Checks which frequency pair ResolutionFrequencyFollowUp returns for a record, first alone and
 * then as part of longer sequences of choices. The table test sets resolution and frequency
 * directly and reads the pair. The sequence test goes through RunStep, which applies the change
 * functions and hands a returned pair on to ChangeScreenFreqPair. A sequence keeps one record
 * throughout, so each step starts from what the step before it left.
 */
#include "rules/layer/resolution_frequency_follow_up.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/layer/change_entry_points.h"
#include "rules/layer/screening_group_changes.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::RecordWith;

namespace freq = values::ScreenFreq;
namespace resolution = values::Resolution;

TEST(ResolutionFrequencyFollowUp, GivesEachResolutionItsOwnFrequencyBackWhenItShowsTheOthers) {
    // current and other must be filled or empty together: the loop compares only current with the
    // pair's presence, then reads both. Empty means that no follow-up is expected.
    struct Case {
        std::uint8_t resolution;
        std::uint8_t screenFreq;
        std::optional<std::uint8_t> current;
        std::optional<std::uint8_t> other;
    };
    // At 600 dpi a shown 120 gives the pair 100 and 120, and at 1200 dpi a shown 100 gives 120 and
    // 100. A resolution that already shows its own frequency, a frequency of 150 and the
    // resolution 2 give no pair.
    const Case cases[] = {
        {resolution::k600dpi, freq::k120, freq::k100, freq::k120},
        {resolution::k1200dpi, freq::k100, freq::k120, freq::k100},
        {resolution::k600dpi, freq::k100, std::nullopt, std::nullopt},
        {resolution::k1200dpi, freq::k120, std::nullopt, std::nullopt},
        {resolution::k600dpi, freq::k150, std::nullopt, std::nullopt},
        {2, freq::k120, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        CoreData record = RecordWith({});
        Set<field::Resolution>(record, c.resolution);
        Set<field::ScreenFreq>(record, c.screenFreq);
        const std::optional<rules::ScreenFreqPairValue> pair = rules::ResolutionFrequencyFollowUp(record);
        const std::string what = std::to_string(c.resolution) + " at " + std::to_string(c.screenFreq);
        // The assertion ends the test on a mismatch, so the expected values below are never read
        // from an empty optional.
        ASSERT_EQ(pair.has_value(), c.current.has_value()) << what;
        if (!pair) continue;
        EXPECT_FALSE(pair->screenFreq.unset) << what;
        EXPECT_FALSE(pair->otherScreenFreq.unset) << what;
        EXPECT_EQ(pair->screenFreq.value, *c.current) << what;
        EXPECT_EQ(pair->otherScreenFreq.value, *c.other) << what;
    }
}

// The Screen page before any query: a frequency choice is copied into the
// other set, and a resolution change is followed by the follow-up.
struct Step {
    enum Kind { kChooseFrequency, kChooseResolution } kind;
    // Read as a frequency or as a resolution, depending on kind.
    std::uint8_t value;
    std::uint8_t currentAfter;
    std::uint8_t otherAfter;
};

// A frequency choice returns early, because only a resolution change asks for the follow-up.
void RunStep(CoreData& record, const Step& step) {
    const rules::OptionValue<std::uint8_t> value = rules::MakeOptionValue(step.value);
    if (step.kind == Step::kChooseFrequency) {
        rules::ChangeScreenFreq(record, value, nullptr, nullptr);
        rules::ChangeOtherScreenFreq(record, value, nullptr, nullptr);
        return;
    }
    // The new resolution must be stored first, since the follow-up judges the record it is given.
    rules::ChangeResolution(record, value, nullptr, nullptr);
    // With no pair both frequencies stay as they are, as in the sequence with 150 in both sets.
    if (const std::optional<rules::ScreenFreqPairValue> pair = rules::ResolutionFrequencyFollowUp(record))
        rules::ChangeScreenFreqPair(record, *pair, nullptr, nullptr);
}

struct Sequence {
    const char* title;
    std::uint8_t resolution;
    std::uint8_t frequency;  // in both sets
    std::vector<Step> steps;
};

TEST(ResolutionFrequencyFollowUp, KeepsBothResolutionsAtTheirOwnFrequencyWhileTheChoicesAreMirrored) {
    using S = Step;
    // In the first sequence, choosing 100 at 1200 dpi puts 100 into both sets. 600 dpi then shows
    // its own 100, so nothing follows. Back at 1200 dpi the shown 100 belongs to the other
    // resolution, and the pair becomes 120 and 100.
    const Sequence sequences[] = {
        {"100 lpi chosen at 1200 dpi",
         resolution::k1200dpi,
         freq::k120,
         {{S::kChooseFrequency, freq::k100, freq::k100, freq::k100},
          {S::kChooseResolution, resolution::k600dpi, freq::k100, freq::k100},
          {S::kChooseResolution, resolution::k1200dpi, freq::k120, freq::k100}}},
        {"120 lpi chosen at 600 dpi",
         resolution::k600dpi,
         freq::k100,
         {{S::kChooseFrequency, freq::k120, freq::k120, freq::k120},
          {S::kChooseResolution, resolution::k1200dpi, freq::k120, freq::k120},
          {S::kChooseResolution, resolution::k600dpi, freq::k100, freq::k120}}},
        {"150 lpi in both sets",
         resolution::k600dpi,
         freq::k150,
         {{S::kChooseResolution, resolution::k1200dpi, freq::k150, freq::k150},
          {S::kChooseResolution, resolution::k600dpi, freq::k150, freq::k150}}},
    };
    for (const Sequence& sequence : sequences) {
        CoreData record = RecordWith({});
        Set<field::Resolution>(record, sequence.resolution);
        Set<field::ScreenFreq>(record, sequence.frequency);
        Set<field::OtherScreenFreq>(record, sequence.frequency);
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step& step = sequence.steps[i];
            RunStep(record, step);
            // Both sets are checked after every step, so the step number in the message points to
            // the first one that went astray.
            EXPECT_EQ(Get<field::ScreenFreq>(record), step.currentAfter) << sequence.title << ", step " << i;
            EXPECT_EQ(Get<field::OtherScreenFreq>(record), step.otherAfter) << sequence.title << ", step " << i;
        }
    }
}

}  // namespace
}  // namespace settings
