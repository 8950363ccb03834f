// What a page publishes of the settings fields it shows: the entries of
// its feature list, and what a feature's control creator returns so that
// another page can put the feature into a sizer of its own.
#pragma once

#include <wx/sizer.h>
#include <wx/string.h>
#include <wx/window.h>

#include <memory>
#include <vector>

namespace kestrum {

class PdCcOptionBinding;

// A feature id is the field's index in the record's field list plus 2; id 1
// is the general page's quick-print group.
inline constexpr int kFirstFieldFeatureId = 2;

// A feature as the page owning it names it: the page's class name and the
// feature id. The pair is also what the general page stores.
struct FeatureEntry {
    FeatureEntry(const wxString& panel, int featureId) : panel(panel), featureId(featureId) {}

    // Equal class names (exact) and equal ids.
    bool operator==(const FeatureEntry& other) const = default;

    wxString panel;
    int featureId;
};

using FeatureList = std::vector<FeatureEntry>;

// A feature's controls: the main control and its binding (null when the
// feature has none here), its label, how the control goes into a sizer,
// and the sizer items to place after it (unit labels and the like). The
// record owns those items until a sizer takes them; an item not taken goes
// with the record (its windows stay with their parent), so a record must
// go before the windows it names.
struct FeatureControls {
    // The four border sides, the only flags under which AddWindow may
    // narrow the record's border.
    static constexpr int kBorderSides = wxTOP | wxBOTTOM | wxLEFT | wxRIGHT;
    // Placement of a window added after the control.
    static constexpr int kAddedWindowFlags = static_cast<int>(wxALIGN_CENTER_VERTICAL) | static_cast<int>(wxLEFT);
    static constexpr int kAddedWindowBorder = 5;

    // Appends a sizer item for the window (proportion 0, centred
    // vertically, 5 pixels on the left) and narrows the record's border to
    // `border` when the record's flags are border sides only.
    void AddWindow(wxWindow* window, int border);
    // Appends a sizer item; a null item is ignored.
    void AddItem(std::unique_ptr<wxSizerItem> item);

    wxWindow* control = nullptr;
    PdCcOptionBinding* binding = nullptr;
    wxWindow* label = nullptr;
    int proportion = 0;
    int flags = 0;
    int border = 0;
    std::vector<std::unique_ptr<wxSizerItem>> extras;
};

}  // namespace kestrum
