// The finishing page: its feature table, the controls it binds, the
// previews and the switches of its fold group and page button.
#include "ui/pages/finishing/finishing_panel.h"

#include <wx/bitmap.h>
#include <wx/checkbox.h>

#include <array>
#include <iterator>
#include <memory>
#include <string_view>

#include "settings/record/text_rows.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/pages/finishing/finishing_page_parts.h"
#include "ui/pages/framework/hidden_controls.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(FinishingPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// When a feature is offered for the general page.
enum class Offer { kAlways, kNever, kWithFoldGroup };

using FeatureCreator = FeatureControls (*)(Base4Panels& page, const wxString& optionName, wxWindow* parent);
// What a feature created in a parent brings beside its control.
using BesideCreator = void (*)(Base4Panels& page, FeatureControls& controls, wxWindow* parent);

struct FinishingFeature {
    int featureId;
    std::string_view optionName;
    Offer offer;
    FeatureCreator create;
    BesideCreator beside;
};

template <class F>
constexpr FinishingFeature Feature(Offer offer, FeatureCreator create, BesideCreator beside = nullptr) {
    return {FeatureIdOf<F>(), F::kName, offer, create, beside};
}

// The counts of divided and offset output: 1 to 9999 pages or copies.
constexpr SpinSetup CountSetup(std::int64_t unitRow) { return {.minimum = 1, .maximum = 9999, .unitRow = unitRow}; }

template <class Count>
FeatureControls CreateCountControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateSpinControls<Count>(page, optionName, parent, CountSetup(FieldLabelRow<Count>()));
}

// The count goes beside its check box: a hidden spin control and its unit
// label in a row of their own.
template <class Count>
void AddCountBeside(Base4Panels& page, FeatureControls& controls, wxWindow* parent) {
    constexpr int kUnitGap = 5;
    constexpr int kRowProportion = 2;
    constexpr int kRowBorder = 5;
    PdCcSpinCtrl* spin = CreateHiddenSpinCtrl(parent);
    if (spin == nullptr) return;
    PdCcStaticText* unit = CreateHiddenStaticText(parent);
    BindSpinControl<Count>(*spin, page.App(), nullptr, -1, unit, CountSetup(FieldLabelRow<Count>()));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(spin, 0, wxALIGN_CENTER_VERTICAL, 0);
    row->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, kUnitGap);
    controls.AddItem(std::make_unique<wxSizerItem>(row, kRowProportion, wxALIGN_CENTER_VERTICAL, kRowBorder, nullptr));
}

// The page's features in the order it lists them.
const std::array<FinishingFeature, 22>& FinishingFeatures() {
    static const std::array<FinishingFeature, 22> features = {
        Feature<field::Binding>(Offer::kAlways, &FinishingPanel::CreateBindingControls),
        Feature<field::Staple>(Offer::kAlways, &FinishingPanel::CreateStapleControls),
        Feature<field::DivideOutput>(Offer::kAlways, &CreateCheckBoxControls<field::DivideOutput>),
        Feature<field::DivideOutputPages>(Offer::kAlways, &CreateCountControls<field::DivideOutputPages>),
        Feature<field::Punch>(Offer::kAlways, &FinishingPanel::CreatePunchControls),
        Feature<field::RingBinding>(Offer::kAlways, &CreateCheckBoxControls<field::RingBinding>),
        Feature<field::PrintedSideFirst>(Offer::kAlways, &CreateRadioPanelControls<field::PrintedSideFirst>),
        Feature<field::PrintedSideLast>(Offer::kAlways, &CreateRadioPanelControls<field::PrintedSideLast>),
        Feature<field::Fold>(Offer::kWithFoldGroup, &CreateChoiceControls<field::Fold>),
        Feature<field::FoldDirection>(Offer::kWithFoldGroup, &CreateRadioPanelControls<field::FoldDirection>),
        Feature<field::Stitch>(Offer::kWithFoldGroup, &CreateChoiceControls<field::Stitch>),
        Feature<field::Trim>(Offer::kWithFoldGroup, &CreateCheckBoxControls<field::Trim>),
        Feature<field::OutputBin>(Offer::kAlways, &CreateChoiceControls<field::OutputBin>),
        Feature<field::Collate>(Offer::kAlways, &CreateRadioPanelControls<field::Collate>),
        Feature<field::FaceUp>(Offer::kAlways, &CreateCheckBoxControls<field::FaceUp>),
        Feature<field::NTo1>(Offer::kAlways, &CreateCheckBoxControls<field::NTo1>),
        Feature<field::OffsetCopies>(Offer::kAlways, &CreateCheckBoxControls<field::OffsetCopies>,
                                     &AddCountBeside<field::OffsetCopiesCount>),
        Feature<field::OffsetCopiesCount>(Offer::kNever, &CreateCountControls<field::OffsetCopiesCount>),
        Feature<field::OffsetPages>(Offer::kAlways, &CreateCheckBoxControls<field::OffsetPages>,
                                    &AddCountBeside<field::OffsetPagesCount>),
        Feature<field::OffsetPagesCount>(Offer::kNever, &CreateCountControls<field::OffsetPagesCount>),
        Feature<field::Pile>(Offer::kAlways, &CreateCheckBoxControls<field::Pile>),
        Feature<field::ThirdPartyFinisherMode>(Offer::kAlways, &CreateCheckBoxControls<field::ThirdPartyFinisherMode>),
    };
    return features;
}

