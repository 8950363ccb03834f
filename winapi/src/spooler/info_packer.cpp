/*
 * Places texts and blocks one after another behind the fixed records, rounding each start up to
 * its alignment; without a buffer it only counts the bytes.
 */
#include "spooler/info_packer.h"

namespace winapi {

LPWSTR InfoPacker::Text(const std::optional<std::u16string>& text) {
    return text ? Text(std::u16string_view(*text)) : nullptr;
}

LPWSTR InfoPacker::Text(std::u16string_view text) {
    std::u16string terminated(text);
    return static_cast<LPWSTR>(Place(terminated.c_str(), (terminated.size() + 1) * sizeof(char16_t), 2));
}

void* InfoPacker::Block(const std::vector<BYTE>& bytes) {
    return bytes.empty() ? nullptr : Place(bytes.data(), bytes.size(), 8);
}

void* InfoPacker::Place(const void* bytes, std::size_t length, std::size_t alignment) {
    // Rounds the offset, not the address: 45 becomes 46 for a text and 48 for a block.
    used_ = (used_ + alignment - 1) / alignment * alignment;
    void* at = buffer_ != nullptr ? buffer_ + used_ : nullptr;
    if (at != nullptr) std::memcpy(at, bytes, length);
    used_ += length;
    return at;
}

}  // namespace winapi
