// What the finishing and layout pages share beside their features: the
// field lists they observe, the print preview with the output paper's
// caption, and the fold and collate previews of the preview table.
#pragma once

#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

// The addresses of the fields in the application's live record, in the
// order given; empty without application.
template <class... Fields>
FieldList FieldAddresses(PageApp* app) {
    if (app == nullptr) return {};
    return FieldList{app->changes.Changes().template FieldAddress<Fields>()...};
}

// The row of a page's feature table for the feature id; null for none.
template <class Row>
const Row* FindFeatureRow(std::span<const Row> rows, int featureId) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [featureId](const Row& row) { return row.featureId == featureId; });
    return found != rows.end() ? &*found : nullptr;
}

// A field's schema name as a creator takes it.
inline wxString OptionNameOf(std::string_view name) { return wxString::FromUTF8(name.data(), name.size()); }

// The first window of the class with the name below the page; null when
// there is none.
template <class Window>
Window* FindPageWindow(Base4Panels& page, const wxString& name) {
    return ObjectAs<Window>(FindWindowByNameAndClass(&page, name, wxCLASSINFO(Window)));
}

// The fields the print preview and its output-paper caption depend on.
FieldList PrintPreviewFields(const settings::CoreData& record);

// Paints the named preview panel with the print preview of the live record,
// in the panel's bottom right corner and captioned with the output paper's
// name and size, and repaints it whenever one of the fields it depends on
// changes. Nothing when the panel is missing.
void BindPrintPreview(Base4Panels& page, const wxString& panelName);

// Binds the page's panels of the preview table (the fold and the collate
// previews) and repaints each whenever one of its fields changes; the
// panels bound.
int BindTablePreviews(Base4Panels& page);

}  // namespace kestrum
