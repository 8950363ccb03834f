// What the text and unit bindings ask of the controls they keep up to
// date: the list control whose column titles and hint follow the language,
// and the spin control whose value is shown in millimetres or inches. The
// control library's list and spin controls implement them.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>

namespace kestrum {

class TextsApp;

class TextBoundList {
public:
    virtual wxWindow& ListWindow() = 0;
    // Appends a column titled `label`, resizable unless `marker`; its index.
    virtual std::int64_t AppendColumn(const wxString& label, std::int32_t alignment, bool marker) = 0;
    virtual std::int64_t ColumnCount() const = 0;
    // Replaces the title; the width stays.
    virtual void SetColumnLabel(std::int64_t column, const wxString& label) = 0;
    // Gives every column its requested width again.
    virtual void ApplyColumnWidths() = 0;
    virtual std::int32_t DisplayMode() const = 0;
    virtual void SetDisplayMode(std::int32_t mode) = 0;
    virtual void SetHintText(const wxString& text) = 0;
    virtual std::int64_t RowCount() const = 0;
    virtual void RefreshRow(std::int64_t row) = 0;
    virtual void UpdateScrollRange() = 0;

protected:
    ~TextBoundList() = default;
};

class UnitSpinControl {
public:
    virtual wxWindow& SpinWindow() = 0;
    // Keeps the value shown, re-expressed in `scale` value units per
    // millimetre, and takes the step, the decimals and the unit label row
    // (whose text follows the language through the application).
    virtual void SetScaleValueAndUnit(std::uint64_t scale, std::uint64_t step, std::uint64_t fewestDecimals,
                                      std::uint64_t mostDecimals, TextsApp& app, std::uint64_t unitRow) = 0;

protected:
    ~UnitSpinControl() = default;
};

}  // namespace kestrum
