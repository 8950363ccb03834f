// Filling the option-bound drop-downs from an option's value list: one
// item per value in value order, keyed by the value's index and named by
// its PPD option keyword, each label a text of the localised table that
// follows language switches. A refill runs between BeginEnumRefill and
// EndEnumRefill, with the control's event handling off and its drawing
// frozen, so that no change handler hears the list being rebuilt.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "settings/record/enum_table.h"
#include "ui/app/views/texts_app.h"
#include "ui/controls/choices/choice_base.h"

namespace kestrum {

// The entry an index names: the table's default entry for one at or past
// the count.
std::uint64_t EnumEntryIndex(const settings::EnumTable& table, std::uint64_t index);

// The label rows of a control's items by key. Each item's label is bound
// to the application through one text callback per key, owned by the
// control, so that a refill binds the key's callback again instead of
// adding one.
class EnumItemLabels {
public:
    // The row's text, bound to the item of `key` from now on.
    wxString Bind(DwCcChoiceBase& control, TextsApp& app, ChoiceKey key, std::int64_t row);
    // Binds the key to another row and sets its item's label at once.
    void Rebind(DwCcChoiceBase& control, TextsApp& app, ChoiceKey key, std::int64_t row);

private:
    class Observer;
    std::map<ChoiceKey, std::shared_ptr<Observer>> observers_;
};

// Whether the control's event handling was on; it is off afterwards and
// the control frozen. Mode 1 also removes every item in one update batch.
bool BeginEnumRefill(DwCcChoiceBase& control, int mode);

// The row a value's label is taken from, given the entry's own row.
using EnumLabelRow = std::function<std::int64_t(std::int64_t entryRow)>;
// Appends the item of an entry to the control; its item index.
using EnumItemAppend = std::function<int(const wxString& label, std::uint32_t entry, DwCcChoiceItemData* data)>;

// Appends one item per entry; the item index of the entry `index` names,
// or -1 without an application or entries. Without `rowOf` the entry's
// own row labels it; without `append` the item is a plain one.
int AppendEnumEntries(DwCcChoiceBase& control, EnumItemLabels& labels, const settings::EnumTable& table, TextsApp* app,
                      std::uint64_t index, const EnumLabelRow& rowOf = nullptr, const EnumItemAppend& append = nullptr);

// Selects the item without an event, or item 0 when the index is not one
// and nothing is selected; thaws the control and turns its event handling
// on again when it was on.
void EndEnumRefill(DwCcChoiceBase& control, int item, bool handlingWasEnabled);

// Replaces the item's text when it differs; a selected item is selected
// again so that the closed control shows the new text. True when it
// changed.
bool SetItemTextIfChanged(DwCcChoiceBase& control, int item, const wxString& text);

}  // namespace kestrum
