// The settings record: a 25,557-byte image of a 9-byte header and 235 fields
// at fixed offsets. Multi-byte numbers are big-endian, except the favourite
// check value of the header. The record holds no pointers and is copied by value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "settings/record/byte_order.h"

namespace settings {

inline constexpr std::size_t kCoreDataSize = 25557;
inline constexpr std::size_t kCoreDataHeaderSize = 9;
inline constexpr std::size_t kCoreDataFieldCount = 235;

class CoreData {
public:
    // Every byte zero, the header included, so that a fresh record never
    // carries an indeterminate schema signature.
    CoreData() noexcept : bytes_{} {}
    CoreData(const CoreData& other) noexcept : bytes_(other.bytes_) {}
    CoreData& operator=(const CoreData& other) noexcept {
        if (this != &other) bytes_ = other.bytes_;
        return *this;
    }

    std::uint8_t* Bytes() noexcept { return bytes_.data(); }
    const std::uint8_t* Bytes() const noexcept { return bytes_.data(); }

    std::uint32_t SchemaSignature() const noexcept { return LoadBigEndian32(&bytes_[0]); }
    void SetSchemaSignature(std::uint32_t value) noexcept { StoreBigEndian32(&bytes_[0], value); }

    std::uint8_t FavoriteIndex() const noexcept { return bytes_[4]; }
    void SetFavoriteIndex(std::uint8_t value) noexcept { bytes_[4] = value; }

    std::uint32_t FavoriteCheck() const noexcept { return LoadLittleEndian32(&bytes_[5]); }
    void SetFavoriteCheck(std::uint32_t value) noexcept { StoreLittleEndian32(&bytes_[5], value); }

    friend bool operator==(const CoreData&, const CoreData&) = default;

private:
    std::array<std::uint8_t, kCoreDataSize> bytes_;
};

static_assert(sizeof(CoreData) == kCoreDataSize);
static_assert(alignof(CoreData) == 1);
static_assert(std::is_trivially_destructible_v<CoreData>);

}  // namespace settings
