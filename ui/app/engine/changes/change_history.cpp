/*
 * Keeps a snapshot of the record from before each top-level user change, with the field it is
 * recorded under and a count of changed entries. BeginChange must run before the live record is
 * altered and EndChange after it, since the count goes to the latest snapshot.
 */
#include "ui/app/engine/changes/change_history.h"

#include <cstring>
#include <string_view>

#include "rules/engine/field_ref.h"
#include "settings/record/core_data_fields.h"

namespace kestrum {

namespace {

// The length is bounded by the field's size, as a text may fill its field without a terminator.
std::string_view TextOf(const std::uint8_t* bytes, std::uint32_t size) {
    const auto* text = reinterpret_cast<const char*>(bytes);
    return std::string_view(text, ::strnlen(text, size));
}

// Bytes left behind a text's terminator do not count as a difference.
bool FieldDiffers(const settings::FieldInfo& field, const std::uint8_t* live, const std::uint8_t* kept) {
    if (field.storage == settings::FieldStorage::Text) return TextOf(live, field.size) != TextOf(kept, field.size);
    return std::memcmp(live, kept, field.size) != 0;
}

}  // namespace

void RestoreChangedFields(settings::CoreData& live, const settings::CoreData& snapshot,
                          rules::ChangedFieldList& changes) {
    for (const settings::FieldInfo& field : settings::kCoreDataFields) {
        std::uint8_t* liveBytes = live.Bytes() + field.offset;
        const std::uint8_t* keptBytes = snapshot.Bytes() + field.offset;
        if (!FieldDiffers(field, liveBytes, keptBytes)) continue;
        std::memcpy(liveBytes, keptBytes, field.size);
        changes.Append(rules::FieldRef(&live, field.index));
    }
}

const settings::CoreData* ChangeHistory::BeginChange(ChangeScope scope, std::int64_t depth, const void* field,
                                                     settings::CoreData& live, rules::ChangedFieldList& changes) {
    if (depth > 1 || scope != ChangeScope::User) return nullptr;
    if (!snapshots_.empty() && snapshots_.back().field == field) {
        // Repeating a change of the same field replaces its snapshot. If the earlier change had
        // touched more than one entry, say 3, those are put back first, so its side effects do not
        // linger under the new value.
        if (snapshots_.back().changeCount > 1) RestoreChangedFields(live, snapshots_.back().settings, changes);
        snapshots_.pop_back();
    }
    // Made in place: the record is copied once.
    return &snapshots_.emplace_back(field, live, std::uint64_t{0}).settings;
}

void ChangeHistory::EndChange(ChangeScope scope, std::int64_t depth, std::uint64_t entries) {
    if (depth >= 2) scope = ChangeScope::Compound;
    if (snapshots_.empty()) return;
    if (scope == ChangeScope::Compound) snapshots_.back().changeCount += entries;
    else if (scope == ChangeScope::User) snapshots_.back().changeCount = entries;
}

}  // namespace kestrum
