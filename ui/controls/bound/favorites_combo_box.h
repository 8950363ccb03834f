// The favourites box of the main dialog: "Default Settings" and the
// numbered favourite slots, with a load button and a save button whose
// menus load and store favourites for the user or for all users of the
// printer, and export and import saved-settings files. A favourite is the
// whole settings record with the paper summary of the public DEVMODE; the
// box caches what the stores hold when it fills its list, and draws
// "(modified)" beside the name while the live settings differ from the
// selected item.
#pragma once

#include <wx/app.h>
#include <wx/button.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/record/core_data.h"
#include "ui/app/engine/models/favorite_slots.h"
#include "ui/app/engine/models/saved_settings_file.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/interface/dev_mode_summary.h"

namespace kestrum {

class GlobalSettingsApp;
class InstalledUnitsApp;
class LiveSettingsApp;
class PrinterIdentityApp;
class SettingsChangeApp;
class TextsApp;

// What the favourites need of the dialog they sit in.
class FavoritesDialog {
public:
    // Commits the in-place edits of the lists on the current page.
    virtual void FinishListEditing() = 0;
    // Loads the record, keeping the application's printer-wide options,
    // and the summary, each when given; `defaults` tells that they are the
    // default settings.
    virtual void LoadSettings(bool defaults, const settings::CoreData* record,
                              const summary::DevModeSummary* summary) = 0;

protected:
    ~FavoritesDialog() = default;
};

// One entry of a button's menu.
struct FavoriteMenuEntry {
    std::uint64_t row = 0;  // its text in the localised table
    wxString label;
    bool enabled = false;
    std::function<void()> action;
};

class PdCcFavoritesComboBox : public PdCcComboBox {
public:
    PdCcFavoritesComboBox() = default;
    PdCcFavoritesComboBox(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxCB_DROPDOWN, const wxString& name = "comboBox");
    ~PdCcFavoritesComboBox() override;

    // Takes the application (the toolkit's application object of the
    // library) and the two buttons. With all three the buttons get their
    // labels and clicks, the box its change handler, and the list is
    // filled; otherwise the box and the buttons are hidden.
    void AttachButtons(wxAppConsole* application, wxWindow* loadButton, wxWindow* saveButton);
    // The dialog that loads settings; nothing is loaded or saved to a file
    // without one.
    void SetDialog(FavoritesDialog* dialog) { dialog_ = dialog; }

    // Reads slot n (1 or more) from the source into the outputs given: the
    // name (first the slot's default name), the record and the summary.
    // The slot's time, at least 1; 0 when the slot holds nothing.
    std::int64_t LoadFavorite(FavoriteSource source, std::uint32_t n, std::string* name, settings::CoreData* record,
                              summary::DevModeSummary* summary);
    // Writes slot n (1 or more) to the user's or all users' store; on
    // success the slot's item takes the name and the content and is
    // selected. False when anything could not be written.
    bool StoreFavorite(FavoriteSource source, std::uint32_t n, const std::string& name,
                       const settings::CoreData& record, const summary::DevModeSummary& summary);

    void FillList();
    void UpdateButtons();
    void RebuildBaseline();
    // Whether the live settings differ from what the selected item stands
    // for; false while it stands for nothing.
    bool IsSelectionModified() const;
    // Draws the "(modified)" note at the right of the rectangle when the
    // selection is modified; the note's width, or 0.
    int DrawItem(wxDC* dc, const wxRect& rect);

    // The favourite header (slot and name check) of the selection, as the
    // committed settings carry it; the neutral one for Default Settings or
    // no selection.
    void SetSelectionHeader(settings::CoreData& record) const;
    // After settings were loaded: selects, with a change event, the slot
    // the record's header names while that slot's text still has the
    // header's check.
    void SelectHeaderFavorite(const settings::CoreData& record);

    // The actions of the menus.
    void OnLoad();
    void OnSave();
    void OnSaveForAllUsers();
    void ImportSettingsFile();
    void ExportSettingsFile();
    // The file halves of the two file actions, for a chosen path: false
    // (with a beep) when the file could not be written or read, or was
    // refused; a refused file changes nothing.
    bool ExportSettingsFileTo(const wxString& path);
    bool ImportSettingsFileFrom(const wxString& path);

    // The entries of the two menus as UpdateButtons last set them.
    const std::vector<FavoriteMenuEntry>& LoadEntries() const { return loadEntries_; }
    const std::vector<FavoriteMenuEntry>& SaveEntries() const { return saveEntries_; }
    // The cached content of slot n; null for an empty slot.
    const FavoriteItem* SlotItem(std::uint32_t n) const;
    const settings::CoreData* Baseline() const { return baseline_.get(); }

    void DeleteItem(int index) override;

protected:
    int DrawDecoration(wxDC& dc, const wxRect& textRect) override { return DrawItem(&dc, textRect); }
    void DoClear() override;

private:
    // The views of the application the box uses; all set or none.
    struct AppViews {
        GlobalSettingsApp* global = nullptr;
        PrinterIdentityApp* printer = nullptr;
        TextsApp* texts = nullptr;
        InstalledUnitsApp* units = nullptr;
        SettingsChangeApp* changes = nullptr;
        LiveSettingsApp* live = nullptr;
    };

    bool HasApp() const { return app_.global != nullptr; }
    std::string DefaultName(std::uint32_t n) const;
    std::string ItemName(std::uint32_t n) const;
    FavoriteItem* ItemOf(std::uint32_t n) const;
    void FreeFavoriteItems();
    void AppendSlot(std::uint32_t n, FavoriteSlotEntry entry);
    void SetSlotItem(std::uint32_t n, std::unique_ptr<FavoriteItem> item);
    void SelectSlot(int index);
    void OnLanguageChanged();
    void OnSelectionChanged(wxEvent& event);
    void SaveTo(FavoriteSource source);
    // The live record as it is saved: the printer-wide options reset by the
    // mode and a neutral favourite header.
    settings::CoreData SavedCopy(std::int32_t globalMode) const;
    std::optional<FavoriteContent> ReadSlot(FavoriteSource source, std::uint32_t n);
    bool WriteSlot(FavoriteSource source, std::uint32_t n, const std::string& name, const settings::CoreData& record,
                   const summary::DevModeSummary& summary, std::int64_t time);
    void BindButton(wxWindow* button, std::uint64_t row);
    const std::vector<FavoriteMenuEntry>* EntriesOf(const wxObject* button) const;
    void OnButton(wxCommandEvent& event);
    void GiveEntries(wxWindow* button, const std::vector<FavoriteMenuEntry>& entries);
    bool IsWritable(const wxWindow* button) const;
    wxString FileWildcard() const;

    AppViews app_;
    FavoritesDialog* dialog_ = nullptr;
    wxWindow* loadButton_ = nullptr;
    wxWindow* saveButton_ = nullptr;
    std::unique_ptr<settings::CoreData> baseline_;
    std::vector<FavoriteMenuEntry> loadEntries_;
    std::vector<FavoriteMenuEntry> saveEntries_;

    wxDECLARE_DYNAMIC_CLASS(PdCcFavoritesComboBox);
};

}  // namespace kestrum
