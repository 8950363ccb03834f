#include "store/key_tree.h"

#include <algorithm>

#include "store/name_compare.h"

namespace winapi::store {

namespace {

bool IsBelow(std::u16string_view path, std::u16string_view ancestor) {
    if (ancestor.empty()) return !path.empty();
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

std::u16string NormalizeKeyPath(std::u16string_view path) {
    std::u16string normalized;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(u'\\', start);
        if (end == std::u16string_view::npos) end = path.size();
        if (end > start) {
            if (!normalized.empty()) normalized += u'\\';
            normalized.append(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return normalized;
}

std::u16string JoinKeyPath(std::u16string_view parent, std::u16string_view child) {
    std::u16string joined(parent);
    joined += u'\\';
    joined.append(child);
    return NormalizeKeyPath(joined);
}

std::u16string_view LeafName(std::u16string_view path) {
    const std::size_t separator = path.rfind(u'\\');
    return separator == std::u16string_view::npos ? path : path.substr(separator + 1);
}

KeyTree::KeyTree() { keys_.push_back(StoreKey{}); }

StoreKey* KeyTree::FindKey(std::u16string_view path) {
    const std::u16string wanted = NormalizeKeyPath(path);
    const auto found = std::ranges::find_if(keys_, [&](const StoreKey& k) { return SameName(k.path, wanted); });
    return found != keys_.end() ? &*found : nullptr;
}

const StoreKey* KeyTree::FindKey(std::u16string_view path) const {
    return const_cast<KeyTree*>(this)->FindKey(path);
}

StoreKey& KeyTree::CreateKey(std::u16string_view path, bool* created) {
    const std::u16string wanted = NormalizeKeyPath(path);
    if (created != nullptr) *created = false;
    if (StoreKey* existing = FindKey(wanted)) return *existing;
    // The parent's stored spelling is kept for the components that exist.
    const std::u16string parentPath = FindKey(ParentOf(wanted)) != nullptr
                                          ? FindKey(ParentOf(wanted))->path
                                          : CreateKey(ParentOf(wanted)).path;
    std::u16string storedPath = parentPath.empty() ? std::u16string() : parentPath + u'\\';
    storedPath.append(LeafName(wanted));
    keys_.push_back(StoreKey{std::move(storedPath), {}});
    if (created != nullptr) *created = true;
    return keys_.back();
}

bool KeyTree::DeleteKey(std::u16string_view path) {
    const std::u16string wanted = NormalizeKeyPath(path);
    if (wanted.empty() || !Subkeys(wanted).empty()) return false;
    const auto found = std::ranges::find_if(keys_, [&](const StoreKey& k) { return SameName(k.path, wanted); });
    if (found == keys_.end()) return false;
    keys_.erase(found);
    return true;
}

void KeyTree::DeleteBelow(std::u16string_view path) {
    const std::u16string top = NormalizeKeyPath(path);
    std::erase_if(keys_, [&](const StoreKey& k) { return IsBelow(k.path, top); });
    if (StoreKey* key = FindKey(top)) key->values.clear();
}

std::vector<const StoreKey*> KeyTree::Subkeys(std::u16string_view path) const {
    const std::u16string parent = NormalizeKeyPath(path);
    std::vector<const StoreKey*> children;
    for (const StoreKey& key : keys_) {
        if (IsBelow(key.path, parent) && SameName(ParentOf(key.path), parent)) children.push_back(&key);
    }
    return children;
}

}  // namespace winapi::store
