// The option-bound choice of a stored form: a none item first, then one
// item per form of the dialog's forms list, each holding its own copy of
// the form record and the form's description as tooltip. Forms of the
// other resolution than the job's are listed but disabled. The list
// belongs to the forms page; every form choice of the dialog, on whatever
// page, fills itself from that one list.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "device/link/form_record.h"
#include "rules/layer/form_group_changes.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/app/views/settings_change_app.h"
#include "ui/app/views/texts_app.h"
#include "ui/controls/bound/bound_controls.h"

namespace kestrum {

class PdCcFormChoice;

// What the forms page offers the form choices.
class FormListOwner {
public:
    virtual const std::vector<device::FormRecord>& Forms() const = 0;
    // Whether the latest query of the device's forms was answered; a list
    // that was never fetched or whose fetch failed does not tell that a
    // form is gone.
    virtual bool FormsQuerySucceeded() const = 0;
    // Fetches the list from the device again.
    virtual void Gather() = 0;
    // Shows the form (none for no form) as the choice's preview.
    virtual void ShowFormPreview(const device::FormRecord* form, PdCcFormChoice& choice) = 0;
    // The application whose texts describe the forms; may be null.
    virtual TextsApp* FormTextsApp() const = 0;

protected:
    ~FormListOwner() = default;
};

// How a choice finds the one forms list of its dialog; null for none.
using FormListLookup = std::function<FormListOwner*()>;

// True for no form; otherwise whether the form was stored at the job's
// resolution (0 600 dpi, 1 1200 dpi).
bool IsFormAllowed(const device::FormRecord* form, std::uint8_t jobResolution);

// The text of a form's resolution (0 600 dpi, 1 1200 dpi); empty for any
// other value.
wxString FormResolutionText(std::uint8_t resolution, const TextsApp& texts);

// Three lines, each ending in a line feed: the page count, the page size
// and the resolution, each after its label, a colon and a blank.
wxString DescribeForm(const device::FormRecord& form, const TextsApp& texts);

class PdCcFormChoice : public PdCcChoice {
public:
    PdCcFormChoice() = default;
    using PdCcChoice::PdCcChoice;
    ~PdCcFormChoice() override;

    void SetFormListLookup(FormListLookup lookup) { lookup_ = std::move(lookup); }
    FormListOwner* Owner() const { return owner_; }
    void SetNoneTextRow(std::int64_t row) { noneTextRow_ = row; }
    std::int64_t NoneTextRow() const { return noneTextRow_; }
    // Follows the owner's list from now on, as a choice that is not bound
    // to a field does (the editor of a list cell); the none item comes
    // first when the choice is empty.
    void AttachToOwner(FormListOwner& owner, SettingsChangeApp& changes, TextsApp& texts);

    // Frees the item's record, then deletes the item.
    void DeleteItem(int index) override;
    void RemoveAllItems() override;
    // The none item (once) and the owner's forms; -1 always, the
    // selection is made here. Without an owner nothing is added.
    int AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) override;
    // A stored form kept unselected stays so after the fill.
    void SelectFilledItem(int item, bool handlingWasEnabled) override;
    // Also refills the choice whenever the forms list of the field changed.
    void Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
              const ChangeHandlerPtr& handler) override;

    // None for no selection and for the none item.
    const device::FormRecord* GetSelectedForm() const;
    const device::FormRecord* GetFormAt(int index) const;
    // Keeps an item of the id that the job's resolution allows, else
    // selects the first such item silently; failing that, and only when the
    // items show an answer of the device, selects the none item with a
    // selection event, which clears the stored form. A stored form missing
    // from a list the device did not give stays unselected, and is looked
    // for again when the list changes.
    void SelectForm(std::uint32_t id);
    void RefreshFromFormList(const std::vector<device::FormRecord>& forms, std::uint32_t id);
    void SetNoneItemText(const wxString& text);
    void OnFormListChanged(int flags);
    wxString DescribeForm(const device::FormRecord& form) const;

protected:
    void DoClear() override;

private:
    std::uint8_t JobResolution() const;
    bool IsNoneItem(int index) const;
    void AppendNoneItem(TextsApp& app);
    void PlaceForm(int index, const device::FormRecord& form);
    void FreeRecord(int index);
    void FreeAllRecords();

    FormListLookup lookup_;
    FormListOwner* owner_ = nullptr;
    SettingsChangeApp* changes_ = nullptr;
    std::int64_t noneTextRow_ = -1;
    bool noneTextBound_ = false;
    // Whether the items show a list the device gave: only such a list
    // tells that a stored form is gone.
    bool listedByDevice_ = false;
    // The stored form kept unselected because the list was no answer of
    // the device; all bits set (no form) otherwise.
    std::uint32_t unlistedId_ = ~std::uint32_t{0};

    wxDECLARE_DYNAMIC_CLASS(PdCcFormChoice);
};

// One of the job's three form features: its fields, the text rows of its
// none item and label, and its user setter.
struct FormFeature {
    const void* (*field)(const ChangeEngine& engine);
    std::uint32_t (*read)(const settings::CoreData& record);
    const settings::EnumTable* table;
    void (ChangeEngine::*userSet)(const rules::FormGroupValue& value);
    std::int64_t noneTextRow;
    std::int64_t labelRow;
};

extern const FormFeature kJobFormFeature;
extern const FormFeature kPrependFeature;
extern const FormFeature kAppendFeature;

// The user's pick as the feature's group change: the picked form's id,
// page count and resolution, or no form (kNoForm, 0, 2).
rules::FormGroupValue FormGroupValueOf(const device::FormRecord* form);

// Binds the choice to the feature: its none text and label, its items from
// the forms list with the field's form selected, the observer of the
// field's value and state, and the change handler of the user's pick.
void BindFormChoice(SettingsChangeApp& changes, TextsApp& texts, PdCcFormChoice& choice, const FormFeature& feature,
                    wxWindow* label);

}  // namespace kestrum
