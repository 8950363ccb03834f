// The crease position spin control: inch limits and the clamp after a
// change of the measure unit.
#include "ui/controls/bound/crease_spin_ctrl.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/app/views/user_preferences_app.h"
#include "ui/controls/bound/window_observer.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(PdCcCreaseSpinCtrl, PdCcSpinCtrl);

namespace {

struct CreaseInchMinimum {
    std::string_view controlName;
    std::int32_t minimum;
};

// The millimetre minimums 7.0, 8.0, 9.0 and 10.0 mm rounded up to the next
// hundredth of an inch (0.28, 0.32, 0.36, 0.40), in 1/10000 mm.
constexpr std::array<CreaseInchMinimum, 4> kCreaseInchMinimums{{
    {"FOLD_SPIN_CREASEPOSITION1VALUE", 71120},
    {"FOLD_SPIN_CREASEPOSITION2VALUE", 81280},
    {"FOLD_SPIN_CREASEPOSITION3VALUE", 91440},
    {"FOLD_SPIN_CREASEPOSITION4VALUE", 101600},
}};

// 0.1 mm: 290.0 mm shows as 11.42 inch, 289.9 mm as 11.41.
constexpr std::int32_t kInchMaximumMargin = 1000;

static_assert(IsInchScale(254000) && !IsInchScale(10000));

}  // namespace

std::optional<CreaseInchRange> CreaseInchRangeFor(const wxString& controlName, std::int32_t maximumInForce) {
    const std::string name = controlName.ToStdString();
    for (const CreaseInchMinimum& row : kCreaseInchMinimums) {
        if (row.controlName == name) return CreaseInchRange{row.minimum, maximumInForce - kInchMaximumMargin};
    }
    return std::nullopt;
}

void PdCcCreaseSpinCtrl::SetScaleValueAndUnit(std::uint64_t scale, std::uint64_t step, std::uint64_t fewestDecimals,
                                              std::uint64_t mostDecimals, TextsApp* app, std::uint64_t unitRow) {
    valueBeforeUnitChange_ = GetValue();
    FollowScale(scale);
    PdCcSpinCtrl::SetScaleValueAndUnit(scale, step, fewestDecimals, mostDecimals, app, unitRow);
}

void PdCcCreaseSpinCtrl::FollowScale(std::uint64_t scale) {
    const bool inches = IsInchScale(scale);
    if (inches == inchMode_) return;
    inchMode_ = inches;
    if (inches) {
        EnterInchMode();
    } else {
        LeaveInchMode();
    }
}

void PdCcCreaseSpinCtrl::EnterInchMode() {
    savedMinimum_ = static_cast<std::uint32_t>(GetMin());
    savedMaximum_ = static_cast<std::uint32_t>(GetMax());
    const auto range = CreaseInchRangeFor(GetName(), static_cast<std::int32_t>(savedMaximum_));
    if (range) SetRange(range->minimum, range->maximum);
}

// Saved limits of 0 were never real limits: the ones in force stay.
void PdCcCreaseSpinCtrl::LeaveInchMode() {
    if (savedMinimum_ != 0 && savedMaximum_ != 0) {
        SetRange(static_cast<std::int32_t>(savedMinimum_), static_cast<std::int32_t>(savedMaximum_));
    }
}

void PdCcCreaseSpinCtrl::Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
                              const ChangeHandlerPtr& handler) {
    PdCcOptionBinding::Bind(app, field, observer, handler);
    const auto* preferences = dynamic_cast<const UserPreferencesApp*>(app);
    if (preferences == nullptr) return;
    app->Changes().AddGroupObserverForField(
        preferences->MeasureUnitField(),
        MakeWindowObserver(this, [this](int flags, const ObservedValues*) { OnMeasureUnitChanged(flags); }));
}

// The value keeps its exact position, though the text may round it: only
// a value the new limits move is the user's change.
void PdCcCreaseSpinCtrl::OnMeasureUnitChanged(int flags) {
    if ((flags & change_flags::kValueChanged) == 0) return;
    DwCcSpinButton* button = GetSpinButton();
    if (button == nullptr) return;
    const std::int32_t before = valueBeforeUnitChange_.value_or(GetValue());
    valueBeforeUnitChange_.reset();
    const std::int32_t clamped = std::clamp(button->GetValue(), button->GetMin(), button->GetMax());
    button->SetPositionSilently(clamped);
    ShowPosition(clamped, false);
    if (GetValue() != before) SendValueChanged(clamped);
}

}  // namespace kestrum
