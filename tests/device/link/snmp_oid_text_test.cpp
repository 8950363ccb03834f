/*
 * Checks the text handling of object identifiers. PreviousOid lowers the last arc by one, JoinOid
 * puts a prefix and an index together, and SnmpRequestItem uses the former to find where its
 * request starts. Input that does not fit gives an empty text.
 */
#include <gtest/gtest.h>

#include "device/link/snmp_request_item.h"

namespace {

TEST(PreviousOid, StepsTheLastArcBackOrGivesNothing) {
    const struct {
        const char* oid;
        const char* previous;
    } cases[] = {
        {"1.3.6.1.4.1.18334.1.1.1.5.6.2.1.8.1", "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.8.0"},
        {"1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1.256", "1.3.6.1.4.1.18334.1.1.1.1.6.7.2.1.2.1.255"},
        {"1.3.10", "1.3.9"},
        {"1.3.6.1.4.1.18334.1.1.1.5.6.1.0", ""},  // last arc 0
        {"1.3.6.x", ""},
        {"1.3.6.", ""},
        {"16", ""},
        {"", ""},
    };
    // The arc is lowered as a number, so 1.3.10 becomes 1.3.9. A single arc such as 16 has nothing
    // before it and gives nothing.
    for (const auto& c : cases) EXPECT_EQ(device::PreviousOid(c.oid), c.previous) << c.oid;
}

TEST(JoinOid, NeedsExactlyOneDotBetweenPrefixAndIndex) {
    const struct {
        const char* prefix;
        const char* index;
        const char* joined;
    } cases[] = {
        {"1.3.6.1.4.1.18334.1.1.1.5.6.4.1.3.", "2", "1.3.6.1.4.1.18334.1.1.1.5.6.4.1.3.2"},
        {"1.3.6", ".7", "1.3.6.7"},
        {"1.3.6", "7", ""},
        {"1.3.6.", ".7", ""},
        {"1.3.6.", "", ""},
        {"", "7", ""},
        {"0.1.", "7", ""},
        {"1.3.6", "7.", ""},
    };
    // The dot may come from either side, but not from both or neither. An index ending in a dot
    // and a prefix starting with arc 0 are refused too.
    for (const auto& c : cases) {
        EXPECT_EQ(device::JoinOid(c.prefix, c.index), c.joined) << c.prefix << " + " << c.index;
    }
}

TEST(SnmpRequestItem, AsksForTheObjectThroughItsPredecessor) {
    const device::SnmpRequestItem item("1.3.6.1.4.1.18334.1.1.1.5.6.2.1.19.12", 128);
    EXPECT_EQ(item.startOid, "1.3.6.1.4.1.18334.1.1.1.5.6.2.1.19.11");
    EXPECT_EQ(item.maxLength, 128u);
}

}  // namespace
