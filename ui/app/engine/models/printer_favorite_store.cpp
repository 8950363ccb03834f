// The printer-data store of favourites.
#include "ui/app/engine/models/printer_favorite_store.h"

#include <array>

#include "settings/platform/printer_data.h"
#include "settings/platform/printer_data_text.h"

namespace kestrum {

namespace {

// Has static storage, so the span that WriteOrder returns stays valid even after the store is
// gone.
constexpr std::array<FavoriteKeyKind, 5> kPrinterWriteOrder = {FavoriteKeyKind::kSummary, FavoriteKeyKind::kDescription,
                                                               FavoriteKeyKind::kRecord, FavoriteKeyKind::kName,
                                                               FavoriteKeyKind::kTime};

}  // namespace

bool PrinterFavoriteStore::Has(const std::u16string& name) {
    return settings::HasPrinterDataValue(&printer_, name.c_str());
}

bool PrinterFavoriteStore::ReadText(const std::u16string& name, std::string& text) {
    return settings::GetPrinterDataString(&printer_, name.c_str(), &text);
}

// On failure `time` keeps its old value. The DWORD arrives as a signed number and goes through an
// unsigned type, so 0x80000000 reads as 2147483648 and not as a negative time.
bool PrinterFavoriteStore::ReadTime(const std::u16string& name, std::int64_t& time) {
    std::int32_t value = 0;
    if (!settings::GetPrinterDataDword(&printer_, name.c_str(), &value)) return false;
    time = static_cast<std::uint32_t>(value);
    return true;
}

bool PrinterFavoriteStore::WriteText(const std::u16string& name, const std::string& text) {
    return settings::SetPrinterDataString(&printer_, name.c_str(), text.c_str());
}

bool PrinterFavoriteStore::WriteTime(const std::u16string& name, std::int64_t time) {
    // Only the low 32 bits are stored: 4294967297 would come back as 1. This setter reports
    // success as 0, unlike the text setter, whose result is passed on as it is.
    return settings::SetPrinterDataDword(&printer_, name.c_str(), static_cast<std::uint32_t>(time)) == 0;
}

std::span<const FavoriteKeyKind> PrinterFavoriteStore::WriteOrder() const { return kPrinterWriteOrder; }

}  // namespace kestrum
