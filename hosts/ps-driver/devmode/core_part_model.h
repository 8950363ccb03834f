// The simulated PostScript driver's own private part of the DEVMODE, as a
// small model: the four letters "PRIV", the part's length at bytes 114 and
// 115, the custom page size at DEVMODE offsets 372 and 376, the layout
// flag at byte 124, the "SMTJ" marker and one option byte per PPD feature.
// The plug-ins' parts follow it.
#pragma once

#include <cstdint>
#include <span>

namespace psdriver {

inline constexpr std::uint16_t kCorePartLength = 320;
inline constexpr std::uint32_t kCoreLengthOffset = 114;
inline constexpr std::uint32_t kCoreCustomWidthOffset = 152;   // DEVMODE offset 372
inline constexpr std::uint32_t kCoreCustomLengthOffset = 156;  // DEVMODE offset 376
inline constexpr std::uint32_t kCoreLayoutFlagOffset = 124;
inline constexpr std::uint32_t kCoreOptionBytesOffset = 160;
inline constexpr std::uint32_t kCoreJobMarkerOffset = 296;

// Writes a fresh core part of kCorePartLength bytes.
void InitCorePart(std::span<std::uint8_t> part);

// The length a core part declares; 0 for a part that is not "PRIV" or too
// short to declare one.
std::uint16_t DeclaredCorePartLength(std::span<const std::uint8_t> part);

void SetCoreCustomPageSize(std::span<std::uint8_t> part, std::uint32_t widthMicrometres,
                           std::uint32_t lengthMicrometres);

}  // namespace psdriver
