// The layout page: its feature table, the paper choices with their
// custom-size buttons, the booklet fold and the binding suggestion.
#include "ui/pages/layout/layout_panel.h"

#include <array>
#include <string_view>

#include "rules/layer/fold_group_change.h"
#include "settings/paper/binding_suggestion.h"
#include "settings/record/text_rows.h"
#include "ui/controls/bound/page_size_controls.h"
#include "ui/pages/finishing/finishing_page_parts.h"
#include "ui/pages/finishing/finishing_panel.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/paper/general_option_bindings.h"
#include "ui/pages/paper/paper_extensions_dialog.h"

namespace kestrum {

// Drives the layout page from one static table: each row ties a feature id and option name to a
// creator function, an optional extra change handler and an optional custom-size button. Listing
// walks the rows in order; creating a feature's controls finds its row by id, runs the creator,
// then adds the label, handler and button. The extra handlers read the live record after a
// control's change and send the follow-up, a booklet fold or a suggested binding side, through the
// application's change interface.
wxIMPLEMENT_DYNAMIC_CLASS(LayoutPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// The binding suggestion's answer when the paper suggests no side.
constexpr std::int32_t kNoSuggestedBinding = 3;

// The range is symmetric about zero, so a negative gutter is within bounds, whereas creep starts
// at zero.
constexpr SpinSetup kGutterSetup{.minimum = -2500000,
                                 .maximum = 2500000,
                                 .unitRow = text::L10N_LBL_GUTTERUNIT,
                                 .inchRow = text::L10N_LBL_GUTTERUNITINCH};
constexpr SpinSetup kCreepSetup{
    .minimum = 0, .maximum = 50000, .unitRow = text::L10N_LBL_CREEPUNIT, .inchRow = text::L10N_LBL_CREEPUNITINCH};
// Zoom has no inch row, and it alone sets a value for out-of-range input: 100, which itself lies
// within 1 to 1000.
constexpr SpinSetup kZoomSetup{
    .minimum = 1, .maximum = 1000, .unitRow = text::L10N_LBL_ZOOMUNIT, .outOfRangeValue = 100};

// The setup is a template argument so that each instantiation keeps the three-parameter signature
// of FeatureCreator and its address fits the table. Being bound by reference, a setup must have
// static storage, as the namespace-scope constants above do.
template <class F, const SpinSetup& setup>
FeatureControls CreateSetUpSpinControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateSpinControls<F>(page, optionName, parent, setup);
}

// The change handler a feature's control gets after its binding's.
enum class ExtraHandler { kNone, kBookletFold, kSuggestBinding };

using FeatureCreator = FeatureControls (*)(Base4Panels& page, const wxString& optionName, wxWindow* parent);

struct LayoutFeature {
    int featureId;
    // A view, not a copy: the characters of the field's name must outlive the static table.
    std::string_view optionName;
    FeatureCreator create;
    ExtraHandler extra;
    // The custom-size button beside a paper choice: its name below the
    // page, its text row and the custom size dialog's mode; none when the
    // name is null.
    const char* buttonName;
    std::uint64_t buttonRow;
    // Passed on only for rows with a button; the other rows keep the default and it goes unread.
    int dialogMode;
};

// The id and the name both come from F and cannot disagree. The creator is a separate argument
// that the compiler does not check against F, so a new row must name the same field in both
// places.
template <class F>
constexpr LayoutFeature Feature(FeatureCreator create, ExtraHandler extra = ExtraHandler::kNone,
                                const char* buttonName = nullptr, std::uint64_t buttonRow = 0,
                                int dialogMode = kStoreCustomSize) {
    return {FeatureIdOf<F>(), F::kName, create, extra, buttonName, buttonRow, dialogMode};
}

// The page's features in the order it lists them.
const std::array<LayoutFeature, 14>& LayoutFeatures() {
    // The array size must follow the number of rows: an extra row does not compile, but a missing
    // one leaves a zeroed entry whose creator is null.
    static const std::array<LayoutFeature, 14> features = {
        Feature<field::Duplex>(&CreateCheckBoxControls<field::Duplex>),
        Feature<field::Layout>(&CreateChoiceControls<field::Layout>, ExtraHandler::kBookletFold),
        Feature<field::NUpCount>(&CreateChoiceControls<field::NUpCount>),
        Feature<field::Binding>(&FinishingPanel::CreateBindingControls),
        Feature<field::Gutter>(&CreateSetUpSpinControls<field::Gutter, kGutterSetup>),
        Feature<field::Creep>(&CreateSetUpSpinControls<field::Creep, kCreepSetup>),
        Feature<field::BookletBlankInsertion>(&CreateCheckBoxControls<field::BookletBlankInsertion>),
        Feature<field::PageSize>(&CreatePageSizeControls, ExtraHandler::kSuggestBinding, "LAYOUT_BTN_CUSTOMPAGESIZE",
                                 text::L10N_LAYOUT_BTN_CUSTOMPAGESIZE, kCustomSizeAsPageSize),
        Feature<field::Orientation>(&CreateOrientationControls, ExtraHandler::kSuggestBinding),
        Feature<field::TargetPaperSize>(&CreateTargetPaperSizeControls, ExtraHandler::kSuggestBinding,
                                        "LAYOUT_BTN_CUSTOMTARGETPAPERSIZE", text::L10N_LAYOUT_BTN_CUSTOMTARGETPAPERSIZE,
                                        kCustomSizeAsTargetPaper),
        Feature<field::ScaleToFit>(&CreateCheckBoxControls<field::ScaleToFit>),
        Feature<field::Zoom>(&CreateSetUpSpinControls<field::Zoom, kZoomSetup>),
        Feature<field::FullBleed>(&CreateCheckBoxControls<field::FullBleed>),
        Feature<field::Rotate180>(&CreateCheckBoxControls<field::Rotate180>),
    };
    return features;
}

}  // namespace

