// The fold page: its features, previews, group boxes, mismatch mark and
// page button.
#include "ui/pages/finishing/fold_panel.h"

#include <wx/statbox.h>

#include <array>

#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "ui/app/engine/models/paper_description.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/mismatch_panel.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/finishing/fold_features.h"
#include "ui/pages/finishing/fold_page_state.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/preview/page_preview_panels.h"
#include "ui/preview/preview_keys.h"

namespace kestrum {

// Builds the fold page on top of Base4Panels and keeps it in step with the live settings.
// CreateControls lets the base class set up first, then attaches the previews, captions, group
// boxes and mismatch observer, and finally sets the mark once by hand. Later changes arrive from
// the change engine as flags: OnMismatchFieldsChanged rereads the live record, while
// OnPageButtonFieldsChanged, registered in OnPageCreated, passes its flags to FoldPageButtonShown
// and tells the owning dialog. CreateControls and OnPageCreated stop early when App returns null.
wxIMPLEMENT_DYNAMIC_CLASS(FoldPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace rows = settings::text;

// The captions the page sets itself; the feature labels come with the
// features.
struct Caption {
    const char* window;
    rows::TextRow row;
};

constexpr std::array<Caption, 5> kCaptions{{
    {"FOLD_GRP_FOLD", rows::L10N_FOLD_GRP_FOLD},
    {"FOLD_GRP_PREVIEW", rows::L10N_FOLD_GRP_PREVIEW},
    {"FOLD_LBL_IMPOSITIONANDFINISHING", rows::L10N_FOLD_LBL_IMPOSITIONANDFINISHING},
    {"FOLD_GRP_HALFFOLDEXTRA", rows::L10N_FOLD_GRP_HALFFOLDEXTRA},
    {"FOLD_LBL_PRVFOLD", rows::L10N_FOLD_LBL_PRVFOLD},
}};

constexpr std::array<Caption, 3> kGroupBoxCaptions{{
    {"FOLD_GRP_SLIT", rows::L10N_FOLD_GRP_SLIT},
    {"FOLD_GRP_CREASE", rows::L10N_FOLD_GRP_CREASE},
    {"FOLD_GRP_CREASEPOSITION", rows::L10N_FOLD_GRP_CREASEPOSITION},
}};

template <class... Fields>
FieldList FieldsOf(const ChangeEngine& changes) {
    // The pack expands to one address per named field, in the order given; these addresses are
    // what observers are registered under.
    return FieldList{changes.FieldAddress<Fields>()...};
}

// The print preview shows the layout and the finishing on the output
// paper: it is repainted when either changes.
void AppendPrintPreviewPanelFields(const settings::CoreData& record, FieldList& fields) {
    AppendPreviewFields(PagePreviewFields(PagePreview::kPrint), record, fields);
    AddOutputPaperFields(record, fields);
}

void AppendFoldPreviewFields(const settings::CoreData& record, FieldList& fields) {
    AppendPreviewFields(PagePreviewFields(PagePreview::kFold), record, fields);
}

}  // namespace

const wxString& FoldPanel::GetPanelName() const {
    static const wxString key = "FOLD";
    return key;
}

void FoldPanel::ListFeatures(FeatureList& features, unsigned flags) {
    // Both ends belong to the range, so 44 to 59 gives sixteen entries.
    for (int featureId = kFirstFoldFeatureId; featureId <= kLastFoldFeatureId; ++featureId)
        AppendFeature(features, flags, featureId, true, true);
}

FeatureControls FoldPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    FeatureControls controls = CreateFoldFeatureControls(*this, featureId, parent);
    // With a null parent the controls are the page's own, and they do not get the stand-alone
    // text.
    if (parent != nullptr) LabelCreatedFeature(App(), featureId, controls);
    return controls;
}

void FoldPanel::CreateControls() {
    // The base class runs even without an application; the bindings below are what need one.
    Base4Panels::CreateControls();
    PageApp* app = App();
    if (app == nullptr) return;
    BindPreviews(*app);
    SetCaptions(*app);
    FollowGroupBoxes(*app);
    ObserveMismatch(*app);
    // A record that already holds the mismatch shows it from the start.
    SetMismatchMark(FoldFeatureOptionName(FeatureIdOf<field::Fold>()),
                    HoldsMultiFoldMismatch(app->live.LiveSettings()));
}

void FoldPanel::BindPreviews(PageApp& app) {
    // Asks for the live settings at each call instead of holding a record, so a repaint reads the
    // current state. The application is captured by reference and has to outlive the previews.
    const PreviewRecordSource live = [&app]() -> const settings::CoreData& { return app.live.LiveSettings(); };
    const auto findPanel = [this](const char* name) {
        return FindWindowByNameAndClass(this, name, wxCLASSINFO(PdCcParentDrawnPanel));
    };
    if (wxWindow* print = findPanel("FOLD_IMG_PREVIEW")) {
        BindPagePreview(print, PagePreview::kPrint, live,
                        [&app] { return FromUtf16(app.lists.DescribePaper(nullptr, kPaperNameOnly)); });
        // The collecting function is passed instead of a finished list, because it needs a record
        // to work out the fields.
        RefreshWindowOnFields(AppendPrintPreviewPanelFields, print);
    }
    if (wxWindow* fold = findPanel("FOLD_IMG_FOLD")) {
        BindPagePreview(fold, PagePreview::kFold, live);
        RefreshWindowOnFields(AppendFoldPreviewFields, fold);
    }
}

