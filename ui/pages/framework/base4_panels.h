// The base of every settings page. The main dialog creates each page by
// its class name, loads the XRC panel of the same name into it and calls
// its hooks: OnPageCreated once all pages exist; on the first selection
// CreateControls, which finds and binds the page's controls; OnPageLeave
// when the page is left or the host applies; OnPageShow at every showing;
// OnSettingsLoaded after a favourite or a settings file was loaded;
// OnApply when the embedding ends. The last three run only for pages whose
// controls exist.
//
// A page's controls are named {key}_{type}_{NAME}: the page key
// (GetPanelName), a type tag ("CH", "CHK", "SPIN", "PNL", "LBL", ...) and
// the field name in upper case. The find-or-create kit finds such a
// control below the page, or, given a parent, creates a hidden stand-alone
// control of the same class in it: so the general page shows other pages'
// features.
#pragma once

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/string.h>

#include <functional>
#include <optional>
#include <vector>

#include "rules/engine/changed_field_list.h"
#include "ui/pages/framework/feature_controls.h"
#include "ui/pages/framework/page_app.h"
#include "ui/pages/framework/window_group.h"

namespace kestrum {

class MainDialog;
class PdCcChoice;
class PdCcCheckBox;
class PdCcSpinCtrl;
class PdCcRadioPanel;
class PdCcTextCtrl;
class PdCcPasswordCtrl;

// What ListFeatures appends.
namespace feature_flags {
// Features that may be offered for the general page.
inline constexpr unsigned kOffered = 1;
// Features whose controls the page itself creates and binds.
inline constexpr unsigned kOwnControls = 2;
// Leave out a feature whose field the constraints hide as a whole.
inline constexpr unsigned kSkipHidden = 4;
}  // namespace feature_flags

// Fields by address in the application's live record.
using FieldList = std::vector<const void*>;
// Appends the fields a window depends on, given the live record.
using FieldListBuilder = std::function<void(const settings::CoreData& record, FieldList& fields)>;

class Base4Panels : public wxPanel {
public:
    Base4Panels() = default;

    MainDialog* Owner() const { return owner_; }
    void SetOwner(MainDialog* owner) { owner_ = owner; }
    // The owner's application; null without owner.
    PageApp* App() const;

    // The page key, the first part of every control name of the page.
    virtual const wxString& GetPanelName() const;
    // Appends the page's features the flags select (feature_flags), in an
    // order of the page's own.
    virtual void ListFeatures(FeatureList& features, unsigned flags);
    // Creates (with a parent) or finds and binds (without) the feature's
    // controls; an empty record for a feature the page does not know.
    virtual FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features);
    // Creates and binds the controls of every feature listed with
    // kOwnControls; nothing without owner or application.
    virtual void CreateControls();
    virtual void OnPageLeave();
    virtual void OnPageShow(bool firstTime);
    virtual void OnSettingsLoaded(bool defaultsLoaded);
    virtual void OnApply() {}
    virtual void OnPageCreated() {}
    // Whether the customize-general dialog offers the page's features while
    // the page's button is hidden; a page hidden by the constraints offers
    // nothing.
    virtual bool OffersFeaturesWithoutButton() const { return false; }

    // Whether the page's controls were created (its row in the owner's
    // page table says so); false without owner.
    bool HasControls() const;

    wxString MakeControlName(const wxString& name, const wxString& type) const;
    wxString MakeLabelName(const wxString& name) const { return MakeControlName(name, "LBL"); }
    wxString MakeUnitLabelName(const wxString& name) const { return MakeLabelName(name) + "UNIT"; }
    wxStaticText* FindLabel(const wxString& name);
    wxStaticText* FindUnitLabel(const wxString& name);

    // With a parent the hidden substitute created in it (hidden_controls.h);
    // without, the control of that class named with the kind's type tag
    // below the page, or null.
    PdCcChoice* FindOrCreateChoice(const wxString& name, wxWindow* parent);
    PdCcCheckBox* FindOrCreateCheckBox(const wxString& name, wxWindow* parent);
    PdCcSpinCtrl* FindOrCreateSpinCtrl(const wxString& name, wxWindow* parent);
    PdCcRadioPanel* FindOrCreateRadioPanel(const wxString& name, wxWindow* parent);
    PdCcTextCtrl* FindOrCreateTextCtrl(const wxString& name, wxWindow* parent);
    PdCcPasswordCtrl* FindOrCreatePasswordCtrl(const wxString& name, wxWindow* parent);

    // For ListFeatures: appends the feature under the page's class name
    // when the flags ask for features offered to the general page and it
    // is one, or for the page's own controls and it is one; with
    // kSkipHidden not when its field is hidden as a whole.
    void AppendFeature(FeatureList& features, unsigned flags, int featureId, bool offered, bool ownControls) const;

    // Registered for the life of the page, each as a group observer of the
    // fields: repaint on a value change, follow the fields' enabled and
    // shown states, or follow a state rule (evaluated at once as well).
    void RefreshWindowOnChange(const FieldList& fields, wxWindow* window);
    void RefreshWindowsOnChange(const FieldList& fields, const std::vector<wxWindow*>& windows);
    void RefreshWindowOnFields(const FieldListBuilder& builder, wxWindow* window);
    void FollowFieldState(const FieldList& fields, wxWindow* window);
    void FollowFieldStateWindows(const FieldList& fields, const std::vector<wxWindow*>& windows);
    void BindStateRule(const FieldList& fields, wxWindow* window, SharedPtr<StateRule> rule);

    // The notify functions of those observers.
    void RepaintOnValueChange(int flags, const WindowGroup& group);
    void ApplyGroupState(int flags, const WindowGroup& group);
    void EvaluateStateRule(int flags, const WindowGroup& group);

    // The notify function of a page's button observer over the fields the
    // page depends on: the owner shows or hides the page's button as
    // PageButtonShownFor says.
    void UpdatePageButton(int flags);

protected:
    // The shared body of OnPageLeave, OnPageShow and OnSettingsLoaded: open
    // cell edits of the page's lists are committed.
    void FinishEditingHook();

private:
    WindowGroup GroupOf(const std::vector<wxWindow*>& windows) const;
    void ObserveGroup(const FieldList& fields, const WindowGroup& group,
                      void (Base4Panels::*notify)(int, const WindowGroup&));

    MainDialog* owner_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Base4Panels);
};

// After a notification of a group of fields: nothing for a mere value
// change, else whether a page that depends on them keeps its button: not
// when they are hidden and no value of them is shown.
std::optional<bool> PageButtonShownFor(int flags);

// A preview's field-list function as the fields a window repaints on, and
// those fields of the record appended by address.
using PreviewFieldsOf = void (*)(const settings::CoreData&, rules::ChangedFieldList&);
FieldListBuilder PreviewFieldListBuilder(PreviewFieldsOf fields);
void AppendPreviewFields(PreviewFieldsOf previewFields, const settings::CoreData& record, FieldList& fields);

// Commits the open cell edit of every list control below the window.
void FinishListCtrlEditing(wxWindow* window);

// The address of a feature's field in the application's live record; null
// for an id that names no field.
const void* FeatureFieldAddress(PageApp& app, int featureId);

}  // namespace kestrum
