// The value-list filling of the drop-downs and their item labels.
#include "ui/controls/bound/enum_filling.h"

#include <vector>

#include "ui/controls/choices/choice.h"
#include "ui/controls/leaf/object_cast.h"

namespace kestrum {

// The label of one key: after a language switch it takes the row's new
// text, kept for the item while the item is hidden.
class EnumItemLabels::Observer final : public SettingsObserver {
public:
    Observer(DwCcChoiceBase& control, TextsApp& app, ChoiceKey key) : control_(control), app_(app), key_(key) {}

    void SetRow(std::int64_t row) { row_ = row; }

    void GetOwnerWindows(std::vector<WindowRef>& windows) const override { windows.push_back(&control_); }
    // Reads the text through the row set last, so SetRow has to come before any call. The item is
    // found by key each time, since its position in the list need not equal the key; a hidden item
    // is tried first, and a key without an item changes nothing.
    void Notify(int, const ObservedValues*) override {
        const wxString text = app_.GetText(static_cast<std::uint64_t>(row_));
        if (auto* choice = ObjectAs<DwCcChoice>(&control_)) {
            if (HiddenChoiceItem* hidden = choice->FindHiddenItem(key_)) {
                hidden->label = text.ToStdWstring();
                return;
            }
        }
        const int item = control_.FindItemByKey(key_);
        if (item >= 0) SetItemTextIfChanged(control_, item, text);
    }

private:
    DwCcChoiceBase& control_;
    TextsApp& app_;
    ChoiceKey key_;
    std::int64_t row_ = settings::kNoText;
};

// With three values and default index 1, index 2 stays 2 while index 3 becomes 1.
std::uint64_t EnumEntryIndex(const settings::EnumTable& table, std::uint64_t index) {
    return index < table.valueCount ? index : table.defaultIndex;
}

// A second call for a key only moves its observer to the new row; the control and application stay
// those of the first call. The row is set before the binding, so a notification cannot read the
// old one.
wxString EnumItemLabels::Bind(DwCcChoiceBase& control, TextsApp& app, ChoiceKey key, std::int64_t row) {
    std::shared_ptr<Observer>& observer = observers_[key];
    if (observer == nullptr) observer = std::make_shared<Observer>(control, app, key);
    observer->SetRow(row);
    return app.BindText(observer, false, static_cast<std::uint64_t>(row));
}

// Notifying directly writes the label now instead of at the next language switch.
void EnumItemLabels::Rebind(DwCcChoiceBase& control, TextsApp& app, ChoiceKey key, std::int64_t row) {
    Bind(control, app, key, row);
    observers_[key]->Notify(0, nullptr);
}

// The result must be handed to EndEnumRefill, which undoes the freeze and leaves handling off if
// the caller already had it off.
bool BeginEnumRefill(DwCcChoiceBase& control, int mode) {
    const bool enabled = control.GetEvtHandlerEnabled();
    control.SetEvtHandlerEnabled(false);
    control.Freeze();
    if (mode == 1) {
        DwCcChoiceUpdateGuard batch(&control);
        control.Clear();
    }
    return enabled;
}

// The entry number is both label key and item key, which is how Notify finds the item. With four
// values, default index 2 and index 9, the result is whatever position the append gave entry 2.
int AppendEnumEntries(DwCcChoiceBase& control, EnumItemLabels& labels, const settings::EnumTable& table, TextsApp* app,
                      std::uint64_t index, const EnumLabelRow& rowOf, const EnumItemAppend& append) {
    if (app == nullptr || table.valueCount == 0) return -1;
    const std::uint64_t requested = EnumEntryIndex(table, index);
    int requestedItem = -1;
    DwCcChoiceUpdateGuard batch(&control);
    for (std::uint32_t entry = 0; entry < table.valueCount; ++entry) {
        const settings::EnumEntry& value = table.entries[entry];
        const std::int64_t row = rowOf != nullptr ? rowOf(value.textId) : value.textId;
        const wxString label = labels.Bind(control, *app, entry, row);
        DwCcChoiceItemData* data = DwCcChoiceBase::NewItemData(entry, value.ppdOption, wxString());
        const int item = append != nullptr ? append(label, entry, data) : control.Append(label, data);
        if (entry == requested) requestedItem = item;
    }
    return requestedItem;
}

// The selection is made before handling comes back on. With five items, item 7 selects item 0
// unless something is already selected.
void EndEnumRefill(DwCcChoiceBase& control, int item, bool handlingWasEnabled) {
    if (item >= 0 && item < static_cast<int>(control.GetCount())) {
        control.SetSelectionNotify(item, false);
    } else if (!control.IsListEmpty() && control.GetSelection() == wxNOT_FOUND) {
        control.SetSelectionNotify(0, false);
    }
    control.Thaw();
    if (handlingWasEnabled) control.SetEvtHandlerEnabled(true);
}

// The range is tested first, so the text lookup and the unsigned cast see only existing items.
bool SetItemTextIfChanged(DwCcChoiceBase& control, int item, const wxString& text) {
    if (item < 0 || item >= static_cast<int>(control.GetCount()) || control.GetString(item) == text) return false;
    control.SetString(static_cast<unsigned>(item), text);
    if (control.GetSelection() == item) control.wxOwnerDrawnComboBox::SetSelection(item);
    return true;
}

}  // namespace kestrum
