// The favourites box: its list, its two menus, loading and storing
// favourites, and the saved-settings file actions.
#include "ui/controls/bound/favorites_combo_box.h"

#include <wx/dc.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/settings.h>

#include <chrono>
#include <tuple>
#include <utility>

#include "rules/layer/record_comparison.h"
#include "rules/layer/reset_unavailable_options.h"
#include "rules/layer/ui_change_entry_points.h"
#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "ui/app/config/favorite_config_store.h"
#include "ui/app/config/global_settings.h"
#include "ui/app/config/settings_file_io.h"
#include "ui/app/engine/models/paper_list.h"
#include "ui/app/engine/models/printer_favorite_store.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/app/views/installed_units_app.h"
#include "ui/app/views/live_settings_app.h"
#include "ui/app/views/printer_identity_app.h"
#include "ui/app/views/settings_change_app.h"
#include "ui/app/views/texts_app.h"
#include "ui/controls/bound/app_views.h"
#include "ui/controls/bound/split_button.h"
#include "ui/controls/bound/window_observer.h"
#include "ui/controls/text/refusal_beep.h"

namespace kestrum {

// Offers item 0 for the default settings and one item per favourite slot, filled from the user's
// configuration and the printer's store. Each filled slot owns a heap copy of its content,
// attached to its list item. A selection rebuilds the baseline, which drawing compares with the
// live settings, and the entries of both menus. Loading passes the cached content to the dialog;
// saving writes a copy of the live record to a store and then replaces the cached content.
// AttachButtons has to come first, since the actions return at once without the application's
// views, and loading and the file dialogs also need SetDialog.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcFavoritesComboBox, PdCcComboBox);

namespace {

namespace text = settings::text;

// The stored time doubles as the mark of a filled slot: LoadFavorite returns it, and 0 there means
// empty.
std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The printer of the embedding, opened for reading or with full access.
bool OpenPrinter(settings::PrinterHandle& printer, const PrinterIdentityApp& app, std::int32_t access) {
    // An empty printer name is refused before anything is opened. The converted name is kept in a
    // local because Open gets a pointer into it, and success is judged by the handle afterwards.
    if (app.PrinterName().empty()) return false;
    const std::u16string name = ToUtf16(app.PrinterName());
    printer.Open(name.c_str(), access);
    return printer.IsUsable();
}

// A path that ends in a directory separator has no name part and is refused. Whether the file
// exists is not looked at.
bool IsValidFileName(const wxString& path) {
    const wxFileName name(path);
    return !path.empty() && name.IsOk() && name.HasName();
}

}  // namespace

PdCcFavoritesComboBox::PdCcFavoritesComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxString& name)
    : PdCcComboBox(parent, id, value, position, size, style, name) {}

// The contents have to be freed here: once the base destructors run, a virtual call no longer
// reaches this class's DoClear.
PdCcFavoritesComboBox::~PdCcFavoritesComboBox() { FreeFavoriteItems(); }

// Each content is detached right after it is deleted, so that its list item does not go on
// pointing at freed memory. Empty slots hold null, which delete accepts.
void PdCcFavoritesComboBox::FreeFavoriteItems() {
    for (unsigned int index = 0; index < GetCount(); ++index) {
        delete ItemOf(index);
        DetachItemObject(static_cast<int>(index));
    }
}

