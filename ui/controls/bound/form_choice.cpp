// The form choice: its items from the forms list, its selection rules and
// the binding of the job's three form features.
#include "ui/controls/bound/form_choice.h"

#include <memory>

#include "settings/defaults/field_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/text_rows.h"
#include "ui/app/bindings/window_layout.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/owned_callback.h"

namespace kestrum {

// Fills a choice with a none item and one item per stored form, and ties it to one of the job's
// form features. AppendEnumItems finds the owner of the dialog's forms list and runs
// RefreshFromFormList, which brings the items up to date and ends in SelectForm; OnFormListChanged
// takes the same path when the list changes. BindFormChoice connects both directions: the user's
// pick goes to the engine as a group value, and changes of the field come back through
// ReactToFormState. Each form item owns a heap copy of its record, which has to be freed before
// the item goes.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcFormChoice, PdCcChoice);

namespace {

// Lies outside the two form resolutions 0 and 1, so it cannot be taken for that of a real form.
constexpr std::uint8_t kNoFormResolution = 2;
// Storage reserved per form item's text when a list is refilled.
constexpr unsigned kTextReservePerForm = 50;

// Items are keyed by the form's id and not by their row, so RefreshFromFormList can enable or
// disable a form by key.
ChoiceKey KeyOf(const device::FormRecord& form) { return form.jobId; }

}  // namespace

wxString FormResolutionText(std::uint8_t resolution, const TextsApp& texts) {
    if (resolution == 1) return texts.GetText(settings::text::L10N_FORMS_LBL_RESOLUTION_1200);
    if (resolution == 0) return texts.GetText(settings::text::L10N_FORMS_LBL_RESOLUTION_600);
    return {};
}

bool IsFormAllowed(const device::FormRecord* form, std::uint8_t jobResolution) {
    // The null test lets "no form" pass at either resolution; a form of resolution 0 in a job of
    // resolution 1 gives false.
    return form == nullptr || form->highResolution == jobResolution;
}

wxString DescribeForm(const device::FormRecord& form, const TextsApp& texts) {
    wxString text;
    text << texts.GetText(settings::text::L10N_FORMS_LBL_PAGECOUNT) << ": " << form.pageCount << "\n";
    text << texts.GetText(settings::text::L10N_FORMS_LBL_CURRENTPAGESIZE) << ": " << FromUtf16(form.pageSize) << "\n";
    text << texts.GetText(settings::text::L10N_FORMS_LBL_CURRENTRESOLUTION) << ": "
         << FormResolutionText(form.highResolution, texts) << "\n";
    return text;
}

// A base destructor no longer reaches this class's overrides, so the records must be freed here.
PdCcFormChoice::~PdCcFormChoice() { FreeAllRecords(); }

void PdCcFormChoice::FreeRecord(int index) {
    // The record is deleted on leaving the function, after the item has been detached from it. The
    // none item holds no record and is left as it is.
    std::unique_ptr<device::FormRecord> record(static_cast<device::FormRecord*>(GetItemObject(index)));
    if (record) DetachItemObject(index);
}

void PdCcFormChoice::FreeAllRecords() {
    // Only the records go and the items stay, so callers must remove the items straight
    // afterwards.
    for (int index = 0; index < static_cast<int>(GetCount()); ++index) FreeRecord(index);
}

void PdCcFormChoice::DeleteItem(int index) {
    if (index < 0 || index >= static_cast<int>(GetCount())) return;
    // Must precede the base call: once item 2 is deleted, index 2 names the former item 3, and the
    // wrong record would be freed.
    FreeRecord(index);
    PdCcChoice::DeleteItem(index);
}

void PdCcFormChoice::RemoveAllItems() {
    FreeAllRecords();
    PdCcChoice::RemoveAllItems();
}

void PdCcFormChoice::DoClear() {
    FreeAllRecords();
    PdCcChoice::DoClear();
}

// Null means either an index out of range, including wxNOT_FOUND from GetSelection, or the none
// item; IsNoneItem tells the two apart.
const device::FormRecord* PdCcFormChoice::GetFormAt(int index) const {
    if (index < 0 || index >= static_cast<int>(GetCount())) return nullptr;
    return static_cast<const device::FormRecord*>(GetItemObject(index));
}

const device::FormRecord* PdCcFormChoice::GetSelectedForm() const { return GetFormAt(GetSelection()); }

bool PdCcFormChoice::IsNoneItem(int index) const {
    return index >= 0 && index < static_cast<int>(GetCount()) && GetFormAt(index) == nullptr;
}

std::uint8_t PdCcFormChoice::JobResolution() const {
    // Without settings to read, the job counts as resolution 1, so only forms of that resolution
    // are enabled.
    if (changes_ == nullptr) return 1;
    return settings::Get<settings::field::Resolution>(changes_->Changes().Live());
}

wxString PdCcFormChoice::DescribeForm(const device::FormRecord& form) const {
    TextsApp* texts = owner_ != nullptr ? owner_->FormTextsApp() : nullptr;
    // The qualified name is needed because this member hides the free function of the same name.
    return texts != nullptr ? kestrum::DescribeForm(form, *texts) : wxString();
}

void PdCcFormChoice::SetNoneItemText(const wxString& text) {
    if (IsNoneItem(0)) SetItemTextIfChanged(0, text);
}

void PdCcFormChoice::AppendNoneItem(TextsApp& app) {
    const auto row = static_cast<std::uint64_t>(noneTextRow_);
    // The null object is what marks this item as the none item for IsNoneItem.
    Append(app.GetText(row), NewItemData(kNoChoiceKey, nullptr, wxString()));
    // The text is bound once per choice. The callback addresses item 0 by position, so it also
    // serves a none item appended again after a clear. It keeps the row captured here, so
    // SetNoneTextRow has to be called before the first fill.
    if (noneTextBound_) return;
    noneTextBound_ = true;
    app.BindText(MakeOwnedCallback(*this, [this, &app, row](int) { SetNoneItemText(app.GetText(row)); }), false, row);
}

int PdCcFormChoice::AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
    if (app == nullptr) return -1;
    FormListOwner* owner = lookup_ ? lookup_() : nullptr;
    // With no forms list to be found, the choice is filled from the table like an ordinary one.
    if (owner == nullptr) return PdCcChoice::AppendEnumItems(table, app, index);
    owner_ = owner;
    changes_ = dynamic_cast<SettingsChangeApp*>(app);
    // The none item must be in place before the refresh, which puts the first form after it.
    if (GetCount() == 0) AppendNoneItem(*app);
    // A list that already holds forms is reused, so further choices of the dialog cause no new
    // query.
    if (owner_->Forms().empty()) owner_->Gather();
    // The index is a form id here, not a position in the table.
    RefreshFromFormList(owner_->Forms(), static_cast<std::uint32_t>(index));
    return -1;
}

