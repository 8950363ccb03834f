// The four fold fields changed at once: Fold, FoldDirection, Stitch and
// Trim, each part with its own unset flag. The booklet layout folds by one
// constant value of this kind.
#pragma once

#include <cstdint>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/option_value.h"
#include "settings/record/core_data.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"

namespace rules {

// Eight bytes: each part's value followed by its unset flag.
struct FoldGroupValue {
    OptionValue<std::uint8_t> fold;
    OptionValue<std::uint8_t> foldDirection;
    OptionValue<std::uint8_t> stitch;
    OptionValue<std::uint8_t> trim;
};
static_assert(sizeof(FoldGroupValue) == 8);

// The fold of a booklet: MultiCenterFold, Outside, 2Positions and True, all
// set.
inline constexpr FoldGroupValue kBookletFold = {
    MakeOptionValue<std::uint8_t>(settings::values::Fold::kMultiCenterFold),
    MakeOptionValue<std::uint8_t>(settings::values::FoldDirection::kOutside),
    MakeOptionValue<std::uint8_t>(settings::values::Stitch::k2Positions),
    MakeOptionValue<std::uint8_t>(settings::values::Trim::kTrue),
};

// Whether the record's layout asks for the booklet fold: Booklet, with the
// crease Off or 1Piece.
bool BookletFoldApplies(const settings::CoreData& record) noexcept;

// Changes the set parts in the order Fold, FoldDirection, Stitch, Trim. A
// part that the installed units cannot give is left as it is, like an
// unset one; the parts they give still change. All taken parts are stored
// and in progress before their rules run, so no part's rules set back
// another.
void ChangeFoldGroup(settings::CoreData& record, const FoldGroupValue& value, ChangedFieldList* changes,
                     const settings::InstallableOptions* installed);

}  // namespace rules
