// The core PostScript driver's own private part of the DEVMODE: the
// dmDriverExtra bytes right after the public fields, beginning with the
// four characters "PRIV". The plug-ins touch single bytes of it and read
// the driver's custom page size.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "winapi/devmode.h"

namespace driver_shared {

// Offsets within the core's part.
inline constexpr std::uint32_t kCoreLayoutFlagOffset = 124;
// The driver's custom page size, two little-endian micrometre values at
// DEVMODE offsets 372 (width) and 376 (length), which lie at these offsets
// of the core's part when the public fields have their full size.
inline constexpr std::uint32_t kCoreCustomWidthOffset = 372 - sizeof(DEVMODEW);
inline constexpr std::uint32_t kCoreCustomLengthOffset = 376 - sizeof(DEVMODEW);

// The core's part, or an empty span when there is no DEVMODE, its extra
// bytes cannot hold the four letters, or they are not "PRIV".
std::span<std::uint8_t> CorePrivatePart(DEVMODEW* devmode);
std::span<const std::uint8_t> CorePrivatePart(const DEVMODEW* devmode);

// The dmDriverExtra bytes after the public fields, whatever they hold (the
// core's part and the plug-ins' parts); empty without a DEVMODE.
std::span<const std::uint8_t> DriverExtraBytes(const DEVMODEW* devmode);

// One byte of the core's part, read or written only when the part exists
// and is longer than the offset. The writer stores only a value that
// differs and tells whether the byte lies in the part.
std::optional<std::uint8_t> GetCorePrivateByte(const DEVMODEW* devmode, std::uint64_t offset);
bool SetCorePrivateByte(DEVMODEW* devmode, std::uint64_t offset, std::uint8_t value);

struct CoreCustomPageSize {
    std::uint32_t width;   // micrometres
    std::uint32_t length;  // micrometres
};

// The driver's custom page size, read and written only in a DEVMODE whose
// public fields have their full 220 bytes and whose core part is a "PRIV"
// part long enough to hold both values: a DEVMODE of another shape may
// hold anything at those offsets. Nothing, respectively false, otherwise.
std::optional<CoreCustomPageSize> ReadCoreCustomPageSize(const DEVMODEW* devmode);
bool WriteCoreCustomPageSize(DEVMODEW* devmode, CoreCustomPageSize size);

}  // namespace driver_shared