// Adds no forms itself; RefreshFromFormList has to follow to list them.
void PdCcFormChoice::AttachToOwner(FormListOwner& owner, SettingsChangeApp& changes, TextsApp& texts) {
    owner_ = &owner;
    changes_ = &changes;
    if (GetCount() == 0) AppendNoneItem(texts);
}

void PdCcFormChoice::SelectFilledItem(int item, bool handlingWasEnabled) {
    // Has to be read before the base call, which may select an item. If the job stores form 7 and
    // the query failed, the choice is unselected with unlistedId_ 7, and that state is restored
    // silently below.
    const bool keepUnselected = GetSelection() == wxNOT_FOUND && unlistedId_ != settings::kNoForm;
    PdCcChoice::SelectFilledItem(item, handlingWasEnabled);
    if (keepUnselected) SetSelectionNotify(wxNOT_FOUND, false);
}

void PdCcFormChoice::PlaceForm(int index, const device::FormRecord& form) {
    // The item gets its own copy, so it does not depend on the owner's vector staying unchanged.
    DwCcChoiceItemData* data = NewItemDataForObject(KeyOf(form), new device::FormRecord(form), DescribeForm(form));
    if (index < static_cast<int>(GetCount())) {
        // Replacing means deleting and inserting at the same index, which keeps the order of the
        // list; DeleteItem also frees the old record.
        DeleteItem(index);
        Insert(FromUtf16(form.name), static_cast<unsigned>(index), data);
    } else {
        Append(FromUtf16(form.name), data);
    }
}