void PdCcFavoritesComboBox::AttachButtons(wxAppConsole* application, wxWindow* loadButton, wxWindow* saveButton) {
    const auto views = FindAppViews<GlobalSettingsApp, PrinterIdentityApp, TextsApp, InstalledUnitsApp,
                                    SettingsChangeApp, LiveSettingsApp>(application);
    // The views are unpacked by position, so the types named in the call above must stay in the
    // order of the members of AppViews.
    app_ = views ? std::make_from_tuple<AppViews>(*views) : AppViews{};
    loadButton_ = loadButton;
    saveButton_ = saveButton;
    // This return comes before any binding, so hidden buttons have no click handler and the list
    // stays unfilled.
    if (!HasApp() || loadButton == nullptr || saveButton == nullptr) {
        Hide();
        if (loadButton != nullptr) loadButton->Hide();
        if (saveButton != nullptr) saveButton->Hide();
        return;
    }
    BindButton(loadButton, text::L10N_MAIN_FAVORITESETTINGSLIST_LOAD);
    BindButton(saveButton, text::L10N_MAIN_FAVORITESETTINGSLIST_SAVE);
    // Connected before FillList, whose closing SelectSlot(0) is then answered by
    // OnSelectionChanged and so builds the first baseline and the first menus.
    ConnectChangeHandler(std::make_shared<ChangeHandler>([this](wxEvent& event) { OnSelectionChanged(event); }));

    // The note beside the name follows every change of the live settings.
    std::vector<const void*> fields;
    const settings::CoreData& live = app_.changes->Changes().Live();
    // The observed fields are addresses inside the live record itself, one for each row of the
    // field table; a field added to that table is followed without a change here.
    for (const settings::FieldInfo& field : settings::kCoreDataFields) fields.push_back(live.Bytes() + field.offset);
    app_.changes->Changes().AddGroupObserver(
        std::move(fields), MakeWindowObserver(this, [this](int, const ObservedValues*) { Refresh(); }));
    FillList();
}

// The face runs the menu's first entry while it is enabled; a split button
// opens its menu itself otherwise. The box is the handler, so the binding
// goes when it goes.
void PdCcFavoritesComboBox::BindButton(wxWindow* button, std::uint64_t row) {
    app_.texts->SetWindowLabel(button, row);
    button->Bind(wxEVT_BUTTON, &PdCcFavoritesComboBox::OnButton, this, button->GetId());
}

void PdCcFavoritesComboBox::OnButton(wxCommandEvent& event) {
    // Skipped before the early returns, so that other handlers get the click whether or not an
    // entry runs.
    event.Skip();
    const std::vector<FavoriteMenuEntry>* entries = EntriesOf(event.GetEventObject());
    if (entries == nullptr || entries->empty() || !entries->front().enabled) return;
    // The entry may change the menus: it runs from a copy.
    const FavoriteMenuEntry entry = entries->front();
    entry.action();
}

// The result points at the member vectors, whose elements UpdateButtons replaces; a caller that
// runs an action must not keep using an element through it.
const std::vector<FavoriteMenuEntry>* PdCcFavoritesComboBox::EntriesOf(const wxObject* button) const {
    if (button == nullptr) return nullptr;
    if (button == loadButton_) return &loadEntries_;
    if (button == saveButton_) return &saveEntries_;
    return nullptr;
}

// A split button shows the entries as its menu.
void PdCcFavoritesComboBox::GiveEntries(wxWindow* button, const std::vector<FavoriteMenuEntry>& entries) {
    // A button of another class gets no menu, but its click still runs the first entry through
    // OnButton. A split button gets copies, so the entries have to be given again after each
    // change.
    auto* split = dynamic_cast<PdCcSplitButton*>(button);
    if (split == nullptr) return;
    std::vector<SplitButtonEntry> menu;
    for (const FavoriteMenuEntry& entry : entries) menu.push_back({entry.label, entry.action, entry.enabled});
    split->SetEntries(std::move(menu));
}

// The name is built in the current language, so the same empty slot is named differently after a
// language switch.
std::string PdCcFavoritesComboBox::DefaultName(std::uint32_t n) const {
    return DefaultFavoriteName(app_.texts->GetText(text::L10N_MAIN_FAVORITESETTINGSLIST_UNTITLED).utf8_string(), n);
}

// The selected item may have been renamed in the edit field without the list knowing yet, so its
// name is taken from the field and the others' from the list.
std::string PdCcFavoritesComboBox::ItemName(std::uint32_t n) const {
    const bool selected = static_cast<int>(n) == GetSelection();
    return (selected ? GetValue() : GetString(n)).utf8_string();
}

