// The byte form of the relay-server login values in the settings record
// (big-endian): a 16-bit count of at most 6, then per value its type's low
// byte, its name and NUL, and the value by type: a 4-byte number (2), a toggle
// byte (3), the year and six date and time bytes (4), else the text and NUL.
// The rest of the block is zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/lists/relay/relay_server_setting.h"

namespace settings {

// Size of the relay-server settings block of the settings record.
inline constexpr std::size_t kRelayServerSettingsSize = 884;

inline constexpr std::size_t kMaxRelayServerSettings = 6;

// Appends the decoded values. False, with nothing decoded, when the count
// exceeds 6; false after decoding what was there when the data ended inside a
// value.
bool DecodeRelayServerSettings(const std::uint8_t* bytes, std::uint64_t length,
                               std::vector<RelayServerSetting>& settings);

// Zero-fills the kRelayServerSettingsSize-byte block (null measures only) and
// writes the first six values. True when they fit.
bool EncodeRelayServerSettings(const std::vector<RelayServerSetting>& settings, std::uint8_t* block);

// The hex text of exactly kRelayServerSettingsSize bytes.
std::string RelayServerSettingsToHex(const std::uint8_t* block);
// The kRelayServerSettingsSize-byte block of a hex text (HexToBytes: other
// characters skipped, digits beyond the block dropped, the rest zero). False,
// with the block untouched, for a text of odd length.
bool RelayServerSettingsFromHex(std::string_view text, std::uint8_t* block);

}  // namespace settings
