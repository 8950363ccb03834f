// Where a field's bytes lie in an old record, by its descriptor: the check
// every field migration starts with. The descriptor comes from outside, so the
// span is computed in 64 bits and must lie wholly inside the old record.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "settings/schema/field_descriptor.h"

namespace settings {

// elementSize * count bytes from the descriptor's offset; nothing when either
// number is 0, when the old bytes are missing or when the span reaches past
// `oldLength`.
std::optional<std::span<const std::uint8_t>> OldFieldBytes(const std::uint8_t* oldBytes, std::uint64_t oldLength,
                                                           const FieldDescriptor& descriptor);

// The big-endian number in the first `width` (1, 2 or 4) bytes of the span,
// zero-extended; 0 when the span is shorter.
std::uint32_t LoadOldNumber(std::span<const std::uint8_t> bytes, std::uint32_t width);

}  // namespace settings
