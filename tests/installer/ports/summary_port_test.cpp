/*
 * Checks which port text the summary shows for a printer, given its port name, its connection and
 * the system's class. Each row builds a fresh PrinterGroup with only PortName set, so the result
 * depends on the row's three inputs alone.
 */
#include "installer/ports/summary_port.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using installer::ConnectionGroup;
using installer::PrinterGroup;
using installer::SummaryPortText;

TEST(SummaryPortText, ShowsThePortThePrinterWillUse) {
    const ConnectionGroup named{u"prn01", u"prn01.example", u"192.0.2.7", true};
    const ConnectionGroup typed{u"prn02", u"", u"", false};
    const ConnectionGroup looked{u"prn03", u"prn03.example", u"", false};
    const ConnectionGroup unc{u"x", u"x", uR"(\\server\queue)", false};
    const struct {
        std::u16string portName;
        const ConnectionGroup& connection;
        std::int32_t osClass;
        std::u16string shown;
    } cases[] = {
        {uR"(\\server\queue)", named, 5, uR"(\\server\queue)"},
        {u"http://printername:631/printers/queue", named, 2, u"http://printername:631/printers/queue"},
        {u"LPT1:", named, 1, u"LPT1:"},
        {u"", named, 2, u"prn01:9100"},
        {u"", named, 7, u"prn01:9100"},
        {u"", named, 1, uR"(\\192.0.2.7\print)"},
        {u"", named, 0, uR"(\\192.0.2.7\print)"},
        {u"", typed, 1, uR"(\\prn02\print)"},
        {u"", looked, 1, uR"(\\prn03.example\print)"},
        {u"", unc, 5, uR"(\\server\queue)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        PrinterGroup printer;
        printer.PortName = c.portName;
        EXPECT_EQ(SummaryPortText(printer, c.connection, c.osClass), c.shown);
    }
}

}  // namespace
