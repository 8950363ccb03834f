// The device's authentication capability as the user-interface library keeps
// it: a 20,806-byte image (stored whole in the user's configuration) of the
// authentication and account-tracking kinds, the relay server's login screen
// and the list of authentication servers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/lists/relay/relay_server_setting.h"

namespace settings {

// One authentication server: its 1-based number and its name.
class AuthServerEntry {
public:
    static constexpr std::size_t kSize = 131;
    static constexpr std::size_t kNameSize = 129;

    AuthServerEntry() noexcept : bytes_{} {}

    std::uint16_t Number() const noexcept;
    void SetNumber(std::uint16_t number) noexcept;
    std::string_view Name() const noexcept;
    void SetName(const std::string& name);

    friend bool operator==(const AuthServerEntry&, const AuthServerEntry&) = default;

private:
    std::array<std::uint8_t, kSize> bytes_;
};

static_assert(sizeof(AuthServerEntry) == AuthServerEntry::kSize);

class DeviceAuthCapability {
public:
    static constexpr std::size_t kSize = 20806;
    static constexpr std::size_t kScreenIdSize = 17;
    static constexpr std::size_t kMaxRelaySettings = 6;
    static constexpr std::size_t kMaxServers = 20;
    // The kinds, the screen id and the relay value count come first.
    static constexpr std::size_t kHeadSize = 45;
    static constexpr std::size_t kCountSize = 8;

    // Authentication: 1 none, 2 the device, 3 an external server, 4 a relay
    // server, 0 any other answer.
    std::int32_t AuthType() const noexcept;
    void SetAuthType(std::int32_t value) noexcept;
    // 1 public users allowed, 2 not allowed.
    std::int32_t PublicMode() const noexcept;
    void SetPublicMode(std::int32_t value) noexcept;
    // Account tracking: 1 none, 2 account and access code, 3 access code only,
    // 4 with user authentication, 0 any other answer.
    std::int32_t TrackType() const noexcept;
    void SetTrackType(std::int32_t value) noexcept;
    std::uint32_t RelayRenewal() const noexcept;
    void SetRelayRenewal(std::uint32_t value) noexcept;
    std::string_view RelayScreenId() const noexcept;
    void SetRelayScreenId(const std::string& id);

    // The counts as stored; a stored image may hold any number.
    std::uint64_t RelaySettingCount() const noexcept;
    std::uint64_t ServerCount() const noexcept;

    // Zero-fills the whole image.
    void Reset() noexcept;

    // Whether a stored image keeps to the capacities: at most 6 relay values,
    // 20 servers and 20 items in each selection value. An image read from
    // outside is taken only when it does.
    bool WithinBounds() const noexcept;

    // Replace the stored list as a whole; entries past the capacity are not
    // kept, and unused slots are zero.
    void SetServers(const std::vector<AuthServerEntry>& servers);
    void SetRelaySettings(const std::vector<RelayServerSetting>& settings);

    // Copies of, or pointers to, the stored entries in order; none when the
    // stored count exceeds the capacity.
    std::vector<AuthServerEntry> Servers() const;
    std::vector<RelayServerSetting> RelaySettings() const;
    void RelaySettingPointers(std::vector<RelayServerSetting*>& pointers);

    // The whole image, for storing and reading it back.
    std::span<std::uint8_t, kSize> Bytes() noexcept;
    std::span<const std::uint8_t, kSize> Bytes() const noexcept;

private:
    std::array<std::uint8_t, kHeadSize> head_{};
    std::array<RelayServerSetting, kMaxRelaySettings> relaySettings_{};
    std::array<std::uint8_t, kCountSize> serverCount_{};
    std::array<AuthServerEntry, kMaxServers> servers_{};
    std::uint8_t unused_ = 0;
};

// With every member a byte array, a size equal to the sum of the members'
// sizes means the image has no padding.
static_assert(sizeof(DeviceAuthCapability) == DeviceAuthCapability::kSize);
static_assert(DeviceAuthCapability::kHeadSize + DeviceAuthCapability::kMaxRelaySettings * RelayServerSetting::kSize +
                  DeviceAuthCapability::kCountSize + DeviceAuthCapability::kMaxServers * AuthServerEntry::kSize + 1 ==
              DeviceAuthCapability::kSize);

}  // namespace settings
