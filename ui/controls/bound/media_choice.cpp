// The paper-name choices: entry descriptions, filling and refreshing.
#include "ui/controls/bound/media_choice.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "settings/localisation/media_weight_rows.h"
#include "settings/record/enum_tables.h"
#include "settings/record/text_rows.h"
#include "ui/app/views/device_lists_app.h"
#include "ui/app/views/settings_change_app.h"
#include "ui/app/views/user_preferences_app.h"
#include "ui/controls/bound/app_views.h"
#include "ui/controls/bound/window_observer.h"

namespace kestrum {

namespace {

namespace text = settings::text;

// The value's text row of the table, or none for an index out of range.
std::int64_t ValueRow(const settings::EnumTable& table, std::int32_t index) {
    // The sign is tested first, so the cast only sees values from 0 up; a table of five values
    // accepts 0 to 4.
    if (index < 0 || static_cast<std::uint32_t>(index) >= table.valueCount) return settings::kNoText;
    return table.entries[index].textId;
}

void AppendLine(wxString& description, TextsApp& app, std::int64_t labelRow, std::int64_t valueRow) {
    // A negative row means there is no text for the value, and the label is then left out with it.
    if (valueRow < 0) return;
    description << app.GetText(static_cast<std::uint64_t>(labelRow)) << ": "
                << app.GetText(static_cast<std::uint64_t>(valueRow)) << '\n';
}

std::int64_t PrepunchedRow(std::int32_t prepunched) {
    // Only 0 and 1 have a text; other values drop the line from the description.
    if (prepunched < 0 || prepunched > 1) return settings::kNoText;
    return prepunched != 0 ? text::L10N_PAPER_LIST_PAPERNAMES_PREPUNCHED_YES
                           : text::L10N_PAPER_LIST_PAPERNAMES_PREPUNCHED_NO;
}

std::int32_t WeightUnitOf(TextsApp& app) {
    const auto* preferences = dynamic_cast<const UserPreferencesApp*>(&app);
    // An application without user preferences gets unit 0.
    return preferences != nullptr ? preferences->WeightUnit() : 0;
}

std::int64_t WeightRow(TextsApp& app, std::int32_t weightClass) {
    const std::int64_t row = ValueRow(settings::kMediaWeightAutoValues, weightClass);
    // A missing row is passed on as it is, so that only real rows are converted to the user's
    // unit.
    if (row < 0) return row;
    return settings::MediaWeightRowForUnit(row, WeightUnitOf(app));
}

std::vector<const device::PaperNameEntry*> VisibleEntries(const PaperNames& catalogue) {
    std::vector<const device::PaperNameEntry*> visible;
    for (const device::PaperNameEntry& entry : catalogue) {
        // Entries with a user flag are left out and the catalogue's order is kept. The pointers
        // lead into the catalogue, so the result must not outlive it or a change to it.
        if (entry.userFlag == 0) visible.push_back(&entry);
    }
    return visible;
}

// Whether the items after the fixed ones are the visible entries, with
// their descriptions as they read now.
bool ItemsMatchCatalogue(PdCcChoice& choice, std::uint32_t fixedItems, const PaperNames& catalogue, TextsApp* app) {
    const std::vector<const device::PaperNameEntry*> visible = VisibleEntries(catalogue);
    // One fixed item and three visible entries must give four items. This also keeps the indexes
    // below in range. An item kept for a stored name outside the catalogue makes five, so such a
    // choice is rebuilt at each refresh.
    if (choice.GetCount() != fixedItems + visible.size()) return false;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const int item = static_cast<int>(fixedItems + i);
        if (choice.GetString(item) != wxString::FromUTF8(visible[i]->name)) return false;
        // A new language or weight unit changes the descriptions but not the names, so comparing
        // names alone would miss it.
        if (choice.GetItemToolTip(item) != DescribeNamedPaper(app, visible[i])) return false;
    }
    return true;
}

void RebuildItems(PdCcChoice& choice, const MediaChoiceBinding& binding, const PaperNames& catalogue) {
    const int selected = choice.GetSelection();
    // The selection is remembered by name, since its row may shift, and has to be read before the
    // items are deleted.
    const std::string selectedName = selected >= 0 ? choice.GetItemValueNameNarrow(selected) : std::string();
    DwCcChoiceUpdateGuard guard(&choice);
    while (choice.GetCount() > binding.table->valueCount) choice.DeleteItem(static_cast<int>(choice.GetCount()) - 1);
    // Runs once only the fixed items are left, because it appends and would otherwise double the
    // entries.
    FillMediaChoice(&choice, catalogue, selectedName.c_str(), binding.app);
    UpdateChoiceTooltip(&choice, binding.app);
}

}  // namespace

