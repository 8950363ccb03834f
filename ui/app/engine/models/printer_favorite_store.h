// The favourites of all users of a printer, in its printer data: texts as
// REG_SZ, the time as a REG_DWORD of its low 32 bits.
#pragma once

#include "settings/platform/printer_handle.h"
#include "ui/app/engine/models/favorite_slots.h"

namespace kestrum {

class PrinterFavoriteStore final : public FavoriteStore {
public:
    // The printer stays the caller's; it must outlive the store.
    explicit PrinterFavoriteStore(settings::PrinterHandle& printer) : printer_(printer) {}

    FavoriteSource Source() const override { return kFavoriteSourceAllUsers; }
    bool Has(const std::u16string& name) override;
    bool ReadText(const std::u16string& name, std::string& text) override;
    bool ReadTime(const std::u16string& name, std::int64_t& time) override;
    bool WriteText(const std::u16string& name, const std::string& text) override;
    bool WriteTime(const std::u16string& name, std::int64_t time) override;
    std::span<const FavoriteKeyKind> WriteOrder() const override;
    bool Flush() override { return true; }

private:
    settings::PrinterHandle& printer_;
};

}  // namespace kestrum
