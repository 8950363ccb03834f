// The current user's favourites, in the user-interface library's per-user
// configuration from its root group, so that every printer of the driver
// shares them: texts as string entries, the time as its decimal text, and
// the slot count as the number entry "FavoriteSettings/Count".
#pragma once

#include <wx/confbase.h>

#include "ui/app/engine/models/favorite_slots.h"

namespace kestrum {

class ConfigFavoriteStore final : public FavoriteStore {
public:
    // The configuration stays the caller's; it must outlive the store.
    explicit ConfigFavoriteStore(wxConfigBase& config) : config_(config) {}

    FavoriteSource Source() const override { return kFavoriteSourceUser; }
    bool Has(const std::u16string& name) override;
    bool ReadText(const std::u16string& name, std::string& text) override;
    // A time read as "%llu" reads it; 0 when the text holds no number.
    bool ReadTime(const std::u16string& name, std::int64_t& time) override;
    bool WriteText(const std::u16string& name, const std::string& text) override;
    bool WriteTime(const std::u16string& name, std::int64_t time) override;
    std::span<const FavoriteKeyKind> WriteOrder() const override;
    bool Flush() override { return config_.Flush(); }

    // The number of slots the list offers: a missing count is written as
    // 30 first; then the stored count within FavoriteSlotCount's bounds.
    std::uint32_t SlotCount();

private:
    wxConfigBase& config_;
};

}  // namespace kestrum
