// The output page's features: the table's creators, and the count that a
// created offset check box brings along.
#include "ui/pages/output/output_features.h"

#include <wx/sizer.h>

#include <memory>

#include "ui/controls/bound/bound_controls.h"
#include "ui/pages/framework/hidden_controls.h"

namespace kestrum {

namespace field = settings::field;

namespace {

using CountBinder = void (*)(PdCcSpinCtrl& spin, PageApp* app, wxWindow* label, wxWindow* unit);

template <class F>
void BindCount(PdCcSpinCtrl& spin, PageApp* app, wxWindow* label, wxWindow* unit, const SpinSetup& setup) {
    BindSpinControl<F>(spin, app, label, setup.unitRow, unit, setup);
}

// The count control of a created offset check box, with its unit label,
// in one row after the box; nothing when the control cannot be made.
void AppendCountControls(FeatureControls& controls, PageApp* app, wxWindow* parent, CountBinder bind) {
    PdCcSpinCtrl* spin = CreateHiddenSpinCtrl(parent);
    PdCcStaticText* unit = CreateHiddenStaticText(parent);
    if (spin == nullptr) return;
    bind(*spin, app, nullptr, unit);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(spin, 0, wxALIGN_CENTER_VERTICAL, 0);
    row->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    controls.AddItem(std::make_unique<wxSizerItem>(row, 2, wxALIGN_CENTER_VERTICAL, 5, nullptr));
}

CountBinder CountBinderOf(int featureId) {
    if (featureId == FeatureIdOf<field::OffsetCopies>()) return &BindOffsetCopiesCount;
    if (featureId == FeatureIdOf<field::OffsetPages>()) return &BindOffsetPagesCount;
    return nullptr;
}

}  // namespace

void BindOffsetCopiesCount(PdCcSpinCtrl& spin, PageApp* app, wxWindow* label, wxWindow* unit) {
    BindCount<field::OffsetCopiesCount>(spin, app, label, unit, kOffsetCopiesCountSetup);
}

void BindOffsetPagesCount(PdCcSpinCtrl& spin, PageApp* app, wxWindow* label, wxWindow* unit) {
    BindCount<field::OffsetPagesCount>(spin, app, label, unit, kOffsetPagesCountSetup);
}

FeatureControls CreateOutputFeatureControls(Base4Panels& page, int featureId, wxWindow* parent) {
    FeatureControls controls = CreatePageFeature(page, kOutputFeatures, featureId, parent);
    const CountBinder bindCount = CountBinderOf(featureId);
    if (parent != nullptr && bindCount != nullptr) AppendCountControls(controls, page.App(), parent, bindCount);
    return controls;
}

}  // namespace kestrum
