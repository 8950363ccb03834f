/*
 * Checks how a typed host turns into a name and an address. A table of forward and reverse
 * look-ups stands in for the system's resolver, so the results do not depend on the network; only
 * the last test asks the system. LookUpTypedHost prefers the name from the reverse look-up, while
 * ResolveHost keeps the typed one.
 */
#include "installer/network/host_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/installer/network/table_resolver.h"

namespace {

using installer::LookedUpHost;
using installer::LookUpTypedHost;
using installer_test::TableResolver;

// Cuts each UTF-16 unit to one char, which is enough for the ASCII texts of these tables.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(LookUpTypedHost, FillsTheNamesAndAddressFromTheLookUp) {
    // The first table leads from a name or number to its addresses, the second from an address
    // back to a name.
    const TableResolver resolver(
        {
            {"10.1.2.3", {"10.1.2.3"}},
            {"10.9.9.9", {"10.9.9.9"}},
            {"10.7.7.7", {"10.7.7.7"}},
            {"prn01", {"192.0.2.5"}},
            {"dual", {"2001:db8::5", "2001:db8::5", "192.0.2.6"}},
            {"printer", {"192.0.2.5"}},
        },
        {
            {"10.1.2.3", "printer"},  // a name that resolves
            {"10.7.7.7", "gone"},     // a name that does not
            {"192.0.2.5", "printer"},
            {"2001:db8::5", "dual"},
        });
    const struct {
        const char16_t* typed;
        const char* hostName;
        const char* address;
        bool resolved;
    } cases[] = {
        {u"10.1.2.3", "printer", "10.1.2.3", true},
        {u"10.9.9.9", "10.9.9.9", "10.9.9.9", true},  // the reverse look-up gives only the number
        {u"10.7.7.7", "10.7.7.7", "10.7.7.7", true},
        {u"prn01", "printer", "192.0.2.5", true},
        {u"dual", "dual", "2001:db8::5", true},  // the first address, whatever its family
        {u"unknown", "unknown", "unknown", false},
        {u"", "", "", false},
    };
    for (const auto& c : cases) {
        const LookedUpHost host = LookUpTypedHost(c.typed, resolver);
        SCOPED_TRACE(Narrow(c.typed));
        EXPECT_EQ(Narrow(host.hostName), c.hostName);
        EXPECT_EQ(host.name, host.hostName);
        EXPECT_EQ(Narrow(host.address), c.address);
        EXPECT_EQ(host.resolved, c.resolved);
    }
}

TEST(ResolveHost, AnUnknownHostLeavesTheTypedTextEverywhere) {
    const TableResolver resolver(installer_test::HostAddresses{{"prn01", {"192.0.2.5"}}}, {{"192.0.2.5", "printer"}});
    // The stale values, with Resolved already true, make sure that each field is really
    // overwritten.
    installer::ConnectionGroup connection{u"old", u"old", u"old", true};
    // The return value is true even for an unknown host; only Resolved tells whether an address
    // was found.
    EXPECT_TRUE(installer::ResolveHost(u"unknown", connection, resolver));
    EXPECT_EQ(connection.Host, u"unknown");
    EXPECT_EQ(connection.HostName, u"unknown");
    EXPECT_EQ(connection.Address, u"unknown");
    EXPECT_FALSE(connection.Resolved);
    EXPECT_TRUE(installer::ResolveHost(u"prn01", connection, resolver));
    EXPECT_EQ(connection.Host, u"prn01");
    EXPECT_EQ(connection.HostName, u"prn01");
    EXPECT_EQ(connection.Address, u"192.0.2.5");
    EXPECT_TRUE(connection.Resolved);
}

TEST(LookUpHostAddress, LeavesTheOutsAloneWhenThereIsNothingForThem) {
    const TableResolver resolver(installer_test::HostAddresses{{"10.9.9.9", {"10.9.9.9"}}});
    std::string numeric = "before";
    std::string name = "before";
    EXPECT_FALSE(installer::LookUpHostAddress("elsewhere", &numeric, &name, resolver));
    EXPECT_EQ(numeric, "before");
    EXPECT_TRUE(installer::LookUpHostAddress("10.9.9.9", &numeric, &name, resolver));
    EXPECT_EQ(numeric, "10.9.9.9");
    // The call succeeds without a reverse name and leaves this out as it was, so a caller has to
    // give it a value beforehand.
    EXPECT_EQ(name, "before");
    // Both outs may be null when only the success matters.
    EXPECT_TRUE(installer::LookUpHostAddress("10.9.9.9", nullptr, nullptr, resolver));
}

TEST(LookUpTypedHost, TheSystemResolvesTheLoopbackAddress) {
    const LookedUpHost host = LookUpTypedHost(u"127.0.0.1");
    EXPECT_TRUE(host.resolved);
    EXPECT_EQ(host.address, u"127.0.0.1");
    // The name given to the loopback address depends on the machine, so it only has to be present.
    EXPECT_FALSE(host.hostName.empty());
}

}  // namespace
