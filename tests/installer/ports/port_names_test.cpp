/*
 * Checks how names for TCP/IP ports and printers are made and kept unique. The functions get their
 * view of the system through callables, a reader for ports and a lister for printers, so tables of
 * cases run here without a spooler. The port tests go from a single name, through the texts of a
 * port record, to the search that joins both and asks the reader about one candidate after
 * another. The printer tests follow the same pattern, with a new list of taken names in each
 * round.
 */
#include "installer/ports/port_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "winapi/files.h"
#include "winapi/kernel.h"

namespace {

using installer::ConnectionGroup;
using installer::ExistingTcpIpPort;
using installer::TcpIpPortChoice;

// An address of digits and dots gets the prefix IP_, other text does not, and blanks are dropped.
// The whole name holds at most 63 characters and the suffix counts towards them: _12 takes 3, so
// 60 of the 70 letters stay, and _9999 takes 5, so 58 stay. Suffixes of 0, below 0 or above 9999
// add nothing.
TEST(PortNames, NamesTheTcpIpPortOfAHost) {
    const std::u16string seventy(70, u'h');
    struct Case {
        std::u16string base;
        std::int32_t suffix;
        std::u16string name;
    };
    const Case cases[] = {
        {u"192.168.0.10", 0, u"IP_192.168.0.10"},
        {u"192.168.0.10", 2, u"IP_192.168.0.10_2"},
        {u"prn 01", 0, u"prn01"},
        {u" \t", 0, u"IP_"},
        {u"fe80::1", 0, u"fe80::1"},
        {seventy, 0, std::u16string(63, u'h')},
        {seventy, 12, std::u16string(60, u'h') + u"_12"},
        {seventy, 9999, std::u16string(58, u'h') + u"_9999"},
        {u"printer", 10000, u"printer"},
        {u"printer", -1, u"printer"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(installer::TcpIpPortName(row.base, row.suffix), row.name) << row.name.size();
    }
    // Empty text counts as numeric, which is why a base of blanks alone becomes IP_ in the table
    // above.
    EXPECT_TRUE(installer::IsNumericAddress(u""));
    EXPECT_TRUE(installer::IsNumericAddress(u"10. 0.0.1"));
    EXPECT_FALSE(installer::IsNumericAddress(u"10.0.0.1a"));
}

// A typed text that is the address itself stays the host address even when a host name is known.
// Otherwise the host name is taken, then the address, and the typed text last.
TEST(PortNames, TakesTheTypedAddressOrTheHostNameIntoTheRecord) {
    // At 65 characters it is longer than both fields of the record, which keep 48 characters of
    // the host address and 15 of the IP address.
    const std::u16string ipv6 = u"2001:0db8:85a3:0000:0000:8a2e:0370:7334%eth0-and-a-long-zone-name";
    struct Case {
        std::u16string base;
        ConnectionGroup connection;
        std::u16string hostAddress;
        std::u16string ipAddress;
    };
    const Case cases[] = {
        {u"192.168.0.10", {u"192.168.0.10", u"prn.example", u"192.168.0.10"}, u"192.168.0.10", u"192.168.0.10"},
        {u"prn 01", {u"prn 01", u"prn01.example", u"10.0.0.7"}, u"prn01.example", u"10.0.0.7"},
        {u"prn 01", {u"prn 01", u"", u"10.0.0.7"}, u"10.0.0.7", u"10.0.0.7"},
        {u"prn 01", {u"prn 01", u"", u""}, u"prn 01", u""},
        {u"prn", {u"prn", u"prn.example", u""}, u"prn.example", u""},
        {ipv6, {ipv6, u"v6.example", ipv6}, ipv6.substr(0, 48), ipv6.substr(0, 15)},
    };
    for (const Case& row : cases) {
        const installer::TcpIpPortTexts texts = installer::MakeTcpIpPortTexts(row.base, row.connection, 0);
        EXPECT_EQ(texts.hostAddress, row.hostAddress);
        EXPECT_EQ(texts.ipAddress, row.ipAddress);
    }
}

// Ports the monitor knows, by name.
struct KnownPorts {
    std::map<std::u16string, ExistingTcpIpPort> ports;
    std::vector<std::u16string> asked;

    // The reader points back to this object, which must outlive it. An empty result tells the
    // search that the name is free.
    installer::TcpIpPortReader Reader() {
        return [this](const std::u16string& name) -> std::optional<ExistingTcpIpPort> {
            asked.push_back(name);
            const auto found = ports.find(name);
            return found != ports.end() ? std::optional(found->second) : std::nullopt;
        };
    }
};

TEST(PortNames, ReusesThePortOfTheSameDeviceAndTriesSuffixesPastOthers) {
    const ConnectionGroup connection{u"192.168.0.10", u"", u"192.168.0.10"};
    // A port belongs to the same device when either of its two addresses matches. The next two
    // rows show one match each, and the third none.
    const ExistingTcpIpPort same{9100, 1, u"192.168.0.10", u"other"};
    const ExistingTcpIpPort sameHost{9100, 1, u"10.9.9.9", u"192.168.0.10"};
    const ExistingTcpIpPort other{9100, 1, u"10.0.0.1", u"10.0.0.1"};
    // Both addresses match, but port 515 instead of 9100 makes it a different port that cannot be
    // reused.
    const ExistingTcpIpPort lpr{515, 1, u"192.168.0.10", u"192.168.0.10"};
    struct Case {
        std::map<std::u16string, ExistingTcpIpPort> ports;
        std::u16string name;
        bool exists;
    };
    const Case cases[] = {
        {{}, u"IP_192.168.0.10", false},
        {{{u"IP_192.168.0.10", same}}, u"IP_192.168.0.10", true},
        {{{u"IP_192.168.0.10", sameHost}}, u"IP_192.168.0.10", true},
        {{{u"IP_192.168.0.10", other}}, u"IP_192.168.0.10_1", false},
        {{{u"IP_192.168.0.10", lpr}, {u"IP_192.168.0.10_1", other}, {u"IP_192.168.0.10_2", same}},
         u"IP_192.168.0.10_2",
         true},
    };
    // In the last row the plain name is held by the port on 515 and _1 by another device. The
    // search therefore reaches _2, finds the same device there and reuses it.
    for (const Case& row : cases) {
        KnownPorts known{row.ports, {}};
        TcpIpPortChoice choice;
        ASSERT_EQ(installer::ChooseTcpIpPort(connection.Host, connection, known.Reader(), choice), ERROR_SUCCESS);
        EXPECT_EQ(choice.texts.portName, row.name);
        EXPECT_EQ(choice.exists, row.exists);
    }
}

TEST(PortNames, RefusesWhenEverySuffixIsTakenByAnotherDevice) {
    const ConnectionGroup connection{u"prn", u"prn.example", u"10.0.0.7"};
    std::int32_t asked = 0;
    const installer::TcpIpPortReader allTaken = [&](const std::u16string&) {
        ++asked;
        return std::optional(ExistingTcpIpPort{9100, 1, u"10.0.0.1", u"elsewhere"});
    };
    TcpIpPortChoice choice;
    EXPECT_EQ(installer::ChooseTcpIpPort(connection.Host, connection, allTaken, choice), ERROR_ALREADY_EXISTS);
    // The plain name and the suffixes 1 to 9999 make 10000 questions. After that the search gives
    // up and leaves the choice without a name.
    EXPECT_EQ(asked, 10000);
    EXPECT_TRUE(choice.texts.portName.empty());
}

// Backslashes, commas and exclamation marks are removed, and a name left empty becomes NiceTry. A
// taken name has the number in its parentheses raised and the text behind them dropped, so Name(7)
// old leads to Name(8); text that is no number counts as 0, so a(b) leads to a(1). Parentheses at
// the very start are no counter, and the largest 64-bit number gets a new (2) instead of
// overflowing. Case matters in the comparison. The length is cut to 31 below system class 2,
// otherwise to 220, before a counter is added.
TEST(PrinterNames, MakesANameNoLocalPrinterBears) {
    const std::u16string forty(40, u'n');
    struct Case {
        std::u16string wanted;
        std::int32_t osClass;
        std::vector<std::u16string> taken;
        std::u16string name;
    };
    const Case cases[] = {
        {u"x\\y,z!", 7, {}, u"xyz"},
        {u"\\,!!", 7, {}, u"NiceTry"},
        {u"", 7, {u"NiceTry"}, u"NiceTry(2)"},
        {u"Name", 7, {u"Name"}, u"Name(2)"},
        {u"Name", 7, {u"Name", u"Name(2)"}, u"Name(3)"},
        {u"Name(7) old", 7, {u"Name(7) old"}, u"Name(8)"},
        {u"Name(7) old", 7, {u"Name(7) old", u"Name(8)"}, u"Name(9)"},
        {u"(x)", 7, {u"(x)"}, u"(x)(2)"},
        {u"(x)", 7, {u"(x)", u"(x)(2)"}, u"(x)(3)"},
        {u"a(b)", 7, {u"a(b)"}, u"a(1)"},
        {u"a( -4)", 7, {u"a( -4)"}, u"a(-3)"},
        {u"Name", 7, {u"NAME", u"name"}, u"Name"},
        {forty, 1, {}, forty.substr(0, 31)},
        {forty, 0, {forty.substr(0, 31)}, forty.substr(0, 31) + u"(2)"},
        {forty, 2, {}, forty},
        {std::u16string(230, u'n'), 7, {}, std::u16string(220, u'n')},
        {u"a(9223372036854775807)", 7, {u"a(9223372036854775807)"}, u"a(9223372036854775807)(2)"},
    };
    for (const Case& row : cases) {
        const auto lister = [&] { return row.taken; };
        EXPECT_EQ(installer::MakeUniquePrinterName(row.wanted, row.osClass, lister), row.name) << row.name.size();
    }
}

// Name is taken in the first round, Name(2) in the second, and Name(3) is free in the third. A
// list read only once could miss names added in the meantime.
TEST(PrinterNames, ListsThePrintersAfreshInEachRound) {
    std::vector<std::u16string> taken{u"Name"};
    std::int32_t rounds = 0;
    const auto lister = [&] {
        ++rounds;
        // Another program adds the name this round would lead to.
        if (rounds == 1) taken.push_back(u"Name(2)");
        return taken;
    };
    EXPECT_EQ(installer::MakeUniquePrinterName(u"Name", 7, lister), u"Name(3)");
    EXPECT_EQ(rounds, 3);
}

}  // namespace
