// The perfect-binding page: its features, captions, picture and button.
#include "ui/pages/output/perfect_binding_panel.h"

#include "settings/record/text_rows.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/framework/page_decorations.h"
#include "ui/pages/output/perfect_binding_features.h"

namespace kestrum {

// Registers the class with wx by name, so GetClassInfo() on this page yields
// "PerfectBindingPanel", the name PreviewPanelName compares with its table.
wxIMPLEMENT_DYNAMIC_CLASS(PerfectBindingPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// Each entry pairs a window's name with its text row; the first string must match the window's
// name exactly.
constexpr WindowLabel kCaptions[] = {
    {"PERFECTBINDING_GRP_PERFECTBINDING", text::L10N_PERFECTBINDING_GRP_PERFECTBINDING},
    {"PERFECTBINDING_GRP_PREVIEW", text::L10N_PERFECTBINDING_GRP_PREVIEW},
    {"PERFECTBINDING_LBL_PERFECTBINDINGPREVIEW", text::L10N_PERFECTBINDING_LBL_PERFECTBINDINGPREVIEW},
};

}  // namespace

const wxString& PerfectBindingPanel::GetPanelName() const {
    // Static because the method returns a reference, which must outlive the call.
    static const wxString key = "PERFECTBINDING";
    return key;
}

void PerfectBindingPanel::ListFeatures(FeatureList& features, unsigned flags) {
    ListPageFeatures(*this, kPerfectBindingFeatures, features, flags);
}

FeatureControls PerfectBindingPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    return CreatePageFeature(*this, kPerfectBindingFeatures, featureId, parent);
}

void PerfectBindingPanel::CreateControls() {
    Base4Panels::CreateControls();
    PageApp* app = App();
    // Without an application the base class's controls exist, but captions, picture and observers
    // are left out.
    if (app == nullptr) return;
    wxWindow* picture = BindPagePreviewPanel(*this, PagePreview::kPerfectBinding);
    SetWindowLabels(*this, kCaptions);
    const auto& changes = app->changes.Changes();
    // The picture is redrawn when the live record's paper name or mode changes; the fields are
    // identified by their addresses in the change record.
    RefreshWindowOnChange(
        {changes.FieldAddress<field::PerfectBindPaperName>(), changes.FieldAddress<field::PerfectBindMode>()}, picture);
}

void PerfectBindingPanel::OnPageCreated() {
    PageApp* app = App();
    if (app == nullptr) return;
    // The cast makes the object's type match the base-class member pointer given to
    // MakeFlagsObserver.
    app->changes.Changes().AddGroupObserver(
        PerfectBindingButtonFields(app->changes),
        MakeFlagsObserver(static_cast<Base4Panels*>(this), &Base4Panels::UpdatePageButton));
}

}  // namespace kestrum
