// Comparing one option of two records, the family Compare<Field>(a, b,
// installed):
// - a masked option: two values that the installed units cannot give count
//   as equal, such a value never equals one that they can give, and two
//   values they can give are compared as stored;
// - a text: equal when both end at the same place within the field and
//   agree up to there (a field filled to its end counts as different);
// - a block: the whole field byte for byte;
// - PerfectBindPaperName: equal whatever the texts without a binder, else
//   compared as a text.
#pragma once

#include <cstdint>
#include <cstring>

#include "rules/engine/bounded_strings.h"
#include "rules/layer/change_families.h"
#include "rules/units/unit_requirements.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"

namespace rules {

template <class F>
bool StoredBytesEqual(const settings::CoreData& a, const settings::CoreData& b) noexcept {
    return std::memcmp(a.Bytes() + F::kOffset, b.Bytes() + F::kOffset, F::kSize) == 0;
}

template <class F>
bool StoredTextsEqual(const settings::CoreData& a, const settings::CoreData& b) noexcept {
    return BoundedStringsEqual(reinterpret_cast<const char*>(a.Bytes() + F::kOffset),
                               reinterpret_cast<const char*>(b.Bytes() + F::kOffset), F::kSize);
}

template <class F>
bool MaskedEqual(const settings::CoreData& a, const settings::CoreData& b,
                 const settings::InstallableOptions& installed) noexcept {
    const bool unavailableA = ValueUnavailable<F>(static_cast<std::uint32_t>(settings::Get<F>(a)), installed);
    const bool unavailableB = ValueUnavailable<F>(static_cast<std::uint32_t>(settings::Get<F>(b)), installed);
    if (unavailableA != unavailableB) return false;
    return unavailableA || StoredBytesEqual<F>(a, b);
}

// The members of the texts and blocks, which read no unit byte.
template <class F>
bool CompareRecords(const settings::CoreData& a, const settings::CoreData& b) noexcept {
    constexpr OptionCompare rule = kFamiliesOf<F>.compare;
    static_assert(rule == OptionCompare::kTextMember || rule == OptionCompare::kBlockMember);
    if constexpr (rule == OptionCompare::kTextMember) {
        return StoredTextsEqual<F>(a, b);
    } else {
        return StoredBytesEqual<F>(a, b);
    }
}

template <class F>
bool Compare(const settings::CoreData& a, const settings::CoreData& b,
             const settings::InstallableOptions& installed) noexcept {
    constexpr OptionCompare rule = kFamiliesOf<F>.compare;
    static_assert(kFamiliesOf<F>.IsCompareMember(), "the field has no compare member");
    if constexpr (rule == OptionCompare::kMaskedMember) {
        return MaskedEqual<F>(a, b, installed);
    } else if constexpr (rule == OptionCompare::kBinderTextMember) {
        return !installed.Installed(settings::InstalledUnit::Binder) || StoredTextsEqual<F>(a, b);
    } else {
        return CompareRecords<F>(a, b);
    }
}

}  // namespace rules
