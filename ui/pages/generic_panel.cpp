// The general page: its own features, the quick-print buttons with their
// pictures and presets, and the stored choice of features.
#include "ui/pages/generic_panel.h"

#include <wx/sizer.h>

#include <optional>
#include <string_view>

#include "settings/record/text_rows.h"
#include "ui/app/engine/paper_description.h"
#include "ui/app/wide_text.h"
#include "ui/controls/bound_plain_controls.h"
#include "ui/pages/finishing_page_parts.h"
#include "ui/pages/finishing_panel.h"
#include "ui/pages/general_option_bindings.h"
#include "ui/pages/generic_panel_config.h"
#include "ui/pages/layout_panel.h"
#include "ui/pages/main_dialog.h"
#include "ui/pages/page_callbacks.h"
#include "ui/pages/paper_extensions_dialog.h"
#include "ui/preview/print_preview.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(GenericPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

using NamedCreator = FeatureControls (*)(Base4Panels& page, const wxString& optionName, wxWindow* parent);

// After a change of its control, the binding edge follows the paper.
enum class AfterChange { kNothing, kSuggestBinding };

struct GenericFeature {
    int featureId;
    std::string_view optionName;
    NamedCreator create;
    AfterChange after;
    bool customSizeButton;
};

template <class F>
constexpr GenericFeature Feature(NamedCreator create, AfterChange after = AfterChange::kNothing,
                                 bool customSizeButton = false) {
    return {FeatureIdOf<F>(), F::kName, create, after, customSizeButton};
}

// The page's own features, in the order it lists them.
const std::array<GenericFeature, 5>& GenericFeatures() {
    static const std::array<GenericFeature, 5> features = {
        Feature<field::PageSize>(&CreatePageSizeControls, AfterChange::kSuggestBinding, true),
        Feature<field::Orientation>(&CreateOrientationControls, AfterChange::kSuggestBinding),
        Feature<field::InputSlot>(&CreateInputSlotControls),
        Feature<field::Staple>(&FinishingPanel::CreateStapleControls),
        Feature<field::Punch>(&FinishingPanel::CreatePunchControls),
    };
    return features;
}
static_assert(FeatureIdOf<field::PageSize>() == 2 && FeatureIdOf<field::Orientation>() == 7 &&
              FeatureIdOf<field::InputSlot>() == 8 && FeatureIdOf<field::Staple>() == 27 &&
              FeatureIdOf<field::Punch>() == 28);

struct QuickButtonRow {
    const char* name;
    std::uint64_t textRow;
};
// By QuickPreset.
constexpr std::array<QuickButtonRow, kQuickPresets.size()> kQuickButtonRows = {{
    {"GENERIC_BTN_SIMPLEX", text::L10N_GENERIC_BTN_SIMPLEX},
    {"GENERIC_BTN_DUPLEX", text::L10N_GENERIC_BTN_DUPLEX},
    {"GENERIC_BTN_BOOKLET", text::L10N_GENERIC_BTN_BOOKLET},
}};

// The order in which a match is looked for.
constexpr std::array<QuickPreset, 3> kMatchOrder = {QuickPreset::kBooklet, QuickPreset::kDuplex, QuickPreset::kSimplex};

constexpr int kPaperNameAlignment = wxALIGN_RIGHT | wxALIGN_BOTTOM;
// Between the picture and the button's content block.
constexpr int kPictureGap = 3;

bool IsUsable(const wxWindow* window) { return window != nullptr && !window->IsBeingDeleted(); }

}  // namespace

const wxString& GenericPanel::GetPanelName() const {
    static const wxString key = "GENERIC";
    return key;
}

void GenericPanel::ListFeatures(FeatureList& features, unsigned flags) {
    for (const GenericFeature& feature : GenericFeatures())
        AppendFeature(features, flags, feature.featureId, true, false);
    features.emplace_back(GetClassInfo()->GetClassName(), kQuickPrintFeatureId);
}

FeatureControls GenericPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    if (featureId == kQuickPrintFeatureId) return CreateQuickPrintControls();
    const GenericFeature* feature = FindFeatureRow<GenericFeature>(GenericFeatures(), featureId);
    if (feature == nullptr) return {};
    FeatureControls controls = feature->create(*this, OptionNameOf(feature->optionName), parent);
    if (controls.control == nullptr) return controls;
    if (parent != nullptr) LabelCreatedFeature(App(), featureId, controls);
    if (controls.binding != nullptr && feature->after == AfterChange::kSuggestBinding)
        controls.binding->ConnectChangeHandler(MakeMemberCallback(this, &GenericPanel::OnPaperChangedSuggestBinding));
    if (feature->customSizeButton)
        AttachCustomSizeButton(*this, parent, "GENERIC_BTN_CUSTOMPAGESIZE", text::L10N_GENERIC_BTN_CUSTOMPAGESIZE,
                               kCustomSizeAsPageSize, controls);
    return controls;
}

