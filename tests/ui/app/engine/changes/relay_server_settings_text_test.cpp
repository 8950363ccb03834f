// The relay-server block loaded from its hexadecimal text into the
// application and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "settings/lists/relay/relay_server_settings_block.h"
#include "tests/ui/app/engine/engine_fixture.h"

namespace engine_test {
namespace {

using Block = std::array<std::uint8_t, settings::kRelayServerSettingsSize>;

Block BlockOf(const settings::CoreData& record) {
    const auto bytes = settings::FieldBytes<field::RelayServerSettings>(record);
    Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

Block Filled(std::uint8_t value) {
    Block block;
    block.fill(value);
    return block;
}

// A block that starts with the given bytes and is zero after them.
Block Starting(std::initializer_list<std::uint8_t> bytes) {
    Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

class RelayServerSettingsText : public EngineTest {
protected:
    RelayServerSettingsText() {
        engine.UserSetRelayServerSettings(Filled(0x55).data());
        const auto bytes = settings::FieldBytes<field::RelayServerSettings>(record);
        std::fill(bytes.begin(), bytes.end(), 0x55);
    }

    settings::CoreData record;
};

TEST_F(RelayServerSettingsText, TheTextReachesTheApplicationAndTheRecord) {
    struct Case {
        const char* text;
        Block expected;
    };
    const Case cases[] = {
        {"ABC", Filled(0x55)},               // odd length: nothing changes
        {"AB0c", Starting({0xAB, 0x0C})},    // the rest of the block is zero
        {"A-Bc:d", Starting({0xAB, 0xCD})},  // other characters are skipped before pairing
        {"", Block{}},                       // an empty text clears the block
    };
    for (const Case& c : cases) {
        kestrum::ApplyRelayServerSettingsText(c.text, &engine, &record);
        EXPECT_EQ(BlockOf(std::as_const(engine).Live()), c.expected) << c.text;
        EXPECT_EQ(BlockOf(record), c.expected) << c.text;
    }
}

TEST_F(RelayServerSettingsText, DigitsBeyondTheBlockAreDropped) {
    kestrum::ApplyRelayServerSettingsText(std::string(2 * settings::kRelayServerSettingsSize + 2, 'F'), &engine,
                                          &record);
    EXPECT_EQ(BlockOf(record), Filled(0xFF));
    EXPECT_EQ(BlockOf(std::as_const(engine).Live()), Filled(0xFF));
}

TEST_F(RelayServerSettingsText, OnlyTheTargetsGivenChange) {
    kestrum::ApplyRelayServerSettingsText("01", nullptr, &record);
    EXPECT_EQ(BlockOf(record), Starting({0x01}));
    EXPECT_EQ(BlockOf(std::as_const(engine).Live()), Filled(0x55));

    kestrum::ApplyRelayServerSettingsText("02", &engine, nullptr);
    EXPECT_EQ(BlockOf(std::as_const(engine).Live()), Starting({0x02}));
    EXPECT_EQ(BlockOf(record), Starting({0x01}));
}

}  // namespace
}  // namespace engine_test
