// The paper-size controls of the pages: the page-size and target-paper
// choices, whose items are the printer's papers rather than the option's
// values, the custom width and height of the public DEVMODE's custom size,
// and the label that names the current paper. Each binds itself to more
// than its own field: the choices follow the paper list, the language and
// the summary of the public DEVMODE, and the custom size fields follow the
// page size.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/app/views/embedding_app.h"
#include "ui/app/views/live_settings_app.h"
#include "ui/app/views/papers_app.h"
#include "ui/app/views/printer_identity_app.h"
#include "ui/app/views/settings_change_app.h"
#include "ui/app/views/texts_app.h"
#include "ui/app/views/user_preferences_app.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/page_size_model.h"

namespace kestrum {

// The views of the application the paper controls use; made from any of
// them, when the application has them all.
struct PaperControlsApp {
    SettingsChangeApp* changes = nullptr;
    PapersApp* papers = nullptr;
    LiveSettingsApp* live = nullptr;
    PrinterIdentityApp* printer = nullptr;
    UserPreferencesApp* preferences = nullptr;
    TextsApp* texts = nullptr;
    EmbeddingApp* embedding = nullptr;

    PaperTextContext TextContext() const;
};
std::optional<PaperControlsApp> PaperControlsOf(SettingsChangeApp* app);
std::optional<PaperControlsApp> PaperControlsOf(TextsApp* app);

// The selected item's key and paper; key -1 and no paper without a choice
// or a selection.
struct SelectedPaper {
    std::int64_t key = -1;
    const settings::PaperEntry* paper = nullptr;
};
SelectedPaper GetSelectedPaper(const DwCcChoiceBase* choice);

// The item of the summary's paper; -1 for none or without a choice.
int FindPaperItemForSummary(const DwCcChoiceBase* choice, const summary::DevModeSummary& summary);

// The item that shows the record's page size (a paper id): the summary's
// paper when the summary names one of that id, else the first item of the
// id, else the summary's paper; -1 for none or without a choice.
int FindPaperItemForRecord(const DwCcChoiceBase* choice, const summary::DevModeSummary& summary, std::uint8_t pageSize);

using PaperItemKey = std::function<ChoiceKey(const settings::PaperEntry& paper)>;
using PaperFilter = std::function<bool(const settings::PaperEntry& paper)>;

// Lists the papers (those the filter accepts, without one all) from item
// `first` on, keeping the selected paper by name, else choosing the
// locale's default size; the choice is left alone when it already lists
// them and `rebuild` is not set.
void RefillPaperItems(DwCcChoiceBase& choice, const PaperControlsApp& app, int first, bool rebuild,
                      const PaperItemKey& key, const PaperFilter& filter);

// The tooltip of the item of the PostScript custom size, again.
void UpdateCustomPaperToolTip(DwCcChoiceBase& choice, const PaperControlsApp& app);

// Its items' keys are paper ids.
class PdCcPageSizeChoice : public PdCcChoice {
public:
    using PdCcChoice::PdCcChoice;

    // For the record's PageSize with a paper list: the pick becomes the
    // page size through the application, the choice follows the summary's
    // paper, and is built anew for a language switch. Any other binding is
    // the plain choice's.
    void Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
              const ChangeHandlerPtr& handler) override;
    // The papers for the PageSize values; the item of the summary's paper.
    int AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcPageSizeChoice);
};

// Its first item is "Default" (key 0, no paper) while listed; the others'
// keys are the papers' target indices.
class PdCcTargetPaperSizeChoice : public PdCcChoice {
public:
    using PdCcChoice::PdCcChoice;

    void Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
              const ChangeHandlerPtr& handler) override;
    // "Default" and the papers for the TargetPaperSize values; the item of
    // the record's target paper.
    int AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) override;

    // Where the papers start: after "Default" while it is listed.
    int FirstPaperItem() const;
    // Selects the item of the record's target paper without an event.
    void SelectRecordTarget(const settings::CoreData& record);

private:
    std::vector<TargetPaperItem> TargetItems() const;

    wxDECLARE_DYNAMIC_CLASS(PdCcTargetPaperSizeChoice);
};

// The custom width or height of the public DEVMODE, in record units; open
// only while a PostScript driver's DEVMODE carries its custom size.
class PdCcCustomPageSizeCtrl : public PdCcSpinCtrl {
public:
    explicit PdCcCustomPageSizeCtrl(CustomSizeDimension dimension) : dimension_(dimension) {}

    // The page sets the two choices before binding.
    void SetPaperChoices(PdCcPageSizeChoice* pageSize, PdCcTargetPaperSizeChoice* targetPaper) {
        pageSizeChoice_ = pageSize;
        targetPaperChoice_ = targetPaper;
    }
    // The field, observer and handler the page gives are not used: the
    // control takes its limits and value from the summary and follows the
    // page size.
    void Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
              const ChangeHandlerPtr& handler) override;

    CustomSizeDimension Dimension() const { return dimension_; }

private:
    void FollowPageSize(const PaperControlsApp& app);
    void OnValueChanged(const PaperControlsApp& app, wxEvent& event);

    CustomSizeDimension dimension_;
    PdCcPageSizeChoice* pageSizeChoice_ = nullptr;
    PdCcTargetPaperSizeChoice* targetPaperChoice_ = nullptr;
};

class PdCcCustomPageSizeWidth : public PdCcCustomPageSizeCtrl {
public:
    PdCcCustomPageSizeWidth() : PdCcCustomPageSizeCtrl(kCustomSizeWidth) {}

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcCustomPageSizeWidth);
};

class PdCcCustomPageSizeHeight : public PdCcCustomPageSizeCtrl {
public:
    PdCcCustomPageSizeHeight() : PdCcCustomPageSizeCtrl(kCustomSizeHeight) {}

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcCustomPageSizeHeight);
};

// Names the public DEVMODE's paper, in the language and unit of the user.
class PdCcPageSizeStaticText : public PdCcStaticText {
public:
    using PdCcStaticText::PdCcStaticText;

    // The table and index are not used: the label follows the language and
    // shows the summary's paper now.
    void SetTextFromEnumEntry(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) override;
    void UpdateText(const PaperControlsApp& app);

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcPageSizeStaticText);
};

}  // namespace kestrum
