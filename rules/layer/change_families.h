// The families of the option layer at compile time: for every field of the
// record, from change_families.def, whether it has an entry point of its own,
// whether it is copied and how two records compare it. The members of every
// family are generated from this one table.
#pragma once

#include <array>
#include <cstdint>

#include "rules/engine/setter_frame.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

enum class OptionEntry : std::uint8_t { kLayer, kApp, kDirect };
enum class OptionCopy : std::uint8_t { kCopy, kNoCopy };
enum class OptionCompare : std::uint8_t {
    kPaperSize,
    kPaperPart,
    kEqual,
    kMasked,
    kMaskedMember,
    kText,
    kTextMember,
    kBlockMember,
    kBinderTextMember,
};

// Whether rule_setters.def gives the field a setter Set<F>; a field without
// one is recorded by its entry point itself.
template <class F>
inline constexpr bool kHasSetter = false;

#define FIELD_SETTER(name) \
    template <>            \
    inline constexpr bool kHasSetter<settings::field::name> = true;
#include "rules/engine/rule_setters.def"

struct OptionFamilies {
    std::uint32_t field;
    settings::FieldKind kind;
    settings::FieldStorage storage;
    bool hasSetter;
    OptionEntry entry;
    OptionCopy copy;
    OptionCompare compare;

    constexpr bool HasChange() const { return entry != OptionEntry::kDirect; }
    constexpr bool IsCompareMember() const {
        return compare == OptionCompare::kMaskedMember || compare == OptionCompare::kTextMember ||
               compare == OptionCompare::kBlockMember || compare == OptionCompare::kBinderTextMember;
    }
    // The comparison masks the values that the installed units cannot give.
    constexpr bool IsMasked() const {
        return compare == OptionCompare::kMasked || compare == OptionCompare::kMaskedMember ||
               compare == OptionCompare::kBinderTextMember;
    }
};

inline constexpr std::array<OptionFamilies, settings::kCoreDataFieldCount> kOptionFamilies = {{
#define OPTION_FIELD(name, entry, copy, compare)                                                       \
    {settings::field::name::kIndex,     settings::field::name::kKind, settings::field::name::kStorage, \
     kHasSetter<settings::field::name>, OptionEntry::k##entry,        OptionCopy::k##copy,             \
     OptionCompare::k##compare},
#include "rules/layer/change_families.def"
}};

template <class F>
inline constexpr const OptionFamilies& kFamiliesOf = kOptionFamilies[F::kIndex];

// The value an entry point, a setter and a wrapper take for a field: the
// index or the number in host order, or a pointer to the source of a text or
// a block.
template <class F>
using OptionValueType = typename SetterValueOf<F::kStorage>::type;

}  // namespace rules
