/*
 * Checks how a shared printer is judged from its spooler record and how it is looked up by its
 * text. The first test builds records by hand and needs no printer, while the second works on a
 * temporary machine root and compares the kind, the error and the holder after look-ups that find
 * nothing.
 */
#include "installer/ports/shared_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"

namespace {

TEST(SharedPrinter, IsCompleteWhenDriverPrinterAndPortAreNamed) {
    // The record's fields are pointers to writable characters, so the texts live in named strings
    // that must outlast the rows pointing into them.
    std::u16string driver = u"Demo PS";
    std::u16string printer = u"\\\\server\\office";
    std::u16string port = u"IP_10.0.0.7";
    std::u16string empty;
    struct Case {
        char16_t* driver;
        char16_t* printer;
        char16_t* port;
        std::int32_t kind;
    };
    // A null field and an empty one both make the record incomplete.
    const Case cases[] = {
        {driver.data(), printer.data(), port.data(), installer::kSharedPrinterComplete},
        {nullptr, printer.data(), port.data(), installer::kSharedPrinterIncomplete},
        {driver.data(), empty.data(), port.data(), installer::kSharedPrinterIncomplete},
        {driver.data(), printer.data(), nullptr, installer::kSharedPrinterIncomplete},
    };
    for (const Case& row : cases) {
        PRINTER_INFO_2W info{};
        info.pDriverName = row.driver;
        info.pPrinterName = row.printer;
        info.pPortName = row.port;
        EXPECT_EQ(installer::SharedPrinterKind(info), row.kind);
    }
}

TEST(SharedPrinter, AnswersNothingForAnotherTextAndTheErrorOfAFailedOpen) {
    const testing_support::TemporaryMachineRoot root;
    // A stale error is planted so that the zero expected below cannot come from a thread that
    // simply had no error.
    SetLastError(99);
    const installer::SharedPrinterLookUp local = installer::LookUpSharedPrinter(u"Office");
    EXPECT_EQ(local.kind, installer::kNoSharedPrinter);
    EXPECT_EQ(local.error, 0u);

    installer::PrinterHolder holder;
    // A text in UNC form is really opened, so the failure's error comes back and the holder stays
    // empty.
    const installer::SharedPrinterLookUp absent = installer::LookUpSharedPrinter(u"\\\\server\\absent", &holder);
    EXPECT_EQ(absent.kind, installer::kNoSharedPrinter);
    EXPECT_EQ(absent.error, ERROR_INVALID_PRINTER_NAME);
    EXPECT_EQ(holder.Handle(), nullptr);
}

}  // namespace
