/*
 * Pins the byte layout of the stored authentication image and the limits on its two lists, relay
 * values and servers. Values go in through the setters and are read back as raw bytes at fixed
 * offsets, or raw bytes are planted and the getters and WithinBounds are asked about them. Six
 * relay values of 3022 bytes start at 45, so the server count follows at 45 + 6 * 3022 = 18177.
 * The offsets are literals, so a changed layout shows up here even when setters and getters still
 * agree with each other.
 */
#include "settings/lists/authentication/device_auth_capability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "tests/settings/lists/relay_test_util.h"

namespace settings {
namespace {

// Builds the number from its highest byte down, so the bytes 02 01 give 0x0102 whatever the byte
// order of the host. Reading byte by byte also allows odd offsets such as 37. The size may be 8 at
// most; beyond that the high bytes shift out.
std::uint64_t LittleEndianAt(const std::uint8_t* bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = (value << 8) | bytes[offset + i];
    return value;
}

// Reads up to the first NUL, so the field must hold one; what lies after it goes unnoticed.
std::string TextAt(const std::uint8_t* bytes, std::size_t offset) {
    return reinterpret_cast<const char*>(bytes + offset);
}

TEST(DeviceAuthCapability, FieldsLieAtTheirStoredOffsets) {
    DeviceAuthCapability capability;
    capability.SetAuthType(4);
    capability.SetPublicMode(2);
    capability.SetTrackType(3);
    capability.SetRelayRenewal(0xA1B2C3D4);
    capability.SetRelayScreenId("screen");
    capability.SetRelaySettings({test::NumberSetting("a", 1), test::NumberSetting("b", -2)});
    AuthServerEntry server;
    server.SetNumber(0x0102);
    server.SetName("auth.example");
    // The default entry in front puts the second server one entry size, 131 bytes, past the start
    // of the list at 18185.
    capability.SetServers({AuthServerEntry{}, server});

    const std::uint8_t* bytes = capability.Bytes().data();
    EXPECT_EQ(LittleEndianAt(bytes, 0, 4), 0u);
    EXPECT_EQ(LittleEndianAt(bytes, 4, 4), 4u);
    EXPECT_EQ(LittleEndianAt(bytes, 8, 4), 2u);
    EXPECT_EQ(LittleEndianAt(bytes, 12, 4), 3u);
    EXPECT_EQ(LittleEndianAt(bytes, 16, 4), 0xA1B2C3D4u);
    EXPECT_EQ(TextAt(bytes, 20), "screen");
    EXPECT_EQ(LittleEndianAt(bytes, 37, 8), 2u);
    EXPECT_EQ(TextAt(bytes, 45 + 46), "a");
    EXPECT_EQ(TextAt(bytes, 45 + 3022 + 46), "b");
    // This is -2 as a 32-bit two's complement number.
    EXPECT_EQ(LittleEndianAt(bytes, 45 + 3022 + 63, 4), 0xFFFFFFFEu);
    EXPECT_EQ(LittleEndianAt(bytes, 18177, 8), 2u);
    EXPECT_EQ(LittleEndianAt(bytes, 18185 + 131, 2), 0x0102u);
    EXPECT_EQ(TextAt(bytes, 18185 + 131 + 2), "auth.example");
}

TEST(RelayServerSetting, ValueAreaOffsets) {
    struct Field {
        std::size_t offset;
        std::size_t size;
        std::uint64_t value;
    };
    // The text limits at 321 to 344 lie inside the choices, which run from 102 to 102 + 20 * 146 =
    // 3022. Different kinds of value share bytes, so they are set on separate objects.
    RelayServerSetting text;
    text.SetTextDisplayType(1);
    text.SetTextKeyboardType(2);
    text.SetTextMinimumLength(-1);
    text.SetTextMaximumLength(64);
    RelayServerSetting number;
    number.SetNumberDeviceValue(7);
    number.SetNumberMinimum(8);
    number.SetNumberMaximum(9);
    RelayServerSetting common;
    common.SetType(6);
    common.SetEditType(3);
    common.SetUsageFlag(1);
    common.SetIcon(5);
    common.SetSelectionListType(2);
    common.SetChoiceCount(20);
    const std::pair<const RelayServerSetting*, Field> fields[] = {
        {&text, {321, 4, 1}},    {&text, {325, 4, 2}},  {&text, {329, 8, ~std::uint64_t{0}}},
        {&text, {337, 8, 64}},   {&number, {67, 4, 7}}, {&number, {75, 4, 8}},
        {&number, {79, 4, 9}},   {&common, {0, 4, 6}},  {&common, {4, 4, 3}},
        {&common, {8, 4, 1}},    {&common, {12, 1, 5}}, {&common, {97, 4, 2}},
        {&common, {101, 1, 20}},
    };
    for (const auto& [setting, field] : fields) {
        EXPECT_EQ(LittleEndianAt(setting->Bytes(), field.offset, field.size), field.value) << field.offset;
    }

    RelayServerSetting selection;
    // An id takes 17 of the 146 bytes and the text the other 129, so next to its NUL the text
    // keeps 128 of the 200 characters.
    selection.SetChoice(19, "last", std::string(200, 'x'));
    selection.SetChoice(20, "beyond", "ignored");
    EXPECT_EQ(TextAt(selection.Bytes(), 102 + 19 * 146), "last");
    EXPECT_EQ(TextAt(selection.Bytes(), 102 + 19 * 146 + 17), std::string(128, 'x'));
    EXPECT_EQ(selection.ChoiceId(20), "");
}

TEST(DeviceAuthCapability, StoresAtMostItsCapacity) {
    DeviceAuthCapability capability;
    std::vector<RelayServerSetting> settings;
    // Eight are offered and the first six stay, so the value at index 5 is 5.
    for (int i = 0; i < 8; ++i) settings.push_back(test::NumberSetting("v", i));
    capability.SetRelaySettings(settings);
    EXPECT_EQ(capability.RelaySettingCount(), 6u);
    ASSERT_EQ(capability.RelaySettings().size(), 6u);
    EXPECT_EQ(capability.RelaySettings()[5].NumberValue(), 5);

    capability.SetRelaySettings({test::NumberSetting("w", 9)});
    EXPECT_EQ(capability.RelaySettingCount(), 1u);
    // Two leftover pointers show that the call replaces the vector's content instead of adding to
    // it.
    std::vector<RelayServerSetting*> pointers = {nullptr, nullptr};
    capability.RelaySettingPointers(pointers);
    ASSERT_EQ(pointers.size(), 1u);
    pointers[0]->SetNumberValue(10);
    EXPECT_EQ(capability.RelaySettings()[0].NumberValue(), 10) << "the pointers reach the stored values";

    std::vector<AuthServerEntry> servers(25);
    // Index 19 is the last of the 20 entries kept out of 25.
    servers[19].SetNumber(20);
    capability.SetServers(servers);
    EXPECT_EQ(capability.ServerCount(), 20u);
    EXPECT_EQ(capability.Servers().back().Number(), 20);
}

TEST(DeviceAuthCapability, StoredCountsAboveCapacityGiveNoEntries) {
    DeviceAuthCapability capability;
    capability.SetRelaySettings({test::NumberSetting("v", 1)});
    capability.SetServers({AuthServerEntry{}});
    std::uint8_t* bytes = capability.Bytes().data();
    // One more than the capacity of 6. The getters then return nothing instead of the first six.
    bytes[37] = 7;
    bytes[18177 + 7] = 1;  // the count's most significant byte
    EXPECT_TRUE(capability.RelaySettings().empty());
    EXPECT_TRUE(capability.Servers().empty());
    std::vector<RelayServerSetting*> pointers;
    capability.RelaySettingPointers(pointers);
    EXPECT_TRUE(pointers.empty());
}

// Offsets of the stored counts: relay values, servers, and the item count
// of the first relay value's selection.
constexpr std::size_t kRelayCountAt = 37;
constexpr std::size_t kServerCountAt = 18177;
constexpr std::size_t kFirstChoiceCountAt = 45 + 101;

TEST(DeviceAuthCapability, AStoredImageIsWithinBoundsOnlyUpToItsCapacities) {
    struct Case {
        std::size_t offset;
        std::uint8_t count;
        bool within;
    };
    // The row at kServerCountAt + 4 sets the count's fifth byte, which adds 2^32; a check of the
    // low 32 bits alone would miss it.
    for (const Case& c : {Case{kRelayCountAt, 6, true}, Case{kRelayCountAt, 7, false}, Case{kServerCountAt, 20, true},
                          Case{kServerCountAt, 21, false}, Case{kServerCountAt + 4, 1, false},
                          Case{kFirstChoiceCountAt, 20, true}, Case{kFirstChoiceCountAt, 21, false}}) {
        DeviceAuthCapability capability;
        RelayServerSetting selection;
        selection.SetType(kRelaySelectionValue);
        capability.SetRelaySettings({selection});
        capability.Bytes()[c.offset] = c.count;
        EXPECT_EQ(capability.WithinBounds(), c.within) << c.offset << " " << int{c.count};
    }
    DeviceAuthCapability text;
    text.SetRelaySettings({test::TextSetting(kRelayTextValue, "t", "x")});
    text.Bytes()[kFirstChoiceCountAt] = 200;  // inside the text's own area
    EXPECT_TRUE(text.WithinBounds());
}

TEST(DeviceAuthCapability, ResetZeroFillsTheImage) {
    DeviceAuthCapability capability;
    // Filled with a non-zero value first, so that the zeros can come from Reset alone.
    std::memset(capability.Bytes().data(), 0x5A, DeviceAuthCapability::kSize);
    capability.Reset();
    const auto bytes = capability.Bytes();
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

}  // namespace
}  // namespace settings
