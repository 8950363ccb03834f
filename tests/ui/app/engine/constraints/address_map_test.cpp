/*
 * Keys an AddressMap by addresses within one static byte array and checks lookup, size, clearing
 * and visiting.
 */
#include "ui/app/engine/constraints/address_map.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

namespace kestrum {
namespace {

// Neighbouring addresses differ only in their low bits, as the fields of a
// record do.
std::array<char, 1000> gBytes{};

TEST(AddressMap, FindsEveryKeyAfterTheTableGrew) {
    AddressMap<int> map;
    // Only even positions are stored, so each odd address is an absent key one byte away from a
    // present one.
    for (std::size_t at = 0; at < gBytes.size(); at += 2) map[&gBytes[at]] = static_cast<int>(at) + 1;
    EXPECT_EQ(map.Size(), gBytes.size() / 2);
    for (std::size_t at = 0; at < gBytes.size(); ++at) {
        const int* value = map.Find(&gBytes[at]);
        if (at % 2 == 0) {
            ASSERT_NE(value, nullptr) << at;
            EXPECT_EQ(*value, static_cast<int>(at) + 1) << at;
        } else {
            EXPECT_EQ(value, nullptr) << at;
        }
    }
    EXPECT_EQ(map.Find(nullptr), nullptr);
}

TEST(AddressMap, ClearForgetsTheKeysAndTheirValues) {
    AddressMap<int> map;
    for (char& byte : gBytes) map[&byte] = 7;
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find(&gBytes[10]), nullptr);
    // Indexing inserts the missing key: 0 instead of 7 shows that the old value is gone, and this
    // insertion is the single entry ForEach visits below.
    EXPECT_EQ(map[&gBytes[10]], 0);
    int visited = 0;
    map.ForEach([&](const void* key, int) {
        EXPECT_EQ(key, &gBytes[10]);
        ++visited;
    });
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace kestrum
