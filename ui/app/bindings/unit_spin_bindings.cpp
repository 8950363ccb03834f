/*
 * Re-expresses spin controls when the measure unit changes. Register keeps one binding per control
 * and ApplyAll goes through the whole list; both work through ApplyFrom, which discards windows
 * being deleted and hands live ones to Apply. The inch scale is computed from the stored
 * millimetre scale at each application and not written back, so switching to and fro does not wear
 * the scale down.
 */
#include "ui/app/bindings/unit_spin_bindings.h"

#include <algorithm>

#include "settings/util/wide_integer.h"
#include "ui/app/bindings/text_bindings.h"

namespace kestrum {

namespace {

// 25.4 millimetres to the inch, as a fraction.
constexpr std::uint64_t kTenthMillimetresPerInch = 254;

// A unit other than the two known ones is recorded, but the control stays as it is.
void Apply(UnitSpinBinding& binding, std::uint8_t unit, TextsApp& app) {
    binding.appliedUnit = unit;
    if (unit == kUnitMillimetres) {
        binding.control->SetScaleValueAndUnit(binding.scale, binding.millimetreStep, binding.millimetreFewestDecimals,
                                              binding.millimetreMostDecimals, app, binding.millimetreRow);
    } else if (unit == kUnitInches) {
        binding.control->SetScaleValueAndUnit(InchScale(binding.scale), binding.inchStep, binding.inchFewestDecimals,
                                              binding.inchMostDecimals, app, binding.inchRow);
    }
}

}  // namespace

// Exact in integers: a product in floating point can fall just below a whole
// number (253,999.99... for 10,000) and truncate to one less, differently on
// different processors.
std::uint64_t InchScale(std::uint64_t millimetreScale) {
    // A scale of 10,000 gives 2,540,000 and then 254,000; 33 gives 8,382 and then 838, the rest
    // being cut off. The product is wide because it can pass 64 bits before the division brings it
    // down.
    const settings::UInt128 tenths = settings::MultiplyWide(millimetreScale, kTenthMillimetresPerInch);
    return settings::NarrowSaturated(settings::DivideWide(tenths, 10));
}

void UnitSpinBindings::Register(const UnitSpinBinding& binding, std::uint8_t unit, TextsApp& app, const Watch& watch) {
    // Without its window a binding could not be dropped when the control goes, so it is refused
    // just like one without a control.
    if (binding.control == nullptr || binding.window == nullptr) return;
    watch(*binding.window);
    const auto same = std::find_if(bindings_.begin(), bindings_.end(),
                                   [&](const UnitSpinBinding& entry) { return entry.control == binding.control; });
    if (same != bindings_.end()) {
        *same = binding;
        // Applied in millimetres too, since the control may still show the set-up of the binding
        // just replaced.
        ApplyFrom(static_cast<std::size_t>(same - bindings_.begin()), true, unit, app);
        return;
    }
    bindings_.push_back(binding);
    if (unit == kUnitInches) ApplyFrom(bindings_.size() - 1, true, unit, app);
}

void UnitSpinBindings::ApplyAll(std::uint8_t unit, TextsApp& app) { ApplyFrom(0, false, unit, app); }

void UnitSpinBindings::ApplyFrom(std::size_t at, bool onlyOne, std::uint8_t unit, TextsApp& app) {
    while (at < bindings_.size()) {
        if (!IsLiveWindow(bindings_[at].window)) {
            bindings_.erase(bindings_.begin() + static_cast<std::ptrdiff_t>(at));
            // The erasure moved the next binding to this position, so advancing here would skip
            // it.
            continue;
        }
        Apply(bindings_[at], unit, app);
        if (onlyOne) return;
        ++at;
    }
}

void UnitSpinBindings::Forget(const wxWindow* window) {
    // Only addresses are compared and the window is not touched, so this also works while it is
    // being destroyed.
    std::erase_if(bindings_, [&](const UnitSpinBinding& binding) { return binding.window == window; });
}

}  // namespace kestrum
