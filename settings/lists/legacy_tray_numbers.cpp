#include "settings/lists/legacy_tray_numbers.h"

#include "settings/lists/pages/page_exception.h"
#include "settings/lists/pages/page_exception_bytes.h"

namespace settings {

namespace {

struct TrayRenumbering {
    std::uint8_t oldTray;
    std::uint8_t newTray;
};

// Old trays 9 to 13 are RollFeeder, PITray1, PITray2, PFUTray1 and PFUTray2
// of the current numbering.
constexpr TrayRenumbering kLegacyTrayNumberMap[] = {{9, 12}, {10, 13}, {11, 14}, {12, 15}, {13, 16}};

// The largest list the byte form can describe.
constexpr std::uint64_t kMaxPageExceptionBytes = 0xFFFF;

// Each id is mapped once: 9 becomes 12 and is not carried on to 15.
std::uint8_t CurrentTray(std::uint8_t tray) {
    for (const TrayRenumbering& pair : kLegacyTrayNumberMap)
        if (pair.oldTray == tray) return pair.newTray;
    return tray;
}

}  // namespace

void RemapLegacyTrayNumbers(std::uint8_t* bytes, std::uint64_t length) {
    if (bytes == nullptr) return;
    PageExceptionList list;
    if (length <= kMaxPageExceptionBytes) {
        DecodePageExceptions(bytes, length, list, /*tabImageShift=*/false, /*legacy=*/true);
    }
    for (PageException& entry : list.entries) entry.tray = CurrentTray(entry.tray);
    list.Encode(bytes, length);
}

}  // namespace settings
