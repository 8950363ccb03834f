// The tone-curve choice: the fixed items of the ToneCurve field's own
// enumeration, then one item per tone curve of the device, each named by
// the curve and keyed by its position among the curves; kept in step with
// the application's tone curves.
#pragma once

#include <string>

#include "settings/record/enum_table.h"
#include "ui/app/bindings/bound_choice.h"
#include "ui/app/device/device_list_records.h"

namespace kestrum {

// Appends the curves' items and selects the item of `valueName` (a curve's
// over a fixed item of that name), without an event. When no item has the
// name: without curves (the device's were never learnt) the name is kept
// as an item of its own, so that showing a page changes nothing; with
// curves, item 0 is selected with the selection event, so that the field
// takes the first value. Nothing without a choice or a value name.
void SelectToneCurveItem(BoundChoice* choice, const ToneCurves& curves, const char* valueName);

// Whether the choice shows exactly the fixed items and then the curves.
bool ToneCurveItemsMatch(BoundChoice& choice, const settings::EnumTable& fixed, const ToneCurves& curves);

// Rebuilds the curves' items, keeping the selected value when a curve
// still has it.
void RefillToneCurveItems(BoundChoice& choice, const settings::EnumTable& fixed, const ToneCurves& curves);

}  // namespace kestrum
