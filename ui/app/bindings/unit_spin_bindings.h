// The application's unit bindings: every spin control whose value is a
// length, in registration order, with its set-up in millimetres and in
// inches, so that a change of the measure unit re-expresses each. A
// binding goes with its control.
#pragma once

#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/app/bindings/text_bound_controls.h"

namespace kestrum {

inline constexpr std::uint8_t kUnitMillimetres = 0;
inline constexpr std::uint8_t kUnitInches = 1;
inline constexpr std::uint64_t kInchDecimals = 2;

struct UnitSpinBinding {
    // The measure unit last applied: 0 millimetres, 1 inches.
    std::uint32_t appliedUnit = kUnitMillimetres;
    // Value units per millimetre.
    std::uint64_t scale = 0;
    std::uint64_t millimetreRow = 0;
    std::uint64_t millimetreStep = 0;
    std::uint64_t millimetreFewestDecimals = 0;
    std::uint64_t millimetreMostDecimals = 0;
    std::uint64_t inchRow = 0;
    std::uint64_t inchStep = 0;
    std::uint64_t inchFewestDecimals = kInchDecimals;
    std::uint64_t inchMostDecimals = kInchDecimals;
    UnitSpinControl* control = nullptr;
    // The control's window, compared when a window goes.
    wxWindow* window = nullptr;
};

// The scale of a binding in inches: value units per inch, truncated.
std::uint64_t InchScale(std::uint64_t millimetreScale);

class UnitSpinBindings {
public:
    using Watch = std::function<void(wxWindow& window)>;

    // A binding of the same control is replaced and applied at once; a new
    // one is applied only in inches (in millimetres the control keeps the
    // set-up its page gave it).
    void Register(const UnitSpinBinding& binding, std::uint8_t unit, TextsApp& app, const Watch& watch);
    // Applies the unit to every binding, dropping those whose control is
    // being deleted.
    void ApplyAll(std::uint8_t unit, TextsApp& app);
    void Forget(const wxWindow* window);
    const std::vector<UnitSpinBinding>& Bindings() const noexcept { return bindings_; }

private:
    // From the binding at `at`: all of them, or only the first whose
    // control is alive.
    void ApplyFrom(std::size_t at, bool onlyOne, std::uint8_t unit, TextsApp& app);

    std::vector<UnitSpinBinding> bindings_;
};

}  // namespace kestrum
