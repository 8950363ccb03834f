/*
 * Keeps the capability as one flat byte image: numbers and texts are loaded and stored at fixed
 * offsets, and the two lists sit in fixed arrays, each with its own 64-bit count. The list setters
 * write slots and count together, and the list readers treat a count above the capacity as no
 * entries. Bytes() exposes the same storage, so an image filled through it should pass
 * WithinBounds() before its lists are used.
 */
#include "settings/lists/authentication/device_auth_capability.h"

#include <algorithm>
#include <type_traits>

#include "settings/lists/memory_image.h"

namespace settings {

namespace {

// Offsets inside the head of the image; its first four bytes are not used.
constexpr std::size_t kAuthTypeOffset = 4;
constexpr std::size_t kPublicModeOffset = 8;
constexpr std::size_t kTrackTypeOffset = 12;
constexpr std::size_t kRelayRenewalOffset = 16;
constexpr std::size_t kRelayScreenIdOffset = 20;
constexpr std::size_t kRelaySettingCountOffset = 37;
// The screen id ends where the count begins, 20 + 17 = 37, and the count ends the head, 37 + 8 =
// 45. The count has no guaranteed alignment there, so it must not be reached through a
// std::uint64_t pointer.
static_assert(kRelayScreenIdOffset + DeviceAuthCapability::kScreenIdSize == kRelaySettingCountOffset);
static_assert(kRelaySettingCountOffset + DeviceAuthCapability::kCountSize == DeviceAuthCapability::kHeadSize);

constexpr std::size_t kServerNumberOffset = 0;
constexpr std::size_t kServerNameOffset = 2;
static_assert(kServerNameOffset + AuthServerEntry::kNameSize == AuthServerEntry::kSize);

template <class Entry, std::size_t N>
void StoreEntries(std::array<Entry, N>& slots, const std::vector<Entry>& entries) {
    const std::size_t kept = std::min(entries.size(), N);
    std::copy_n(entries.begin(), kept, slots.begin());
    // Clearing the tail keeps entries of an earlier, longer list out of the image. With 20 slots,
    // 3 entries leave 17 to clear and 22 entries leave none.
    std::fill(slots.begin() + static_cast<std::ptrdiff_t>(kept), slots.end(), Entry{});
}

template <class Entry, std::size_t N>
std::vector<Entry> CopyEntries(const std::array<Entry, N>& slots, std::uint64_t count) {
    // The count comes from the image, so it is tested before it serves as an iterator offset. A
    // count of 21 for 20 slots gives an empty vector, not the first 20 entries.
    if (count > N) return {};
    return std::vector<Entry>(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

std::uint16_t AuthServerEntry::Number() const noexcept { return image::Load16(&bytes_[kServerNumberOffset]); }
void AuthServerEntry::SetNumber(std::uint16_t number) noexcept { image::Store16(&bytes_[kServerNumberOffset], number); }

std::string_view AuthServerEntry::Name() const noexcept { return image::Text(&bytes_[kServerNameOffset], kNameSize); }
void AuthServerEntry::SetName(const std::string& name) {
    image::StoreText(&bytes_[kServerNameOffset], kNameSize, name);
}

// The signed kinds pass through 32 unsigned bits, and the casts keep the value: -1 is stored as
// 0xFFFFFFFF and read back as -1.
std::int32_t DeviceAuthCapability::AuthType() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&head_[kAuthTypeOffset]));
}
void DeviceAuthCapability::SetAuthType(std::int32_t value) noexcept {
    image::Store32(&head_[kAuthTypeOffset], static_cast<std::uint32_t>(value));
}

std::int32_t DeviceAuthCapability::PublicMode() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&head_[kPublicModeOffset]));
}
void DeviceAuthCapability::SetPublicMode(std::int32_t value) noexcept {
    image::Store32(&head_[kPublicModeOffset], static_cast<std::uint32_t>(value));
}

std::int32_t DeviceAuthCapability::TrackType() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&head_[kTrackTypeOffset]));
}
void DeviceAuthCapability::SetTrackType(std::int32_t value) noexcept {
    image::Store32(&head_[kTrackTypeOffset], static_cast<std::uint32_t>(value));
}

