// Copying and clearing the byte-block fields of the settings record
// (ChapterPages, PageSpecificTrays, PageSpecificForms, RelayServerSettings).
#pragma once

#include <cstddef>
#include <cstdint>

namespace settings {

// Copies n bytes from `source` when the two areas neither overlap nor touch;
// the same address leaves the destination alone; a null source, or areas
// that overlap or touch, clear the destination instead. A null destination
// is left alone.
void CopyByteBlock(std::uint8_t* destination, const std::uint8_t* source, std::size_t n);

// Sets the n bytes to zero; a null destination is left alone.
void ClearByteBlock(std::uint8_t* destination, std::size_t n);

}  // namespace settings
