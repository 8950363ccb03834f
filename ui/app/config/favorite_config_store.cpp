// The per-user store of favourites.
#include "ui/app/config/favorite_config_store.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "settings/util/number_text.h"
#include "ui/app/toolkit/wide_text.h"

namespace kestrum {

namespace {

// A writer that follows this order stores the record first and the time last, so if it stops
// midway the time is missing rather than the record.
constexpr std::array<FavoriteKeyKind, 5> kUserWriteOrder = {FavoriteKeyKind::kRecord, FavoriteKeyKind::kDescription,
                                                            FavoriteKeyKind::kSummary, FavoriteKeyKind::kName,
                                                            FavoriteKeyKind::kTime};

// The name from the configuration's root, whatever its current group.
wxString RootPath(const std::u16string& name) { return "/" + FromUtf16(name); }

}  // namespace

// Groups count as well as values, so a name can be reported as present although there is no text
// to read under it.
bool ConfigFavoriteStore::Has(const std::u16string& name) {
    const wxString path = RootPath(name);
    return config_.HasEntry(path) || config_.HasGroup(path);
}

// On failure the caller's text keeps its content, because the value is first read into a local.
bool ConfigFavoriteStore::ReadText(const std::u16string& name, std::string& text) {
    wxString value;
    if (!config_.Read(RootPath(name), &value)) return false;
    text = value.utf8_string();
    return true;
}

bool ConfigFavoriteStore::ReadTime(const std::u16string& name, std::int64_t& time) {
    std::string text;
    if (!ReadText(name, text)) return false;
    const settings::ParsedNumber<std::uint64_t> seconds = settings::ParseUInt64(text);
    // Text that does not parse gives time 0 and still counts as found; false is left for a value
    // that could not be read. The cap comes before the cast, so 2^63 becomes 2^63 - 1 and not a
    // negative time.
    time = seconds.ok ? static_cast<std::int64_t>(std::min<std::uint64_t>(seconds.value, INT64_MAX)) : 0;
    return true;
}

bool ConfigFavoriteStore::WriteText(const std::u16string& name, const std::string& text) {
    return config_.Write(RootPath(name), wxString::FromUTF8(text));
}

// Stored as decimal text, the form that ReadTime parses.
bool ConfigFavoriteStore::WriteTime(const std::u16string& name, std::int64_t time) {
    return WriteText(name, std::to_string(time));
}

std::span<const FavoriteKeyKind> ConfigFavoriteStore::WriteOrder() const { return kUserWriteOrder; }

std::uint32_t ConfigFavoriteStore::SlotCount() {
    const std::u16string countName = FavoriteKey(FavoriteKeyKind::kCount, 0);
    // Asking for the count also creates it: the first call on a fresh configuration stores the
    // smallest number of slots and flushes it, so this query can write.
    if (!Has(countName)) {
        config_.Write(RootPath(countName), static_cast<long>(kFewestFavoriteSlots));
        config_.Flush();
    }
    long stored = 0;
    // FavoriteSlotCount settles the number in both cases; an unreadable count reaches it as no
    // value at all.
    if (!config_.Read(RootPath(countName), &stored)) return FavoriteSlotCount(std::nullopt);
    return FavoriteSlotCount(stored);
}

}  // namespace kestrum