// The page button's pictures of one mode, loaded once per process.
struct ToolbarImages {
    wxImage normal;
    wxImage select;
    wxImage focus;
};

const ToolbarImages& ToolbarImagesOf(int mode) {
    static const std::array<ToolbarImages, 2> images = {
        ToolbarImages{LoadResourceImage(L"TOOLBAR_IMG_FOLDFINISHING"),
                      LoadResourceImage(L"TOOLBAR_IMG_FOLDFINISHING_SELECT"),
                      LoadResourceImage(L"TOOLBAR_IMG_FOLDFINISHING_FOCUS")},
        ToolbarImages{LoadResourceImage(L"TOOLBAR_IMG_FINISHING"), LoadResourceImage(L"TOOLBAR_IMG_FINISHING_SELECT"),
                      LoadResourceImage(L"TOOLBAR_IMG_FINISHING_FOCUS")},
    };
    return images[mode == FinishingPanel::kFinishingImages ? 1 : 0];
}

}  // namespace

const wxString& FinishingPanel::GetPanelName() const {
    static const wxString key = "FINISHING";
    return key;
}

void FinishingPanel::ListFeatures(FeatureList& features, unsigned flags) {
    for (const FinishingFeature& feature : FinishingFeatures()) {
        const bool offered =
            feature.offer == Offer::kAlways || (feature.offer == Offer::kWithFoldGroup && !foldHiddenHere_);
        AppendFeature(features, flags, feature.featureId, offered, true);
    }
}

FeatureControls FinishingPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    const FinishingFeature* feature = FindFeatureRow<FinishingFeature>(FinishingFeatures(), featureId);
    if (feature == nullptr) return {};
    FeatureControls controls = feature->create(*this, OptionNameOf(feature->optionName), parent);
    if (parent == nullptr || controls.control == nullptr) return controls;
    LabelCreatedFeature(App(), featureId, controls);
    if (feature->beside != nullptr) feature->beside(*this, controls, parent);
    return controls;
}

FeatureControls FinishingPanel::CreateBindingControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateChoiceControls<field::Binding>(page, optionName, parent);
}

FeatureControls FinishingPanel::CreateStapleControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateChoiceControls<field::Staple>(page, optionName, parent);
}

FeatureControls FinishingPanel::CreatePunchControls(Base4Panels& page, const wxString& optionName, wxWindow* parent) {
    return CreateChoiceControls<field::Punch>(page, optionName, parent);
}

void FinishingPanel::CreateControls() {
    Base4Panels::CreateControls();
    PageApp* app = App();
    if (app == nullptr) return;
    BindPrintPreview(*this, "FINISHING_IMG_PREVIEW");
    BindTablePreviews(*this);
    constexpr WindowLabel kLabels[] = {
        {"FINISHING_GRP_FOLD", text::L10N_FINISHING_GRP_FOLD},
        {"FINISHING_GRP_RINGBINDING", text::L10N_FINISHING_GRP_RINGBINDING},
        {"FINISHING_GRP_FINISHING", text::L10N_FINISHING_GRP_FINISHING},
        {"FINISHING_GRP_PREVIEW", text::L10N_FINISHING_GRP_PREVIEW},
        {"FINISHING_LBL_IMPOSITIONANDFINISHING", text::L10N_FINISHING_LBL_IMPOSITIONANDFINISHING},
        {"FINISHING_LBL_HALFFOLDEXTRA", text::L10N_FINISHING_LBL_HALFFOLDEXTRA},
        {"FINISHING_LBL_PRVFOLD", text::L10N_FINISHING_LBL_PRVFOLD},
        {"FINISHING_LBL_OUTPUTORDER", text::L10N_FINISHING_LBL_OUTPUTORDER},
        {"FINISHING_LBL_PRVCOLLATE", text::L10N_FINISHING_LBL_PRVCOLLATE},
    };
    SetWindowLabels(*this, kLabels);
    FollowFieldState(FieldAddresses<field::FaceUp, field::NTo1>(app), FindLabel("OUTPUTORDER"));
    FollowFieldState(FieldAddresses<field::Stitch, field::Trim>(app), FindLabel("HALFFOLDEXTRA"));
    FollowFieldStateWindows(FieldAddresses<field::Fold, field::FoldDirection>(app),
                            {FindWindowByNameAndClass(this, "FINISHING_GRP_FOLD", nullptr), FindLabel("PRVFOLD"),
                             FindWindowByNameAndClass(this, "FINISHING_IMG_FOLD", nullptr)});
    FollowFieldState(FieldAddresses<field::RingBinding, field::PrintedSideFirst, field::PrintedSideLast>(app),
                     FindWindowByNameAndClass(this, "FINISHING_GRP_RINGBINDING", nullptr));
    HideExtraWindows();
}

