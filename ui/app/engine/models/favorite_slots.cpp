// Reading, writing and listing favourite slots.
#include "ui/app/engine/models/favorite_slots.h"

#include <algorithm>
#include <array>

#include "settings/defaults/default_record.h"
#include "settings/migration/migration.h"
#include "settings/schema/schema_description.h"
#include "settings/schema/schema_description_reader.h"
#include "settings/util/base64.h"
#include "settings/util/crc32.h"

namespace kestrum {

namespace {

constexpr std::u16string_view kFavoriteGroup = u"FavoriteSettings/";
// Indexed by the number of the FavoriteKeyKind, so both orders must change together: kRecord is 1
// and gives "CData". A mismatch would look up stored slots under the wrong keys.
constexpr std::array<std::u16string_view, 6> kKeyWords = {u"Count", u"CData", u"PData", u"Desc", u"Name", u"Time"};

// The five values of a slot as the store gave them.
struct StoredSlot {
    // Base64 text, as is the summary; both stay encoded until LoadFavoriteSlot has the complete
    // slot.
    std::string record;
    std::string summary;
    std::string description;
    std::string name;
    std::int64_t time = 0;
};

// The kinds that make up one slot. The count is left out because it belongs to the store as a
// whole.
constexpr std::array<FavoriteKeyKind, 5> kSlotKinds = {FavoriteKeyKind::kRecord, FavoriteKeyKind::kSummary,
                                                       FavoriteKeyKind::kDescription, FavoriteKeyKind::kName,
                                                       FavoriteKeyKind::kTime};

std::optional<StoredSlot> ReadStoredSlot(FavoriteStore& store, std::uint32_t index) {
    // Presence of all five values is settled before the first read, so a partly written slot
    // counts as empty.
    for (const FavoriteKeyKind kind : kSlotKinds)
        if (!store.Has(FavoriteKey(kind, index))) return std::nullopt;
    StoredSlot slot;
    const bool read = store.ReadText(FavoriteKey(FavoriteKeyKind::kSummary, index), slot.summary) &&
                      store.ReadText(FavoriteKey(FavoriteKeyKind::kDescription, index), slot.description) &&
                      store.ReadText(FavoriteKey(FavoriteKeyKind::kRecord, index), slot.record) &&
                      store.ReadText(FavoriteKey(FavoriteKeyKind::kName, index), slot.name) &&
                      store.ReadTime(FavoriteKey(FavoriteKeyKind::kTime, index), slot.time);
    if (!read) return std::nullopt;
    return slot;
}

bool WriteSlotValue(FavoriteStore& store, FavoriteKeyKind kind, std::uint32_t index, const StoredSlot& slot) {
    const std::u16string key = FavoriteKey(kind, index);
    switch (kind) {
    case FavoriteKeyKind::kRecord: return store.WriteText(key, slot.record);
    case FavoriteKeyKind::kSummary: return store.WriteText(key, slot.summary);
    case FavoriteKeyKind::kDescription: return store.WriteText(key, slot.description);
    case FavoriteKeyKind::kName: return store.WriteText(key, slot.name);
    case FavoriteKeyKind::kTime: return store.WriteTime(key, slot.time);
    // The count is no part of a slot; a write order that names it ends in false and makes
    // StoreFavoriteSlot fail.
    case FavoriteKeyKind::kCount: break;
    }
    return false;
}

// Whether the stored description says how the stored record is laid out.
bool DescriptionDecodes(std::string_view stored) {
    return settings::ParseSchemaDescription(settings::DecodeSchemaDescription(stored)).has_value();
}

// The name is left out because FavoriteSlotEntry carries it beside the item.
FavoriteItem ItemOf(FavoriteSource source, const FavoriteContent& content) {
    return FavoriteItem{source, content.time, content.summary, content.record};
}

}  // namespace

std::u16string FavoriteKey(FavoriteKeyKind kind, std::uint32_t index) {
    const auto word = static_cast<std::size_t>(kind);
    // The cast turns a negative kind into a huge number, so this one comparison rejects values
    // below and above the table.
    if (word >= kKeyWords.size()) return {};
    std::u16string key(kFavoriteGroup);
    key.append(kKeyWords[word]);
    if (kind == FavoriteKeyKind::kCount) return key;
    // Slot 3 is stored under index 2, so its name has the key "FavoriteSettings/Name2".
    for (const char digit : std::to_string(index)) key.push_back(static_cast<char16_t>(digit));
    return key;
}

std::uint32_t FavoriteSlotCount(std::optional<std::int64_t> stored) {
    if (!stored) return kFewestFavoriteSlots;
    // The clamp works on 64 bits before the narrowing: 4294967297 gives 255, where a plain cast
    // would have made it 1 first. A stored -5 gives 30.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(*stored, kFewestFavoriteSlots, kMostFavoriteSlots));
}

std::string DefaultFavoriteName(std::string_view untitled, std::uint32_t slot) {
    return std::string(untitled) + " " + std::to_string(slot);
}

void SetNeutralFavoriteHeader(settings::CoreData& record) {
    record.SetFavoriteIndex(0);
    record.SetFavoriteCheck(0xFFFFFFFF);
}

void SetFavoriteHeader(settings::CoreData& record, std::uint32_t slot, std::string_view name) {
    if (slot == 0) return SetNeutralFavoriteHeader(record);
    record.SetFavoriteIndex(static_cast<std::uint8_t>(slot));
    record.SetFavoriteCheck(FavoriteNameChecksum(name));
}

bool HeaderNamesFavorite(const settings::CoreData& record, std::uint32_t slot, std::string_view name) {
    // Without the lower bound, slot 0 with an empty name would match the neutral header, whose
    // index is 0 and whose check equals that of the empty text. Comparing the check as well as the
    // number rejects a slot that has since been given another name, barring equal checksums.
    return slot >= 1 && record.FavoriteIndex() == static_cast<std::uint8_t>(slot) &&
           record.FavoriteCheck() == FavoriteNameChecksum(name);
}

std::uint32_t FavoriteNameChecksum(std::string_view name) {
    settings::Crc32Accumulator crc{0xFFFFFFFF};
    crc.Update(name.data(), name.size());
    return crc.state;
}

std::optional<FavoriteContent> LoadFavoriteSlot(FavoriteStore& store, std::uint32_t n) {
    // Must come before n - 1, which for 0 would wrap to index 4294967295.
    if (n < 1) return std::nullopt;
    const std::optional<StoredSlot> slot = ReadStoredSlot(store, n - 1);
    if (!slot || slot->description.empty()) return std::nullopt;
    std::string summaryBytes;
    std::string recordBytes;
    // The exact size is required because the copy below writes as many bytes as were decoded into
    // a summary of fixed size.
    if (!settings::Base64DecodeAll(slot->summary, summaryBytes) || summaryBytes.size() != summary::kDevModeSummarySize)
        return std::nullopt;
    if (!settings::Base64DecodeAll(slot->record, recordBytes) || recordBytes.empty()) return std::nullopt;
    // Starts from the default record, onto which the migration below brings the stored values. The
    // lower limit turns a time of 0 or less into 1.
    FavoriteContent content{slot->name, std::max<std::int64_t>(slot->time, 1), {}, settings::DefaultCoreData()};
    std::copy(summaryBytes.begin(), summaryBytes.end(), content.summary.Bytes());
    // A record nobody can read keeps the defaults and the oldest time, so
    // that it never hides a readable slot of the other store.
    if (!DescriptionDecodes(slot->description)) {
        content.time = 1;
        // The name and summary are still returned, so the slot stays listed under its own name.
        return content;
    }
    // The description stored with the slot tells how its bytes are laid out, which may differ from
    // the present schema.
    settings::MigrateAndValidateCoreData(content.record, reinterpret_cast<const std::uint8_t*>(recordBytes.data()),
                                         recordBytes.size(), slot->description);
    return content;
}

bool StoreFavoriteSlot(FavoriteStore& store, std::uint32_t n, std::string_view name, const settings::CoreData& record,
                       const summary::DevModeSummary& summary, std::int64_t time) {
    if (n < 1) return false;
    // The present schema's description is saved beside the record bytes, so that a later load can
    // migrate them even after the layout has changed.
    const StoredSlot slot{settings::Base64Encode(record.Bytes(), settings::kCoreDataSize),
                          settings::Base64Encode(summary.Bytes(), summary::kDevModeSummarySize),
                          settings::SchemaDescription(), std::string(name), time};
    // A failed write returns before Flush, and the values written up to then are not taken back
    // here.
    for (const FavoriteKeyKind kind : store.WriteOrder())
        if (!WriteSlotValue(store, kind, n - 1, slot)) return false;
    return store.Flush();
}

std::vector<FavoriteSlotEntry> ReadFavoriteSlots(FavoriteStore* user, FavoriteStore* allUsers, std::uint32_t count,
                                                 std::string_view untitled) {
    std::vector<FavoriteSlotEntry> slots;
    slots.reserve(count);
    for (std::uint32_t n = 1; n <= count; ++n) {
        // Each store's copy must pass LoadFavoriteSlot by itself, so a damaged user copy gives way
        // to an intact shared one.
        std::optional<FavoriteContent> mine = user != nullptr ? LoadFavoriteSlot(*user, n) : std::nullopt;
        std::optional<FavoriteContent> shared = allUsers != nullptr ? LoadFavoriteSlot(*allUsers, n) : std::nullopt;
        // With the user's copy at 100, a shared copy at 100 loses and one at 101 wins.
        const bool sharedIsNewer = shared && (!mine || mine->time < shared->time);
        // Stays as it is when neither store holds the slot, so the result has exactly count
        // entries and slot n is at position n - 1.
        FavoriteSlotEntry entry{DefaultFavoriteName(untitled, n), std::nullopt};
        if (sharedIsNewer) {
            entry.name = shared->name;
            // The source follows from which parameter the copy was read through; the store's own
            // Source() is not asked.
            entry.item = ItemOf(kFavoriteSourceAllUsers, *shared);
        } else if (mine) {
            entry.name = mine->name;
            entry.item = ItemOf(kFavoriteSourceUser, *mine);
        }
        slots.push_back(std::move(entry));
    }
    return slots;
}

}  // namespace kestrum
