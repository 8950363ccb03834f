/*
 * Checks that a stamp over the printer store's files stays equal while the stores are only read
 * and changes with printer data, printers and forms. SetUp reads every store once and then takes
 * the first stamp, with which the tests compare a later one.
 */
#include "plugin-render/printer_store_stamp.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/plugin-render/render_test_support.h"
#include "winapi/registry.h"

namespace {

class PrinterStoreStamps : public render_test::PrinterRoot {
protected:
    void SetUp() override {
        PrinterRoot::SetUp();
        // What reading the stores leaves behind (their lock files) is there
        // before the first stamp.
        DWORD needed = 0;
        // No buffer is passed: the size query alone is enough to make the store be read.
        GetPrinterW(printer.Handle(), 2, nullptr, 0, &needed);
        std::u16string name = u"Anything";
        GetPrinterDataW(printer.Handle(), name.data(), nullptr, nullptr, 0, &needed);
        DWORD returned = 0;
        EnumFormsW(printer.Handle(), 1, nullptr, 0, &needed, &returned);
        // Has to come last, after all the reads above.
        before = files.Stamp();
    }

    ostrak::PrinterStoreFiles files;
    ostrak::PrinterStoreStamp before;
};

TEST_F(PrinterStoreStamps, ReadingTheStoresLeavesTheStamp) {
    DWORD needed = 0;
    GetPrinterW(printer.Handle(), 2, nullptr, 0, &needed);
    std::u16string name = u"InstallableOptions";
    GetPrinterDataW(printer.Handle(), name.data(), nullptr, nullptr, 0, &needed);
    EXPECT_EQ(files.Stamp(), before);
}

TEST_F(PrinterStoreStamps, ChangeWithThePrinterData) {
    StoreData(u"InstallableOptions", REG_BINARY, {1, 2, 3});
    const ostrak::PrinterStoreStamp once = files.Stamp();
    EXPECT_NE(once, before);
    // Same name, type and length with one byte changed, so a stamp built on file sizes alone would
    // miss it.
    StoreData(u"InstallableOptions", REG_BINARY, {1, 2, 4});
    EXPECT_NE(files.Stamp(), once);
}

TEST_F(PrinterStoreStamps, ChangeWithThePrinters) {
    testing_support::AddTestPrinter(u"Second", winapi::PrinterUserAccess::Full, render_test::Wide(BINS_PROBE_PATH));
    EXPECT_NE(files.Stamp(), before);
}

TEST_F(PrinterStoreStamps, ChangeWithTheForms) {
    std::u16string name = u"Stamp Card";
    // Form sizes are in thousandths of a millimetre: 100 x 150 mm, printable to the edges.
    FORM_INFO_1W form{FORM_USER, name.data(), {100000, 150000}, {0, 0, 100000, 150000}};
    ASSERT_TRUE(AddFormW(printer.Handle(), 1, reinterpret_cast<LPBYTE>(&form))) << GetLastError();
    EXPECT_NE(files.Stamp(), before);
}

}  // namespace
