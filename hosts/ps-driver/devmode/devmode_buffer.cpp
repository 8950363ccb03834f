/*
 * Builds and copies the one contiguous byte block that holds a DEVMODE, and hands out views of its
 * parts. The parts are found by fixed offsets, so a block always has exactly sizeof(DEVMODEW)
 * public bytes and a full core part; the constructor and Copy both keep to this. The spans point
 * into the block and are good only while it lives unchanged.
 */
#include "hosts/ps-driver/devmode/devmode_buffer.h"

#include <algorithm>

#include "hosts/ps-driver/devmode/core_part_model.h"

namespace psdriver {

namespace {

constexpr char16_t kDeviceName[] = u"Simulated PostScript Driver";
constexpr SHORT kDefaultResolution = 600;

}  // namespace

DevmodeBuffer::DevmodeBuffer(std::uint32_t pluginPartSize)
    : bytes_(sizeof(DEVMODEW) + kCorePartLength + pluginPartSize, 0) {
    DEVMODEW& devmode = *Public();
    // The name takes 28 characters with its terminator, within the 32 of dmDeviceName.
    std::copy(std::begin(kDeviceName), std::end(kDeviceName), devmode.dmDeviceName);
    devmode.dmSpecVersion = DM_SPECVERSION;
    devmode.dmSize = sizeof(DEVMODEW);
    // dmDriverExtra is 16 bits wide, so the plug-in part may have at most 65215 bytes beside the
    // core part's 320.
    devmode.dmDriverExtra = static_cast<WORD>(kCorePartLength + pluginPartSize);
    devmode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_YRESOLUTION;
    devmode.dmOrientation = DMORIENT_PORTRAIT;
    devmode.dmPaperSize = DMPAPER_A4;
    devmode.dmCopies = 1;
    devmode.dmDefaultSource = DMBIN_AUTO;
    devmode.dmPrintQuality = kDefaultResolution;
    devmode.dmYResolution = kDefaultResolution;
    InitCorePart(CorePart());
}

std::optional<DevmodeBuffer> DevmodeBuffer::Copy(const DEVMODEW& devmode) {
    // Requires at least one plug-in byte: a dmDriverExtra of 320 is refused, 321 is taken. The
    // caller must own all the bytes that dmDriverExtra declares, since they are read below.
    if (devmode.dmSize != sizeof(DEVMODEW) || devmode.dmDriverExtra <= kCorePartLength) return std::nullopt;
    DevmodeBuffer copy(0);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&devmode);
    copy.bytes_.assign(bytes, bytes + sizeof(DEVMODEW) + devmode.dmDriverExtra);
    return copy;
}

std::span<std::uint8_t> DevmodeBuffer::CorePart() { return {bytes_.data() + sizeof(DEVMODEW), kCorePartLength}; }

std::span<std::uint8_t> DevmodeBuffer::PluginPart() {
    return std::span<std::uint8_t>(bytes_).subspan(sizeof(DEVMODEW) + kCorePartLength);
}

std::span<const std::uint8_t> DevmodeBuffer::PluginPart() const {
    return std::span<const std::uint8_t>(bytes_).subspan(sizeof(DEVMODEW) + kCorePartLength);
}

}  // namespace psdriver