// Null stands for an empty slot as well as for an index past the list. The cast relies on
// AppendSlot and SetSlotItem attaching nothing but FavoriteItem objects.
FavoriteItem* PdCcFavoritesComboBox::ItemOf(std::uint32_t n) const {
    if (n >= GetCount()) return nullptr;
    return static_cast<FavoriteItem*>(GetItemObject(static_cast<int>(n)));
}

const FavoriteItem* PdCcFavoritesComboBox::SlotItem(std::uint32_t n) const { return n >= 1 ? ItemOf(n) : nullptr; }

// The content goes before the item does, because after the removal the index would name the
// following item. An index out of range is passed to the base untouched.
void PdCcFavoritesComboBox::DeleteItem(int index) {
    if (index >= 0 && index < static_cast<int>(GetCount())) {
        delete ItemOf(static_cast<std::uint32_t>(index));
        DetachItemObject(index);
    }
    PdCcComboBox::DeleteItem(index);
}

// The contents are freed while the items can still be counted; after the base has cleared the list
// they could no longer be reached.
void PdCcFavoritesComboBox::DoClear() {
    FreeFavoriteItems();
    PdCcComboBox::DoClear();
}

// The list item takes over the heap copy, which FreeFavoriteItems, DeleteItem or SetSlotItem
// deletes later. The key is n, and so is the index, because FillList has put the default item
// first.
void PdCcFavoritesComboBox::AppendSlot(std::uint32_t n, FavoriteSlotEntry entry) {
    FavoriteItem* item = entry.item ? new FavoriteItem(std::move(*entry.item)) : nullptr;
    Append(wxString::FromUTF8(entry.name), NewItemDataForObject(n, item, wxString()));
}

// Ownership passes from the pointer to the list item once the old content is deleted. The slot
// must exist, which StoreFavorite checks before it calls.
void PdCcFavoritesComboBox::SetSlotItem(std::uint32_t n, std::unique_ptr<FavoriteItem> item) {
    delete ItemOf(n);
    SetItemObject(static_cast<int>(n), item.release());
}

// A selection made here counts as the user's, so that the box answers it.
void PdCcFavoritesComboBox::SelectSlot(int index) {
    OnUserAccepted(index);
    SetSelectionNotify(index, true);
}

void PdCcFavoritesComboBox::FillList() {
    if (!HasApp()) return;
    Clear();
    // Item 0 starts blank and gets its text in OnLanguageChanged, the callback bound below. It
    // also makes the index of every later item equal its slot number.
    Append(wxString());
    wxConfigBase* config = app_.global->GetConfig(true);
    std::optional<ConfigFavoriteStore> user;
    if (config != nullptr) user.emplace(*config);
    // Without a user configuration the list still gets the fewest slots, so that the printer's
    // favourites can be shown.
    const std::uint32_t count = user ? user->SlotCount() : kFewestFavoriteSlots;
    // Declared before the store built on it, so that the store is destroyed first.
    settings::PrinterHandle printer;
    std::optional<PrinterFavoriteStore> allUsers;
    if (OpenPrinter(printer, *app_.printer, settings::kPrinterUseAccess)) allUsers.emplace(printer);

    const std::string untitled = app_.texts->GetText(text::L10N_MAIN_FAVORITESETTINGSLIST_UNTITLED).utf8_string();
    std::vector<FavoriteSlotEntry> slots =
        ReadFavoriteSlots(user ? &*user : nullptr, allUsers ? &*allUsers : nullptr, count, untitled);
    {
        DwCcChoiceUpdateGuard batch(this);
        // Slots count from 1 and the vector from 0: slot 1 comes from slots[0]. The entries are
        // moved out, so the vector is not to be read afterwards.
        for (std::uint32_t n = 1; n <= slots.size(); ++n) AppendSlot(n, std::move(slots[n - 1]));
    }
    app_.texts->BindText(MakeWindowObserver(this, [this](int, const ObservedValues*) { OnLanguageChanged(); }), true,
                         text::L10N_MAIN_FAVORITESETTINGSLIST_DEFAULTSETTINGS);
    SelectSlot(0);
}

