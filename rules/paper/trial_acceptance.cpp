#include "rules/paper/trial_acceptance.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/paper/paper_rules.h"
#include "settings/paper/output_paper.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

// "1Staple" means the corner staple of the binding side.
bool SingleStapleMeans(const CoreData& holder, std::uint8_t cornerStaple) {
    switch (Get<field::Binding>(holder)) {
    case values::Binding::kLeft: return cornerStaple == values::Staple::k1StapleLeft;
    case values::Binding::kRight: return cornerStaple == values::Staple::k1StapleRight;
    default: return false;
    }
}

bool StaplesEquivalent(const CoreData& trial, const CoreData& record) {
    const std::uint8_t trialStaple = Get<field::Staple>(trial);
    const std::uint8_t recordStaple = Get<field::Staple>(record);
    if (trialStaple == recordStaple) return true;
    if (recordStaple == values::Staple::k1Staple) return SingleStapleMeans(record, trialStaple);
    if (trialStaple == values::Staple::k1Staple) return SingleStapleMeans(trial, recordStaple);
    return false;
}

bool TextsEqual(const std::uint8_t* a, const std::uint8_t* b, std::size_t size) {
    const void* endA = std::memchr(a, 0, size);
    const void* endB = std::memchr(b, 0, size);
    if (endA == nullptr || endB == nullptr) return false;
    const std::size_t length = static_cast<const std::uint8_t*>(endA) - a;
    return length == static_cast<std::size_t>(static_cast<const std::uint8_t*>(endB) - b) &&
           std::memcmp(a, b, length) == 0;
}

bool FieldEquivalent(const CoreData& trial, const CoreData& record, const FieldInfo& info) {
    switch (info.index) {
    case field::Binding::kIndex:
    case field::FeedDir::kIndex: return true;
    case field::Staple::kIndex: return StaplesEquivalent(trial, record);
    default: break;
    }
    const std::uint8_t* a = trial.Bytes() + info.offset;
    const std::uint8_t* b = record.Bytes() + info.offset;
    if (info.storage == FieldStorage::Text) return TextsEqual(a, b, info.size);
    return std::memcmp(a, b, info.size) == 0;
}

bool ComparedByItsOwnRule(const FieldInfo& info) {
    return info.index == field::Binding::kIndex || info.index == field::FeedDir::kIndex ||
           info.index == field::Staple::kIndex;
}

struct ByteRange {
    std::uint32_t offset;
    std::uint32_t size;
};

// The bytes of every field but those with a rule of their own, in as few
// ranges as the fields' order allows.
const std::vector<ByteRange>& PlainFieldRanges() {
    static const std::vector<ByteRange> ranges = [] {
        std::vector<ByteRange> merged;
        for (const FieldInfo& info : kCoreDataFields) {
            if (ComparedByItsOwnRule(info)) continue;
            if (!merged.empty() && merged.back().offset + merged.back().size == info.offset)
                merged.back().size += info.size;
            else merged.push_back({info.offset, info.size});
        }
        return merged;
    }();
    return ranges;
}

const std::vector<const FieldInfo*>& TextFields() {
    static const std::vector<const FieldInfo*> texts = [] {
        std::vector<const FieldInfo*> found;
        for (const FieldInfo& info : kCoreDataFields)
            if (info.storage == FieldStorage::Text) found.push_back(&info);
        return found;
    }();
    return texts;
}

bool SamePlainFieldBytes(const CoreData& trial, const CoreData& record) {
    for (const ByteRange& range : PlainFieldRanges())
        if (std::memcmp(trial.Bytes() + range.offset, record.Bytes() + range.offset, range.size) != 0) return false;
    return true;
}

bool TextsTerminated(const CoreData& record) {
    for (const FieldInfo* info : TextFields())
        if (std::memchr(record.Bytes() + info->offset, 0, info->size) == nullptr) return false;
    return true;
}

bool ChangedOnlyBindingAndFeedDir(const CoreData& trial, const CoreData& record) {
    // A trial mostly leaves every other field as it was: then one comparison
    // of the bytes answers for all of them (equal texts are equivalent once
    // terminated), and only the staple keeps its own rule.
    if (SamePlainFieldBytes(trial, record) && TextsTerminated(trial)) return StaplesEquivalent(trial, record);
    for (const FieldInfo& info : kCoreDataFields)
        if (!FieldEquivalent(trial, record, info)) return false;
    return true;
}

}  // namespace

bool IsAcceptableTrial(const CoreData& trial, const CoreData& record, const InstallableOptions* installed,
                       PaperFeature feature) {
    return ChangedOnlyBindingAndFeedDir(trial, record) && AllowedForFeature(GetOutputPaper(trial), feature, installed);
}

}  // namespace settings
