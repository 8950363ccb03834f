// The Paper page: its features, windows and the device gather.
#include "ui/pages/paper/paper_panel.h"

#include <wx/utils.h>

#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "ui/controls/bound/bound_choice_view.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/paper/general_option_bindings.h"
#include "ui/pages/paper/paper_catalogue_lists.h"
#include "ui/pages/paper/paper_extensions_dialog.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(PaperPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// A feature of the page, and whether the page has controls of its own for
// it (the others it creates only in a parent another page gives).
struct PaperFeature {
    PageFeature feature;
    bool ownControls;
};

const PaperFeature kPaperFeatures[] = {
    {FeatureRow<field::InputSlot, &CreateInputSlotControls>(), true},
    {FeatureRow<field::InputSlotPaperName, &CreatePaperNameChoiceControls<field::InputSlotPaperName>>(), true},
    {FeatureRow<field::MediaTypeAuto, &CreateMediaTypeAutoControls>(), false},
    {FeatureRow<field::MediaWeightAuto, &CreateMediaWeightAutoControls>(), false},
    {FeatureRow<field::MediaColorAuto, &CreateMediaColorAutoControls>(), false},
    {FeatureRow<field::MediaPrepunchedAuto, &CreateMediaPrepunchedAutoControls>(), false},
};

constexpr WindowLabel kCaptions[] = {
    {"PAPER_GRP_PAPER", text::L10N_PAPER_GRP_PAPER},
    {"PAPER_GRP_PAPERSIZES", text::L10N_PAPER_GRP_PAPERSIZES},
    {"PAPER_GRP_TRAYSETTINGS", text::L10N_PAPER_GRP_TRAYSETTINGS},
    {"PAPER_GRP_PAPERNAMES", text::L10N_PAPER_GRP_PAPERNAMES},
    {"PAPER_BTN_ADDCUSTOMSIZE", text::L10N_PAPER_BTN_ADDCUSTOMSIZE},
    {"PAPER_BTN_GATHER", text::L10N_PAPER_BTN_GATHER},
};

// Raised for the length of a gather: the tray list waits for its end.
class GatherDepthStep {
public:
    explicit GatherDepthStep(int& depth) : depth_(depth) { ++depth_; }
    ~GatherDepthStep() { --depth_; }
    GatherDepthStep(const GatherDepthStep&) = delete;
    GatherDepthStep& operator=(const GatherDepthStep&) = delete;

private:
    int& depth_;
};

}  // namespace

PaperPanel::PaperPanel() { trayColumns_.fill(-1); }

const wxString& PaperPanel::GetPanelName() const {
    static const wxString key = "PAPER";
    return key;
}

void PaperPanel::ListFeatures(FeatureList& features, unsigned flags) {
    for (const PaperFeature& row : kPaperFeatures)
        AppendFeature(features, flags, row.feature.featureId, row.feature.offered, row.ownControls);
}

FeatureControls PaperPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    for (const PaperFeature& row : kPaperFeatures) {
        if (row.feature.featureId != featureId) continue;
        FeatureControls controls = row.feature.create(*this, parent);
        if (parent != nullptr) LabelCreatedFeature(App(), featureId, controls);
        return controls;
    }
    return {};
}

void PaperPanel::CreateControls() {
    Base4Panels::CreateControls();
    SetUpTrayList();
    SetUpCatalogueLists();
    FindPageWindows();
    SetWindowLabels(*this, kCaptions);
    RebuildTrayList();
    FillCatalogueLists();
}

void PaperPanel::SetUpCatalogueLists() {
    PageApp* app = App();
    if (app == nullptr) return;
    namesList_ = dynamic_cast<PdCcListCtrl*>(FindWindow("PAPER_LIST_PAPERNAMES"));
    sizesList_ = dynamic_cast<PdCcListCtrl*>(FindWindow("PAPER_LIST_PAPERSIZES"));
    SetUpPaperNamesList(namesList_, *app);
    SetUpPaperSizesList(sizesList_, *app);
    app->texts.BindText(MakeFlagsObserver(this, &PaperPanel::OnCatalogueListsLanguageChanged), true,
                        settings::kEmptyTextRow);
    app->changes.Changes().AddGroupObserver({app->preferences.WeightUnitField(), app->preferences.MeasureUnitField()},
                                            MakeFlagsObserver(this, &PaperPanel::OnCatalogueUnitsChanged));
}

