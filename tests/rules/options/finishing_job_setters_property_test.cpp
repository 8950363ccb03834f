// Random in-range records, random installed units, random guards and
// random calls of the staple, punch, ring-binding, output order, offset,
// cover, image quality and job handling setters: every call ends within a
// bounded cascade and a bounded stack, leaves the in-progress list as it
// found it, and writes only values that the fields can hold.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "tests/rules/random_rule_calls.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

constexpr std::size_t kStackSize = 16u << 20;
constexpr std::size_t kStackBound = 2u << 20;
constexpr int kRecords = 400;
constexpr int kCallsPerRecord = 4;

constexpr std::string_view kSetters[] = {
    "Staple",
    "Punch",
    "RingBinding",
    "NTo1",
    "FaceUp",
    "Collate",
    "OffsetCopies",
    "OffsetCopiesCount",
    "OffsetPages",
    "OffsetPagesCount",
    "PIFrontCoverTray",
    "PIBackCoverTray",
    "FrontCoverTray",
    "BackCoverTray",
    "Tandem",
    "ImageShiftType",
    "Resolution",
    "CopyProtection",
    "Smoothing",
    "Thinning",
    "ScreenAngle",
    "PrintQuality",
    "ImageDensity",
    "OutputMethod",
    "JobForm",
    "Append",
    "Prepend",
    "PageSpecificForms",
    "JobFormPageCount",
    "FormPrintPattern",
    "SetNumberingMode",
    "WaitMode",
    "UserAuthentication",
    "UserAuthenticationPublic",
    "AccountTrack",
};

using testing::Random;
using testing::Uniform;

template <class T, std::size_t N>
const T& Pick(Random& random, const std::array<T, N>& choices) {
    return choices[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(N) - 1))];
}

// No form, form 0 and another form.
constexpr std::array<const char*, 3> kForms = {"#4294967295", "#0", "#7"};
constexpr std::array<const char*, 6> kCounts = {"0", "1", "2", "3", "5", "65535"};
// Resolutions of the forms: the two of Resolution and the default 2, which
// names neither.
constexpr std::array<const char*, 3> kFormResolutions = {"#0", "#1", "#2"};

std::optional<std::string> RandomPageForms(Random& random) {
    if (Uniform(random, 0, 3) == 0) return std::nullopt;
    std::string block(field::PageSpecificForms::kSize, '\0');
    block[1] = static_cast<char>(Uniform(random, 0, 2));
    block[5] = static_cast<char>(Uniform(random, 0, 9));
    return block;
}

CoreData RandomRecord(Random& random) {
    CoreData record = testing::RandomRecord(random);
    for (const char* form : {"JobForm", "Append", "Prepend"}) testing::SetRaw(record, {form, Pick(random, kForms)});
    for (const char* resolution : {"JobFormResolution", "AppendResolution", "PrependResolution"})
        testing::SetRaw(record, {resolution, Pick(random, kFormResolutions)});
    for (const char* count : {"OffsetCopiesCount", "OffsetPagesCount", "JobFormPageCount"})
        testing::SetRaw(record, {count, Pick(random, kCounts)});
    testing::SetRaw(record, {"PageSpecificForms", RandomPageForms(random).value_or("")});
    return record;
}

testing::FieldValue RandomCall(Random& random) {
    const std::string field(kSetters[Uniform(random, 0, static_cast<int>(std::size(kSetters)) - 1)]);
    if (field == "PageSpecificForms") return {field, RandomPageForms(random)};
    if (field == "JobForm" || field == "Append" || field == "Prepend") return {field, Pick(random, kForms)};
    const FieldInfo& info = testing::FieldNamed(field);
    if (!testing::IsEnumByte(info)) return {field, Pick(random, kCounts)};
    return {field, "#" + std::to_string(Uniform(random, 0, static_cast<int>(info.values->valueCount) - 1))};
}

TEST(FinishingAndJobSettersProperty, RandomCallsEndWithinBoundsAndWriteOnlyInRangeValues) {
    testing::ExpectRandomCallsWithinBounds(kRecords, kCallsPerRecord, RandomRecord,
                                           testing::RandomSetterCalls(RandomCall), kStackSize, kStackBound);
}

}  // namespace
}  // namespace settings
