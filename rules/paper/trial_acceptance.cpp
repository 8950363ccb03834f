#include "rules/paper/trial_acceptance.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/engine/trial.h"
#include "rules/paper/paper_rules.h"
#include "settings/paper/output_paper.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::FieldInfo;
using settings::kCoreDataFields;
using settings::PaperFeature;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// "1Staple" means the corner staple of the binding side.
bool SingleStapleMeans(std::uint8_t binding, std::uint8_t cornerStaple) {
    switch (binding) {
    case values::Binding::kLeft: return cornerStaple == values::Staple::k1StapleLeft;
    case values::Binding::kRight: return cornerStaple == values::Staple::k1StapleRight;
    default: return false;
    }
}

struct StapleOnSide {
    std::uint8_t staple;
    std::uint8_t binding;
};

StapleOnSide StapleOf(const CoreData& record) {
    return {settings::Get<field::Staple>(record), settings::Get<field::Binding>(record)};
}

bool StaplesEquivalent(StapleOnSide trial, StapleOnSide record) {
    if (trial.staple == record.staple) return true;
    if (record.staple == values::Staple::k1Staple) return SingleStapleMeans(record.binding, trial.staple);
    if (trial.staple == values::Staple::k1Staple) return SingleStapleMeans(trial.binding, record.staple);
    return false;
}

bool StaplesEquivalent(const CoreData& trial, const CoreData& record) {
    return StaplesEquivalent(StapleOf(trial), StapleOf(record));
}

bool TextsEqual(const std::uint8_t* a, const std::uint8_t* b, std::size_t size) {
    const void* endA = std::memchr(a, 0, size);
    const void* endB = std::memchr(b, 0, size);
    if (endA == nullptr || endB == nullptr) return false;
    const std::size_t length = static_cast<const std::uint8_t*>(endA) - a;
    return length == static_cast<std::size_t>(static_cast<const std::uint8_t*>(endB) - b) &&
           std::memcmp(a, b, length) == 0;
}

// The field's bytes in the trial and in the record; the staple has a rule
// of its own.
bool BytesEquivalent(const std::uint8_t* trial, const std::uint8_t* record, const FieldInfo& info) {
    switch (info.index) {
    case field::Binding::kIndex:
    case field::FeedDir::kIndex: return true;
    default: break;
    }
    if (info.storage == settings::FieldStorage::Text) return TextsEqual(trial, record, info.size);
    return std::memcmp(trial, record, info.size) == 0;
}

bool FieldEquivalent(const CoreData& trial, const CoreData& record, const FieldInfo& info) {
    if (info.index == field::Staple::kIndex) return StaplesEquivalent(trial, record);
    return BytesEquivalent(trial.Bytes() + info.offset, record.Bytes() + info.offset, info);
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
            if (info.storage == settings::FieldStorage::Text) found.push_back(&info);
        return found;
    }();
    return texts;
}

bool SamePlainFieldBytes(const CoreData& trial, const CoreData& record) {
    for (const ByteRange& range : PlainFieldRanges())
        if (std::memcmp(trial.Bytes() + range.offset, record.Bytes() + range.offset, range.size) != 0) return false;
    return true;
}

// A text whose last byte is the terminator needs no search; most texts
// are padded with them.
bool TextTerminated(const CoreData& record, const FieldInfo& info) {
    const std::uint8_t* text = record.Bytes() + info.offset;
    return text[info.size - 1] == 0 || std::memchr(text, 0, info.size) != nullptr;
}

bool TextsTerminated(const CoreData& record) {
    for (const FieldInfo* info : TextFields())
        if (!TextTerminated(record, *info)) return false;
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

static_assert(field::Staple::kSize == 1 && field::Binding::kSize == 1);

// The staple and binding the record had when the trial began.
StapleOnSide StapleBeforeTrial(const Trial& trial) {
    StapleOnSide before = StapleOf(trial.Scratch());
    for (const TrialUndoLog::Entry& write : trial.Writes()) {
        if (write.field == field::Staple::kIndex) before.staple = *trial.BytesBefore(write);
        if (write.field == field::Binding::kIndex) before.binding = *trial.BytesBefore(write);
    }
    return before;
}

// Only the fields the trial wrote can differ from the record it began
// with; a text the trial did not write is as terminated as it was.
bool TrialChangedOnlyBindingAndFeedDir(const Trial& trial) {
    const CoreData& now = trial.Scratch();
    if (!TextsTerminated(now)) return false;
    for (const TrialUndoLog::Entry& write : trial.Writes()) {
        const FieldInfo& info = kCoreDataFields[write.field];
        const bool equivalent = write.field == field::Staple::kIndex
                                    ? StaplesEquivalent(StapleOf(now), StapleBeforeTrial(trial))
                                    : BytesEquivalent(now.Bytes() + info.offset, trial.BytesBefore(write), info);
        if (!equivalent) return false;
    }
    return true;
}

}  // namespace

bool IsAcceptableTrial(const CoreData& trial, const CoreData& record, const settings::InstallableOptions* installed,
                       PaperFeature feature) {
    return ChangedOnlyBindingAndFeedDir(trial, record) &&
           AllowedForFeature(settings::GetOutputPaper(trial), feature, installed);
}

bool IsAcceptableTrial(const Trial& trial, PaperFeature feature) {
    return TrialVerdict(trial).Accepts(feature, trial.Tracker().Installed());
}

TrialVerdict::TrialVerdict(const Trial& trial) {
    if (TrialChangedOnlyBindingAndFeedDir(trial)) sheet_ = settings::GetOutputPaper(trial.Scratch());
}

bool TrialVerdict::Accepts(PaperFeature feature, const settings::InstallableOptions* installed) const noexcept {
    return sheet_.has_value() && AllowedForFeature(*sheet_, feature, installed);
}

}  // namespace rules
