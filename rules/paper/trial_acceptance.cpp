#include "rules/paper/trial_acceptance.h"

#include <cstring>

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

bool ChangedOnlyBindingAndFeedDir(const CoreData& trial, const CoreData& record) {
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