void PdCcFavoritesComboBox::OnLanguageChanged() {
    Freeze();
    SetString(0, app_.texts->GetText(text::L10N_MAIN_FAVORITESETTINGSLIST_DEFAULTSETTINGS));
    for (std::uint32_t n = 1; n < GetCount(); ++n) {
        // A slot with content keeps the name it was saved under; only empty slots carry a default
        // name that has to be translated.
        if (ItemOf(n) != nullptr) continue;
        const wxString name = wxString::FromUTF8(DefaultName(n));
        if (GetString(n) != name) SetString(n, name);
    }
    Thaw();
    // The menus' entries are in the language they were made in.
    UpdateButtons();
}

// Goes to the store itself, not to the cached items. Every source but the all-users one reads the
// user's configuration, so LoadFavorite has to deal with the list source before it calls.
std::optional<FavoriteContent> PdCcFavoritesComboBox::ReadSlot(FavoriteSource source, std::uint32_t n) {
    if (source == kFavoriteSourceAllUsers) {
        settings::PrinterHandle printer;
        if (!OpenPrinter(printer, *app_.printer, settings::kPrinterUseAccess)) return std::nullopt;
        PrinterFavoriteStore store(printer);
        return LoadFavoriteSlot(store, n);
    }
    wxConfigBase* config = app_.global->GetConfig(true);
    if (config == nullptr) return std::nullopt;
    ConfigFavoriteStore store(*config);
    return LoadFavoriteSlot(store, n);
}

// Each output may be null. When the slot is empty the record and the summary are left as they
// were, so a caller can fill them with defaults beforehand, as OnLoad does.
std::int64_t PdCcFavoritesComboBox::LoadFavorite(FavoriteSource source, std::uint32_t n, std::string* name,
                                                 settings::CoreData* record, summary::DevModeSummary* summary) {
    if (!HasApp() || n < 1) return 0;
    if (name != nullptr) *name = DefaultName(n);
    if (source == kFavoriteSourceList) {
        const FavoriteItem* item = ItemOf(n);
        if (item == nullptr) return 0;
        if (name != nullptr) *name = ItemName(n);
        if (summary != nullptr) *summary = item->summary;
        if (record != nullptr) *record = item->record;
        return item->time;
    }
    std::optional<FavoriteContent> content = ReadSlot(source, n);
    if (!content) return 0;
    if (name != nullptr) *name = content->name;
    if (summary != nullptr) *summary = content->summary;
    if (record != nullptr) *record = content->record;
    return content->time;
}

bool PdCcFavoritesComboBox::WriteSlot(FavoriteSource source, std::uint32_t n, const std::string& name,
                                      const settings::CoreData& record, const summary::DevModeSummary& summary,
                                      std::int64_t time) {
    // Writing opens the printer with full access, where ReadSlot asks only for use access, so a
    // user who can read these favourites may still fail here.
    if (source == kFavoriteSourceAllUsers) {
        settings::PrinterHandle printer;
        if (!OpenPrinter(printer, *app_.printer, settings::kPrinterFullAccess)) return false;
        PrinterFavoriteStore store(printer);
        return StoreFavoriteSlot(store, n, name, record, summary, time);
    }
    // The list source is only the cache of the box and cannot be written to.
    if (source != kFavoriteSourceUser) return false;
    wxConfigBase* config = app_.global->GetConfig(true);
    if (config == nullptr) return false;
    ConfigFavoriteStore store(*config);
    return StoreFavoriteSlot(store, n, name, record, summary, time);
}