FeatureControls GenericPanel::CreateQuickPrintControls() {
    if (quickPrintGroup_ == nullptr) {
        quickPrintGroup_ = FindPageWindow<wxStaticBox>(*this, "GENERIC_GRP_QUICKPRINTBUTTONS");
        if (PageApp* app = App(); app != nullptr && quickPrintGroup_ != nullptr)
            app->texts.SetWindowLabel(quickPrintGroup_, text::L10N_GENERIC_GRP_QUICKPRINTBUTTONS);
    }
    FeatureControls controls;
    controls.control = quickPrintGroup_;
    return controls;
}

void GenericPanel::CreateControls() {
    Base4Panels::CreateControls();
    if (App() == nullptr) return;
    FindGeneralGroup();
    ObservePreviewFields();
    SetUpQuickButtons();
    Bind(wxEVT_SIZE, &GenericPanel::OnPageResized, this);
    UpdateQuickButtonsEnabled();
    customPanel_ = FindPageWindow<wxPanel>(*this, "GENERIC_PNL_CUSTOMCONTROLS");
    // The rows are fitted to the page's height, so they never make the page
    // taller: in the main dialog's scrolling area it keeps the shown height.
    if (customPanel_ != nullptr) customPanel_->SetMinSize(wxSize(-1, 0));
    defaults_.clear();
    ListFeatures(defaults_, feature_flags::kOffered);
    LoadCustomPanelConfig();
}

void GenericPanel::OnPageShow(bool firstTime) {
    Base4Panels::OnPageShow(firstTime);
    if (firstTime) QueueRowsBuild();
    UpdateQuickButtonsEnabled();
    RenderQuickButtons(change_flags::kValueChanged);
}

void GenericPanel::RebuildChosenFeatures(const FeatureList& candidate, bool preview, FeatureList* leftOut) {
    BuildCustomControls(candidate, preview, leftOut);
}

void GenericPanel::RebuildSavedFeatures() { BuildCustomControls(current_, false, nullptr); }

// The group's height is what BuildCustomControls fits the rows into.
void GenericPanel::FindGeneralGroup() {
    generalGroup_ = FindPageWindow<wxStaticBox>(*this, "GENERIC_GRP_GENERIC");
    if (generalGroup_ != nullptr) App()->texts.SetWindowLabel(generalGroup_, text::L10N_GENERIC_GRP_GENERIC);
}

void GenericPanel::ObservePreviewFields() {
    PageApp& app = *App();
    app.changes.Changes().AddGroupObserver(PrintPreviewFields(app.live.LiveSettings()),
                                           MakeFlagsObserver(this, &GenericPanel::RenderQuickButtons));
}

void GenericPanel::SetUpQuickButtons() {
    PageApp& app = *App();
    for (QuickPreset preset : kQuickPresets) {
        const QuickButtonRow& row = kQuickButtonRows[static_cast<std::size_t>(preset)];
        auto* button = FindPageWindow<PdCcBitmapButton>(*this, row.name);
        app.texts.SetWindowLabel(button, row.textRow);
        quickButtons_[static_cast<std::size_t>(preset)] = button;
        if (button == nullptr) continue;
        button->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
        button->Bind(wxEVT_SIZE, [this, preset](wxSizeEvent& event) { OnQuickButtonSize(event, preset); });
        button->Bind(wxEVT_PAINT, [this, preset](wxPaintEvent& event) { OnQuickButtonPaint(event, preset); });
        button->Bind(wxEVT_BUTTON, [this, preset](wxCommandEvent&) { OnQuickButtonClicked(preset); });
    }
}

void GenericPanel::UpdateQuickButtonsEnabled() {
    PageApp* app = App();
    if (app == nullptr) return;
    const bool writable = app->identity.ReadOnly() == 0;
    for (PdCcBitmapButton* button : quickButtons_) {
        if (IsUsable(button) && button->IsEnabled() != writable) button->Enable(writable);
    }
}

// The pictures are rendered when the buttons are next drawn: at the
// page's first showing the buttons do not have their final sizes yet.
void GenericPanel::RenderQuickButtons(int flags) {
    if ((flags & change_flags::kValueChanged) == 0 || App() == nullptr) return;
    for (QuickPreset preset : kQuickPresets) {
        if (PdCcBitmapButton* button = QuickButton(preset); IsUsable(button)) {
            stalePictures_[static_cast<std::size_t>(preset)] = true;
            button->Refresh();
        }
    }
    HighlightMatchingButton();
}

// The picture fills the button above its label; when the paper name cannot
// stand beside the picture, the picture leaves room for it below.
void GenericPanel::RenderQuickButton(PdCcBitmapButton& button, QuickPreset preset) {
    stalePictures_[static_cast<std::size_t>(preset)] = false;
    PageApp& app = *App();
    settings::CoreData copy = app.live.LiveSettings();
    ApplyQuickPreset(preset, copy, app.changes.Changes().Installed());
    button.SetStateLabel(kPaperNameAlignment, FromUtf16(app.lists.DescribePaper(&copy, kPaperNameOnly)));
    const wxSize client = button.GetClientSize();
    wxSize area(client.GetWidth(), client.GetHeight() - button.GetContentSize().GetHeight() - kPictureGap);
    if (area.GetWidth() <= 0 || area.GetHeight() <= 0) return;
    wxImage image;
    ComposePrintPreview(image, copy, area);
    const wxSize label = button.GetStateLabelExtent();
    if (image.IsOk() && (area.GetWidth() - image.GetWidth()) / 2 < label.GetWidth()) {
        area.SetHeight(area.GetHeight() - label.GetHeight());
        if (area.GetHeight() > 0) ComposePrintPreview(image, copy, area);
    }
    if (image.IsOk()) button.SetBitmap(wxBitmap(image), DwCcBitmapButton::kNormal);
}

