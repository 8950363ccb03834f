/*
 * Encodes lists of relay server settings into a fixed-size byte block, decodes the block again and
 * compares type, name and value text. Where bytes are checked directly, they are a big-endian
 * two-byte count, then a value's type byte, its NUL-terminated name and the value itself. Changed
 * or hand-built bytes feed the decoder input that the encoder does not produce. The last tests
 * cover the helpers that turn a value into text, read a toggle and select a choice.
 */
#include "settings/lists/relay/relay_server_settings_block.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "settings/lists/relay/relay_value_text.h"
#include "tests/settings/lists/relay_test_util.h"

namespace settings {
namespace {

using Block = std::array<std::uint8_t, kRelayServerSettingsSize>;

Block Encoded(const std::vector<RelayServerSetting>& settings, bool expectedResult = true) {
    Block block;
    // The 0xEE filler exposes a byte the encoder leaves alone, so a zero found in the block later
    // was written by it.
    block.fill(0xEE);
    EXPECT_EQ(EncodeRelayServerSettings(settings, block.data()), expectedResult);
    return block;
}

TEST(RelayServerSettingsBlock, EmptyListAndAllZeroBlock) {
    const Block block = Encoded({});
    EXPECT_EQ(block, Block{});
    std::vector<RelayServerSetting> decoded;
    EXPECT_TRUE(DecodeRelayServerSettings(block.data(), block.size(), decoded));
    EXPECT_TRUE(decoded.empty());
}

TEST(RelayServerSettingsBlock, EveryTypeRoundTrips) {
    RelayServerSetting choice = test::TextSetting(kRelaySelectionValue, "choice", "B");
    const std::vector<RelayServerSetting> settings = {
        test::TextSetting(kRelayTextValue, "user", "J\xC3\xBCrgen"),
        test::NumberSetting("pin", -42),
        test::ToggleSetting("keep", 1),
        test::DateTimeSetting("when", {2012, 5, 17, 9, 30, -1, 2}),
        test::TextSetting(kRelayStaticTextValue, "note", "Hello"),
        choice,
    };
    const Block block = Encoded(settings);
    std::vector<RelayServerSetting> decoded;
    EXPECT_TRUE(DecodeRelayServerSettings(block.data(), block.size(), decoded));
    ASSERT_EQ(decoded.size(), settings.size());
    // The types keep their values in different fields, so the comparison goes through the text
    // form, which also shows whether -42 and the -1 in the date kept their sign.
    for (std::size_t i = 0; i < settings.size(); ++i) {
        EXPECT_EQ(decoded[i].Type(), settings[i].Type()) << i;
        EXPECT_EQ(decoded[i].Name(), settings[i].Name()) << i;
        EXPECT_EQ(RelaySettingValueText(decoded[i]), RelaySettingValueText(settings[i])) << i;
    }
}

TEST(RelayServerSettingsBlock, NumberIsBigEndianAfterTheName) {
    const Block block = Encoded({test::NumberSetting("n", 300)});
    // 300 is 0x12C, so its four bytes are 00 00 01 2C; the last 0 belongs to the unused rest of
    // the block.
    const std::vector<std::uint8_t> expected = {0x00, 0x01, kRelayNumberValue, 'n', 0, 0x00, 0x00, 0x01, 0x2C, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.begin() + 10), expected);
}

TEST(RelayServerSettingsBlock, OnlyTheFirstSixValuesAreWritten) {
    std::vector<RelayServerSetting> settings;
    // Encoded still expects true for seven values: the seventh, named "6", is dropped without
    // being reported.
    for (int i = 0; i < 7; ++i) settings.push_back(test::NumberSetting(std::to_string(i), i));
    const Block block = Encoded(settings);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[1], 6);
    std::vector<RelayServerSetting> decoded;
    EXPECT_TRUE(DecodeRelayServerSettings(block.data(), block.size(), decoded));
    ASSERT_EQ(decoded.size(), 6u);
    EXPECT_EQ(decoded[5].NumberValue(), 5);
}

TEST(RelayServerSettingsBlock, SixLongestValuesFillTheBlockExactly) {
    // Names are cut to 16 bytes and texts to 128. A value then takes 1 + 16 + 1 + 128 + 1 = 147
    // bytes, and the count plus six values come to 884, so the block ends with the last text's NUL
    // right after a letter.
    const std::vector<RelayServerSetting> settings(
        6, test::TextSetting(kRelayTextValue, std::string(40, 'n'), std::string(200, 't')));
    const Block block = Encoded(settings);
    EXPECT_NE(block[kRelayServerSettingsSize - 2], 0);
    EXPECT_EQ(block[kRelayServerSettingsSize - 1], 0);
    std::vector<RelayServerSetting> decoded;
    EXPECT_TRUE(DecodeRelayServerSettings(block.data(), block.size(), decoded));
    ASSERT_EQ(decoded.size(), 6u);
    EXPECT_EQ(decoded[5].Name(), std::string(16, 'n'));
    EXPECT_EQ(decoded[5].TextValue(), std::string(128, 't'));
}

