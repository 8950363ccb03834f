// The installed units of the printer: 18 bytes, a known flag and one byte
// per optional unit. The same 18 raw bytes are the printer data value
// "InstallableOptions".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace settings {

inline constexpr std::size_t kInstallableOptionsSize = 18;

// The byte of each unit (installed_units.def); Known is 1 once a
// configuration is held for the printer.
enum class InstalledUnit : std::size_t {
    Known = 0,
#define INSTALLED_UNIT(name, byte) name = byte,
#include "settings/record/installed_units.def"
};

class InstallableOptions {
public:
    InstallableOptions() noexcept : bytes_{} {}

    // The record kept as printer data; nothing unless exactly 18 bytes.
    static std::optional<InstallableOptions> FromBytes(std::span<const std::uint8_t> bytes) noexcept;
    std::span<const std::uint8_t, kInstallableOptionsSize> Bytes() const noexcept { return bytes_; }
    // The address of a unit's byte, which names it where settings fields
    // are named by address.
    const std::uint8_t* ByteOf(InstalledUnit unit) const noexcept { return &bytes_[static_cast<std::size_t>(unit)]; }

    std::uint8_t operator[](InstalledUnit unit) const noexcept { return bytes_[static_cast<std::size_t>(unit)]; }
    void Set(InstalledUnit unit, std::uint8_t value) noexcept { bytes_[static_cast<std::size_t>(unit)] = value; }
    bool Installed(InstalledUnit unit) const noexcept { return (*this)[unit] != 0; }

    // 0 to 3 stackers; an unknown stacker kind counts as none.
    std::uint8_t StackerCount() const noexcept;

    friend bool operator==(const InstallableOptions&, const InstallableOptions&) = default;

private:
    std::array<std::uint8_t, kInstallableOptionsSize> bytes_;
};

static_assert(sizeof(InstallableOptions) == kInstallableOptionsSize);

}  // namespace settings