void GenericPanel::HighlightMatchingButton() {
    PageApp& app = *App();
    const settings::CoreData& live = app.live.LiveSettings();
    bool found = false;
    for (QuickPreset preset : kMatchOrder) {
        PdCcBitmapButton* button = QuickButton(preset);
        if (!IsUsable(button)) continue;
        const bool matches = !found && MatchesQuickPreset(preset, live, app.changes.Changes().Installed());
        button->SetHighlighted(matches);
        found = found || matches;
    }
}

void GenericPanel::FocusMatchingQuickButton() {
    PageApp* app = App();
    if (app == nullptr) return;
    for (QuickPreset preset : kMatchOrder) {
        PdCcBitmapButton* button = QuickButton(preset);
        if (!MatchesQuickPreset(preset, app->live.LiveSettings(), app->changes.Changes().Installed())) continue;
        if (IsUsable(button)) button->SetFocus();
        return;
    }
}

void GenericPanel::OnQuickButtonSize(wxSizeEvent& event, QuickPreset preset) {
    event.Skip();
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (window == nullptr) return;
    const auto found = renderedSizes_.find(window);
    if (found != renderedSizes_.end() && found->second == event.GetSize()) return;
    renderedSizes_[window] = event.GetSize();
    // The other buttons' pictures still fit their sizes; each follows a
    // size of its own in its own event, and every button a value change.
    // The picture is rendered when the button is next drawn: while the
    // dialog is laid out a button takes several sizes before it shows.
    if (QuickButton(preset) == window) {
        stalePictures_[static_cast<std::size_t>(preset)] = true;
        window->Refresh();
    }
}

void GenericPanel::OnQuickButtonPaint(wxPaintEvent& event, QuickPreset preset) {
    event.Skip();
    PdCcBitmapButton* button = QuickButton(preset);
    if (stalePictures_[static_cast<std::size_t>(preset)] && IsUsable(button) && App() != nullptr)
        RenderQuickButton(*button, preset);
}

void GenericPanel::OnQuickButtonClicked(QuickPreset preset) {
    PageApp* app = App();
    if (app == nullptr || Owner() == nullptr) return;
    ApplyQuickPreset(preset, app->changes.Changes());
    Owner()->ClickSheetOkButton();
}

// A size event that leaves the page as large as at the last build (the
// toolkit sends them when the strip or a neighbour is laid out) changes
// nothing the rows depend on.
void GenericPanel::OnPageResized(wxSizeEvent& event) {
    if (rebuilding_ || event.GetSize() == builtSize_) return;
    QueueRowsBuild();
}

// The rows are built once the toolkit finished sizing the page: at its
// first showing the page still has the size of the window it was made in,
// which the host's layout changes at once. Windows created while the
// toolkit allocates sizes are never given a place of their own, and every
// later rebuild would draw nothing. A page that is going away does not
// build; one that is deleted takes the queued call with it.
void GenericPanel::QueueRowsBuild() {
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    CallAfter([this] {
        rebuildQueued_ = false;
        if (IsBeingDeleted() || GetSize() == builtSize_) return;
        rebuilding_ = true;
        BuildCustomControls(current_, false, nullptr);
        rebuilding_ = false;
    });
}

void GenericPanel::OnPaperChangedSuggestBinding(wxEvent& event) { SuggestBindingAfterPaperChange(App(), event); }

namespace {

// Every (page, id) pair the page table can name: more stored entries than
// that were not written by this page.
std::uint64_t MaxStoredFeatures() { return PageTable().size() * static_cast<std::uint64_t>(kLastFeatureId); }

}  // namespace

void GenericPanel::LoadCustomPanelConfig() {
    current_ = defaults_;
    PageApp* app = App();
    wxConfigBase* config = app != nullptr ? app->globals.GetConfig(false) : nullptr;
    if (config == nullptr || Owner() == nullptr) return;
    MainDialog& owner = *Owner();
    const auto knownPage = [&owner](const wxString& className) { return owner.FindPageEntry(className) != nullptr; };
    std::optional<FeatureList> stored = LoadCustomPanelSelection(*config, knownPage, MaxStoredFeatures());
    if (stored && !stored->empty()) current_ = std::move(*stored);
}

void GenericPanel::SaveCustomPanelConfig() {
    PageApp* app = App();
    wxConfigBase* config = app != nullptr ? app->globals.GetConfig(false) : nullptr;
    if (config == nullptr) return;
    StoreCustomPanelSelection(*config, current_, defaults_, MaxStoredFeatures());
    config->Flush();
}

}  // namespace kestrum
