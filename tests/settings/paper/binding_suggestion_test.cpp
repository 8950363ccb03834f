/*
 * Checks which edge is proposed for binding. AlternateBinding swaps between a side edge and the
 * top edge, and SuggestedBinding works on a whole record, taking the sheet, its layout and the
 * orientation into account. The second test builds its records from short Job rows through
 * RecordOf.
 */
#include "settings/paper/binding_suggestion.h"

#include <gtest/gtest.h>

#include "settings/record/core_data_fields.h"

namespace settings {
namespace {

constexpr std::uint8_t kLeft = 0, kRight = 1, kTop = 2;
constexpr std::uint8_t kPort = 0, kLand = 1;

TEST(AlternateBinding, SideBecomesTopAndTopTheSideOfTheStapleOrNUpOrder) {
    struct Case {
        std::int32_t binding;
        std::int32_t staple;
        std::int32_t nUpCount;
        std::int32_t expected;
    };
    // A single staple outranks the N-up order: staple 1 gives left even with N-up 2, which on its
    // own gives right.
    const Case cases[] =
        {
            {kLeft, 0, 0, kTop},  {kRight, 2, 2, kTop},  {kTop, 1, 2, kLeft},
            {kTop, 2, 0, kRight},  // one staple left or right decides
            {kTop, 0, 2, kRight}, {kTop, 0, 12, kRight}, {kTop, 0, 3, kLeft},
            {kTop, 0, 0, kLeft},  {kTop, 3, 14, kLeft},
        };
    for (const Case& c : cases) {
        EXPECT_EQ(AlternateBinding(c.binding, c.staple, c.nUpCount), c.expected)
            << c.binding << ", " << c.staple << ", " << c.nUpCount;
    }
}

// Raw record values; the cases below fill them by position, so the order of the members matters.
struct Job {
    std::uint8_t pageSize;
    std::uint8_t target;
    std::uint8_t layout;
    std::uint8_t orientation;
    std::uint8_t binding;
    std::uint8_t staple;
};

CoreData RecordOf(const Job& job) {
    CoreData record;
    Set<field::PageSize>(record, job.pageSize);
    // Type 2 keeps a custom page custom even if its size matches a standard paper. The custom size
    // of 100 by 100 mm matters only to rows with page size 36.
    Set<field::PageSizeType>(record, 2);
    Set<field::CustomPageSizeWidth>(record, 1000000);
    Set<field::CustomPageSizeHeight>(record, 1000000);
    Set<field::TargetPaperSize>(record, job.target);
    Set<field::Layout>(record, job.layout);
    Set<field::Orientation>(record, job.orientation);
    Set<field::Binding>(record, job.binding);
    Set<field::Staple>(record, job.staple);
    return record;
}

TEST(SuggestedBinding, ChoosesTheEdgeByTheSheetsListingLayoutAndOrientation) {
    struct Case {
        const char* what;
        Job job;
        std::int32_t expected;
    };
    // A binding already on the wanted kind of edge is kept, as with right on A3 landscape.
    // Otherwise it is swapped as in AlternateBinding: portrait A4 wants a side edge, so top with
    // staple 2 becomes right.
    const Case cases[] = {
        {"A4, unlisted: side edge", {1, 0, 0, kPort, kTop, 0}, kLeft},
        {"A4 with one staple right", {1, 0, 0, kPort, kTop, 2}, kRight},
        {"A4 landscape: top edge", {1, 0, 0, kLand, kLeft, 0}, kTop},
        {"A4 landscape, already top", {1, 0, 0, kLand, kTop, 0}, kTop},
        {"A3, refused long edge first: top edge", {0, 0, 0, kPort, kLeft, 0}, kTop},
        {"A3 landscape: side edge kept", {0, 0, 0, kLand, kRight, 0}, kRight},
        {"A5, refused short edge first: side edge", {2, 0, 0, kPort, kTop, 0}, kLeft},
        {"A5 under a layout lies on A4, unlisted", {2, 0, 3, kPort, kTop, 0}, kLeft},
        {"A5 target under a layout: top edge", {1, 3, 3, kPort, kLeft, 0}, kTop},
        {"A3 target under a layout: side edge", {1, 1, 3, kPort, kTop, 0}, kLeft},
        {"custom sheet acts as unlisted", {36, 0, 0, kPort, kTop, 0}, kLeft},
        {"custom sheet landscape", {36, 0, 0, kLand, kLeft, 0}, kTop},
        {"unknown orientation", {1, 0, 0, 2, kLeft, 0}, kNoBindingSuggestion},
    };
    for (const Case& c : cases) EXPECT_EQ(SuggestedBinding(RecordOf(c.job)), c.expected) << c.what;
}

}  // namespace
}  // namespace settings