TEST(RelayServerSettingsBlock, CountAboveSixIsRefused) {
    Block block = Encoded({test::NumberSetting("n", 1)});
    // Raises the low byte of the count. The decoder refuses the whole block and does not hand back
    // even the one value that is there.
    block[1] = 7;
    std::vector<RelayServerSetting> decoded;
    EXPECT_FALSE(DecodeRelayServerSettings(block.data(), block.size(), decoded));
    EXPECT_TRUE(decoded.empty());
}

TEST(RelayServerSettingsBlock, ShortDataDecodesWhatIsThere) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool result;
        std::string valueText;  // of the one decoded value
    };
    // The result is false when a value's fixed-size bytes are cut short, but true when the data
    // ends between values, as where a count of 2 yields one value. A number needs all four bytes,
    // so a lone 0x01 reads as 0, while a date keeps the fields that arrived: 0x07DC is 2012, then
    // month 5.
    const Case cases[] = {
        // A toggle whose byte lies past the end reads as off.
        {{0x00, 0x01, kRelayToggleValue, 'a', 0}, false, "false"},
        {{0x00, 0x02, kRelayToggleValue, 'a', 0, 1}, true, "true"},
        {{0x00, 0x01, kRelayNumberValue, 'a', 0, 0x01}, false, "0"},
        {{0x00, 0x01, kRelayDateTimeValue, 'a', 0, 0x07, 0xDC, 5}, false, "2012,5,0,0,0,0,0"},
        {{0x00, 0x01, kRelayTextValue, 'a', 0, 'x', 'y'}, true, ""},  // a text without NUL reads as empty
    };
    for (const Case& c : cases) {
        std::vector<RelayServerSetting> decoded;
        EXPECT_EQ(DecodeRelayServerSettings(c.bytes.data(), c.bytes.size(), decoded), c.result);
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0].Name(), "a");
        EXPECT_EQ(RelaySettingValueText(decoded[0]), c.valueText);
    }
    std::vector<RelayServerSetting> decoded;
    const std::uint8_t lone = 0;
    EXPECT_FALSE(DecodeRelayServerSettings(&lone, 1, decoded));
    EXPECT_TRUE(decoded.empty());
}

TEST(RelaySettingValueText, TextByType) {
    struct Case {
        RelayServerSetting setting;
        std::string text;
    };
    // The smallest 32-bit number is written as a subtraction because 2147483648 does not fit an
    // int. Type 9 has no field of its own and shows the static text that TextSetting stored.
    const Case cases[] = {
        {test::NumberSetting("n", -2147483647 - 1), "-2147483648"},
        {test::ToggleSetting("t", 1), "true"},
        {test::ToggleSetting("t", 0), "false"},
        {test::ToggleSetting("t", 2), "true"},
        {test::DateTimeSetting("d", {2012, 5, 17, 9, 30, -1, 2}), "2012,5,17,9,30,-1,2"},
        {test::TextSetting(kRelayTextValue, "s", "abc"), "abc"},
        {test::TextSetting(kRelaySelectionValue, "s", "id1"), "id1"},
        {test::TextSetting(9, "s", "other"), "other"},
    };
    for (const Case& c : cases) EXPECT_EQ(RelaySettingValueText(c.setting), c.text);
}

TEST(ParseRelayToggle, TrueInAnyCaseOnly) {
    struct Case {
        const char* text;
        bool isTrue;
    };
    const Case cases[] = {
        {"true", true},   {"TRUE", true}, {"tRuE", true}, {"yes", false}, {" true", false},
        {"true ", false}, {"tru", false}, {"", false},    {"1", false},   {"false", false},
    };
    for (const Case& c : cases) {
        // 7 is neither outcome, so the check below proves that a text other than "true" stores 0
        // instead of leaving the variable alone.
        std::uint8_t toggle = 7;
        EXPECT_EQ(ParseRelayToggle(c.text, toggle), c.isTrue) << c.text;
        EXPECT_EQ(toggle, c.isTrue ? 1 : 0) << c.text;
    }
}

TEST(SelectRelayChoice, OnlyOneOfTheOfferedChoices) {
    RelayServerSetting selection = test::TextSetting(kRelaySelectionValue, "s", "A");
    selection.SetChoice(0, "A", "First");
    selection.SetChoice(1, "B", "Second");
    selection.SetChoice(2, "C", "Hidden");
    selection.SetChoiceCount(2);

    SelectRelayChoice(selection, "C");
    EXPECT_EQ(selection.SelectionId(), "A") << "a choice past the count is not offered";
    // Ids are compared with case, and an id that matches nothing leaves the earlier selection in
    // place.
    SelectRelayChoice(selection, "b");
    EXPECT_EQ(selection.SelectionId(), "A");
    SelectRelayChoice(selection, "B");
    EXPECT_EQ(selection.SelectionId(), "B");

    selection.SetChoiceCount(255);
    SelectRelayChoice(selection, "C");
    EXPECT_EQ(selection.SelectionId(), "C") << "a count above the capacity is bounded, not refused";
}

}  // namespace
}  // namespace settings
