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

// The byte of each unit. A unit is installed when its byte is not 0; the
// punch unit, paper sources, multi-folder, stacker and saddle stitcher hold
// a kind number.
enum class InstalledUnit : std::size_t {
    Known = 0,  // 1 once a configuration is held for the printer
    Stapler = 1,
    PunchUnit = 2,          // 1 two holes, 2 two or three, 3 two or four, 4 four holes
    SaddleUnit = 3,
    MultiHolePunch = 4,
    RingBinder = 5,
    PaperSources = 6,       // 0 to 7, the paper-source configuration
    PostInserter = 7,
    MultiFolder = 8,        // 1 with two- and three-hole, 2 with two- and four-hole punching
    Stacker = 9,            // 1 to 3 stackers of the first series, 4 to 6 of the second
    SaddleStitcher = 10,    // 1 or 2; kind 2 serves creasing, trimming and square folding
    Binder = 11,
    LargePostInserter = 12,
    EnvelopeUnit = 13,
    ThirdPartyFinisher = 14,
    CreasingUnit = 15,
    TrimUnit = 16,
    SquareFoldUnit = 17,
};

class InstallableOptions {
public:
    InstallableOptions() noexcept : bytes_{} {}

    // The record kept as printer data; nothing unless exactly 18 bytes.
    static std::optional<InstallableOptions> FromBytes(std::span<const std::uint8_t> bytes) noexcept;
    std::span<const std::uint8_t, kInstallableOptionsSize> Bytes() const noexcept { return bytes_; }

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
