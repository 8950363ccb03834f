/*
 * Turns a list of relay login values into the big-endian block and back, and the block into hex
 * text and back. The public functions handle the count and walk the values, while DecodeValue and
 * EncodeValue handle one value each and pick its layout by type, so their two switches must agree.
 * A single reader or writer is passed down through the calls and carries the position, so fields
 * must be handled in byte order. Running out of room is asked of it once, at the end.
 */
#include "settings/lists/relay/relay_server_settings_block.h"

#include <algorithm>
#include <cstring>

#include "settings/lists/byte_cursor.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/hex.h"

namespace settings {

// The size is what six text values at full length need: 2 count bytes plus 6 times 1 type byte, 17
// name bytes and 129 text bytes, or 2 + 6 * 147 = 884.
static_assert(kRelayServerSettingsSize == 884);
static_assert(field::RelayServerSettings::kSize == kRelayServerSettingsSize);

namespace {

// A type byte past the end of the data reads as a text kind.
constexpr std::uint8_t kMissingType = kRelayStaticTextValue;

// Takes eight bytes in layout order, so the statements cannot be reordered: 07 E8 02 1D starts a
// value with year 2024, month 2, day 29.
RelayDateTime DecodeDateTime(ByteReader& reader) {
    RelayDateTime value;
    value.year = reader.GetBigEndian16();
    value.month = reader.GetByte();
    value.day = reader.GetByte();
    value.hour = reader.GetByte();
    value.minute = reader.GetByte();
    // The zone parts are signed, so a byte of F7 (247) becomes -9; EncodeDateTime casts the other
    // way and gives F7 again.
    value.zoneHours = static_cast<std::int8_t>(reader.GetByte());
    value.zoneMinutes = static_cast<std::int8_t>(reader.GetByte());
    return value;
}

RelayServerSetting DecodeValue(ByteReader& reader) {
    RelayServerSetting setting;
    // The type goes in before the value because the layout of the setting's value area depends on
    // it.
    setting.SetType(reader.GetByte(kMissingType));
    setting.SetName(reader.GetTerminatedText(""));
    switch (setting.Type()) {
    case kRelayNumberValue: setting.SetNumberValue(static_cast<std::int32_t>(reader.GetBigEndian32())); break;
    case kRelayToggleValue:
        // A toggle past the end of the data reads as off.
        setting.SetToggleValue(reader.GetByte());
        break;
    case kRelayDateTimeValue: setting.SetDateTime(DecodeDateTime(reader)); break;
    case kRelayTextValue: setting.SetTextValue(reader.GetTerminatedText("")); break;
    case kRelaySelectionValue: setting.SetSelectionId(reader.GetTerminatedText("")); break;
    // Static text and unknown types share this branch; the type byte read above stays in the
    // setting as it was.
    default: setting.SetStaticText(reader.GetTerminatedText("")); break;
    }
    return setting;
}

void EncodeDateTime(const RelayDateTime& value, ByteWriter& writer) {
    writer.PutBigEndian16(value.year);
    writer.PutByte(value.month);
    writer.PutByte(value.day);
    writer.PutByte(value.hour);
    writer.PutByte(value.minute);
    writer.PutByte(static_cast<std::uint8_t>(value.zoneHours));
    writer.PutByte(static_cast<std::uint8_t>(value.zoneMinutes));
}

void EncodeValue(const RelayServerSetting& setting, ByteWriter& writer) {
    writer.PutByte(static_cast<std::uint8_t>(setting.Type()));
    writer.PutTerminatedText(setting.Name());
    switch (setting.Type()) {
    case kRelayNumberValue: writer.PutBigEndian32(static_cast<std::uint32_t>(setting.NumberValue())); break;
    case kRelayToggleValue: writer.PutByte(setting.ToggleValue()); break;
    case kRelayDateTimeValue: EncodeDateTime(setting.DateTime(), writer); break;
    // Covers the text, selection and static text types at once, since StoredText picks the right
    // text by type.
    default: writer.PutTerminatedText(setting.StoredText()); break;
    }
}

}  // namespace

bool DecodeRelayServerSettings(const std::uint8_t* bytes, std::uint64_t length,
                               std::vector<RelayServerSetting>& settings) {
    ByteReader reader(bytes, length);
    const std::uint16_t count = reader.GetBigEndian16();
    // Checked before the loop, so a refused count leaves the caller's list as it was.
    if (count > kMaxRelayServerSettings) return false;
    // HasMore ends the loop when the data stops between values, so the list can be shorter than
    // the count: a count of 3 over data that ends right after the second value appends two.
    for (std::uint16_t i = 0; i < count && reader.HasMore(); ++i) settings.push_back(DecodeValue(reader));
    return reader.Within();
}

bool EncodeRelayServerSettings(const std::vector<RelayServerSetting>& settings, std::uint8_t* block) {
    // A null block is only measured, so there is nothing to clear; the writer gets the same null.
    if (block != nullptr) std::memset(block, 0, kRelayServerSettingsSize);
    ByteWriter writer(block, kRelayServerSettingsSize);
    // Values past the sixth are dropped without affecting the result. The limited count is the one
    // written, since the decoder refuses a larger one.
    const std::size_t count = std::min(settings.size(), kMaxRelayServerSettings);
    writer.PutBigEndian16(static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) EncodeValue(settings[i], writer);
    return writer.Succeeded();
}

std::string RelayServerSettingsToHex(const std::uint8_t* block) { return BytesToHex(block, kRelayServerSettingsSize); }

bool RelayServerSettingsFromHex(std::string_view text, std::uint8_t* block) {
    // Tested before the block is cleared, and on the whole text, so characters that HexToBytes
    // would skip count towards the length too.
    if (text.size() % 2 != 0) return false;
    std::memset(block, 0, kRelayServerSettingsSize);
    HexToBytes(text, block, kRelayServerSettingsSize);
    return true;
}

}  // namespace settings
