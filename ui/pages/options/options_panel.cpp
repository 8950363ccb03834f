// The Options page: its creation order, the Device tab's unit controls and
// gather, and the tab captions.
#include "ui/pages/options/options_panel.h"

#include <wx/settings.h>
#include <wx/utils.h>

#include "settings/record/text_rows.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/options/options_member_bindings.h"
#include "ui/pages/options/options_tables.h"

namespace kestrum {

// Sets up the Options page and asks the device for its installed units. CreateControls finds the
// windows by name and binds them to the application's values; a window that is not found leaves a
// null pointer, which the later methods test for. Showing the page with the Device tab current and
// clicking the gather button both lead to GatherInstalledOptions, which queries the device and
// shows the outcome in the result panel.
wxIMPLEMENT_DYNAMIC_CLASS(OptionsPanel, Base4Panels);

namespace text = settings::text;

namespace {

// The functions keep a reference to the change engine, which must therefore outlive the controls
// bound with them. Each write is passed on as a change by the user.
MemberByte UnitByte(PageApp& app, settings::InstalledUnit unit) {
    ChangeEngine& engine = app.changes.Changes();
    return {engine.UnitAddress(unit), [&engine, unit] { return engine.Installed()[unit]; },
            [&engine, unit](std::uint8_t value) { engine.SetInstalled(unit, value, ChangeScope::User); }};
}

// The busy cursor while the device is asked; the toolkit nests it and
// restores the cursor shown before the outermost one.
class DeviceQueryScope {
public:
    explicit DeviceQueryScope(wxWindow* button) : button_(button) {
        if (button_ != nullptr) button_->Disable();
    }
    ~DeviceQueryScope() {
        // Enables the button whatever its state was before. That fits the use below, where a
        // read-only embedding, whose button must stay disabled, returns before the scope is made.
        if (button_ != nullptr) button_->Enable();
    }
    DeviceQueryScope(const DeviceQueryScope&) = delete;
    DeviceQueryScope& operator=(const DeviceQueryScope&) = delete;

private:
    // Members are constructed before the constructor's body and destroyed after the destructor's,
    // so the busy cursor covers the whole time the button is disabled.
    wxBusyCursor busy_;
    wxWindow* button_;
};

}  // namespace

const wxString& OptionsPanel::GetPanelName() const {
    static const wxString key = "OPTIONS";
    return key;
}

void OptionsPanel::CreateControls() {
    Base4Panels::CreateControls();
    PageApp* app = App();
    if (app == nullptr) return;
    CreateUnitControls(*app);
    HideZFoldUnit();
    CreateGatherControls(*app);
    CreateDriverControls(*app);
    CreateSnmpControls(*app);
    LabelGroups(*app);
    TakeNotebook(*app);
}

void OptionsPanel::CreateUnitControls(PageApp& app) {
    for (const UnitControlRow& row : UnitControlRows()) {
        const wxString name = MakeControlName(row.optionName, row.kind == UnitControlKind::Choice ? "CH" : "CHK");
        const std::int64_t labelRow = row.values.labelTextId;
        if (row.kind == UnitControlKind::Choice) {
            // Name and class must both match; a row without such a control on the page is skipped.
            if (auto* choice = FindByNameAndClass<PdCcChoice>(this, name)) {
                BindMemberChoice(*choice, app, row.values, FindLabel(row.optionName), labelRow,
                                 UnitByte(app, row.unit));
            }
        } else if (auto* box = FindByNameAndClass<PdCcCheckBox>(this, name)) {
            BindMemberCheckBox(*box, app, FindLabel(row.optionName), labelRow, UnitByte(app, row.unit));
        }
    }
}

// The label is a window of its own and would stay visible if only the choice were hidden.
void OptionsPanel::HideZFoldUnit() {
    ShowWindowIfChanged(FindWindow(MakeControlName(kZFoldUnitOptionName, "CH")), false);
    ShowWindowIfChanged(FindLabel(kZFoldUnitOptionName), false);
}

void OptionsPanel::CreateGatherControls(PageApp& app) {
    gatherButton_ = FindByNameAndClass<wxButton>(this, "OPTIONS_BTN_GATHER");
    app.texts.SetWindowLabel(gatherButton_, text::L10N_OPTIONS_BTN_GATHER);
    if (gatherButton_ != nullptr) {
        gatherButton_->Bind(wxEVT_BUTTON, &OptionsPanel::OnGatherClicked, this);
        gatherButton_->Enable(app.identity.ReadOnly() == 0);
    }
    resultPanel_ = FindByNameAndClass<PdCcSuccessFailurePanel>(this, "OPTIONS_PNL_RESULT");
}

void OptionsPanel::LabelGroups(PageApp& app) {
    static constexpr struct {
        const char* name;
        std::int64_t row;
    } kGroups[] = {
        {"OPTIONS_GRP_OPTIONS", text::L10N_OPTIONS_GRP_OPTIONS},
        {"OPTIONS_GRP_DEVICE", text::L10N_OPTIONS_GRP_DEVICE},
        {"OPTIONS_GRP_STAPLER", text::L10N_OPTIONS_GRP_STAPLER},
        {"OPTIONS_GRP_SADDLESTITCHER", text::L10N_OPTIONS_GRP_SADDLESTITCHER},
        {"OPTIONS_GRP_DRIVER", text::L10N_OPTIONS_GRP_DRIVER},
        {"OPTIONS_GRP_SNMP", text::L10N_OPTIONS_GRP_SNMP},
    };
    for (const auto& group : kGroups) app.texts.SetWindowLabel(FindWindow(group.name), group.row);
}

void OptionsPanel::TakeNotebook(PageApp& app) {
    notebook_ = FindByNameAndClass<PdCcNotebook>(this, "OPTIONS_NTB_OPTIONS");
    if (notebook_ != nullptr) {
        const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        for (std::size_t tab = 0; tab < notebook_->GetPageCount(); ++tab) {
            notebook_->GetPage(tab)->SetBackgroundColour(face);
        }
    }
    // Subscribed after notebook_ is set, because ApplyTabTexts does nothing without it. The
    // captions need a callback since a tab has no window of its own that could take a label text.
    app.texts.BindText(MakeFlagsInfoObserver(this, &OptionsPanel::ApplyTabTexts), true, settings::kEmptyTextRow);
}

void OptionsPanel::ApplyTabTexts(int, const ObservedValues*) {
    PageApp* app = App();
    if (notebook_ == nullptr || app == nullptr) return;
    // The order is that of the tabs: index 0 is the Device tab, which OnPageShow relies on too.
    static constexpr std::int64_t kTabRows[] = {text::L10N_OPTIONS_PNL_DEVICE, text::L10N_OPTIONS_PNL_DRIVER,
                                                text::L10N_OPTIONS_PNL_SNMP};
    for (std::size_t tab = 0; tab < std::size(kTabRows) && tab < notebook_->GetPageCount(); ++tab) {
        notebook_->SetPageText(tab, app->texts.GetText(static_cast<std::uint64_t>(kTabRows[tab])));
    }
}

void OptionsPanel::OnPageShow(bool firstTime) {
    Base4Panels::OnPageShow(firstTime);
    // Clears the outcome of an earlier query, which would otherwise stay visible when another tab
    // is current and no new query runs.
    if (resultPanel_ != nullptr) resultPanel_->SetState(kOutcomeNone);
    const int selected = notebook_ != nullptr ? notebook_->GetSelection() : wxNOT_FOUND;
    // Without a notebook, a selection or a page, the Device tab counts as current. Otherwise it
    // must be tab 0 of exactly three: selection 1 asks nothing, nor does selection 0 of two tabs.
    const bool deviceTabCurrent = notebook_ == nullptr || selected == wxNOT_FOUND ||
                                  notebook_->GetPage(static_cast<std::size_t>(selected)) == nullptr ||
                                  (notebook_->GetPageCount() == 3 && selected == 0);
    if (deviceTabCurrent) GatherInstalledOptions();
}

void OptionsPanel::GatherInstalledOptions() {
    PageApp* app = App();
    if (app == nullptr || app->identity.ReadOnly() != 0) return;
    bool answered = false;
    {
        // The inner block ends the scope before the outcome is shown, so by then the button is
        // enabled again and the cursor restored.
        const DeviceQueryScope query(gatherButton_);
        answered = app->units.RefreshInstalledOptions();
    }
    if (resultPanel_ != nullptr) resultPanel_->SetState(answered ? kOutcomeSuccess : kOutcomeFailure);
}

void OptionsPanel::OnGatherClicked(wxCommandEvent&) { GatherInstalledOptions(); }

}  // namespace kestrum
