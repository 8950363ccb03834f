// Reading and writing the general page's chosen features.
#include "ui/pages/general/generic_panel_config.h"

#include <algorithm>
#include <limits>
#include <string>

#include "settings/util/base64.h"

namespace kestrum {

namespace {

const wxString kCountName = "Count";

// The cast matches %llu on platforms where std::uint64_t is unsigned long, since wxString::Format
// checks argument types. For n = 3 the key is "CustomPanel/Feature3".
wxString FeatureKey(std::uint64_t n) {
    return MakeCustomPanelKey(wxString::Format("Feature%llu", static_cast<unsigned long long>(n)));
}
wxString PanelKey(std::uint64_t n) {
    return MakeCustomPanelKey(wxString::Format("Panel%llu", static_cast<unsigned long long>(n)));
}

// A subgroup standing under the value's name counts as present too, so a damaged Count still reads
// as a stored choice.
bool HasValue(const wxConfigBase& config, const wxString& key) { return config.HasEntry(key) || config.HasGroup(key); }

// The stored Count, 0 when it does not read as a number; nullopt when it
// lies outside 0 to maxCount.
std::optional<std::uint64_t> ReadCount(const wxConfigBase& config, std::uint64_t maxCount) {
    long count = 0;
    if (!config.Read(MakeCustomPanelKey(kCountName), &count)) return 0;
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    if (count < 0 || static_cast<unsigned long>(count) > maxCount) return std::nullopt;
    return static_cast<std::uint64_t>(count);
}

std::optional<FeatureEntry> ReadEntry(const wxConfigBase& config, std::uint64_t n, const KnownPage& knownPage) {
    long featureId = 0;
    wxString encoded;
    if (!HasValue(config, FeatureKey(n)) || !HasValue(config, PanelKey(n))) return std::nullopt;
    if (!config.Read(FeatureKey(n), &featureId) || !config.Read(PanelKey(n), &encoded)) return std::nullopt;
    // The range is checked on the long as read, so the narrowing to int below cannot change the
    // id.
    if (featureId < 1 || featureId > kLastFeatureId) return std::nullopt;
    std::string bytes;
    if (!settings::Base64DecodeAll(encoded.utf8_string(), bytes) || bytes.size() <= 1) return std::nullopt;
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, which the empty() test
    // below rejects.
    const wxString className = wxString::FromUTF8(bytes.data(), bytes.size());
    if (className.empty() || !knownPage(className)) return std::nullopt;
    return FeatureEntry(className, static_cast<int>(featureId));
}

// Without a Count nothing is deleted, because only the Count tells how many numbered entries there
// are.
void DeleteStoredEntries(wxConfigBase& config, std::uint64_t maxCount) {
    const wxString countKey = MakeCustomPanelKey(kCountName);
    if (!HasValue(config, countKey)) return;
    long count = 0;
    config.Read(countKey, &count);
    // A Count that is negative or does not read covers no entries, and a huge one is cut so that
    // the loop stays bounded: 5000 with a maxCount of 2360 deletes entries 0 to 2359.
    const std::uint64_t covered = count > 0 ? std::min<std::uint64_t>(static_cast<unsigned long>(count), maxCount) : 0;
    for (std::uint64_t n = 0; n < covered; ++n) {
        if (config.HasEntry(FeatureKey(n))) config.DeleteEntry(FeatureKey(n), true);
        if (config.HasEntry(PanelKey(n))) config.DeleteEntry(PanelKey(n), true);
    }
    // The true argument also removes the subgroup once its last entry is gone. The Count goes
    // after the entries it covers.
    if (config.HasEntry(countKey)) config.DeleteEntry(countKey, true);
    if (config.HasGroup(countKey)) config.DeleteGroup(countKey);
}

}  // namespace

wxString MakeCustomPanelKey(const wxString& valueName) { return "CustomPanel/" + valueName; }

std::optional<FeatureList> LoadCustomPanelSelection(const wxConfigBase& config, const KnownPage& knownPage,
                                                    std::uint64_t maxCount) {
    if (!HasValue(config, MakeCustomPanelKey(kCountName))) return std::nullopt;
    FeatureList features;
    const std::optional<std::uint64_t> count = ReadCount(config, maxCount);
    for (std::uint64_t n = 0; count && n < *count; ++n) {
        // A bad entry is skipped without ending the loop: if entry 1 of three is incomplete, the
        // list holds entries 0 and 2.
        if (std::optional<FeatureEntry> entry = ReadEntry(config, n, knownPage)) features.push_back(*entry);
    }
    return features;
}

void StoreCustomPanelSelection(wxConfigBase& config, const FeatureList& features, const FeatureList& defaults,
                               std::uint64_t maxCount) {
    // This must come before the new Count is written, as it relies on the old one. When five
    // features shrink to three, Feature3, Feature4 and their panels would otherwise stay behind.
    DeleteStoredEntries(config, maxCount);
    // The comparison includes the order, so the default features in another order are still
    // stored.
    if (features == defaults) return;
    // The cap keeps the count within a long where that type has 32 bits.
    const std::uint64_t count =
        std::min<std::uint64_t>(features.size(), static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()));
    config.Write(MakeCustomPanelKey(kCountName), static_cast<long>(count));
    for (std::uint64_t n = 0; n < count; ++n) {
        const std::string name = features[n].panel.utf8_string();
        config.Write(FeatureKey(n), static_cast<long>(features[n].featureId));
        config.Write(PanelKey(n), wxString::FromUTF8(settings::Base64Encode(name.data(), name.size())));
    }
}

}  // namespace kestrum
