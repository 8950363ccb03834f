/*
 * Checks the lists read from the spooler: ports, monitors, drivers and local printers. The fixture
 * gives each test its own machine root, so entries added or deleted by one test are not seen by
 * the next. Each list is filled beforehand with a stray entry, which shows that a call replaces
 * the content instead of appending to it.
 */
#include "installer/spooler/spooler_lists.h"

#include <gtest/gtest.h>

#include "tests/winapi/store_test_root.h"
#include "winapi/spooler.h"

namespace {

using installer::TextList;

class SpoolerLists : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(SpoolerLists, ListTheSpoolersEntriesInItsOrder) {
    TextList ports{u"left over"};
    installer::ListPorts(ports);
    EXPECT_EQ(ports, (TextList{u"LPT1:", u"LPT2:", u"LPT3:", u"COM1:", u"COM2:", u"COM3:", u"COM4:", u"FILE:"}));

    TextList monitors{u"left over"};
    installer::ListMonitors(monitors);
    EXPECT_EQ(monitors, (TextList{u"Local Port", u"Standard TCP/IP Port"}));

    TextList drivers{u"left over"};
    installer::ListInstalledDrivers(drivers);
    EXPECT_TRUE(drivers.empty());
    // Zeta is added before Alpha, so an alphabetical sort would be noticed: drivers keep the order
    // in which they were added.
    ASSERT_TRUE(testing_support::AddTestDriver(u"Zeta", u"z.dll"));
    ASSERT_TRUE(testing_support::AddTestDriver(u"Alpha", u"a.dll"));
    installer::ListInstalledDrivers(drivers);
    EXPECT_EQ(drivers, (TextList{u"Zeta", u"Alpha"}));
}

TEST_F(SpoolerLists, LocalPrintersAreSortedWithLetterCaseCounting) {
    TextList printers{u"left over"};
    installer::ListLocalPrinterNames(printers);
    EXPECT_TRUE(printers.empty());
    // Capitals sort before small letters, so "Zulu" comes ahead of "attic".
    for (const char16_t* name : {u"office", u"Zulu", u"Basement", u"attic"}) {
        testing_support::AddTestPrinter(name);
    }
    installer::ListLocalPrinterNames(printers);
    EXPECT_EQ(printers, (TextList{u"Basement", u"Zulu", u"attic", u"office"}));
}

TEST_F(SpoolerLists, ASpoolerWithoutMonitorsGivesEmptyLists) {
    // The loop copies each name because DeleteMonitorW takes a pointer to writable characters.
    for (std::u16string monitor : {u"Local Port", u"Standard TCP/IP Port"}) {
        ASSERT_TRUE(DeleteMonitorW(nullptr, nullptr, monitor.data()));
    }
    TextList monitors{u"left over"};
    installer::ListMonitors(monitors);
    EXPECT_TRUE(monitors.empty());
    TextList ports{u"left over"};
    // The ports go away together with their monitors, even LPT1: and FILE:.
    installer::ListPorts(ports);
    EXPECT_TRUE(ports.empty());
}

}  // namespace