bool PdCcFavoritesComboBox::StoreFavorite(FavoriteSource source, std::uint32_t n, const std::string& name,
                                          const settings::CoreData& record, const summary::DevModeSummary& summary) {
    // Item 0 cannot be stored to: with 11 items in the list, slots 1 to 10 are accepted.
    if (!HasApp() || n < 1 || n >= GetCount()) return false;
    const std::int64_t time = SecondsNow();
    // The store is written first, so a failure leaves the list, the selection and the cached
    // content as they were.
    if (!WriteSlot(source, n, name, record, summary, time)) return false;
    const wxString text = wxString::FromUTF8(name);
    if (GetString(n) != text) SetString(n, text);
    if (GetSelection() != static_cast<int>(n)) SelectSlot(static_cast<int>(n));
    SetSlotItem(n, std::make_unique<FavoriteItem>(FavoriteItem{source, time, summary, record}));
    // Selecting the slot above may already have rebuilt the baseline, but from the old content; it
    // is built again now that the new content is in place.
    RebuildBaseline();
    UpdateButtons();
    return true;
}

// Reads the printer view without a check, so the application must be attached; UpdateButtons makes
// sure of that.
bool PdCcFavoritesComboBox::IsWritable(const wxWindow* button) const {
    return button != nullptr && !button->IsBeingDeleted() && app_.printer->ReadOnly() == 0;
}

void PdCcFavoritesComboBox::UpdateButtons() {
    if (!HasApp()) return;
    const int count = static_cast<int>(GetCount());
    const int selection = GetSelection();
    // Asks the cached list, not the stores, so this is cheap enough to run on every text event.
    const bool slotFilled = selection > 0 && LoadFavorite(kFavoriteSourceList, static_cast<std::uint32_t>(selection),
                                                          nullptr, nullptr, nullptr) != 0;
    const bool slotChosen = count > 0 && selection != 0;
    const auto entry = [this](std::uint64_t row, bool enabled, void (PdCcFavoritesComboBox::*action)()) {
        return FavoriteMenuEntry{row, app_.texts->GetText(row), enabled, [this, action] { (this->*action)(); }};
    };
    // On a writable printer item 0 can be loaded but not saved, an empty slot 3 can be saved but
    // not loaded, and a filled slot 3 can be both.
    loadEntries_ = {
        entry(text::L10N_MAIN_FAVORITESETTINGSLIST_LOAD,
              IsWritable(loadButton_) && count > 0 && (selection == 0 || slotFilled), &PdCcFavoritesComboBox::OnLoad),
        entry(text::L10N_MAIN_FAVORITESETTINGSLIST_LOADFROMFILE, IsWritable(loadButton_),
              &PdCcFavoritesComboBox::ImportSettingsFile),
    };
    saveEntries_ = {
        entry(text::L10N_MAIN_FAVORITESETTINGSLIST_SAVE, slotChosen, &PdCcFavoritesComboBox::OnSave),
        entry(text::L10N_MAIN_FAVORITESETTINGSLIST_SAVEFORALLUSERS, slotChosen,
              &PdCcFavoritesComboBox::OnSaveForAllUsers),
        entry(text::L10N_MAIN_FAVORITESETTINGSLIST_SAVETOFILE, true, &PdCcFavoritesComboBox::ExportSettingsFile),
    };
    GiveEntries(loadButton_, loadEntries_);
    GiveEntries(saveButton_, saveEntries_);
    // The name of the default settings cannot be edited; a slot's name can, and the edited text is
    // what SaveTo stores.
    SetEditable(slotChosen);
    Refresh();
}

void PdCcFavoritesComboBox::OnSelectionChanged(wxEvent& event) {
    event.Skip();
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_COMBOBOX && type != wxEVT_TEXT) return;
    // Typing changes the name but not the content the item stands for, so a text event leaves the
    // baseline alone.
    if (type == wxEVT_COMBOBOX) RebuildBaseline();
    UpdateButtons();
}

