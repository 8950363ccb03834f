// The cover media group changes: the four media fields of one cover, each
// part stored only when set.
#include "rules/layer/cover_media_group_changes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "tests/rules/layer/change_entry_points_harness.h"
#include "tests/rules/rules_harness.h"

using rules::ChangedFieldList;
using rules::ChangeFrontCoverMediaGroup;
using rules::MakeOptionValue;

namespace settings {
namespace {

using testing::Names;
using testing::RecordWith;

using GroupChange = void (*)(CoreData&, const rules::CoverMediaGroupValue&, ChangedFieldList*,
                             const InstallableOptions*);

// The order matters: the test compares the whole list, so these names stand in the order in which
// the group change records them.
const Names kFront{"FrontCoverMediaType", "FrontCoverMediaWeight", "FrontCoverMediaColor", "FrontCoverMediaPrepunched"};
const Names kBack{"BackCoverMediaType", "BackCoverMediaWeight", "BackCoverMediaColor", "BackCoverMediaPrepunched"};

// Same order as the names above. The values are widened to unsigned so that a failed comparison
// prints numbers rather than characters.
std::vector<unsigned> FrontMedia(const CoreData& record) {
    return {Get<field::FrontCoverMediaType>(record), Get<field::FrontCoverMediaWeight>(record),
            Get<field::FrontCoverMediaColor>(record), Get<field::FrontCoverMediaPrepunched>(record)};
}
std::vector<unsigned> BackMedia(const CoreData& record) {
    return {Get<field::BackCoverMediaType>(record), Get<field::BackCoverMediaWeight>(record),
            Get<field::BackCoverMediaColor>(record), Get<field::BackCoverMediaPrepunched>(record)};
}

// Sets all four parts, so a 0 passed here is a value to store and not a part left out.
rules::CoverMediaGroupValue WholeMedia(std::uint8_t type, std::uint8_t weight, std::uint8_t color,
                                       std::uint8_t prepunched) {
    return {MakeOptionValue(type), MakeOptionValue(weight), MakeOptionValue(color), MakeOptionValue(prepunched)};
}

TEST(ChangeCoverMediaGroup, EachCoverWritesItsFourFieldsInOrderAndLeavesTheOtherCover) {
    // Pairs each group change with a reader for its own cover and one for the other, so a change
    // that wrote to the wrong cover fails both checks.
    struct Case {
        GroupChange change;
        std::vector<unsigned> (*written)(const CoreData&);
        std::vector<unsigned> (*untouched)(const CoreData&);
        // A reference is enough because kFront and kBack outlive the temporary cases.
        const Names& changed;
    };
    for (const Case& c : {Case{ChangeFrontCoverMediaGroup, FrontMedia, BackMedia, kFront},
                          Case{rules::ChangeBackCoverMediaGroup, BackMedia, FrontMedia, kBack}}) {
        CoreData record = RecordWith({});
        const CoreData before = record;
        const testing::Outcome outcome = testing::Run(
            record, [&](CoreData& r, ChangedFieldList& list) { c.change(r, WholeMedia(3, 5, 1, 1), &list, nullptr); });
        EXPECT_EQ(c.written(record), (std::vector<unsigned>{3, 5, 1, 1})) << c.changed.front();
        // Compared as a whole, so these values must not bring in a fifth name through a cascade.
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(c.untouched(record), c.untouched(before)) << c.changed.front();
    }
}

TEST(ChangeCoverMediaGroup, LeavesTheUnsetPartsAlone) {
    CoreData record = RecordWith({});
    // Gives all four fields known values first; without a list, this call leaves nothing in the
    // outcome checked below.
    ChangeFrontCoverMediaGroup(record, WholeMedia(2, 4, 6, 0), nullptr, nullptr);
    const testing::Outcome outcome = testing::Run(record, [](CoreData& r, ChangedFieldList& list) {
        // The empty braces leave weight and prepunched unset. Starting from 2, 4, 6, 0 only type
        // and color move, which gives 10, 4, 7, 0.
        ChangeFrontCoverMediaGroup(r, {MakeOptionValue<std::uint8_t>(10), {}, MakeOptionValue<std::uint8_t>(7), {}},
                                   &list, nullptr);
    });
    EXPECT_EQ(FrontMedia(record), (std::vector<unsigned>{10, 4, 7, 0}));
    EXPECT_EQ(outcome.changed, (Names{"FrontCoverMediaType", "FrontCoverMediaColor"}));

    const CoreData before = record;
    // A group with no part set must leave the whole record equal, not just the four fields.
    ChangeFrontCoverMediaGroup(record, {}, nullptr, nullptr);
    EXPECT_EQ(record, before);
}

}  // namespace
}  // namespace settings