std::uint32_t DeviceAuthCapability::RelayRenewal() const noexcept { return image::Load32(&head_[kRelayRenewalOffset]); }
void DeviceAuthCapability::SetRelayRenewal(std::uint32_t value) noexcept {
    image::Store32(&head_[kRelayRenewalOffset], value);
}

std::string_view DeviceAuthCapability::RelayScreenId() const noexcept {
    return image::Text(&head_[kRelayScreenIdOffset], kScreenIdSize);
}
void DeviceAuthCapability::SetRelayScreenId(const std::string& id) {
    image::StoreText(&head_[kRelayScreenIdOffset], kScreenIdSize, id);
}

std::uint64_t DeviceAuthCapability::RelaySettingCount() const noexcept {
    return image::Load64(&head_[kRelaySettingCountOffset]);
}

std::uint64_t DeviceAuthCapability::ServerCount() const noexcept { return image::Load64(serverCount_.data()); }

void DeviceAuthCapability::Reset() noexcept {
    // Going through Bytes() also clears the first four head bytes and the trailing byte, which no
    // setter writes.
    const std::span<std::uint8_t, kSize> bytes = Bytes();
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
}

bool DeviceAuthCapability::WithinBounds() const noexcept {
    // This test must come first, as the relay count bounds the loop that indexes relaySettings_.
    if (RelaySettingCount() > kMaxRelaySettings || ServerCount() > kMaxServers) return false;
    for (std::uint64_t i = 0; i < RelaySettingCount(); ++i) {
        const RelayServerSetting& setting = relaySettings_[i];
        // A setting of another type passes whatever its choice count.
        if (setting.Type() == kRelaySelectionValue && setting.ChoiceCount() > RelayServerSetting::kMaxChoices) {
            return false;
        }
    }
    return true;
}

void DeviceAuthCapability::SetServers(const std::vector<AuthServerEntry>& servers) {
    StoreEntries(servers_, servers);
    // The count is capped like the slots: 25 servers store a count of 20, whereas a stored 25
    // would make Servers() return nothing.
    image::Store64(serverCount_.data(), std::min(servers.size(), kMaxServers));
}

void DeviceAuthCapability::SetRelaySettings(const std::vector<RelayServerSetting>& settings) {
    StoreEntries(relaySettings_, settings);
    image::Store64(&head_[kRelaySettingCountOffset], std::min(settings.size(), kMaxRelaySettings));
}

std::vector<AuthServerEntry> DeviceAuthCapability::Servers() const { return CopyEntries(servers_, ServerCount()); }

std::vector<RelayServerSetting> DeviceAuthCapability::RelaySettings() const {
    return CopyEntries(relaySettings_, RelaySettingCount());
}

void DeviceAuthCapability::RelaySettingPointers(std::vector<RelayServerSetting*>& pointers) {
    // Cleared before the count is tested, so that a count above the capacity leaves no pointers
    // from an earlier call. The new pointers lead into this object: writes through them change the
    // image, and they must not outlive it.
    pointers.clear();
    const std::uint64_t count = RelaySettingCount();
    if (count > kMaxRelaySettings) return;
    for (std::uint64_t i = 0; i < count; ++i) pointers.push_back(&relaySettings_[i]);
}

std::span<std::uint8_t, DeviceAuthCapability::kSize> DeviceAuthCapability::Bytes() noexcept {
    // The cast below relies on both properties: standard layout puts the first member at the
    // object's own address, and trivial copyability lets the bytes be copied out and back. A
    // virtual function or a std::string member would break this.
    static_assert(std::is_standard_layout_v<DeviceAuthCapability>);
    static_assert(std::is_trivially_copyable_v<DeviceAuthCapability>);
    return std::span<std::uint8_t, kSize>(reinterpret_cast<std::uint8_t*>(this), kSize);
}

std::span<const std::uint8_t, DeviceAuthCapability::kSize> DeviceAuthCapability::Bytes() const noexcept {
    return std::span<const std::uint8_t, kSize>(reinterpret_cast<const std::uint8_t*>(this), kSize);
}

}  // namespace settings
