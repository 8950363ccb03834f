// Favourites: named snapshots of the settings record and the paper summary,
// kept in numbered slots of a store (the user's configuration or the
// printer's shared data). What a store holds came from outside (any user
// may write the printer data), so every slot read is decoded with bounds,
// migrated from its own schema and validated before it is handed on.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/record/core_data.h"
#include "ui/interface/dev_mode_summary.h"

namespace kestrum {

enum FavoriteSource : std::int32_t {
    kFavoriteSourceUser = 0,
    kFavoriteSourceList = 1,
    kFavoriteSourceAllUsers = 2,
};

// The key words of a slot's values; the slot count is the store's own.
enum class FavoriteKeyKind : std::int32_t { kCount = 0, kRecord, kSummary, kDescription, kName, kTime };

// "FavoriteSettings/" + the key word, then for every kind but the count the
// index in decimal (slot n is stored under index n - 1); the empty text for
// any other kind.
std::u16string FavoriteKey(FavoriteKeyKind kind, std::uint32_t index);

inline constexpr std::uint32_t kFewestFavoriteSlots = 30;
// A record's header names its favourite slot in one byte, so no more slots
// can be told apart.
inline constexpr std::uint32_t kMostFavoriteSlots = 255;

// The number of slots for a stored count: at least 30, at most 255; 30 for
// a count that is missing or unreadable.
std::uint32_t FavoriteSlotCount(std::optional<std::int64_t> stored);

// The slot's default name: the localised "Untitled", a space, the slot.
std::string DefaultFavoriteName(std::string_view untitled, std::uint32_t slot);

// What the record's header says when no favourite stands behind it: slot 0
// and check 0xFFFFFFFF.
void SetNeutralFavoriteHeader(settings::CoreData& record);

// What the record's header says of the selected favourite when the
// settings are committed: the slot's low byte and the check of its name;
// slot 0 ("Default Settings") gives the neutral header.
void SetFavoriteHeader(settings::CoreData& record, std::uint32_t slot, std::string_view name);

// Whether the header names the slot (1 or more) of that name, so that the
// list may select it again when the settings are loaded.
bool HeaderNamesFavorite(const settings::CoreData& record, std::uint32_t slot, std::string_view name);

// The check of a favourite's name in the record's header: the CRC-32 of the
// UTF-8 bytes with its register started at 0 (the accumulator state
// 0xFFFFFFFF); an empty name gives 0xFFFFFFFF.
std::uint32_t FavoriteNameChecksum(std::string_view name);

// One store of favourites. The names are FavoriteKey's; texts are UTF-8.
class FavoriteStore {
public:
    virtual FavoriteSource Source() const = 0;
    virtual bool Has(const std::u16string& name) = 0;
    virtual bool ReadText(const std::u16string& name, std::string& text) = 0;
    virtual bool ReadTime(const std::u16string& name, std::int64_t& time) = 0;
    virtual bool WriteText(const std::u16string& name, const std::string& text) = 0;
    virtual bool WriteTime(const std::u16string& name, std::int64_t time) = 0;
    // The order the store writes a slot's values in.
    virtual std::span<const FavoriteKeyKind> WriteOrder() const = 0;
    // Makes what was written lasting; false when that failed.
    virtual bool Flush() = 0;

protected:
    ~FavoriteStore() = default;
};

// What a filled slot holds.
struct FavoriteItem {
    FavoriteSource source = kFavoriteSourceUser;
    std::int64_t time = 0;
    summary::DevModeSummary summary;
    settings::CoreData record;
};

// What reading a slot gives on success.
struct FavoriteContent {
    std::string name;
    std::int64_t time = 0;  // at least 1
    summary::DevModeSummary summary;
    settings::CoreData record;
};

// Reads slot n (1 or more) of the store: all five values must be there and
// the summary must decode to 158 bytes, the description must not be empty
// and the record must decode to some bytes, which are migrated from the
// stored description onto the default record and validated. A stored time
// of 0 reads as 1. Nothing for an empty or damaged slot.
std::optional<FavoriteContent> LoadFavoriteSlot(FavoriteStore& store, std::uint32_t n);

// Writes slot n (1 or more) in the store's order, stopping at the first
// failure, then flushes; false when anything failed.
bool StoreFavoriteSlot(FavoriteStore& store, std::uint32_t n, std::string_view name, const settings::CoreData& record,
                       const summary::DevModeSummary& summary, std::int64_t time);

// One slot of the list: its text and, when a store holds it, its content.
struct FavoriteSlotEntry {
    std::string name;
    std::optional<FavoriteItem> item;
};

// The slots 1 to count as the list offers them: a slot that both stores
// hold comes from the one written later, from the user's on equal times.
// A missing store holds nothing.
std::vector<FavoriteSlotEntry> ReadFavoriteSlots(FavoriteStore* user, FavoriteStore* allUsers, std::uint32_t count,
                                                 std::string_view untitled);

}  // namespace kestrum