wxString DescribeNamedPaper(TextsApp* app, const device::PaperNameEntry* entry) {
    if (app == nullptr || entry == nullptr) return wxString();
    wxString description;
    AppendLine(description, *app, text::L10N_PAPER_LBL_MEDIATYPE,
               ValueRow(settings::kMediaTypeAutoValues, entry->type));
    AppendLine(description, *app, text::L10N_PAPER_LBL_MEDIAWEIGHT, WeightRow(*app, entry->weight));
    AppendLine(description, *app, text::L10N_PAPER_LBL_MEDIACOLOR,
               ValueRow(settings::kMediaColorAutoValues, entry->color));
    AppendLine(description, *app, text::L10N_PAPER_LBL_MEDIAPREPUNCHED, PrepunchedRow(entry->prepunched));
    // Each line brings its own newline, so the last one is removed; the test covers a description
    // left empty because no value had a text.
    if (description.EndsWith("\n")) description.RemoveLast();
    return description;
}

void FillMediaChoice(PdCcChoice* choice, const PaperNames& catalogue, const char* name, TextsApp* app) {
    if (choice == nullptr || name == nullptr) return;
    // Looks among the items already there, which finds a fixed item; an entry of the same name
    // appended below takes precedence.
    int match = choice->FindItemByValueName(name);
    std::uint64_t added = 0;
    for (const device::PaperNameEntry* entry : VisibleEntries(catalogue)) {
        const int item = choice->Append(wxString::FromUTF8(entry->name),
                                        DwCcChoice::NewItemData(added, entry->name, DescribeNamedPaper(app, entry)));
        // A failed append uses up no key, so the keys of the added items run without gaps from 0.
        if (item < 0) continue;
        ++added;
        if (std::strcmp(entry->name, name) == 0) match = item;
    }
    // If the job names a paper the catalogue lacks, the name is appended without a description and
    // selected, instead of falling back to another paper.
    if (match < 0 && name[0] != '\0') {
        match = choice->Append(wxString::FromUTF8(name), DwCcChoice::NewItemData(added, name, wxString()));
    }
    // Reached without a match when the name is empty or could not be appended; the first item is
    // then shown.
    if (match < 0 && choice->GetCount() > 0) match = 0;
    // Selecting silently keeps a mere fill from counting as a change by the user.
    if (match >= 0 && match != choice->GetSelection()) choice->SetSelectionNotify(match, false);
}

void UpdateChoiceTooltip(PdCcChoice* choice, TextsApp*) {
    if (choice == nullptr) return;
    const int selected = choice->GetSelection();
    const wxString label = selected >= 0 ? choice->GetItemToolTip(selected) : wxString();
    // An empty label does not return here, so the tooltip of the paper selected before is removed
    // below.
    if (!label.empty() && label == choice->GetToolTipText()) return;
    choice->UnsetToolTip();
    if (!label.empty()) choice->SetToolTip(label);
}

void RefreshMediaChoice(int flags, const MediaChoiceBinding& binding) {
    // Flags of 0 ask for a refresh outright; otherwise the value-changed bit must be set, so
    // changes of state alone leave the items as they are.
    if (flags != 0 && (flags & change_flags::kValueChanged) == 0) return;
    auto* lists = dynamic_cast<DeviceListsApp*>(binding.app);
    if (binding.choice == nullptr || lists == nullptr || binding.table == nullptr) return;
    const PaperNames& catalogue = lists->GetLastPaperNames();
    // Even when the items still match, the selection may have moved, so the tooltip is brought up
    // to date.
    if (ItemsMatchCatalogue(*binding.choice, binding.table->valueCount, catalogue, binding.app)) {
        UpdateChoiceTooltip(binding.choice, binding.app);
        return;
    }
    RebuildItems(*binding.choice, binding, catalogue);
}

void BindMediaChoice(TextsApp* app, PdCcChoice* choice, const void* field, const settings::EnumTable* table,
                     const char* currentName) {
    // RebuildItems deletes down to the table's value count, so the choice must already hold
    // exactly that one fixed item.
    if (choice == nullptr || table == nullptr || table->valueCount != 1) return;
    const auto views = FindAppViews<SettingsChangeApp, UserPreferencesApp, DeviceListsApp>(app);
    if (!views) return;
    auto [changes, preferences, lists] = *views;
    const MediaChoiceBinding binding{app, table, choice};
    // The binding is captured by value, but its pointers are not owned: the application and the
    // table must outlive the observer.
    const auto refresh = [binding](int flags, const ObservedValues*) { RefreshMediaChoice(flags, binding); };
    changes->Changes().AddFieldObserver(field, MakeWindowObserver(choice, refresh));
    // Language and weight unit are watched as well, because the descriptions depend on both while
    // the field's own value stays the same.
    changes->Changes().AddGroupObserver({preferences->LanguageField(), preferences->WeightUnitField()},
                                        MakeWindowObserver(choice, refresh));
    // The first fill is done directly, so the choice is complete without waiting for an observer
    // to run.
    FillMediaChoice(choice, lists->GetLastPaperNames(), currentName, app);
    UpdateChoiceTooltip(choice, app);
}

}  // namespace kestrum
