/*
 * Keeps a store's keys as one flat list of full paths and derives the tree from the text of those
 * paths. Tree calls that take a path normalise it first, then search the list from the front,
 * ignoring ASCII case. Two rules hold it together: the top key with the empty path stays at index
 * 0, and every key's parent is in the list, which creation and deletion both preserve. Pointers
 * and references handed out point into the vectors, so adding or removing keys or values can
 * invalidate them.
 */
#include "store/key_tree.h"

#include <algorithm>

#include "store/name_compare.h"

namespace winapi::store {

namespace {

bool IsBelow(std::u16string_view path, std::u16string_view ancestor) {
    if (ancestor.empty()) return !path.empty();
    // The separator test keeps "AB" from counting as below "A"; the size test before it keeps the
    // index in range and a path from being below itself.
    return path.size() > ancestor.size() && path[ancestor.size()] == u'\\' &&
           SameName(path.substr(0, ancestor.size()), ancestor);
}

std::u16string_view ParentOf(std::u16string_view path) {
    const std::size_t separator = path.rfind(u'\\');
    return separator == std::u16string_view::npos ? std::u16string_view() : path.substr(0, separator);
}

}  // namespace

StoreValue* StoreKey::FindValue(std::u16string_view name) {
    const auto found = std::ranges::find_if(values, [&](const StoreValue& v) { return SameName(v.name, name); });
    return found != values.end() ? &*found : nullptr;
}

const StoreValue* StoreKey::FindValue(std::u16string_view name) const {
    // The cast only shares the search, which changes nothing.
    return const_cast<StoreKey*>(this)->FindValue(name);
}

void StoreKey::SetValue(std::u16string_view name, DWORD type, std::vector<BYTE> data) {
    if (StoreValue* existing = FindValue(name)) {
        existing->type = type;
        existing->data = std::move(data);
        return;
    }
    values.push_back(StoreValue{std::u16string(name), type, std::move(data)});
}

bool StoreKey::DeleteValue(std::u16string_view name) {
    const auto found = std::ranges::find_if(values, [&](const StoreValue& v) { return SameName(v.name, name); });
    if (found == values.end()) return false;
    values.erase(found);
    return true;
}

bool KeyPathWithinLimits(std::u16string_view path, std::size_t levelsAbove) {
    std::size_t levels = levelsAbove;
    for (std::size_t start = 0; start < path.size();) {
        // A name is looked at only as far as the longest one allowed.
        const std::u16string_view window = path.substr(start, kLongestKeyName + 1);
        // The window is one unit longer than the limit, so a name of 256 units or more gives
        // length 256 and is refused without searching for its end.
        const std::size_t length = std::min(window.find(u'\\'), window.size());
        if (length > kLongestKeyName) return false;
        if (length > 0 && ++levels > kDeepestKeyLevel) return false;
        start += length + 1;
    }
    // Catches a levelsAbove already beyond the limit when the path adds no level.
    return levels <= kDeepestKeyLevel;
}

std::u16string NormalizeKeyPath(std::u16string_view path) {
    std::u16string normalized;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(u'\\', start);
        if (end == std::u16string_view::npos) end = path.size();
        // Equal positions mean an empty component, which is skipped: "\A\\B\" becomes "A\B".
        if (end > start) {
            if (!normalized.empty()) normalized += u'\\';
            normalized.append(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return normalized;
}

std::size_t KeyLevels(std::u16string_view normalizedPath) {
    return normalizedPath.empty() ? 0 : static_cast<std::size_t>(std::ranges::count(normalizedPath, u'\\')) + 1;
}

std::u16string JoinKeyPath(std::u16string_view parent, std::u16string_view child) {
    std::u16string joined(parent);
    // An empty parent leaves a leading separator here, which NormalizeKeyPath drops.
    joined += u'\\';
    joined.append(child);
    return NormalizeKeyPath(joined);
}

std::u16string_view LeafName(std::u16string_view path) {
    const std::size_t separator = path.rfind(u'\\');
    return separator == std::u16string_view::npos ? path : path.substr(separator + 1);
}

KeyTree::KeyTree() { keys_.push_back(StoreKey{}); }

std::size_t KeyTree::IndexOf(std::u16string_view normalizedPath) const {
    const auto found = std::ranges::find_if(keys_, [&](const StoreKey& k) { return SameName(k.path, normalizedPath); });
    return found != keys_.end() ? static_cast<std::size_t>(found - keys_.begin()) : kNoKey;
}

StoreKey* KeyTree::FindKey(std::u16string_view path) {
    const std::size_t index = IndexOf(NormalizeKeyPath(path));
    return index != kNoKey ? &keys_[index] : nullptr;
}

const StoreKey* KeyTree::FindKey(std::u16string_view path) const { return const_cast<KeyTree*>(this)->FindKey(path); }

std::pair<std::size_t, std::size_t> KeyTree::DeepestExistingKey(std::u16string_view normalizedPath) const {
    for (std::u16string_view prefix = normalizedPath; !prefix.empty(); prefix = ParentOf(prefix)) {
        if (const std::size_t index = IndexOf(prefix); index != kNoKey) return {index, prefix.size()};
    }
    // No prefix exists, so the top key at index 0 is the start and covers nothing of the path.
    return {0, 0};
}

// The child keeps the parent's stored spelling in its path.
std::size_t KeyTree::AddChild(std::size_t parent, std::u16string_view name) {
    const std::u16string& parentPath = keys_[parent].path;
    std::u16string childPath = parentPath.empty() ? std::u16string() : parentPath + u'\\';
    childPath.append(name);
    // childPath is complete before this, since push_back may move the keys and leave parentPath
    // dangling.
    keys_.push_back(StoreKey{std::move(childPath), {}});
    return keys_.size() - 1;
}

StoreKey& KeyTree::CreateKey(std::u16string_view path, bool* created) {
    const std::u16string wanted = NormalizeKeyPath(path);
    auto [key, covered] = DeepestExistingKey(wanted);
    if (created != nullptr) *created = covered < wanted.size();
    // Every key has its parent, so below the deepest existing key each
    // level is new and is added without a search.
    for (std::size_t start = covered == 0 ? 0 : covered + 1; start < wanted.size();) {
        const std::size_t end = std::min(wanted.find(u'\\', start), wanted.size());
        // With "a" stored, "A\B\C" is covered for 1 unit, so start is 2 and the loop adds "a\B"
        // and then "a\B\C".
        key = AddChild(key, std::u16string_view(wanted).substr(start, end - start));
        start = end + 1;
    }
    return keys_[key];
}

bool KeyTree::DeleteKey(std::u16string_view path) {
    const std::u16string wanted = NormalizeKeyPath(path);
    // The empty path is refused to keep the top key, and a key with sub-keys because they would
    // lose their parent.
    if (wanted.empty() || !Subkeys(wanted).empty()) return false;
    const std::size_t index = IndexOf(wanted);
    if (index == kNoKey) return false;
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void KeyTree::DeleteBelow(std::u16string_view path) {
    const std::u16string top = NormalizeKeyPath(path);
    std::erase_if(keys_, [&](const StoreKey& k) { return IsBelow(k.path, top); });
    // Looked up only after the erase, which can move the keys.
    if (StoreKey* key = FindKey(top)) key->values.clear();
}

std::vector<const StoreKey*> KeyTree::Subkeys(std::u16string_view path) const {
    const std::u16string parent = NormalizeKeyPath(path);
    std::vector<const StoreKey*> children;
    for (const StoreKey& key : keys_) {
        // IsBelow also keeps the top key out of its own children, as ParentOf gives the empty path
        // for it too.
        if (IsBelow(key.path, parent) && SameName(ParentOf(key.path), parent)) children.push_back(&key);
    }
    return children;
}

}  // namespace winapi::store
