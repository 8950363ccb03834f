/*
 * Checks that admin access is answered per printer and then kept for the process. The test asks
 * once, swaps the access of both printers and asks again, and the first answers must still hold.
 */
#include "settings/platform/printer_admin_access.h"

#include <gtest/gtest.h>

#include "tests/winapi/store_test_root.h"

namespace {

using winapi::PrinterUserAccess;

// The answers are kept for the process, so the printer names are this
// test's own.
TEST(HasPrinterAdminAccess, AnswersForEachPrinterAndKeepsTheAnswer) {
    testing_support::TemporaryMachineRoot root;
    testing_support::AddTestPrinter(u"Admin Check Full", PrinterUserAccess::Full);
    testing_support::AddTestPrinter(u"Admin Check Use", PrinterUserAccess::Use);

    EXPECT_TRUE(settings::HasPrinterAdminAccess(u"Admin Check Full"));
    EXPECT_FALSE(settings::HasPrinterAdminAccess(u"Admin Check Use"));
    // This printer was never added; it counts as no access.
    EXPECT_FALSE(settings::HasPrinterAdminAccess(u"Admin Check Nobody"));

    // Fatal, because without the swap the checks below would pass even if nothing were kept.
    ASSERT_EQ(winapi::SetPrinterUserAccess(u"Admin Check Full", PrinterUserAccess::Use), 0u);
    ASSERT_EQ(winapi::SetPrinterUserAccess(u"Admin Check Use", PrinterUserAccess::Full), 0u);
    EXPECT_TRUE(settings::HasPrinterAdminAccess(u"Admin Check Full"));
    EXPECT_FALSE(settings::HasPrinterAdminAccess(u"Admin Check Use"));
}

}  // namespace
