// The colour swatches and the weight labels of the value choices.
#include "ui/controls/bound/bound_value_choices.h"

#include <wx/image.h>

#include "settings/localisation/media_weight_rows.h"
#include "ui/app/views/settings_change_app.h"
#include "ui/app/views/user_preferences_app.h"
#include "ui/controls/bound/owned_callback.h"
#include "ui/controls/leaf/resource_images.h"

namespace kestrum {

// Fills two kinds of choice from an enum table through the shared AppendEnumEntries, each with its
// own hook: one draws a bitmap per entry, the other maps the label's row to the user's weight
// unit. The weight choice also remembers its table and observes the unit field, so a later unit
// change rebinds the labels without filling the choice again.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcColorChoice, PdCcBitmapChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcWeightChoice, PdCcChoice);

namespace {

std::int64_t RowInUnit(std::int64_t row, std::int32_t unit) {
    const std::int64_t inUnit = settings::MediaWeightRowForUnit(row, unit);
    // A result of -1 means the unit has no such row, so row 40 then stays 40.
    return inUnit != -1 ? inUnit : row;
}

}  // namespace

wxBitmap PdCcColorChoice::Swatch(const char* keyword) {
    // A null and an empty keyword both become black here, before parsing.
    const wxColour colour = ParseHexColour(keyword != nullptr && *keyword != '\0' ? keyword : "000000");
    wxImage image(kSwatchSize, kSwatchSize);
    for (int y = 0; y < kSwatchSize; ++y) {
        for (int x = 0; x < kSwatchSize; ++x) image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
    }
    return wxBitmap(image);
}

int PdCcColorChoice::AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
    return AppendEnumEntries(*this, ItemLabels(), table, app, index, nullptr,
                             [this, &table](const wxString& label, std::uint32_t entry, DwCcChoiceItemData* data) {
                                 // The entry number indexes the table, so the swatch comes from
                                 // the same entry as the label.
                                 return Append(label, Swatch(table.entries[entry].ppdOption), data);
                             });
}

int PdCcWeightChoice::AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
    // The application object is all of these; a stand-in that is not
    // labels as the plain choice does.
    auto* preferences = dynamic_cast<UserPreferencesApp*>(app);
    auto* changes = dynamic_cast<SettingsChangeApp*>(app);
    // A null app also ends here, as both casts give null; no table is kept and no observer added.
    if (preferences == nullptr || changes == nullptr) return PdCcChoice::AppendEnumItems(table, app, index);
    // Only the pointer is kept, so the table must outlive its use by this control.
    table_ = &table;
    const std::int32_t unit = preferences->WeightUnit();
    const int item = AppendEnumEntries(*this, ItemLabels(), table, app, index,
                                       [unit](std::int64_t row) { return RowInUnit(row, unit); });
    // Filling the choice again must not add a second observer. The first one suffices, as
    // relabelling reads table_ when the unit changes and so finds the latest table.
    if (!unitObserved_) {
        unitObserved_ = true;
        changes->Changes().AddGroupObserverForField(preferences->WeightUnitField(),
                                                    MakeOwnedCallback(*this, [this, app, preferences](int flags) {
                                                        if ((flags & change_flags::kValueChanged) != 0)
                                                            RelabelInUnit(*app, preferences->WeightUnit());
                                                    }));
    }
    return item;
}

void PdCcWeightChoice::RelabelInUnit(TextsApp& app, std::int32_t unit) {
    if (table_ == nullptr) return;
    // Each label starts from the table's own row, not the one now shown, so an entry that fell
    // back in one unit can still find its row in the next.
    for (std::uint32_t entry = 0; entry < table_->valueCount; ++entry)
        ItemLabels().Rebind(*this, app, entry, RowInUnit(table_->entries[entry].textId, unit));
}

}  // namespace kestrum
