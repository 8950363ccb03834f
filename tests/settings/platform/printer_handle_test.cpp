/*
 * Checks how a PrinterHandle gets, keeps and gives up a spooler handle, against printers
 * registered in a throwaway machine root. Each test adds its printers first, then either lets the
 * class open one by name or wraps a handle from OpenTestPrinter. Results are read back through the
 * accessors, the printer data functions and the plain spooler calls. The root has to exist before
 * the first AddTestPrinter, so it is a fixture member, or a local inside the table test's loop.
 */
#include "settings/platform/printer_handle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/platform/printer_data.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace {

using settings::PrinterHandle;
using testing_support::AddTestPrinter;
using testing_support::OpenTestPrinter;
using winapi::PrinterUserAccess;

const std::u16string kProbe = std::filesystem::path(LOADER_PROBE_PATH).u16string();

class PrinterHandleTest : public testing::Test {
protected:
    // gtest builds a new fixture object for each TEST_F, so printers added by one test don't show
    // up in the next.
    testing_support::TemporaryMachineRoot root;
};

// Each case sets up a machine root of its own.
TEST(PrinterHandleOpen, FallsBackToLongerLocalNamesInSpoolerOrder) {
    struct Printer {
        const char16_t* name;
        PrinterUserAccess access;
    };
    const struct {
        const char* what;
        // Added in this order, which the fallback scan must follow: with "Lab B2" before "Lab A1",
        // wanting "Lab" opens "Lab B2", so the scan doesn't sort by name.
        std::vector<Printer> printers;
        const char16_t* wanted;
        // On a printer that grants use access, mode 1 is refused, while mode 2 still opens it.
        std::int32_t mode;
        const char16_t* opened;  // null: nothing opens
        DWORD lastError;
    } cases[] = {
        {"exact name", {{u"Lab", PrinterUserAccess::Full}, {u"Lab 2", PrinterUserAccess::Full}}, u"Lab", 0, u"Lab", 0},
        {"first longer name in order",
         {{u"Lab B2", PrinterUserAccess::Full}, {u"Lab A1", PrinterUserAccess::Full}},
         u"Lab",
         0,
         u"Lab B2",
         0},
        {"case counts in the scan",
         {{u"lab west", PrinterUserAccess::Full}},
         u"Lab",
         0,
         nullptr,
         ERROR_INVALID_PRINTER_NAME},
        {"full access refused, no longer name",
         {{u"Desk", PrinterUserAccess::Use}},
         u"Desk",
         1,
         nullptr,
         ERROR_ACCESS_DENIED},
        {"full access refused, a longer name opens",
         {{u"Desk", PrinterUserAccess::Use}, {u"Desk Annex", PrinterUserAccess::Full}},
         u"Desk",
         1,
         u"Desk Annex",
         0},
        {"mode 2 falls back to use access", {{u"Desk", PrinterUserAccess::Use}}, u"Desk", 2, u"Desk", 0},
        {"no access at all", {{u"Locked", PrinterUserAccess::None}}, u"Locked", 2, nullptr, ERROR_ACCESS_DENIED},
        {"null name", {{u"Any", PrinterUserAccess::None}}, nullptr, 0, nullptr, ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows reuse names such as "Desk" and "Lab"; a root per row keeps an earlier row's printer
        // from being found.
        testing_support::TemporaryMachineRoot caseRoot;
        for (const Printer& printer : c.printers) AddTestPrinter(printer.name, printer.access);
        PrinterHandle handle;
        // Clears any error left by the setup, so the value read below comes from Open.
        SetLastError(0);
        handle.Open(c.wanted, c.mode);
        // Saved at once, because the accessors and assertions that follow may change the thread's
        // last error.
        const DWORD lastError = GetLastError();
        // Holds for failed opens too: ownership follows from how the object was built, not from
        // having a handle.
        EXPECT_TRUE(handle.Owns());
        if (c.opened == nullptr) {
            EXPECT_EQ(handle.Handle(), nullptr);
            EXPECT_EQ(handle.Info(), nullptr);
            // Compared on failure only; the zeros in the rows that open something are not checked.
            EXPECT_EQ(lastError, c.lastError);
        } else {
            ASSERT_TRUE(handle.IsUsable());
            EXPECT_EQ(handle.PrinterName(), c.opened);
            EXPECT_EQ(handle.PortName(), u"IP_192.0.2.7");
        }
    }
}

TEST_F(PrinterHandleTest, ModeTwoEndsWithUseAccessOnly) {
    AddTestPrinter(u"Desk", PrinterUserAccess::Use);
    PrinterHandle handle;
    handle.Open(u"Desk", settings::kPrinterFullThenUseAccess);
    ASSERT_TRUE(handle.IsUsable());
    const BYTE one[4] = {1};
    // Use access is enough to open and query the printer, but not to write a value, which shows
    // that the open ended without full access.
    EXPECT_EQ(settings::SetPrinterDataValue(&handle, u"Flag", REG_DWORD, one, 4), ERROR_ACCESS_DENIED);
}

TEST_F(PrinterHandleTest, ABorrowedHandleStaysOpenAndHeld) {
    AddTestPrinter(u"Office");
    HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    {
        PrinterHandle borrowed(printer);
        EXPECT_FALSE(borrowed.Owns());
        EXPECT_EQ(borrowed.PrinterName(), u"Office");
        // On a borrowed handle Close neither closes it nor forgets it, as the next two checks
        // show.
        borrowed.Close();
        EXPECT_EQ(borrowed.Handle(), printer);
        EXPECT_TRUE(borrowed.IsUsable());
    }
    DWORD needed = 0;
    // A size query with no buffer: a handle that is still open answers with the "buffer too small"
    // error, while a closed one would be rejected as a handle.
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER) << "the handle is still open";
    // The test opened this handle, so it must close it; success also shows that the wrapper's
    // destructor did not.
    EXPECT_TRUE(ClosePrinter(printer));

    PrinterHandle empty(nullptr);
    EXPECT_EQ(empty.Handle(), nullptr);
    EXPECT_EQ(empty.Info(), nullptr);
}

