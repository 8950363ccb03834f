// Packing information records the Windows way: the fixed records at the
// start of the caller's buffer, then the texts and blocks they point to.
// A first pass over a measuring packer counts the bytes; the second
// writes them.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "winapi/kernel.h"
#include "winapi/types.h"

namespace winapi {

class InfoPacker {
public:
    // Measuring when `buffer` is null.
    InfoPacker(LPBYTE buffer, std::size_t fixedBytes) : buffer_(buffer), used_(fixedBytes) {}

    // Null for no text.
    LPWSTR Text(const std::optional<std::u16string>& text);
    LPWSTR Text(const std::u16string& text) { return Text(std::u16string_view(text)); }
    LPWSTR Text(std::u16string_view text);
    // Null for an empty block.
    void* Block(const std::vector<BYTE>& bytes);

    std::size_t Used() const { return used_; }

private:
    void* Place(const void* bytes, std::size_t length, std::size_t alignment);

    LPBYTE buffer_;
    std::size_t used_;
};

// Packs one record of type Info per item with `fill` (item, packer, record
// to fill). A null buffer or one smaller than needed fails with
// ERROR_INSUFFICIENT_BUFFER; `needed` is set either way.
template <class Info, class Item, class Fill>
BOOL PackInfoRecords(const std::vector<Item>& items, Fill fill, LPBYTE buffer, DWORD size, LPDWORD needed,
                     LPDWORD returned) {
    const std::size_t fixedBytes = items.size() * sizeof(Info);
    InfoPacker measure(nullptr, fixedBytes);
    for (const Item& item : items) {
        Info scratch{};
        fill(item, measure, scratch);
    }
    if (returned != nullptr) *returned = 0;
    if (measure.Used() > UINT32_MAX) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    *needed = static_cast<DWORD>(measure.Used());
    if (measure.Used() > size || (buffer == nullptr && measure.Used() > 0)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    InfoPacker writer(buffer, fixedBytes);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Info record{};
        fill(items[i], writer, record);
        std::memcpy(buffer + i * sizeof(Info), &record, sizeof(Info));
    }
    if (returned != nullptr) *returned = static_cast<DWORD>(items.size());
    return TRUE;
}

}  // namespace winapi
