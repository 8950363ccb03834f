// Two option-bound choices whose items tell more than a text: the colour
// choice shows a swatch of each value's colour before its label, and the
// weight choice labels each weight class in the user's weight unit,
// following a change of that unit.
#pragma once

#include <wx/bitmap.h>

#include "ui/controls/bound/bound_controls.h"

namespace kestrum {

// A value's PPD option keyword is its colour as six hexadecimal digits
// (red, green, blue); a value without one is black.
class PdCcColorChoice : public PdCcBitmapChoice {
public:
    using PdCcBitmapChoice::PdCcBitmapChoice;
    static constexpr int kSwatchSize = 21;

    int AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) override;

    // The swatch of a keyword.
    static wxBitmap Swatch(const char* keyword);

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcColorChoice);
};

// Its labels are the rows of the same weight class in the user's unit; a
// row that has none in that unit is used as it is. The application must
// also be the one of the user's preferences and of the settings changes.
class PdCcWeightChoice : public PdCcChoice {
public:
    using PdCcChoice::PdCcChoice;

    int AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) override;

private:
    // Binds every value's label again in the unit.
    void RelabelInUnit(TextsApp& app, std::int32_t unit);

    const settings::EnumTable* table_ = nullptr;
    bool unitObserved_ = false;

    wxDECLARE_DYNAMIC_CLASS(PdCcWeightChoice);
};

}  // namespace kestrum