TEST_F(PrinterHandleTest, OpeningAgainClosesTheOwnedHandleFirst) {
    AddTestPrinter(u"First");
    AddTestPrinter(u"Second");
    PrinterHandle handle;
    handle.Open(u"First", settings::kPrinterUseAccess);
    // Kept as a raw value, since the object no longer gives it out after the second Open.
    const HANDLE first = handle.Handle();
    handle.Open(u"Second", settings::kPrinterUseAccess);
    EXPECT_EQ(handle.PrinterName(), u"Second");
    EXPECT_FALSE(ClosePrinter(first)) << "already closed";
    handle.Close();
    EXPECT_EQ(handle.Handle(), nullptr);
    EXPECT_EQ(handle.Info(), nullptr);
}

TEST_F(PrinterHandleTest, WithoutInformationTheHandleCountsAsNoPrinter) {
    AddTestPrinter(u"Going");
    HANDLE user = OpenTestPrinter(u"Going", PRINTER_ACCESS_USE);
    // DeletePrinter needs a handle with full access; the use handle is opened beforehand, while
    // the printer can still be found.
    HANDLE admin = OpenTestPrinter(u"Going", PRINTER_ALL_ACCESS);
    ASSERT_TRUE(DeletePrinter(admin));
    PrinterHandle borrowed(user);
    EXPECT_EQ(borrowed.Handle(), user);
    // The wrapper still holds the handle, but with no printer information the data functions below
    // answer as if no printer had been given.
    EXPECT_EQ(borrowed.Info(), nullptr);
    std::uint64_t needed = 0;
    EXPECT_EQ(settings::GetPrinterDataValue(&borrowed, u"x", nullptr, nullptr, 0, &needed), ERROR_INVALID_PRINTER_NAME);
    EXPECT_FALSE(settings::HasPrinterDataValue(&borrowed, u"x"));
    ClosePrinter(user);
    ClosePrinter(admin);
}

TEST_F(PrinterHandleTest, AsksTheDriverForPropertiesAndCapabilities) {
    AddTestPrinter(u"Office", PrinterUserAccess::Full, kProbe);
    PrinterHandle handle;
    handle.Open(u"Office", settings::kPrinterUseAccess);
    EXPECT_EQ(handle.DocumentProperties(nullptr, nullptr, 0), 236);
    char16_t name[64] = {};
    EXPECT_EQ(handle.DeviceCapabilities(16, name), 1016);
    // The name in the output buffer shows that the driver was asked about the printer that was
    // opened.
    EXPECT_EQ(std::u16string(name), u"Office");
}

}  // namespace
