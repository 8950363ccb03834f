// The output page: its features, captions and collate picture.
#include "ui/pages/output/output_panel.h"

#include "settings/record/text_rows.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/page_decorations.h"
#include "ui/pages/output/output_features.h"
#include "ui/preview/page_preview_panels.h"

namespace kestrum {

// Binds the output page to the shared table kOutputFeatures and adds what the table does not
// cover: captions, the collate picture and the order caption. Listing and creating features are
// passed on to the shared functions, so other pages get the same controls. CreateControls runs the
// base class first and adds the extras only when there is an app.
wxIMPLEMENT_DYNAMIC_CLASS(OutputPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// OUTPUT_LBL_OUTPUTORDER is absent because FollowOutputOrder sets its text itself.
constexpr WindowLabel kCaptions[] = {
    {"OUTPUT_GRP_OUTPUT", text::L10N_OUTPUT_GRP_OUTPUT},
    {"OUTPUT_GRP_PREVIEW", text::L10N_OUTPUT_GRP_PREVIEW},
    {"OUTPUT_LBL_PRVCOLLATE", text::L10N_OUTPUT_LBL_PRVCOLLATE},
};

}  // namespace

const wxString& OutputPanel::GetPanelName() const {
    // A static local, so the returned reference stays valid after the call.
    static const wxString key = "OUTPUT";
    return key;
}

void OutputPanel::ListFeatures(FeatureList& features, unsigned flags) {
    ListPageFeatures(*this, kOutputFeatures, features, flags);
}

FeatureControls OutputPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    // Goes through the shared creator so that an offset check box made in a parent also gets its
    // count control.
    return CreateOutputFeatureControls(*this, featureId, parent);
}

void OutputPanel::CreateControls() {
    Base4Panels::CreateControls();
    PageApp* app = App();
    if (app == nullptr) return;
    FollowOutputOrder(*app);
    BindPagePreviewPanel(*this, PagePreview::kCollate);
    SetWindowLabels(*this, kCaptions);
}

// The caption of the two order check boxes is disabled or hidden with both.
void OutputPanel::FollowOutputOrder(PageApp& app) {
    wxWindow* caption = FindWindowByNameAndClass(this, "OUTPUT_LBL_OUTPUTORDER", wxCLASSINFO(wxStaticText));
    if (caption == nullptr) return;
    app.texts.SetWindowLabel(caption, text::L10N_OUTPUT_LBL_OUTPUTORDER);
    const auto& changes = app.changes.Changes();
    // The two field addresses identify the fields whose state the caption follows.
    FollowFieldState({changes.FieldAddress<field::FaceUp>(), changes.FieldAddress<field::NTo1>()}, caption);
}

void OutputPanel::OnPageCreated() {
    // The button is looked up by the page's class name, so renaming the class changes that key.
    if (Owner() != nullptr) Owner()->ShowPageButton(GetClassInfo()->GetClassName(), false);
}

}  // namespace kestrum
