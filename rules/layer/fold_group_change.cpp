// The fold group change and the booklet layout's fold.
#include "rules/layer/fold_group_change.h"

#include "rules/layer/change_group.h"
#include "rules/layer/change_option.h"
#include "settings/record/core_data_fields.h"

namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// The part as the group change takes it: unset when the entry point of its
// field would not store it.
template <class F>
OptionValue<std::uint8_t> TakenPart(const OptionValue<std::uint8_t>& part,
                                    const settings::InstallableOptions* installed) {
    return EntryTakes<F>(part, installed) ? part : OptionValue<std::uint8_t>{};
}

}  // namespace

bool BookletFoldApplies(const settings::CoreData& record) noexcept {
    const std::uint8_t crease = settings::Get<field::Crease>(record);
    return settings::Get<field::Layout>(record) == values::Layout::kBooklet &&
           (crease == values::Crease::kOff || crease == values::Crease::k1Piece);
}

void ChangeFoldGroup(settings::CoreData& record, const FoldGroupValue& value, ChangedFieldList* changes,
                     const settings::InstallableOptions* installed) {
    ChangeGroup<field::Fold, field::FoldDirection, field::Stitch, field::Trim>(
        record, changes, installed, TakenPart<field::Fold>(value.fold, installed),
        TakenPart<field::FoldDirection>(value.foldDirection, installed),
        TakenPart<field::Stitch>(value.stitch, installed), TakenPart<field::Trim>(value.trim, installed));
}

}  // namespace rules