// The stitch check box of the layout is no feature's control; the external
// finisher mode stays bound but starts hidden, until the application shows
// its field.
void FinishingPanel::HideExtraWindows() {
    if (auto* stitch = FindPageWindow<wxCheckBox>(*this, "FINISHING_CHK_STITCH")) stitch->Hide();
    const wxString finisherMode = wxString(field::ThirdPartyFinisherMode::kName.data()).Upper();
    ShowWindowIfChanged(FindPageWindow<PdCcCheckBox>(*this, MakeControlName(finisherMode, "CHK")), false);
    ShowWindowIfChanged(FindLabel(finisherMode), false);
}

void FinishingPanel::OnPageCreated() {
    SetToolbarImages(kFoldFinishingImages, true);
    PageApp* app = App();
    if (app == nullptr) return;
    ChangeEngine& engine = app->changes.Changes();
    engine.AddGroupObserver(
        FieldAddresses<field::Staple, field::Punch, field::RingBinding, field::PrintedSideFirst, field::PrintedSideLast,
                       field::Fold, field::Stitch, field::Trim, field::FoldDirection, field::DivideOutput,
                       field::DivideOutputPages, field::OutputBin, field::Collate, field::FaceUp, field::NTo1,
                       field::OffsetCopies, field::OffsetCopiesCount, field::OffsetPages, field::OffsetPagesCount,
                       field::Pile, field::ThirdPartyFinisherMode>(app),
        MakeFlagsObserver(this, &FinishingPanel::UpdatePageButtonVisibility));
    engine.AddGroupObserver(
        FieldAddresses<field::SquareFold, field::SquareFoldStrength, field::Slit, field::Crease>(app),
        MakeFlagsObserver(this, &FinishingPanel::OnFoldPageGroupState));
}

PdCcBitmapButton* FinishingPanel::PageButton() const {
    MainDialog* dialog = Owner();
    const PageEntry* row = dialog != nullptr ? dialog->FindPageEntry(GetClassInfo()->GetClassName()) : nullptr;
    return row != nullptr ? row->button : nullptr;
}

void FinishingPanel::SetToolbarImages(int mode, bool force) {
    if (mode == toolbarImageMode_ && !force) return;
    PdCcBitmapButton* button = PageButton();
    // Page buttons that show text only get no pictures.
    if (button == nullptr || (Owner() != nullptr && Owner()->ButtonsShowTextOnly())) return;
    // The button of the page shown wears its selected look over pictures
    // it keeps aside for when the page is left: those are the ones to
    // replace, and the look is put on again over the new ones.
    const bool selectedLook = button->IsSelectedLookApplied();
    button->SetSelectedLookApplied(false);
    const ToolbarImages& images = ToolbarImagesOf(mode);
    button->SetBitmap(wxBitmap(images.normal), DwCcBitmapButton::kNormal);
    button->SetBitmap(wxBitmap(images.focus), DwCcBitmapButton::kFocused);
    button->SetBitmap(wxBitmap(images.focus), DwCcBitmapButton::kHover);
    button->SetBitmap(wxBitmap(images.select), DwCcBitmapButton::kPushed);
    if (selectedLook) button->MakeStateBitmaps();
    toolbarImageMode_ = mode;
}

void FinishingPanel::OnFoldPageGroupState(int flags) {
    if (flags == change_flags::kValueChanged) return;
    PageApp* app = App();
    const bool foldPageShowsFields = (flags & (change_flags::kShown | change_flags::kSomeValuesShown)) != 0;
    const bool foldHiddenWhole = app != nullptr && !app->changes.Changes().Constraints().IsFieldVisible(
                                                       app->changes.Changes().FieldAddress<field::Fold>());
    foldHiddenHere_ = foldPageShowsFields || foldHiddenWhole;
    ShowWindowIfChanged(FindWindowByNameAndClass(this, "FINISHING_PNL_FOLDING", nullptr), !foldHiddenHere_);
    SetToolbarImages(foldHiddenHere_ ? kFinishingImages : kFoldFinishingImages, false);
}

void FinishingPanel::UpdatePageButtonVisibility(int flags) {
    if (flags == change_flags::kValueChanged || Owner() == nullptr) return;
    const bool allHidden =
        (flags & change_flags::kHidden) != 0 && (flags & (change_flags::kShown | change_flags::kSomeValuesShown)) == 0;
    Owner()->ShowPageButton(GetClassInfo()->GetClassName(), !allHidden);
}

}  // namespace kestrum
