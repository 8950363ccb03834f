// The findings a pass of the paper rules keeps between its tests: each
// answer is the one the sheet check or the trial gives when made anew, for
// any feature and binding, also after the tracker changed the record between
// two asks, and no answer changes the record.
#include "rules/paper/sheet_findings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "rules/engine/rule_setters.h"
#include "rules/paper/binding_trials.h"
#include "rules/paper/paper_rules.h"
#include "settings/paper/output_paper.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/random_rule_calls.h"

namespace settings {
namespace {

using testing::Random;
using testing::Uniform;

// The first three values index the arrays of Tally and are also the range of the final loop, so
// ChangeBetween has to stay last. A new kind of ask needs larger arrays, a wider random draw and a
// longer final loop.
enum class Ask { Sheet, FeedDirAuto, Binding, ChangeBetween };

// Counts answers by kind, so that the test can show at its end that it saw both outcomes of each.
struct Tally {
    int accepted[3] = {};
    int refused[3] = {};

    // Must not be called with ChangeBetween: its value 3 lies past the end of both arrays. The
    // test loop continues before it gets here in that case.
    void Count(Ask ask, bool answer) { ++(answer ? accepted : refused)[static_cast<int>(ask)]; }
};

// One of the options whose change moves the sheet or what the trials find.
void ChangeThroughTracker(Random& random, CoreData& record, rules::ChangeTracker& tracker) {
    // The changes go through the rule setters with the tracker rather than straight into the
    // record, since a change made through the tracker is what the findings have to notice.
    switch (Uniform(random, 0, 3)) {
    case 0:
        rules::SetFeedDir(record, static_cast<std::uint8_t>(Uniform(random, 0, values::FeedDir::kCount - 1)), tracker);
        break;
    case 1:
        rules::SetBinding(record, static_cast<std::uint8_t>(Uniform(random, 0, values::Binding::kCount - 1)), tracker);
        break;
    case 2:
        rules::SetStaple(record, static_cast<std::uint8_t>(Uniform(random, 0, values::Staple::kCount - 1)), tracker);
        break;
    default:
        rules::SetPageSize(record, static_cast<std::uint8_t>(Uniform(random, 0, values::PageSize::kCount - 1)),
                           tracker);
        break;
    }
}

// For each seed, one findings object answers a random mix of asks while the record changes now and
// then, and every answer is compared with a fresh computation. An answer kept past a change that
// affects it shows up as a mismatch.
TEST(SheetFindings, AnswerAsTheChecksAndTrialsMadeAnewAlsoAfterAChange) {
    constexpr int kRecords = 400;
    constexpr int kAsksPerRecord = 16;
    Tally tally;
    for (int seed = 1; seed <= kRecords; ++seed) {
        // Seeding by the loop counter makes a failing record repeatable from the seed in the
        // message.
        Random random(static_cast<Random::result_type>(seed));
        CoreData record = testing::RandomRecord(random);
        const std::optional<InstallableOptions> units = testing::RandomUnits(random);
        // Null stands for a record without unit information, so the checks are exercised with and
        // without installed units.
        const InstallableOptions* installed = units.has_value() ? &*units : nullptr;
        rules::ChangedFieldList changes(testing::kMaxChanges);
        rules::ChangeTracker tracker(changes, installed, record);
        // Puts up to three random fields in progress, as if a cascade were running, because trials
        // may not move a field that is in progress. The same field can be drawn twice.
        for (int guards = Uniform(random, 0, 3); guards > 0; --guards)
            tracker.InProgress().Append(rules::FieldRef(&record, Uniform(random, 0, kCoreDataFieldCount - 1)));
        // Created once per record and before any change, so its kept answers have to survive or be
        // dropped across all sixteen asks.
        rules::SheetFindings findings(record, tracker);
        for (int asks = 0; asks < kAsksPerRecord; ++asks) {
            const auto ask = static_cast<Ask>(Uniform(random, 0, 3));
            if (ask == Ask::ChangeBetween) {
                ChangeThroughTracker(random, record, tracker);
                continue;
            }
            // Taken anew for each ask, because the changes in between are allowed to alter the
            // record and the change list.
            const CoreData before = record;
            const std::size_t changesBefore = changes.Size();
            // The range runs one code past either end, from -1 to kRollFeederFeed + 1, so codes
            // outside the features are compared too.
            const PaperFeature feature = Uniform(random, -1, paper_feature::kRollFeederFeed + 1);
            const auto binding = static_cast<std::uint8_t>(Uniform(random, 0, values::Binding::kCount - 1));
            const std::string what = "seed " + std::to_string(seed) + " ask " + std::to_string(asks) + " kind " +
                                     std::to_string(static_cast<int>(ask)) + " feature " + std::to_string(feature) +
                                     " binding " + std::to_string(binding);
            bool kept = false;
            bool anew = false;
            switch (ask) {
            case Ask::Sheet:
                kept = findings.SheetAccepted(feature);
                // Works the sheet out again from the record as it is now, so nothing kept can leak
                // into the reference answer.
                anew = rules::AllowedForFeature(GetOutputPaper(record), feature, installed);
                break;
            case Ask::FeedDirAuto:
                kept = findings.FeedDirAutoAccepted(feature);
                anew = rules::TryFeedDirAuto(record, tracker, feature);
                break;
            case Ask::Binding:
                kept = findings.BindingAccepted(binding, feature);
                anew = rules::TryBinding(record, binding, tracker, feature);
                break;
            // Not reached, since the loop has already continued; it keeps the switch complete over
            // the enum.
            case Ask::ChangeBetween: break;
            }
            ASSERT_EQ(kept, anew) << what;
            // Compared after both calls, so the kept answer and the fresh trial must each leave
            // the record byte for byte as it was, or restore it.
            ASSERT_EQ(std::memcmp(record.Bytes(), before.Bytes(), kCoreDataSize), 0) << what;
            ASSERT_EQ(changes.Size(), changesBefore) << what;
            tally.Count(ask, kept);
        }
    }
    // Each kind of answer came out both ways.
    for (int kind = 0; kind < 3; ++kind) {
        // Without these counts the comparison could pass while, say, every binding trial was
        // refused and the accepting path never ran.
        EXPECT_GT(tally.accepted[kind], 0) << kind;
        EXPECT_GT(tally.refused[kind], 0) << kind;
    }
}

}  // namespace
}  // namespace settings
