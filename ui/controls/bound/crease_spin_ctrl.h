// The spin control of the fold page's crease positions: in inches it
// narrows its limits to the ones its inch text announces (each minimum
// rounded up to a hundredth of an inch, the maximum 0.1 mm short of the
// millimetre one so that two decimals do not overstate it) and restores
// the millimetre limits when millimetres come back. When the measure unit
// changes it clamps its value into the limits in force and reports it as
// the user's change.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>

#include "ui/controls/bound/bound_controls.h"

namespace kestrum {

// The inch limits of a crease position, in record units, from the maximum
// in force; none for a control name that is not a crease position.
struct CreaseInchRange {
    std::int32_t minimum;
    std::int32_t maximum;
};
std::optional<CreaseInchRange> CreaseInchRangeFor(const wxString& controlName, std::int32_t maximumInForce);

// Whether a value scale counts in inches (a multiple of 25.4 in the last
// digits, as 254000 for 1/10000 inch of a millimetre record).
constexpr bool IsInchScale(std::uint64_t scale) { return scale % 254 % 10 == 0; }

class PdCcCreaseSpinCtrl : public PdCcSpinCtrl {
public:
    PdCcCreaseSpinCtrl() = default;

    using PdCcSpinCtrl::SetScaleValueAndUnit;
    void SetScaleValueAndUnit(std::uint64_t scale, std::uint64_t step, std::uint64_t fewestDecimals,
                              std::uint64_t mostDecimals, TextsApp* app, std::uint64_t unitRow) override;
    // The base binding, and with an application an observer of its measure
    // unit that lives as long as the control.
    void Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
              const ChangeHandlerPtr& handler) override;
    // With the value bit set: the position is clamped into the range, and
    // reported when that changed the value it had before the unit changed.
    void OnMeasureUnitChanged(int flags);

    bool InchMode() const { return inchMode_; }

private:
    void FollowScale(std::uint64_t scale);
    void EnterInchMode();
    void LeaveInchMode();

    bool inchMode_ = false;
    std::uint32_t savedMinimum_ = 0;
    std::uint32_t savedMaximum_ = 0;
    // The value before the last scale was applied, until a unit change uses it.
    std::optional<std::int32_t> valueBeforeUnitChange_;

    wxDECLARE_DYNAMIC_CLASS(PdCcCreaseSpinCtrl);
};

}  // namespace kestrum