void PdCcFormChoice::RefreshFromFormList(const std::vector<device::FormRecord>& forms, std::uint32_t id) {
    if (owner_ == nullptr) return;
    listedByDevice_ = owner_->FormsQuerySucceeded();
    const bool handlingWasEnabled = GetEvtHandlerEnabled();
    // Events are held back while items are replaced, so that passing selection changes do not
    // reach the job. The earlier state is restored before SelectForm, whose fallback to the none
    // item has to send its event.
    SetEvtHandlerEnabled(false);
    const int first = IsNoneItem(0) ? 1 : 0;
    const std::uint8_t resolution = JobResolution();
    Freeze();
    {
        // The inner block ends the batch before Thaw.
        DwCcChoiceUpdateGuard batch(this);
        for (std::size_t n = 0; n < forms.size(); ++n) {
            const int index = first + static_cast<int>(n);
            const device::FormRecord* shown = GetFormAt(index);
            // Unchanged forms keep their items: if only the second of three forms differs, only
            // its item is replaced.
            if (index >= static_cast<int>(GetCount()) || shown == nullptr || shown->Differs(forms[n]))
                PlaceForm(index, forms[n]);
            // Runs for unchanged forms too, because the job's resolution may have changed since
            // the last refresh.
            if (IsFormAllowed(&forms[n], resolution)) {
                EnableItem(KeyOf(forms[n]));
            } else {
                DisableItem(KeyOf(forms[n]));
            }
        }
        // With a none item and three forms four items are wanted; of six, items 5 and 4 are
        // deleted, from the end so that the remaining indexes hold.
        const auto wanted = static_cast<unsigned>(first) + static_cast<unsigned>(forms.size());
        while (GetCount() > wanted) DeleteItem(static_cast<int>(GetCount()) - 1);
    }
    Thaw();
    SetEvtHandlerEnabled(handlingWasEnabled);
    SelectForm(id);
}

void PdCcFormChoice::SelectForm(std::uint32_t id) {
    const std::uint8_t resolution = JobResolution();
    const auto holds = [&](const device::FormRecord* form) {
        // The id alone is not enough: a stored form of the other resolution counts as missing.
        return form != nullptr && form->jobId == id && IsFormAllowed(form, resolution);
    };
    const int selected = GetSelection();
    if (selected >= 0) {
        const device::FormRecord* form = GetFormAt(selected);
        // A selection that is already right is left alone, so no event is sent.
        if (holds(form) || (form == nullptr && id == settings::kNoForm && selected == 0)) return;
    }
    for (int index = 1; index < static_cast<int>(GetCount()); ++index) {
        if (holds(GetFormAt(index))) {
            SetSelectionNotify(index, false);
            return;
        }
    }
    unlistedId_ = settings::kNoForm;
    if (GetCount() == 0) return;
    // The list is no proof that the form is gone, so the id is remembered and the job's value is
    // not touched.
    if (id != settings::kNoForm && !listedByDevice_) {
        unlistedId_ = id;
        SetSelectionNotify(wxNOT_FOUND, false);
        return;
    }
    // The event lets the bound change handler write the no-form value; a silent selection would
    // leave the job with a form the choice does not show.
    SetSelectionNotify(0, true);
}

// A stored form that a failed query could not show is looked for again in
// the new list.
void PdCcFormChoice::OnFormListChanged(int flags) {
    if (owner_ == nullptr || (flags & change_flags::kValueListChanged) == 0) return;
    const device::FormRecord* form = GetSelectedForm();
    // The id is copied out first, since the refresh may free the record that form points to.
    std::uint32_t id = form != nullptr ? form->jobId : settings::kNoForm;
    // Without a selection the id would read as no form, and the stored form would be lost on the
    // next successful query.
    if (GetSelection() == wxNOT_FOUND) id = unlistedId_;
    RefreshFromFormList(owner_->Forms(), id);
}

void PdCcFormChoice::Bind(SettingsChangeApp* app, const void* field, const SettingsObserverPtr& observer,
                          const ChangeHandlerPtr& handler) {
    PdCcOptionBinding::Bind(app, field, observer, handler);
    if (app == nullptr) return;
    app->Changes().AddGroupObserverForField(field,
                                            MakeOwnedCallback(*this, [this](int flags) { OnFormListChanged(flags); }));
}

rules::FormGroupValue FormGroupValueOf(const device::FormRecord* form) {
    if (form == nullptr) {
        return {rules::MakeOptionValue(settings::kNoForm), rules::MakeOptionValue(std::uint32_t{0}),
                rules::MakeOptionValue(kNoFormResolution)};
    }
    return {rules::MakeOptionValue(form->jobId), rules::MakeOptionValue(form->pageCount),
            rules::MakeOptionValue(form->highResolution)};
}

