/*
 * Applies a set of optional values to a settings record as a single change. One tracker serves two
 * passes: the first stores each set value and marks its field as in progress, the second runs the
 * rule setters for the same fields in the same order. Every setter therefore starts from a record
 * that already holds all the new values. Unset values are skipped in both passes.
 */
#include "driver-shared/devmode/devmode_values.h"

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/setter_frame.h"
#include "rules/units/unit_availability.h"

namespace driver_shared {

namespace field = settings::field;

namespace {

// The store bypasses the setters, so no rule runs yet. F fixes both the field stored and the
// reference appended, so the two cannot disagree.
template <class F, class V>
void HoldInProgress(settings::CoreData& record, rules::ChangeTracker& tracker, const V& value) {
    rules::StoreValue<F>(record, value);
    tracker.InProgress().Append(rules::FieldRef::Of<F>(record));
}

}  // namespace

void ApplyDevmodeValues(settings::CoreData& record, const DevmodeValues& values,
                        const settings::InstallableOptions* installed) {
    // Decided once, before anything is stored, so that the slot is never held without its setter
    // running later. With no installed options, a set slot is usable as it is.
    const bool slotUsable =
        values.inputSlot && (installed == nullptr || !rules::TrayUnavailable(*values.inputSlot, *installed));
    rules::ChangedFieldList changes;
    rules::ChangeTracker tracker(changes, installed, record);

    if (values.pageSizeName) HoldInProgress<field::PageSizeName>(record, tracker, values.pageSizeName->c_str());
    if (values.pageSizeType) HoldInProgress<field::PageSizeType>(record, tracker, *values.pageSizeType);
    if (values.customPageSizeWidth)
        HoldInProgress<field::CustomPageSizeWidth>(record, tracker, *values.customPageSizeWidth);
    if (values.customPageSizeHeight)
        HoldInProgress<field::CustomPageSizeHeight>(record, tracker, *values.customPageSizeHeight);
    if (values.pageSize) HoldInProgress<field::PageSize>(record, tracker, *values.pageSize);
    if (values.orientation) HoldInProgress<field::Orientation>(record, tracker, *values.orientation);
    if (slotUsable) HoldInProgress<field::InputSlot>(record, tracker, *values.inputSlot);
    if (values.resolution) HoldInProgress<field::Resolution>(record, tracker, *values.resolution);

    // This pass must not begin before the last hold above, or a rule could act on a field whose
    // new value has yet to arrive.
    if (values.pageSizeName) rules::SetPageSizeName(record, values.pageSizeName->c_str(), tracker);
    if (values.pageSizeType) rules::SetPageSizeType(record, *values.pageSizeType, tracker);
    if (values.customPageSizeWidth) rules::SetCustomPageSizeWidth(record, *values.customPageSizeWidth, tracker);
    if (values.customPageSizeHeight) rules::SetCustomPageSizeHeight(record, *values.customPageSizeHeight, tracker);
    if (values.pageSize) rules::SetPageSize(record, *values.pageSize, tracker);
    if (values.orientation) rules::SetOrientation(record, *values.orientation, tracker);
    if (slotUsable) rules::SetInputSlot(record, *values.inputSlot, tracker);
    if (values.resolution) rules::SetResolution(record, *values.resolution, tracker);
}

}  // namespace driver_shared
