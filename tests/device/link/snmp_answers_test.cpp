/*
 * Checks how answers are picked out of a list of SNMP bindings. CollectAnswers moves the wanted
 * bindings of a response into a result list, and FindIntegerAnswer and FindTextAnswer then look up
 * one object in such a list. The small helpers build bindings of each kind, so the tests need no
 * network.
 */
#include "device/link/snmp_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device::snmp::SnmpSyntax;
using device::snmp::SnmpVarbind;

SnmpVarbind Integer(const std::string& oid, std::int32_t value) { return {oid, SnmpSyntax::Integer, value, {}}; }

SnmpVarbind Octets(const std::string& oid, const std::string& bytes) {
    return {oid, SnmpSyntax::OctetString, 0, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

// Stands for an answer that carries a reason instead of a value, such as NoSuchInstance.
SnmpVarbind Exception(const std::string& oid, SnmpSyntax syntax) { return {oid, syntax, 0, {}}; }

TEST(FindIntegerAnswer, TheFirstValidBindingOfTheObjectDecides) {
    const device::SnmpResultList results = {
        Exception("1.3.1", SnmpSyntax::NoSuchInstance),
        Integer("1.3.1", 7),
        Integer("1.3.1", 8),
        Octets("1.3.2", "text"),
        Integer("1.3.2", 9),
    };
    std::int32_t value = -1;
    // The exception comes first but is passed over, so 7 is taken, and the later 8 is not looked
    // at.
    EXPECT_TRUE(device::FindIntegerAnswer("1.3.1", results, value));
    EXPECT_EQ(value, 7);
    value = -1;
    EXPECT_FALSE(device::FindIntegerAnswer("1.3.2", results, value)) << "the text answer decides";
    EXPECT_FALSE(device::FindIntegerAnswer("1.3", results, value)) << "identifiers compare exactly";
    // Neither failed search wrote to the value, so a caller keeps what it had.
    EXPECT_EQ(value, -1);
}

TEST(FindTextAnswer, StopsAtTheFirstZeroAndStaysWithinValueAndDestination) {
    // The explicit length of 7 keeps the zero and "Key" in the value, so the cut has to happen in
    // the search.
    const std::string withZero("Low\0Key", 7);
    const device::SnmpResultList results = {Octets("1.3.1", withZero), Octets("1.3.2", std::string(600, 'x')),
                                            Octets("1.3.3", ""), Integer("1.3.4", 5)};
    const struct {
        const char* oid;
        std::uint64_t largest;
        bool found;
        std::string text;
    } cases[] = {
        {"1.3.1", 128, true, "Low"},
        {"1.3.2", 512, true, std::string(512, 'x')},
        {"1.3.2", 1000, true, std::string(600, 'x')},
        {"1.3.3", 128, true, ""},
        {"1.3.4", 128, false, "unchanged"},
        {"1.3.5", 128, false, "unchanged"},
    };
    // An empty text counts as found, while a number or a missing object does not and leaves the
    // destination alone. The limit only shortens: 600 characters become 512 under a limit of 512
    // and stay 600 under 1000.
    for (const auto& c : cases) {
        std::string text = "unchanged";
        EXPECT_EQ(device::FindTextAnswer(c.oid, results, c.largest, text), c.found) << c.oid;
        EXPECT_EQ(text, c.text) << c.oid;
    }
}

TEST(CollectAnswers, KeepsOnlyTheWantedObjectsOnce) {
    const device::SnmpBatch batch = {
        {"1.3.9.1", "1.3.9.0"}, {"1.3.9.2", "1.3.9.1"}, {"1.3.9.3", "1.3.9.2"}, {"1.3.9.4", "1.3.9.3"}};
    // Row 1 is missing: its request runs on to row 2, which also answers
    // its own request; row 4's request runs past the table.
    const std::vector<SnmpVarbind> answer = {Integer("1.3.9.2", 20), Integer("1.3.9.2", 20), Integer("1.3.9.3", 30),
                                             Integer("1.4.1", 99), Exception("1.3.9.4", SnmpSyntax::EndOfMibView)};
    device::SnmpResultList results = {Integer("1.3.1", 1)};
    EXPECT_TRUE(device::CollectAnswers(answer, batch, results));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].oid, "1.3.9.2");
    EXPECT_EQ(results[2].oid, "1.3.9.3");
    // An empty response counts as a failure.
    EXPECT_FALSE(device::CollectAnswers({}, batch, results));
}

}  // namespace
