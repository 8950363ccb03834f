/*
 * Finds the core driver's part behind the public fields of a DEVMODE and gives bounds-checked
 * access to it. Every access to a single byte or to the custom page size starts from one search
 * that checks the tag and yields an empty span on failure, so callers need only compare sizes. The
 * spans point into the caller's DEVMODE and are valid no longer than it is.
 */
#include "driver-shared/devmode/core_private_part.h"

#include <cstring>

#include "settings/record/byte_order.h"

namespace driver_shared {

namespace {

constexpr char kCorePartTag[4] = {'P', 'R', 'I', 'V'};

// One template serves both the writable and the const DEVMODE.
template <class Byte, class Devmode>
std::span<Byte> CorePart(Devmode* devmode) {
    // The length is checked before the tag is compared, so the comparison stays within the extra
    // bytes the DEVMODE declares.
    if (devmode == nullptr || devmode->dmDriverExtra < sizeof kCorePartTag) return {};
    // The part begins at dmSize, the size the DEVMODE itself states, which may differ from
    // sizeof(DEVMODEW).
    Byte* start = reinterpret_cast<Byte*>(devmode) + devmode->dmSize;
    if (std::memcmp(start, kCorePartTag, sizeof kCorePartTag) != 0) return {};
    return {start, devmode->dmDriverExtra};
}

// Width, then length, four bytes each.
constexpr std::uint32_t kCustomLengthAt = kCoreCustomLengthOffset - kCoreCustomWidthOffset;
constexpr std::uint32_t kCustomPageSizeBytes = kCustomLengthAt + 4;

template <class Byte, class Devmode>
std::span<Byte> CustomPageSizeBytes(Devmode* devmode) {
    // The two offsets were computed from sizeof(DEVMODEW) and would point elsewhere after public
    // fields of another size. With 220 bytes the width lies at 152 and the length at 156, so the
    // part must hold at least 160 bytes.
    if (devmode == nullptr || devmode->dmSize != sizeof(DEVMODEW)) return {};
    const std::span<Byte> part = CorePart<Byte>(devmode);
    if (part.size() < kCoreCustomWidthOffset + kCustomPageSizeBytes) return {};
    return part.subspan(kCoreCustomWidthOffset, kCustomPageSizeBytes);
}

}  // namespace

std::span<std::uint8_t> CorePrivatePart(DEVMODEW* devmode) { return CorePart<std::uint8_t>(devmode); }

std::span<const std::uint8_t> CorePrivatePart(const DEVMODEW* devmode) { return CorePart<const std::uint8_t>(devmode); }

std::span<const std::uint8_t> DriverExtraBytes(const DEVMODEW* devmode) {
    if (devmode == nullptr) return {};
    return {reinterpret_cast<const std::uint8_t*>(devmode) + devmode->dmSize, devmode->dmDriverExtra};
}

std::optional<std::uint8_t> GetCorePrivateByte(const DEVMODEW* devmode, std::uint64_t offset) {
    const std::span<const std::uint8_t> part = CorePrivatePart(devmode);
    // A missing part has size 0, so this one test refuses it as well.
    if (offset >= part.size()) return std::nullopt;
    return part[offset];
}

bool SetCorePrivateByte(DEVMODEW* devmode, std::uint64_t offset, std::uint8_t value) {
    const std::span<std::uint8_t> part = CorePrivatePart(devmode);
    if (offset >= part.size()) return false;
    if (part[offset] != value) part[offset] = value;
    return true;
}

std::optional<CoreCustomPageSize> ReadCoreCustomPageSize(const DEVMODEW* devmode) {
    const std::span<const std::uint8_t> bytes = CustomPageSizeBytes<const std::uint8_t>(devmode);
    if (bytes.empty()) return std::nullopt;
    return CoreCustomPageSize{settings::LoadLittleEndian32(bytes.data()),
                              settings::LoadLittleEndian32(bytes.data() + kCustomLengthAt)};
}

bool WriteCoreCustomPageSize(DEVMODEW* devmode, CoreCustomPageSize size) {
    const std::span<std::uint8_t> bytes = CustomPageSizeBytes<std::uint8_t>(devmode);
    if (bytes.empty()) return false;
    settings::StoreLittleEndian32(bytes.data(), size.width);
    settings::StoreLittleEndian32(bytes.data() + kCustomLengthAt, size.length);
    return true;
}

}  // namespace driver_shared
