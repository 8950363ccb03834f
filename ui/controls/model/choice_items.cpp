/*
 * Moves a choice's items between the control's list and a map of hidden entries, and tracks which
 * keys are disabled. A key's disabled state lives in its hidden entry while the item is hidden and
 * in the disabled-key vector otherwise, so the state methods look in the hidden map first. Hiding
 * and showing carry the state across, and both depend on the order in which the two stores are
 * changed.
 */
#include "ui/controls/model/choice_items.h"

#include <algorithm>

namespace kestrum {

bool ChoiceItemModel::HideItem(ChoiceKey key) {
    const int index = FindItemByKey(key);
    if (index < 0) return false;
    const ChoiceItemFields* data = items_.ItemData(index);
    if (data == nullptr || data->key != key) return false;
    HiddenChoiceItem entry{items_.ItemLabel(index), *data, IsItemDisabled(key)};
    items_.DeleteListedItem(index);
    // Stored only after the deletion: a ForgetItem call made while the item is deleted then drops
    // the key from disabledKeys_, whereas with the entry already in place it would clear the
    // entry's own flag.
    hidden_[key] = std::move(entry);
    return true;
}

bool ChoiceItemModel::ShowItem(ChoiceKey key) {
    const auto found = hidden_.find(key);
    if (found == hidden_.end()) return false;
    const HiddenChoiceItem entry = std::move(found->second);
    // The entry goes before DisableItem runs below; otherwise the key would still count as hidden
    // and the state would land in the map.
    hidden_.erase(found);
    int index = 0;
    const int count = items_.ItemCount();
    while (index < count) {
        const ChoiceItemFields* data = items_.ItemData(index);
        // With keys 1, 2 and 4 listed, key 3 stops at index 2; items without data are passed over.
        if (data != nullptr && data->key >= key) break;
        ++index;
    }
    items_.InsertListedItem(index, entry.label, entry.data);
    if (entry.disabled) DisableItem(key);
    return true;
}

// Collects the keys first because ShowItem erases from hidden_, which would break a loop running
// over the map.
void ChoiceItemModel::ShowAllItems() {
    std::vector<ChoiceKey> keys;
    keys.reserve(hidden_.size());
    for (const auto& [key, entry] : hidden_) keys.push_back(key);
    for (ChoiceKey key : keys) ShowItem(key);
}

bool ChoiceItemModel::DisableItem(ChoiceKey key) {
    if (IsItemDisabled(key)) return false;
    if (HiddenChoiceItem* entry = FindHiddenItem(key)) {
        entry->disabled = true;
    } else {
        disabledKeys_.push_back(key);
    }
    return true;
}

bool ChoiceItemModel::EnableItem(ChoiceKey key) {
    if (HiddenChoiceItem* entry = FindHiddenItem(key)) {
        const bool wasDisabled = entry->disabled;
        entry->disabled = false;
        return wasDisabled;
    }
    const auto found = std::find(disabledKeys_.begin(), disabledKeys_.end(), key);
    if (found == disabledKeys_.end()) return false;
    disabledKeys_.erase(found);
    return true;
}

void ChoiceItemModel::EnableAllItems() {
    disabledKeys_.clear();
    for (auto& [key, entry] : hidden_) entry.disabled = false;
}

bool ChoiceItemModel::IsItemDisabled(ChoiceKey key) const {
    const auto found = hidden_.find(key);
    if (found != hidden_.end()) return found->second.disabled;
    return std::find(disabledKeys_.begin(), disabledKeys_.end(), key) != disabledKeys_.end();
}

HiddenChoiceItem* ChoiceItemModel::FindHiddenItem(ChoiceKey key) {
    const auto found = hidden_.find(key);
    return found == hidden_.end() ? nullptr : &found->second;
}

int ChoiceItemModel::FindItemByKey(ChoiceKey key) const {
    if (hidden_.contains(key)) return -1;
    const int count = items_.ItemCount();
    // An option's choice lists its values in order: the key is the index.
    if (key < static_cast<ChoiceKey>(count)) {
        // A match here avoids the scan. With key 1 hidden from keys 0 to 3, key 2 is at index 1:
        // this probe at 2 meets key 3, and the loop below finds the item.
        const ChoiceItemFields* data = items_.ItemData(static_cast<int>(key));
        if (data != nullptr && data->key == key) return static_cast<int>(key);
    }
    for (int index = 0; index < count; ++index) {
        const ChoiceItemFields* data = items_.ItemData(index);
        if (data != nullptr && data->key == key) return index;
    }
    return -1;
}

int ChoiceItemModel::FindItemByValueName(const std::string& valueName) const {
    const int count = items_.ItemCount();
    for (int index = 0; index < count; ++index) {
        const ChoiceItemFields* data = items_.ItemData(index);
        if (data != nullptr && data->valueName == valueName) return index;
    }
    return -1;
}

bool ChoiceItemModel::IsItemSkippable(int index) const {
    const ChoiceItemFields* data = items_.ItemData(index);
    return data != nullptr && IsItemDisabled(data->key);
}

void ChoiceItemModel::ForgetItem(int index) {
    const ChoiceItemFields* data = items_.ItemData(index);
    if (data != nullptr) EnableItem(data->key);
}

void ChoiceItemModel::ForgetAllItems() {
    disabledKeys_.clear();
    hidden_.clear();
}

}  // namespace kestrum
