// The media fields of the Paper page's trays as controls edit them: per
// tray row the four fields (type, weight, colour, pre-punched), each with
// the binder of an in-place choice editor, the user's change and its value
// list; and the creators of the Auto tray's four features, which other
// pages show with controls of their own.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <array>
#include <cstdint>

#include "settings/record/enum_table.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/feature_controls.h"
#include "ui/pages/framework/page_app.h"

namespace kestrum {

class PdCcChoice;

// The four media fields of a tray, in the record's order.
enum class MediaField { Type = 0, Weight = 1, Color = 2, Prepunched = 3 };
inline constexpr std::size_t kMediaFieldCount = 4;

struct MediaCell {
    // Fills and binds a choice to the field, without label; null for the
    // pre-punched flag, which is a check cell.
    void (*bind)(PdCcChoice& choice, PageApp* app);
    // One user change of the field to the value.
    void (*set)(ChangeEngine& engine, std::uint8_t value);
    const void* (*address)(const ChangeEngine& engine);
    const settings::EnumTable& (*values)();
};
using TrayMediaCells = std::array<MediaCell, kMediaFieldCount>;

// By InputSlot numbering; a number outside the trays gives the Auto
// tray's cells.
const TrayMediaCells& MediaCellsOfTray(std::int32_t tray);
const MediaCell& MediaCellOf(std::int32_t tray, MediaField field);

// The addresses of every tray's four fields, the Auto tray's first.
std::vector<const void*> TrayMediaFieldAddresses(const ChangeEngine& engine);

// The Auto tray's features, created only in a parent another page gives:
// the page has no controls of its own for them, so without a parent each
// answers the empty record. The weight is a choice in the user's weight
// unit; the pre-punched check box created in a parent is its own label.
FeatureControls CreateMediaTypeAutoControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
FeatureControls CreateMediaWeightAutoControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
FeatureControls CreateMediaColorAutoControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
FeatureControls CreateMediaPrepunchedAutoControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);

}  // namespace kestrum
