// The items of the drop-down choices: each item's data with its key, and
// the choice's item model by key: items hidden (taken out of the list and
// remembered) and shown again at their place in key order, items disabled
// (still listed, never selectable) and enabled again. The model works on
// the list through ChoiceItemList, which the control implements over the
// items it shows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrum {

// The identity and sort key of an item: for an option's choice the entry
// index of the value, for object items a number the page chooses.
using ChoiceKey = std::uintptr_t;
// The key answered for an item without data.
inline constexpr ChoiceKey kNoChoiceKey = ~ChoiceKey{0};

struct ChoiceItemFields {
    ChoiceKey key = 0;
    // The option value's name; empty when not given.
    std::string valueName;
    // An object the page associates with the item; not owned.
    void* object = nullptr;
    // Shown as the item's tooltip in the open list.
    std::wstring tooltip;
};

struct HiddenChoiceItem {
    std::wstring label;
    std::optional<ChoiceItemFields> data;
    bool disabled = false;
};

// The items a control lists, in list order.
class ChoiceItemList {
public:
    virtual ~ChoiceItemList() = default;
    virtual int ItemCount() const = 0;
    // Null for an index out of range or an item without data.
    virtual const ChoiceItemFields* ItemData(int index) const = 0;
    virtual std::wstring ItemLabel(int index) const = 0;
    // Deletes the item as the control's own deletion does.
    virtual void DeleteListedItem(int index) = 0;
    // Inserts before `index`; at the item count it appends.
    virtual void InsertListedItem(int index, const std::wstring& label,
                                  const std::optional<ChoiceItemFields>& data) = 0;
};

class ChoiceItemModel {
public:
    explicit ChoiceItemModel(ChoiceItemList& items) : items_(items) {}

    // True when the key was listed and is now hidden.
    bool HideItem(ChoiceKey key);
    // True when the key was hidden and is listed again, before the first
    // item whose key is not smaller.
    bool ShowItem(ChoiceKey key);
    void ShowAllItems();

    // False when the key was disabled already. A key neither listed nor
    // hidden is recorded and applies to an item added later.
    bool DisableItem(ChoiceKey key);
    // False when the key was not disabled.
    bool EnableItem(ChoiceKey key);
    void EnableAllItems();
    bool IsItemDisabled(ChoiceKey key) const;
    bool AnyItemDisabled() const { return !disabledKeys_.empty(); }

    // The hidden entry of the key; null when the key is not hidden.
    HiddenChoiceItem* FindHiddenItem(ChoiceKey key);

    // The first item with the key; -1 when none or when the key is hidden.
    int FindItemByKey(ChoiceKey key) const;
    // The first item whose value name equals the text; -1 for none.
    int FindItemByValueName(const std::string& valueName) const;
    // Whether the item exists, has data and its key is disabled.
    bool IsItemSkippable(int index) const;

    // Before the control deletes an item: its key's disabled state goes.
    void ForgetItem(int index);
    // After the control emptied its list: no disabled and no hidden keys.
    void ForgetAllItems();

    const std::map<ChoiceKey, HiddenChoiceItem>& HiddenItems() const { return hidden_; }

private:
    ChoiceItemList& items_;
    std::map<ChoiceKey, HiddenChoiceItem> hidden_;
    // Disabled keys of listed items, in the order they were disabled.
    std::vector<ChoiceKey> disabledKeys_;
};

}  // namespace kestrum
