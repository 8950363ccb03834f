/*
 * Moves typed values into and out of the flat byte image that two processes share. Numbers go byte
 * by byte, so neither host byte order nor alignment matters; texts are zero-padded to their field,
 * and the settings record is copied raw. The field constants are the sole bounds, so offsets and
 * sizes must stay inside the image.
 */
#include "plugin-render/tab_sheets/tab_sheet_request.h"

#include <algorithm>
#include <cstring>

#include "settings/util/text.h"

namespace ostrak {

// Starts at the highest byte and shifts down to the lowest: a two-byte field holding 34 12 (hex)
// gives 0x1234. Fields may have at most 8 bytes.
std::uint64_t TabSheetRequest::LoadUnsigned(RequestField field) const {
    std::uint64_t value = 0;
    for (std::uint64_t i = field.size; i > 0; --i) value = (value << 8) | bytes_[field.offset + i - 1];
    return value;
}

void TabSheetRequest::StoreUnsigned(RequestField field, std::uint64_t value) {
    for (std::uint64_t i = 0; i < field.size; ++i) {
        bytes_[field.offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::optional<std::u16string> TabSheetRequest::LoadWide(RequestField field) const {
    std::u16string text;
    for (std::uint64_t i = 0; i < field.size / 2; ++i) {
        const std::uint8_t* unit = &bytes_[field.offset + 2 * i];
        const auto c = static_cast<char16_t>(unit[0] | (unit[1] << 8));
        if (c == u'\0') return text;
        text.push_back(c);
    }
    return std::nullopt;
}

void TabSheetRequest::StoreWide(RequestField field, std::u16string_view text) {
    // Clearing the whole field removes the tail of a longer earlier text and supplies the NUL; a
    // field of 8,194 bytes takes at most 4,096 units.
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(field.offset), field.size, std::uint8_t{0});
    const std::uint64_t units = std::min<std::uint64_t>(text.size(), field.size / 2 - 1);
    for (std::uint64_t i = 0; i < units; ++i) {
        bytes_[field.offset + 2 * i] = static_cast<std::uint8_t>(text[i]);
        bytes_[field.offset + 2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
}

settings::CoreData TabSheetRequest::Settings() const {
    settings::CoreData record;
    std::memcpy(record.Bytes(), &bytes_[kRequestSettings.offset], kRequestSettings.size);
    return record;
}

void TabSheetRequest::SetSettings(const settings::CoreData& record) {
    std::memcpy(&bytes_[kRequestSettings.offset], record.Bytes(), kRequestSettings.size);
}

settings::TabDescriptor TabSheetRequest::Tab() const {
    const std::uint8_t* tab = &bytes_[kRequestTabBytes.offset];
    settings::TabDescriptor descriptor{tab[0], tab[1], tab[2], tab[3], {}};
    const char* text = reinterpret_cast<const char*>(&bytes_[kRequestTabText.offset]);
    // The length is bounded by the field, so a text without a NUL ends at the field's last byte.
    descriptor.text.assign(text, strnlen(text, kRequestTabText.size));
    return descriptor;
}

void TabSheetRequest::SetTab(const settings::TabDescriptor& tab) {
    std::uint8_t* bytes = &bytes_[kRequestTabBytes.offset];
    bytes[0] = tab.kind;
    bytes[1] = tab.tabSet;
    bytes[2] = tab.flag;
    bytes[3] = tab.number;
    auto* text = reinterpret_cast<char*>(&bytes_[kRequestTabText.offset]);
    std::memset(text, 0, kRequestTabText.size);
    settings::CopyUtf8Bounded(text, tab.text.c_str(), kRequestTabText.size);
}

}  // namespace ostrak