void FoldPanel::SetCaptions(PageApp& app) {
    for (const Caption& caption : kCaptions)
        app.texts.SetWindowLabel(FindWindowByNameAndClass(this, caption.window, nullptr),
                                 static_cast<std::uint64_t>(caption.row));
    // These captions go through FindStaticBox, so a window of the right name but another class is
    // not taken; the table above is looked up without a class.
    for (const Caption& caption : kGroupBoxCaptions)
        app.texts.SetWindowLabel(FindStaticBox(caption.window), static_cast<std::uint64_t>(caption.row));
}

// The slit box goes with any of the slit settings, the multi half-fold
// box with any of its rows (an empty box would be laid out as its caption
// alone); the crease boxes go with the crease count.
void FoldPanel::FollowGroupBoxes(PageApp& app) {
    const ChangeEngine& changes = app.changes.Changes();
    if (wxWindow* halfFold = FindStaticBox("FOLD_GRP_HALFFOLDEXTRA")) {
        FollowFieldState(FieldsOf<field::Stitch, field::Trim, field::SquareFold, field::SquareFoldStrength>(changes),
                         halfFold);
    }
    if (wxWindow* slit = FindStaticBox("FOLD_GRP_SLIT")) {
        FollowFieldState(
            FieldsOf<field::Slit, field::SlitPositionTop, field::SlitPositionBottom, field::SlitMargin>(changes), slit);
    }
    std::vector<wxWindow*> creaseBoxes;
    for (const char* name : {"FOLD_GRP_CREASE", "FOLD_GRP_CREASEPOSITION"})
        if (wxWindow* box = FindStaticBox(name)) creaseBoxes.push_back(box);
    // Both crease boxes share one registration, which is left out when the page has neither.
    if (!creaseBoxes.empty()) FollowFieldStateWindows(FieldsOf<field::Crease>(changes), creaseBoxes);
}

void FoldPanel::ObserveMismatch(PageApp& app) {
    ChangeEngine& changes = app.changes.Changes();
    changes.AddGroupObserver(FieldsOf<field::Fold, field::Slit, field::Crease>(changes),
                             MakeFlagsObserver(this, &FoldPanel::OnMismatchFieldsChanged));
}

wxWindow* FoldPanel::FindStaticBox(const char* name) {
    return FindWindowByNameAndClass(this, name, wxCLASSINFO(wxStaticBox));
}

void FoldPanel::OnMismatchFieldsChanged(int flags) {
    PageApp* app = App();
    // The flags are a bit set; a notification without the value bit, such as a pure change of
    // visibility, leaves the mark alone.
    if ((flags & change_flags::kValueChanged) == 0 || app == nullptr) return;
    SetMismatchMark(FoldFeatureOptionName(FeatureIdOf<field::Fold>()),
                    HoldsMultiFoldMismatch(app->live.LiveSettings()));
}

void FoldPanel::SetMismatchMark(const wxString& optionName, bool mismatch) {
    // The option name is put in upper case to form the window name: "SlitPositionTop" would look
    // for "FOLD_PNL_MISMATCH_SLITPOSITIONTOP".
    auto* mark = ObjectAs<PdCcMismatchPanel>(
        FindWindowByNameAndClass(this, "FOLD_PNL_MISMATCH_" + optionName.Upper(), wxCLASSINFO(PdCcMismatchPanel)));
    if (mark == nullptr) return;
    const int state = mismatch ? PdCcMismatchPanel::kMismatch : PdCcMismatchPanel::kNoMismatch;
    // Repaints on a real change of state, since the observer also runs for value changes that
    // leave the verdict as it was.
    if (mark->GetState() != state) {
        mark->SetState(state);
        mark->Refresh(true);
    }
    PageApp* app = App();
    // The texts and the tip's text id are set before the tip is asked for. This part runs in both
    // states, and a tip window that exists is kept, so repeated calls do not open a second one.
    mark->SetApplication(app != nullptr ? &app->texts : nullptr);
    mark->SetTipTextId(static_cast<std::uint64_t>(rows::L10N_LBL_TOOLTIPEXCLAMATIONMARK));
    if (mark->GetTipWindow() == nullptr) mark->ShowMismatchTip();
}

// Owned by the page, so the observer exists before the page is first shown.
void FoldPanel::OnPageCreated() {
    PageApp* app = App();
    if (app == nullptr) return;
    ChangeEngine& changes = app->changes.Changes();
    // A separate group from the one in ObserveMismatch: the fold itself is not in it, while the
    // square fold and its strength are.
    changes.AddGroupObserver(
        FieldsOf<field::SquareFold, field::SquareFoldStrength, field::Slit, field::Crease>(changes),
        MakeFlagsObserver(this, &FoldPanel::OnPageButtonFieldsChanged));
}

void FoldPanel::OnPageButtonFieldsChanged(int flags) {
    const std::optional<bool> shown = FoldPageButtonShown(flags);
    // An empty answer leaves the button as it is. The dialog knows the button by the page's class
    // name, here "FoldPanel".
    if (shown.has_value() && Owner() != nullptr) Owner()->ShowPageButton(GetClassInfo()->GetClassName(), *shown);
}

}  // namespace kestrum
