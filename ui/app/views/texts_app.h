// What the pages use of the application's texts and units: texts of the
// localised text table in the user-interface language, bound to windows,
// list columns, list hints and callbacks so that a language switch sets
// them anew, and spin controls bound to the measure unit.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>
#include <vector>

#include "ui/app/bindings/text_bound_controls.h"
#include "ui/app/engine/changes/settings_observer.h"

namespace kestrum {

class TextsApp {
public:
    // The row's text in the user-interface language.
    virtual wxString GetText(std::uint64_t row) const = 0;
    // Each registers its binding; nothing for a null window, list or
    // callback (BindText then gives the empty text).
    virtual wxWindow* SetWindowLabel(wxWindow* window, std::uint64_t row) = 0;
    // A text callback is told with no flags and no values.
    virtual wxString BindText(const SettingsObserverPtr& callback, bool callNow, std::uint64_t row) = 0;
    // The new column's index; -1 for no list.
    virtual std::int64_t AddListColumn(TextBoundList* list, std::uint64_t row, std::int32_t alignment) = 0;
    virtual void SetListHint(TextBoundList* list, std::uint64_t row) = 0;
    // Switches the user-interface language; an index beyond the languages
    // selects language 0.
    virtual void SetLanguage(std::uint8_t language) = 0;
    // Binds a spin control held in `scale` value units per millimetre to
    // the measure unit; in inches it is shown at once with the inch set-up.
    virtual void RegisterUnitSpinCtrl(UnitSpinControl* control, std::uint64_t scale, std::uint64_t millimetreRow,
                                      std::uint64_t millimetreStep, std::uint64_t millimetreFewestDecimals,
                                      std::uint64_t millimetreMostDecimals, std::uint64_t inchRow,
                                      std::uint64_t inchStep) = 0;
    // Applies the current measure unit to every bound spin control, after a
    // change of the unit.
    virtual void ApplyMeasureUnit() = 0;

protected:
    ~TextsApp() = default;
};

}  // namespace kestrum
