// The byte images of typed values as the store keeps them: UTF-16 texts
// little-endian with their terminator, 32-bit numbers little-endian.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "winapi/types.h"

namespace winapi::store {

std::vector<BYTE> TextValueBytes(std::u16string_view text);
// The units up to the first zero unit or the end; an odd last byte is dropped.
std::u16string TextFromValueBytes(const std::vector<BYTE>& bytes);

// Each text terminated, then one more terminator.
std::vector<BYTE> MultiTextValueBytes(const std::vector<std::u16string>& texts);
std::vector<std::u16string> MultiTextFromValueBytes(const std::vector<BYTE>& bytes);

std::vector<BYTE> DwordValueBytes(DWORD value);
// Nothing unless exactly four bytes.
std::optional<DWORD> DwordFromValueBytes(const std::vector<BYTE>& bytes);

}  // namespace winapi::store
