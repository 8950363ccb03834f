// Random in-range records, random installed units, random guards and
// random calls of the paper and media rule entry points: every call ends,
// within a bounded cascade and a bounded stack, leaves the in-progress list
// as it found it, and writes only values that the fields can hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/engine/change_tracker.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/options/crease_side_rules.h"
#include "rules/options/perfect_bind_tray_choice.h"
#include "rules/paper/media_enforcement.h"
#include "rules/paper/paper_enforcement.h"
#include "rules/paper/paper_media_steps.h"
#include "rules/paper/target_paper_search.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/core_data.h"
#include "settings/record/enum_values.h"
#include "tests/rules/random_rule_calls.h"

using rules::OptionSetting;
using rules::SetTo;

namespace settings {
namespace {

using testing::Random;
using testing::Uniform;

// 8 MiB, eight times the bound below, so a cascade that goes past the bound still has room before
// it would run off the end of the stack.
constexpr std::size_t kStackSize = 8u << 20;
constexpr std::size_t kStackBound = 1u << 20;
constexpr int kRecords = 1000;
// 1000 records with 3 calls each make 3000 calls, or about 300 for each of the ten branches of
// RandomCall.
constexpr int kCallsPerRecord = 3;

// Each entry switches one option off. RandomCall draws the entry apart from the feature number, so
// the media check also meets pairs that do not belong together.
const std::vector<OptionSetting>& Fallbacks() {
    // Built once and kept until the program ends, so the references handed out here stay valid
    // while a cascade runs.
    static const std::vector<OptionSetting> fallbacks = {SetTo<field::Staple>(values::Staple::kNone),
                                                         SetTo<field::Punch>(values::Punch::kNone),
                                                         SetTo<field::Fold>(values::Fold::kNone),
                                                         SetTo<field::Stitch>(values::Stitch::kNone),
                                                         SetTo<field::Crease>(values::Crease::kOff),
                                                         SetTo<field::Duplex>(values::Duplex::kFalse),
                                                         SetTo<field::RingBinding>(values::RingBinding::kFalse)};
    return fallbacks;
}

// One call of an entry point; the pure ones check their answer's range.
void RandomCall(Random& random, CoreData& record, rules::ChangeTracker& tracker, std::string& what) {
    // Drawn before the switch although only some branches use it. Moving it into those branches
    // would shift the random sequence, and with it all later records and calls. The range starts
    // at -1 so that a negative feature number is tried too.
    const int feature = Uniform(random, -1, 33);
    // Both ends are included, so 9 is the one draw that reaches the default branch. A new case
    // needs a higher upper end as well, or it takes the place of that branch.
    switch (Uniform(random, 0, 9)) {
    case 0:
        // The name is stored before the call in each branch, so it is already there for the caller
        // if the call throws or runs too deep.
        what = "EnforcePaperRules";
        rules::EnforcePaperRules(record, tracker);
        break;
    case 1:
        what = "SyncFullBleedWithPaper";
        rules::SyncFullBleedWithPaper(record, tracker);
        break;
    case 2: {
        const auto target = static_cast<std::uint8_t>(Uniform(random, 0, kCustomPaperClass));
        what = "SetTargetPaperSize " + std::to_string(target);
        rules::SetTargetPaperSize(record, target, tracker);
        break;
    }
    case 3:
        what = "SetFullBleed";
        rules::SetFullBleed(record, static_cast<std::uint8_t>(Uniform(random, 0, 1)), tracker);
        break;
    case 4: {
        const int kind = Uniform(random, 0, 3);
        what = "FindTargetPaperForFeature " + std::to_string(kind) + " " + std::to_string(feature);
        // The search gets the record itself, not a copy, so a full copy is kept to prove that it
        // writes nothing, not even for a moment that it fails to undo.
        const CoreData before = record;
        const std::int32_t found = rules::FindTargetPaperForFeature(record, tracker, kind, feature);
        EXPECT_GE(found, 0) << what;
        // The same upper end as for the targets drawn for SetTargetPaperSize, so whatever the
        // search finds is a value that the setter is tested with.
        EXPECT_LE(found, kCustomPaperClass) << what;
        EXPECT_EQ(std::memcmp(before.Bytes(), record.Bytes(), kCoreDataSize), 0) << what;
        break;
    }
    case 5: {
        // Only kinds 1 and 2 are drawn here, while the search above is called with 0 to 3.
        const auto kind = static_cast<rules::TargetPaperKind>(Uniform(random, 1, 2));
        const auto switchOff = static_cast<rules::PaperSwitchOff>(Uniform(random, 0, 4));
        what = "ResolvePaperForFeature " + std::to_string(feature);
        rules::ResolvePaperForFeature(record, tracker, feature, kind, switchOff);
        break;
    }
    case 6: {
        // The index follows the size of the list, so a fallback added to it is drawn without a
        // change here.
        const OptionSetting& fallback = Fallbacks()[Uniform(random, 0, static_cast<int>(Fallbacks().size()) - 1)];
        what = "CheckTrayMediaForFeature " + std::to_string(feature);
        rules::CheckTrayMediaForFeature(record, tracker, feature, fallback);
        break;
    }
    case 7:
        what = "EnforceMediaRules";
        rules::EnforceMediaRules(record, tracker);
        break;
    case 8:
        what = "EnforceCreaseSideRules";
        rules::EnforceCreaseSideRules(record, tracker);
        break;
    default: {
        what = "PickPerfectBindTray";
        const std::int32_t tray = rules::PickPerfectBindTray(record, tracker.Installed(), Uniform(random, 0, 18));
        // A request may be any number from 0 to 18, but the answer must be one of 0 to 11, PBTray
        // or the mark for no tray.
        EXPECT_TRUE((tray >= 0 && tray <= 11) || tray == values::PerfectBindTray::kPBTray ||
                    tray == rules::kNoPerfectBindTray)
            << tray;
        break;
    }
    }
}

TEST(PaperAndMediaRulesProperty, RandomCallsEndWithinBoundsAndWriteOnlyInRangeValues) {
    testing::ExpectRandomCallsWithinBounds(kRecords, kCallsPerRecord, testing::RandomRecord, RandomCall, kStackSize,
                                           kStackBound);
}

}  // namespace
}  // namespace settings