namespace {

template <class Form, class PageCount, class Resolution>
const void* FieldOf(const ChangeEngine& engine) {
    return engine.FieldAddress<Form>();
}

template <class Form>
std::uint32_t ReadForm(const settings::CoreData& record) {
    return settings::Get<Form>(record);
}

void ReactToFormState(PdCcFormChoice& choice, int flags, std::uint32_t id) {
    // Flags are compared whole, so each call handles one kind of change.
    if (flags == change_flags::kValueChanged) {
        choice.SelectForm(id);
        // The preview takes the form actually selected, which may be none although id names one.
        if (FormListOwner* owner = choice.Owner()) owner->ShowFormPreview(choice.GetSelectedForm(), choice);
    } else if (flags == change_flags::kDisabled || flags == change_flags::kEnabled) {
        if (flags == change_flags::kEnabled) choice.EnableAllItems();
        choice.Enable(flags == change_flags::kEnabled);
    } else if (flags == change_flags::kShown || flags == change_flags::kHidden) {
        if (flags == change_flags::kShown) choice.ShowAllItems();
        // Show returns true only when the visibility really changed, which spares needless
        // layouts.
        if (choice.Show(flags == change_flags::kShown)) {
            RelayoutWindow(&choice);
            RelayoutWindow(choice.GetLabelWindow());
        }
    }
}

}  // namespace

// The three tables hold plain function and member pointers, so BindFormChoice needs no branch per
// feature.
const FormFeature kJobFormFeature{
    &FieldOf<settings::field::JobForm, settings::field::JobFormPageCount, settings::field::JobFormResolution>,
    &ReadForm<settings::field::JobForm>,
    &settings::kJobFormValues,
    &ChangeEngine::UserSetJobForm,
    settings::text::L10N_OPT_JOBFORM_NOFORM,
    settings::text::L10N_LBL_JOBFORM};
const FormFeature kPrependFeature{
    &FieldOf<settings::field::Prepend, settings::field::PrependPageCount, settings::field::PrependResolution>,
    &ReadForm<settings::field::Prepend>,
    &settings::kPrependValues,
    &ChangeEngine::UserSetPrepend,
    settings::text::L10N_OPT_PREPEND_NOFORM,
    settings::text::L10N_LBL_PREPEND};
const FormFeature kAppendFeature{
    &FieldOf<settings::field::Append, settings::field::AppendPageCount, settings::field::AppendResolution>,
    &ReadForm<settings::field::Append>,
    &settings::kAppendValues,
    &ChangeEngine::UserSetAppend,
    settings::text::L10N_OPT_APPEND_NOFORM,
    settings::text::L10N_LBL_APPEND};

void BindFormChoice(SettingsChangeApp& changes, TextsApp& texts, PdCcFormChoice& choice, const FormFeature& feature,
                    wxWindow* label) {
    // Must come before the fill, where AppendNoneItem reads the row.
    choice.SetNoneTextRow(feature.noneTextRow);
    choice.SetLabelWindowText(label, &texts, static_cast<std::uint64_t>(feature.labelRow));
    choice.FillFromEnumTable(*feature.table, &texts, feature.read(changes.Changes().Live()));
    // The callbacks below keep this pointer, so the feature must outlive them, as the three
    // constants do.
    const FormFeature* row = &feature;
    auto observer = MakeOwnedCallback(choice, [&changes, &choice, row](int flags) {
        ReactToFormState(choice, flags, row->read(changes.Changes().Live()));
    });
    auto handler = std::make_shared<ChangeHandler>([&changes, &choice, row](wxEvent& event) {
        event.Skip();
        // No selection stands for a stored form that could not be listed; going on would overwrite
        // it with no form.
        if (choice.GetSelection() == wxNOT_FOUND) return;
        const device::FormRecord* form = choice.GetSelectedForm();
        (changes.Changes().*(row->userSet))(FormGroupValueOf(form));
        if (FormListOwner* owner = choice.Owner()) owner->ShowFormPreview(form, choice);
    });
    // Still runs PdCcFormChoice::Bind, which adds the observer of the forms list.
    static_cast<PdCcOptionBinding&>(choice).Bind(&changes, feature.field(changes.Changes()), observer, handler);
}

}  // namespace kestrum
