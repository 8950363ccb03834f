// A whole DEVMODE as the simulated driver keeps it: the 220 public bytes,
// the driver's core part, then the plug-in's part.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "winapi/devmode.h"

namespace psdriver {

class DevmodeBuffer {
public:
    // Public defaults (A4 portrait, 600 dpi, automatic source), a fresh core
    // part and a zero-filled plug-in part of the given size.
    explicit DevmodeBuffer(std::uint32_t pluginPartSize);
    // A copy of a whole DEVMODE of this driver: the full public fields,
    // then the core part and the plug-in's part; nothing for one with
    // other public fields or without a plug-in's part behind its core part.
    static std::optional<DevmodeBuffer> Copy(const DEVMODEW& devmode);

    DEVMODEW* Public() { return reinterpret_cast<DEVMODEW*>(bytes_.data()); }
    const DEVMODEW* Public() const { return reinterpret_cast<const DEVMODEW*>(bytes_.data()); }
    std::span<std::uint8_t> CorePart();
    std::span<std::uint8_t> PluginPart();
    std::span<const std::uint8_t> PluginPart() const;

    std::span<std::uint8_t> Bytes() { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace psdriver
