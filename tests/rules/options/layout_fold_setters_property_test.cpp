// Random in-range records, random installed units, random guards and
// random calls of the duplex, tray, page-exception, layout, fold, fold
// direction, stitch, trim and square-fold setters: every call ends within a
// bounded cascade and a bounded stack, leaves the in-progress list as it
// found it, and writes only values that the fields can hold.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

#include "settings/lists/pages/page_exception.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "tests/rules/random_rule_calls.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

// Supplies two generators, one for records and one for setter calls, and hands them to the shared
// harness together with the limits. The general random record gets its page exceptions from a
// generator here, which also feeds the calls that set them. The stack is 16 MiB and the bound 2
// MiB, so a cascade can pass the bound well before the stack runs out.
constexpr std::size_t kStackSize = 16u << 20;
constexpr std::size_t kStackBound = 2u << 20;
constexpr int kRecords = 400;
constexpr int kCallsPerRecord = 3;

// A name added here must belong to a field with a value list, or get a branch of its own in
// RandomCall.
constexpr std::string_view kSetters[] = {
    "Duplex",
    "InputSlot",
    "PageSpecificTrays",
    "PerfectBindTrim",
    "PerfectBindTrimSpine",
    "PerfectBindDuplex",
    "Layout",
    "NUpCount",
    "Orientation",
    "Binding",
    "PrintedSideFirst",
    "PrintedSideLast",
    "ChapterMode",
    "BookletBlankInsertion",
    "PrintPosition",
    "ShiftFrontBack",
    "DivideOutput",
    "Fold",
    "FoldDirection",
    "Stitch",
    "Trim",
    "SquareFold",
};

using testing::Random;
using testing::Uniform;

std::string RandomPageExceptions(Random& random) {
    PageExceptionList list;
    // Zero is a possible draw, so empty lists are tried as well.
    for (int entries = Uniform(random, 0, 4); entries > 0; --entries) {
        PageException entry;
        entry.kind = static_cast<std::uint8_t>(Uniform(random, 0, 7));
        entry.tray = static_cast<std::uint8_t>(Uniform(random, 0, 19));
        entry.punch = static_cast<std::uint8_t>(Uniform(random, 0, 5));
        entry.staple = static_cast<std::uint8_t>(Uniform(random, 0, 7));
        entry.setEnd = static_cast<std::uint8_t>(Uniform(random, 0, 1));
        entry.pages.ranges = {{1, static_cast<std::uint16_t>(Uniform(random, 1, 9))}};
        list.entries.push_back(entry);
    }
    // The block has the full size of the field and starts as zeros, whatever the number of
    // entries.
    std::string block(field::PageSpecificTrays::kSize, '\0');
    list.Encode(reinterpret_cast<std::uint8_t*>(block.data()), block.size());
    return block;
}

CoreData RandomRecord(Random& random) {
    CoreData record = testing::RandomRecord(random);
    // This replaces what the general generator left in the field with a properly encoded list.
    testing::SetRaw(record, {"PageSpecificTrays", RandomPageExceptions(random)});
    return record;
}

testing::FieldValue RandomCall(Random& random) {
    // Uniform includes both ends, hence the 1 taken off the size.
    const std::string field(kSetters[Uniform(random, 0, static_cast<int>(std::size(kSetters)) - 1)]);
    if (field == "PageSpecificTrays") {
        // One draw in five calls the setter with a null source instead of a block.
        if (Uniform(random, 0, 4) == 0) return {field, std::nullopt};
        return {field, RandomPageExceptions(random)};
    }
    // This field takes one of three neighbouring numbers as plain decimal text, without the # of
    // an index.
    if (field == "PerfectBindTrimSpine") return {field, std::to_string(Uniform(random, 99999, 100001))};
    const FieldInfo& info = testing::FieldNamed(field);
    // With four values the draw is 0 to 3, so the call itself stays in range and any value outside
    // a field's range must come from the setters.
    return {field, "#" + std::to_string(Uniform(random, 0, static_cast<int>(info.values->valueCount) - 1))};
}

TEST(LayoutAndFoldSettersProperty, RandomCallsEndWithinBoundsAndWriteOnlyInRangeValues) {
    testing::ExpectRandomCallsWithinBounds(kRecords, kCallsPerRecord, RandomRecord,
                                           testing::RandomSetterCalls(RandomCall), kStackSize, kStackBound);
}

}  // namespace
}  // namespace settings
