// The cover page: its features, captions, pictures and the perfect-binding
// group that gives way to the perfect-binding page.
#include "ui/pages/cover/cover_panel.h"

#include <algorithm>
#include <span>

#include "settings/record/text_rows.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/cover/cover_features.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/framework/page_decorations.h"
#include "ui/pages/output/perfect_binding_features.h"

namespace kestrum {

// Registers the class with wxWidgets' runtime type information, so that it can be created by its
// class name; this needs a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CoverPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

constexpr WindowLabel kCaptions[] = {
    {"COVER_GRP_COVER", text::L10N_COVER_GRP_COVER},
    {"COVER_GRP_PREVIEW", text::L10N_COVER_GRP_PREVIEW},
    {"COVER_GRP_FRONTCOVER", text::L10N_COVER_GRP_FRONTCOVER},
    {"COVER_GRP_BACKCOVER", text::L10N_COVER_GRP_BACKCOVER},
    {"COVER_GRP_PERFECTBINDING", text::L10N_COVER_GRP_PERFECTBINDING},
    {"COVER_LBL_COVERPREVIEW", text::L10N_COVER_LBL_COVERPREVIEW},
    {"COVER_LBL_PERFECTBINDINGPREVIEW", text::L10N_COVER_LBL_PERFECTBINDINGPREVIEW},
};

// Both panels are shown or hidden together by ShowPerfectBindingPanels.
constexpr const char* kPerfectBindingPanels[] = {"COVER_PNL_PERFECTBINDING", "COVER_PNL_PERFECTBINDINGPREVIEW"};

bool Lists(std::span<const PageFeature> features, int featureId) {
    return std::any_of(features.begin(), features.end(),
                       [featureId](const PageFeature& feature) { return feature.featureId == featureId; });
}

FieldList PerfectBindingCoverFields(const ChangeEngine& changes) {
    return {changes.FieldAddress<field::PerfectBindMode>(),      changes.FieldAddress<field::PerfectBindTrim>(),
            changes.FieldAddress<field::PerfectBindTrimSpine>(), changes.FieldAddress<field::PerfectBindDuplex>(),
            changes.FieldAddress<field::PerfectBindTray>(),      changes.FieldAddress<field::PerfectBindPaperName>()};
}

}  // namespace

const wxString& CoverPanel::GetPanelName() const {
    // Static because the caller receives a reference that must outlive the call.
    static const wxString key = "COVER";
    return key;
}

// The page's own controls include the perfect-binding ones even while they are hidden, so a
// request with kOwnControls lists them in any case. Other requests get them only while this page
// carries the group.
void CoverPanel::ListFeatures(FeatureList& features, unsigned flags) {
    ListPageFeatures(*this, kCoverFeatures, features, flags);
    if ((flags & feature_flags::kOwnControls) != 0 || !perfectBindingElsewhere_)
        ListPageFeatures(*this, kCoverPerfectBindingFeatures, features, flags);
}

// An id that is not among the cover features is looked up in the perfect-binding table, whether or
// not this page currently shows that group.
FeatureControls CoverPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    const std::span<const PageFeature> table =
        Lists(kCoverFeatures, featureId) ? std::span<const PageFeature>(kCoverFeatures) : kCoverPerfectBindingFeatures;
    return CreatePageFeature(*this, table, featureId, parent);
}

void CoverPanel::CreateControls() {
    Base4Panels::CreateControls();
    PageApp* app = App();
    if (app == nullptr) return;
    BindPagePreviewPanel(*this, PagePreview::kCover);
    wxWindow* picture = BindPagePreviewPanel(*this, PagePreview::kPerfectBinding);
    SetWindowLabels(*this, kCaptions);
    const ChangeEngine& changes = app->changes.Changes();
    // The group box, the caption and the picture are tied to the state of the six perfect-binding
    // fields together, not to a single one.
    FollowFieldStateWindows(PerfectBindingCoverFields(changes),
                            {FindWindowByNameAndClass(this, "COVER_GRP_PERFECTBINDING", nullptr),
                             FindWindowByNameAndClass(this, "COVER_LBL_PERFECTBINDINGPREVIEW", nullptr), picture});
    RefreshWindowOnChange(
        {changes.FieldAddress<field::PerfectBindPaperName>(), changes.FieldAddress<field::PerfectBindMode>()}, picture);
}

// Ties the perfect-binding group to the fields behind the other page's button. Their notifications
// are what set perfectBindingElsewhere_, which ListFeatures and ShowPerfectBindingPanels then
// read.
void CoverPanel::OnPageCreated() {
    PageApp* app = App();
    if (app == nullptr) return;
    app->changes.Changes().AddGroupObserver(PerfectBindingButtonFields(app->changes),
                                            MakeFlagsObserver(this, &CoverPanel::OnPerfectBindingStateChanged));
}

// Shown slit or crease settings mean the perfect-binding page has its
// button and carries the cover; otherwise this page carries it unless the
// device has no perfect binding at all.
void CoverPanel::OnPerfectBindingStateChanged(int flags) {
    // An exact comparison, not a bit test: a notification of a changed value alone does not affect
    // who carries the group, but one that brings further flags is still handled.
    if (flags == change_flags::kValueChanged) return;
    PageApp* app = App();
    if (app == nullptr) return;
    const ChangeEngine& changes = app->changes.Changes();
    // One shown value is enough; the fields need not all be shown.
    if ((flags & (change_flags::kShown | change_flags::kSomeValuesShown)) != 0) {
        perfectBindingElsewhere_ = true;
    } else {
        // Here true means only that this page does not carry the group. Without a visible binding
        // mode the panels are hidden although no other page shows them either.
        perfectBindingElsewhere_ =
            !changes.Constraints().IsFieldVisible(changes.FieldAddress<field::PerfectBindMode>());
    }
    ShowPerfectBindingPanels();
}

// Brings both panels in line with perfectBindingElsewhere_ and lays the page out again only if one
// of them really changed.
void CoverPanel::ShowPerfectBindingPanels() {
    bool changed = false;
    for (const char* name : kPerfectBindingPanels)
        changed |= ShowWindowIfChanged(FindWindowByNameAndClass(this, name, nullptr), !perfectBindingElsewhere_);
    if (changed) Layout();
}

}  // namespace kestrum