void PdCcFavoritesComboBox::RebuildBaseline() {
    if (!HasApp()) {
        baseline_.reset();
        return;
    }
    auto baseline = std::make_unique<settings::CoreData>(settings::DefaultCoreData());
    summary::DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    const int selection = GetSelection();
    // Item 0 and no selection skip the load and keep the defaults set above. An empty slot has
    // nothing to compare with, so it ends without a baseline and is not shown as modified.
    if (selection >= 1 && LoadFavorite(kFavoriteSourceList, static_cast<std::uint32_t>(selection), nullptr,
                                       baseline.get(), &summary) == 0) {
        baseline_.reset();
        Refresh();
        return;
    }
    // Favourites are saved with their printer-wide options reset, and a load keeps the
    // application's own. The baseline takes the application's too, or those options alone could
    // make a freshly loaded favourite count as modified.
    TransferGlobalSettings(*app_.global, kGlobalCopy, app_.global, baseline.get());
    settings::PaperEntry paper;
    summary.GetPaperEntry(&paper);
    // The paper comes from the summary and goes in before the validation, which then sees the page
    // size that belongs to the favourite. Options the installed units do not offer are reset last.
    rules::ChangePageSizeGroup(*baseline, PageSizeOfPaper(paper), nullptr, nullptr);
    settings::ValidateCoreData(*baseline);
    rules::ResetUnavailableOptions(app_.units->InstalledOptions(), *baseline, nullptr);
    baseline_ = std::move(baseline);
    Refresh();
}

// The records are compared by equivalence under the installed options, not byte by byte.
bool PdCcFavoritesComboBox::IsSelectionModified() const {
    if (!HasApp() || baseline_ == nullptr) return false;
    return !rules::EquivalentCoreData(app_.live->LiveSettings(), *baseline_, app_.units->InstalledOptions());
}

int PdCcFavoritesComboBox::DrawItem(wxDC* dc, const wxRect& rect) {
    if (dc == nullptr || !IsSelectionModified()) return 0;
    const wxString note = " " + app_.texts->GetText(text::L10N_MAIN_FAVORITESETTINGSLIST_MODIFIED);
    const int width = dc->GetTextExtent(note).GetWidth();
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    // GetRight is the last column inside the rectangle, hence the 1: with left edge 10, width 100
    // and a note 30 wide, 109 + 1 - 30 starts the text at 80 and it ends at column 109.
    dc->DrawText(note, rect.GetRight() + 1 - width, rect.GetTop());
    return width;
}

void PdCcFavoritesComboBox::SetSelectionHeader(settings::CoreData& record) const {
    const int selection = GetSelection();
    if (selection < 1) return SetNeutralFavoriteHeader(record);
    SetFavoriteHeader(record, static_cast<std::uint32_t>(selection), GetValue().utf8_string());
}

// A slot number of 0 or past the list, or a name that fails the check, leaves the selection as it
// is. With 11 items, slot 10 is the last one considered.
void PdCcFavoritesComboBox::SelectHeaderFavorite(const settings::CoreData& record) {
    const std::uint32_t slot = record.FavoriteIndex();
    if (slot < 1 || slot >= GetCount()) return;
    if (HeaderNamesFavorite(record, slot, GetString(slot).utf8_string())) SelectSlot(static_cast<int>(slot));
}

// Works on a copy, so the live record keeps its printer-wide options and header. The neutral
// header keeps a saved record from naming a slot of this list.
settings::CoreData PdCcFavoritesComboBox::SavedCopy(std::int32_t globalMode) const {
    settings::CoreData copy = app_.live->LiveSettings();
    TransferGlobalSettings(*app_.global, globalMode, nullptr, &copy);
    SetNeutralFavoriteHeader(copy);
    return copy;
}

void PdCcFavoritesComboBox::SaveTo(FavoriteSource source) {
    if (!HasApp()) return;
    // Open list edits are committed before the live record is copied; otherwise the favourite
    // would miss them.
    if (dialog_ != nullptr) dialog_->FinishListEditing();
    const settings::CoreData copy = SavedCopy(source == kFavoriteSourceAllUsers ? kGlobalResetAlike : kGlobalReset);
    const int selection = GetSelection();
    if (selection < 1) return;
    StoreFavorite(source, static_cast<std::uint32_t>(selection), GetValue().utf8_string(), copy, app_.live->Summary());
}

