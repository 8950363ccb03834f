// The page framework: hooks, control names, the find-or-create kit and the
// windows that follow fields.
#include "ui/pages/framework/base4_panels.h"

#include "settings/record/core_data_fields.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/controls/list/list_ctrl.h"
#include "ui/controls/list/list_ctrl_editor.h"
#include "ui/pages/framework/hidden_controls.h"
#include "ui/pages/framework/main_dialog.h"

namespace kestrum {

// Finds or creates a page's controls by composed name and ties windows to settings fields.
// CreateControls lists the page's own features and has each one found and bound. The refresh,
// follow and rule methods put windows into a WindowGroup and hand it to ObserveGroup, which
// registers one group observer; a notification comes back as flags to a notify method, which
// repaints the group or applies a state to it. The application is reached through the owner, so
// SetOwner has to come before controls are created or windows are tied to fields.
wxIMPLEMENT_DYNAMIC_CLASS(Base4Panels, wxPanel);

namespace {

template <class Control>
Control* FindNamed(wxWindow* page, const wxString& name) {
    return ObjectAs<Control>(FindWindowByNameAndClass(page, name, wxCLASSINFO(Control)));
}

// Without a parent the control of the class named with the type tag below
// the page; with one the hidden substitute made in it.
template <class Control>
Control* FindOrCreate(Base4Panels& page, const wxString& name, const char* typeTag, wxWindow* parent,
                      Control* (*createHidden)(wxWindow*)) {
    // The name and type tag play no part here: the substitute carries a general name such as
    // "choice", so a later search by composed control name does not find it.
    if (parent != nullptr) return createHidden(parent);
    return FindNamed<Control>(&page, page.MakeControlName(name, typeTag));
}

}  // namespace

// Null as well when the owner is a dialog made by the class registry, so one test by the caller
// covers both cases.
PageApp* Base4Panels::App() const { return owner_ != nullptr ? owner_->App() : nullptr; }

const wxString& Base4Panels::GetPanelName() const {
    // Returned by reference, so the string has to outlive the call.
    static const wxString noKey;
    return noKey;
}

// The base lists nothing, which makes CreateControls do nothing for a page that does not override
// this.
void Base4Panels::ListFeatures(FeatureList&, unsigned) {}

FeatureControls Base4Panels::CreateFeatureControls(int, wxWindow*, const FeatureList*) { return {}; }

void Base4Panels::CreateControls() {
    if (App() == nullptr) return;
    FeatureList features;
    ListFeatures(features, feature_flags::kOwnControls);
    // The null parent selects finding over creating. The returned record is dropped at once, and
    // its sizer items with it; the windows stay with their parent.
    for (const FeatureEntry& feature : features) CreateFeatureControls(feature.featureId, nullptr, &features);
}

// An override of one of these three hooks has to call the base version or FinishEditingHook, or
// the commit of open cell edits is skipped.
void Base4Panels::OnPageLeave() { FinishEditingHook(); }
void Base4Panels::OnPageShow(bool) { FinishEditingHook(); }
void Base4Panels::OnSettingsLoaded(bool) { FinishEditingHook(); }
void Base4Panels::FinishEditingHook() { FinishListCtrlEditing(this); }

bool Base4Panels::HasControls() const {
    if (owner_ == nullptr) return false;
    const PageEntry* row = owner_->FindPageEntryOf(this);
    return row != nullptr && row->controlsCreated;
}

wxString Base4Panels::MakeControlName(const wxString& name, const wxString& type) const {
    // With the key "basic", the name "COPIES" and the type "SPIN" this gives "basic_SPIN_COPIES";
    // the unit label of that field is "basic_LBL_COPIESUNIT".
    return GetPanelName() + "_" + type + "_" + name;
}

wxStaticText* Base4Panels::FindLabel(const wxString& name) {
    return FindNamed<wxStaticText>(this, MakeLabelName(name));
}

wxStaticText* Base4Panels::FindUnitLabel(const wxString& name) {
    return FindNamed<wxStaticText>(this, MakeUnitLabelName(name));
}

PdCcChoice* Base4Panels::FindOrCreateChoice(const wxString& name, wxWindow* parent) {
    return FindOrCreate<PdCcChoice>(*this, name, "CH", parent, &CreateHiddenChoice);
}

PdCcCheckBox* Base4Panels::FindOrCreateCheckBox(const wxString& name, wxWindow* parent) {
    return FindOrCreate<PdCcCheckBox>(*this, name, "CHK", parent, &CreateHiddenCheckBox);
}

PdCcSpinCtrl* Base4Panels::FindOrCreateSpinCtrl(const wxString& name, wxWindow* parent) {
    return FindOrCreate<PdCcSpinCtrl>(*this, name, "SPIN", parent, &CreateHiddenSpinCtrl);
}

PdCcRadioPanel* Base4Panels::FindOrCreateRadioPanel(const wxString& name, wxWindow* parent) {
    return FindOrCreate<PdCcRadioPanel>(*this, name, "PNL", parent, &CreateHiddenRadioPanel);
}

PdCcTextCtrl* Base4Panels::FindOrCreateTextCtrl(const wxString& name, wxWindow* parent) {
    return FindOrCreate<PdCcTextCtrl>(*this, name, "TXT", parent, &CreateHiddenTextCtrl);
}

PdCcPasswordCtrl* Base4Panels::FindOrCreatePasswordCtrl(const wxString& name, wxWindow* parent) {
    return FindOrCreate<PdCcPasswordCtrl>(*this, name, "PW", parent, &CreateHiddenPasswordCtrl);
}

void Base4Panels::AppendFeature(FeatureList& features, unsigned flags, int featureId, bool offered,
                                bool ownControls) const {
    // Each flag counts only together with its own property: kOffered alone drops a feature that is
    // merely an own control, while both flags (1 | 2 = 3) take a feature that is either.
    const bool wanted = ((flags & feature_flags::kOffered) != 0 && offered) ||
                        ((flags & feature_flags::kOwnControls) != 0 && ownControls);
    if (!wanted) return;
    if ((flags & feature_flags::kSkipHidden) != 0) {
        PageApp* app = App();
        const void* field = app != nullptr ? FeatureFieldAddress(*app, featureId) : nullptr;
        // Without an application, or for an id that names no field, visibility cannot be asked and
        // the feature stays in the list.
        if (field != nullptr && !app->changes.Changes().Constraints().IsFieldVisible(field)) return;
    }
    // The virtual class info gives the name of the derived page. A page class without its own
    // wxWidgets class declaration would be listed under its base's name.
    features.emplace_back(GetClassInfo()->GetClassName(), featureId);
}

WindowGroup Base4Panels::GroupOf(const std::vector<wxWindow*>& windows) const {
    WindowGroup group(App());
    for (wxWindow* window : windows) group.Add(window);
    return group;
}

void Base4Panels::ObserveGroup(const FieldList& fields, const WindowGroup& group,
                               void (Base4Panels::*notify)(int, const WindowGroup&)) {
    SharedPtr<SettingsObserver> observer = MakeWindowGroupObserver(this, notify, group);
    // Without an application nothing is registered, and the windows simply do not follow the
    // fields.
    if (observer == nullptr || group.App() == nullptr) return;
    group.App()->changes.Changes().AddGroupObserver(fields, observer);
}

void Base4Panels::RefreshWindowOnChange(const FieldList& fields, wxWindow* window) {
    ObserveGroup(fields, WindowGroup(App(), window), &Base4Panels::RepaintOnValueChange);
}

void Base4Panels::RefreshWindowsOnChange(const FieldList& fields, const std::vector<wxWindow*>& windows) {
    ObserveGroup(fields, GroupOf(windows), &Base4Panels::RepaintOnValueChange);
}

void Base4Panels::RefreshWindowOnFields(const FieldListBuilder& builder, wxWindow* window) {
    PageApp* app = App();
    if (app == nullptr || !builder) return;
    FieldList fields;
    // The builder runs once, against the live record as it is now. Later changes of the record
    // notify the window but do not alter the set of fields it depends on.
    builder(app->live.LiveSettings(), fields);
    RefreshWindowOnChange(fields, window);
}

void Base4Panels::FollowFieldState(const FieldList& fields, wxWindow* window) {
    ObserveGroup(fields, WindowGroup(App(), window), &Base4Panels::ApplyGroupState);
}

void Base4Panels::FollowFieldStateWindows(const FieldList& fields, const std::vector<wxWindow*>& windows) {
    ObserveGroup(fields, GroupOf(windows), &Base4Panels::ApplyGroupState);
}

void Base4Panels::BindStateRule(const FieldList& fields, wxWindow* window, SharedPtr<StateRule> rule) {
    WindowGroup group(App(), window);
    // The rule has to be in the group before the observer is made from it, since EvaluateStateRule
    // returns at once for a group without a rule.
    group.SetRule(std::move(rule));
    ObserveGroup(fields, group, &Base4Panels::EvaluateStateRule);
    // The first evaluation uses the fields' present flags, so the window has its right state
    // before any change is notified.
    const int current = group.App() != nullptr ? group.App()->changes.Changes().GetFieldFlags(fields) : 0;
    EvaluateStateRule(current, group);
}

void Base4Panels::RepaintOnValueChange(int flags, const WindowGroup& group) {
    // Tests the single bit, so a notification that reports a state change along with the value
    // change repaints too.
    if ((flags & change_flags::kValueChanged) != 0) RepaintGroupWindows(group);
}

// Gives the free function the member signature that ObserveGroup takes.
void Base4Panels::ApplyGroupState(int flags, const WindowGroup& group) { ApplyStateToGroup(flags, group); }

void Base4Panels::EvaluateStateRule(int flags, const WindowGroup& group) {
    if (group.Rule() == nullptr || group.GetWindows().empty()) return;
    PageApp* app = group.App();
    int result = 0;
    const settings::CoreData* record = app != nullptr ? &app->live.LiveSettings() : nullptr;
    const settings::InstallableOptions* installed = app != nullptr ? &app->changes.Changes().Installed() : nullptr;
    (*group.Rule())(result, record, installed, app, flags);
    ApplyGroupState(result, group);
}

void Base4Panels::UpdatePageButton(int flags) {
    const std::optional<bool> shown = PageButtonShownFor(flags);
    // The owner looks the row up by exact class name, so the page's class info has to match its
    // entry in the page table.
    if (shown.has_value() && owner_ != nullptr) owner_->ShowPageButton(GetClassInfo()->GetClassName(), *shown);
}

std::optional<bool> PageButtonShownFor(int flags) {
    // An exact comparison, not a bit test: a value change that comes with a state flag still
    // decides about the button.
    if (flags == change_flags::kValueChanged) return std::nullopt;
    // kHidden alone gives false; kHidden with kShown or kSomeValuesShown gives true, as one
    // visible field or value is enough to keep the button. No flags at all give true.
    const bool hidden =
        (flags & change_flags::kHidden) != 0 && (flags & (change_flags::kShown | change_flags::kSomeValuesShown)) == 0;
    return !hidden;
}

void AppendPreviewFields(PreviewFieldsOf previewFields, const settings::CoreData& record, FieldList& fields) {
    rules::ChangedFieldList changed;
    previewFields(record, changed);
    // Appends to what the list already holds; nothing is cleared and duplicates are kept.
    for (const rules::FieldRef& ref : changed) fields.push_back(ref.Address());
}

FieldListBuilder PreviewFieldListBuilder(PreviewFieldsOf fields) {
    // The empty builder is what RefreshWindowOnFields tests for, so a null function registers
    // nothing.
    if (fields == nullptr) return {};
    return [fields](const settings::CoreData& record, FieldList& list) { AppendPreviewFields(fields, record, list); };
}

void FinishListCtrlEditing(wxWindow* window) {
    std::vector<wxWindow*> lists;
    FindChildrenOfClass(window, wxCLASSINFO(DwCcListCtrl), lists);
    for (wxWindow* found : lists) {
        auto* list = ObjectAs<DwCcListCtrl>(found);
        // Lists without an active editor are passed over.
        if (DwCcListCtrlEditor* editor = list != nullptr ? list->GetActiveEditor() : nullptr) editor->Commit();
    }
}

const void* FeatureFieldAddress(PageApp& app, int featureId) {
    const int index = featureId - kFirstFieldFeatureId;
    // Id 2 is index 0, the first field; id 1 gives -1 and so null, as does any id from the field
    // count plus 2 upwards.
    if (index < 0 || static_cast<std::size_t>(index) >= settings::kCoreDataFields.size()) return nullptr;
    return app.live.LiveSettings().Bytes() + settings::kCoreDataFields[index].offset;
}

}  // namespace kestrum
