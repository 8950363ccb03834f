// The paper-name choices of the settings pages: the description of one
// entry of the device's paper catalogue (its type, weight, colour and
// punching, one line each), and the binding that fills a choice with the
// catalogue after the field's fixed item, keeps the items in step with the
// catalogue, the language and the weight unit, and shows the selected
// paper's description as the tooltip.
#pragma once

#include <wx/string.h>

#include "device/queries/paper_name_entry.h"
#include "settings/record/enum_table.h"
#include "ui/app/device/device_list_records.h"
#include "ui/app/views/texts_app.h"
#include "ui/controls/bound/bound_controls.h"

namespace kestrum {

// Empty without an application or an entry; values out of range leave
// their line out. No newline after the last line.
wxString DescribeNamedPaper(TextsApp* app, const device::PaperNameEntry* entry);

// Appends the visible entries to the choice and selects the last item of
// `name`, without a change event. A stored name that no item carries is
// kept as an item of its own, so that looking at a page changes nothing.
void FillMediaChoice(PdCcChoice* choice, const PaperNames& catalogue, const char* name, TextsApp* app);

// The selected item's description as the tooltip, set again only when it
// differs.
void UpdateChoiceTooltip(PdCcChoice* choice, TextsApp* app);

// Fills the choice (which holds the field's fixed item already) and keeps
// it in step while it lives; binds nothing unless the table holds exactly
// one value and the application offers the catalogue and the observers.
void BindMediaChoice(TextsApp* app, PdCcChoice* choice, const void* field, const settings::EnumTable* table,
                     const char* currentName);

// What a bound choice's observers run: with flags 0 or a value change, the
// items are rebuilt when they no longer match the catalogue.
struct MediaChoiceBinding {
    TextsApp* app;
    const settings::EnumTable* table;
    PdCcChoice* choice;
};
void RefreshMediaChoice(int flags, const MediaChoiceBinding& binding);

}  // namespace kestrum