void PdCcFavoritesComboBox::OnSave() { SaveTo(kFavoriteSourceUser); }

void PdCcFavoritesComboBox::OnSaveForAllUsers() { SaveTo(kFavoriteSourceAllUsers); }

void PdCcFavoritesComboBox::OnLoad() {
    if (!HasApp() || dialog_ == nullptr) return;
    dialog_->FinishListEditing();
    const int selection = GetSelection();
    settings::CoreData record = settings::DefaultCoreData();
    summary::DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    // For item 0 the defaults set above are what gets loaded; a filled slot overwrites both the
    // record and the summary.
    if (selection > 0)
        LoadFavorite(kFavoriteSourceList, static_cast<std::uint32_t>(selection), nullptr, &record, &summary);
    dialog_->LoadSettings(selection <= 0, &record, &summary);
    // Built after the load, because the baseline also depends on the application's current
    // printer-wide options.
    RebuildBaseline();
    UpdateButtons();
}

wxString PdCcFavoritesComboBox::FileWildcard() const {
    const wxString localised = app_.texts->GetText(text::L10N_MAIN_FAVORITESETTINGSLIST_FILEWILDCARD);
    return FromUtf16(SettingsFileWildcard(ToUtf16(localised)));
}

void PdCcFavoritesComboBox::ExportSettingsFile() {
    if (!HasApp() || dialog_ == nullptr) return;
    dialog_->FinishListEditing();
    const wxString wildcard = FileWildcard();
    wxFileDialog chooser(this, wxFileSelectorPromptStr, wxString(), wxString(), wildcard,
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // Cancelling the chooser takes the same way out as an unusable name, beep included.
    if (chooser.ShowModal() != wxID_OK || !IsValidFileName(chooser.GetPath())) {
        BeepRefusal();
        return;
    }
    ExportSettingsFileTo(WithWildcardExtension(chooser.GetPath(), wildcard));
}

// Needs the application but no dialog. The record is prepared as for an all-users favourite, with
// the same reset mode, and the whole text is encoded before the file is written.
bool PdCcFavoritesComboBox::ExportSettingsFileTo(const wxString& path) {
    if (!HasApp()) return false;
    const std::string text = EncodeSettingsFile(SavedCopy(kGlobalResetAlike), app_.live->Summary());
    if (!WriteSettingsFileText(path, text)) {
        BeepRefusal();
        return false;
    }
    return true;
}

void PdCcFavoritesComboBox::ImportSettingsFile() {
    if (!HasApp() || dialog_ == nullptr) return;
    dialog_->FinishListEditing();
    wxFileDialog chooser(this, wxFileSelectorPromptStr, wxString(), wxString(), FileWildcard(),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (chooser.ShowModal() != wxID_OK || !IsValidFileName(chooser.GetPath())) {
        BeepRefusal();
        return;
    }
    ImportSettingsFileFrom(chooser.GetPath());
}

bool PdCcFavoritesComboBox::ImportSettingsFileFrom(const wxString& path) {
    if (!HasApp() || dialog_ == nullptr) return false;
    std::string text;
    SettingsFileContent content{settings::DefaultCoreData(), std::nullopt};
    // The text is parsed only if it could be read, and both failures return before the dialog is
    // called, so the settings in force stay untouched.
    if (!ReadSettingsFileText(path, text) || ReadSettingsFile(text, content) != SettingsFileError::kNone) {
        BeepRefusal();
        return false;
    }
    // A file without a summary passes null, which tells the dialog that only the record is given.
    dialog_->LoadSettings(false, &content.record, content.summary ? &*content.summary : nullptr);
    // The selection does not change, so the baseline still stands for the selected item and the
    // note appears when the imported settings differ from it.
    RebuildBaseline();
    UpdateButtons();
    return true;
}

}  // namespace kestrum