void PaperPanel::FillCatalogueLists() {
    PageApp* app = App();
    if (app == nullptr) return;
    FillPaperNamesList(namesList_, *app);
    FillPaperSizesList(sizesList_, *app, paperOrigins_);
}

void PaperPanel::OnCatalogueListsLanguageChanged(int) {
    PageApp* app = App();
    if (app == nullptr) return;
    paperOrigins_ = LoadPaperOriginTexts(app->texts);
    TitlePaperNamesList(namesList_, app->texts);
    TitlePaperSizesList(sizesList_, app->texts);
    FillCatalogueLists();
}

void PaperPanel::OnCatalogueUnitsChanged(int flags) {
    if ((flags & change_flags::kValueChanged) != 0) FillCatalogueLists();
}

void PaperPanel::FindPageWindows() {
    addCustomSizeButton_ = dynamic_cast<wxButton*>(FindWindow("PAPER_BTN_ADDCUSTOMSIZE"));
    if (addCustomSizeButton_ != nullptr)
        addCustomSizeButton_->Bind(wxEVT_BUTTON, &PaperPanel::OnAddCustomSizeClicked, this);
    gatherButton_ = dynamic_cast<wxButton*>(FindWindow("PAPER_BTN_GATHER"));
    if (gatherButton_ != nullptr) {
        gatherButton_->Bind(wxEVT_BUTTON, &PaperPanel::OnGatherClicked, this);
        PageApp* app = App();
        gatherButton_->Enable(app == nullptr || app->identity.ReadOnly() == 0);
    }
    resultPanel_ = dynamic_cast<PdCcSuccessFailurePanel*>(FindWindow("PAPER_PNL_RESULT"));
}

void PaperPanel::OnPageShow(bool) {
    FinishEditingHook();
    if (resultPanel_ != nullptr) resultPanel_->SetState(kOutcomeNone);
    RebuildTrayList();
    FillCatalogueLists();
}

void PaperPanel::OnSettingsLoaded(bool) {
    FinishEditingHook();
    if (traysGathered_) GatherFromDevice(paper_gather::kTrays);
}

void PaperPanel::OnGatherClicked(wxCommandEvent&) { GatherFromDevice(paper_gather::kAll); }

void PaperPanel::OnAddCustomSizeClicked(wxCommandEvent& event) {
    event.Skip();
    ShowPaperExtensionsDialog(App(), 0);
    PageApp* app = App();
    if (app != nullptr) FillPaperSizesList(sizesList_, *app, paperOrigins_);
}

void PaperPanel::GatherFromDevice(unsigned flags) {
    PageApp* app = App();
    if (app == nullptr) return;
    const wxBusyCursor busy;
    bool namesOk = false;
    bool traysOk = false;
    bool sizesOk = false;
    {
        const GatherDepthStep step(gatherDepth_);
        if (gatherButton_ != nullptr) gatherButton_->Disable();
        if ((flags & paper_gather::kPaperNames) != 0) namesOk = app->lists.RefreshLastPaperNames();
        device::DeviceTrayTable trays{};
        if ((flags & paper_gather::kTrays) != 0) {
            app->units.RefreshInstalledOptions();
            traysOk = app->device.QueryTrayPapers(trays);
        }
        if ((flags & paper_gather::kPaperSizes) != 0) sizesOk = app->papers.RefreshPaperList(1) != 0;
        if (traysOk) deviceTrays_ = trays;
        traysGathered_ = traysGathered_ || traysOk;
        if (resultPanel_ != nullptr && (flags & (paper_gather::kTrays | paper_gather::kPaperNames)) != 0)
            resultPanel_->SetState(traysOk || namesOk || sizesOk ? kOutcomeSuccess : kOutcomeFailure);
        if (gatherButton_ != nullptr) gatherButton_->Enable(app->identity.ReadOnly() == 0);
    }
    if ((flags & paper_gather::kTrays) != 0 && traysOk) RebuildTrayList();
    // The paper-names rows point into the catalogue the gather replaced.
    if (namesOk) FillPaperNamesList(namesList_, *app);
    if (sizesOk) FillPaperSizesList(sizesList_, *app, paperOrigins_);
}

}  // namespace kestrum