const wxString& LayoutPanel::GetPanelName() const {
    // Static because the caller receives a reference.
    static const wxString key = "LAYOUT";
    return key;
}

void LayoutPanel::ListFeatures(FeatureList& features, unsigned flags) {
    for (const LayoutFeature& feature : LayoutFeatures()) AppendFeature(features, flags, feature.featureId, true, true);
}

FeatureControls LayoutPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    const LayoutFeature* feature = FindFeatureRow<LayoutFeature>(LayoutFeatures(), featureId);
    // An id outside the table gives empty controls, not an error.
    if (feature == nullptr) return {};
    FeatureControls controls = feature->create(*this, OptionNameOf(feature->optionName), parent);
    // Without a control there is nothing to label or attach to, so the creator's result goes back
    // unchanged.
    if (controls.control == nullptr) return controls;
    // A null parent skips only the label; the handlers and the button below are still attached.
    if (parent != nullptr) LabelCreatedFeature(App(), featureId, controls);
    // Both extra handlers read the live record, so they count on the binding having stored the new
    // value first.
    if (controls.binding != nullptr && feature->extra == ExtraHandler::kBookletFold)
        controls.binding->ConnectChangeHandler(MakeMemberCallback(this, &LayoutPanel::OnLayoutChangedBookletFold));
    if (controls.binding != nullptr && feature->extra == ExtraHandler::kSuggestBinding)
        controls.binding->ConnectChangeHandler(MakeMemberCallback(this, &LayoutPanel::OnPaperChangedSuggestBinding));
    if (feature->buttonName != nullptr)
        AttachCustomSizeButton(*this, parent, feature->buttonName, feature->buttonRow, feature->dialogMode, controls);
    return controls;
}

void LayoutPanel::CreateControls() {
    Base4Panels::CreateControls();
    PageApp* app = App();
    // Without an application only the base class's work is done; the field addresses below need
    // one.
    if (app == nullptr) return;
    BindPrintPreview(*this, "LAYOUT_IMG_PREVIEW");
    BindTablePreviews(*this);
    constexpr WindowLabel kLabels[] = {
        {"LAYOUT_GRP_LAYOUT", text::L10N_LAYOUT_GRP_LAYOUT},
        {"LAYOUT_GRP_PREVIEW", text::L10N_LAYOUT_GRP_PREVIEW},
        {"LAYOUT_LBL_IMPOSITIONANDFINISHING", text::L10N_LAYOUT_LBL_IMPOSITIONANDFINISHING},
        {"LAYOUT_LBL_PRVFOLD", text::L10N_LAYOUT_LBL_PRVFOLD},
    };
    SetWindowLabels(*this, kLabels);
    // The fold caption and picture follow four fields that have no row in this page's table, so
    // their state depends on settings changed elsewhere.
    FollowFieldStateWindows(FieldAddresses<field::Stitch, field::Trim, field::Fold, field::FoldDirection>(app),
                            {FindLabel("PRVFOLD"), FindWindowByNameAndClass(this, "LAYOUT_IMG_FOLD", nullptr)});
}

void LayoutPanel::OnLayoutChangedBookletFold(wxEvent& event) {
    // Skipped before any return, so the event travels on whether or not a fold follows.
    event.Skip();
    PageApp* app = App();
    if (app == nullptr || !rules::BookletFoldApplies(app->live.LiveSettings())) return;
    app->changes.Changes().UserSetBookletFold();
}

void LayoutPanel::OnPaperChangedSuggestBinding(wxEvent& event) { SuggestBindingAfterPaperChange(App(), event); }

void SuggestBindingAfterPaperChange(PageApp* app, wxEvent& event) {
    event.Skip();
    if (app == nullptr || event.GetEventObject() == nullptr) return;
    const settings::CoreData& record = app->live.LiveSettings();
    const std::int32_t suggested = settings::SuggestedBinding(record);
    // Sends a change only when it would alter the record. With Binding at 1, a suggestion of 1 or
    // 3 ends here, while a suggestion of 2 goes on and is sent.
    if (suggested == kNoSuggestedBinding || suggested == settings::Get<field::Binding>(record)) return;
    // The cast keeps one byte, so a suggestion must lie within 0 to 255.
    app->changes.Changes().UserChangeBinding(ChangeScope::Compound,
                                             rules::MakeOptionValue(static_cast<std::uint8_t>(suggested)));
}

}  // namespace kestrum
