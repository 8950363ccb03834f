/*
 * Checks how a printer is opened by its name and how a holder keeps the handle and its record. The
 * fixture registers one driver and three printers in a fresh machine root, then limits the access
 * to one of them. Released handles are recognised by closing them a second time, which must fail.
 */
#include "installer/system/printer_holder.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"

namespace {

using installer::OpenPrinterWithFallback;
using installer::PrinterHolder;
using testing_support::AddPrinterOfDriver;
using testing_support::AddTestDriver;
using testing_support::kTestDriver;

class OpeningPrinters : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AddTestDriver(kTestDriver, u"config.dll"));
        // The names are chosen so that "Office" and "731RX-4" are beginnings of longer ones, which
        // would be opened by a search that compares only the beginning.
        for (const char16_t* name : {u"Office", u"Office Annex", u"731RX-4 Production"}) {
            ASSERT_TRUE(AddPrinterOfDriver(name, kTestDriver));
        }
        // With no more than use access, opening "Office" for all access is denied, and the flag
        // passed to OpenPrinterWithFallback decides whether the open succeeds after all.
        ASSERT_EQ(winapi::SetPrinterUserAccess(u"Office", winapi::PrinterUserAccess::Use), 0u);
    }

    static std::u16string NameOf(HANDLE printer) {
        DWORD needed = 0;
        // The first call has no buffer and only reports the size needed.
        GetPrinterW(printer, 2, nullptr, 0, &needed);
        std::vector<BYTE> buffer(needed);
        if (!GetPrinterW(printer, 2, buffer.data(), needed, &needed)) return {};
        // The record's texts lie inside the buffer, so the name is copied into the returned string
        // before the buffer goes away.
        return reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->pPrinterName;
    }

    testing_support::TemporaryMachineRoot root;
};

TEST_F(OpeningPrinters, OpensTheWholeNameInAnyLetterCase) {
    for (const char16_t* wanted : {u"731RX-4 Production", u"731rx-4 PRODUCTION"}) {
        HANDLE printer = OpenPrinterWithFallback(wanted, true);
        ASSERT_NE(printer, nullptr);
        EXPECT_EQ(NameOf(printer), u"731RX-4 Production");
        ClosePrinter(printer);
    }
}

TEST_F(OpeningPrinters, NeverOpensAPrinterWhoseNameOnlyBeginsWithTheWantedOne) {
    // The error is cleared so that the check below reads what this open set.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(OpenPrinterWithFallback(u"731RX-4", true), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
    // "Office" cannot be opened with all access: neither it again nor
    // "Office Annex" is tried in its place.
    EXPECT_EQ(OpenPrinterWithFallback(u"Office", false), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    HANDLE printer = OpenPrinterWithFallback(u"Office", true);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(NameOf(printer), u"Office");
    ClosePrinter(printer);
    EXPECT_EQ(OpenPrinterWithFallback(nullptr, true), nullptr);
}

TEST_F(OpeningPrinters, AHolderKeepsTheRecordAndReleasesOnReopenAndAtItsEnd) {
    HANDLE first = nullptr;
    {
        PrinterHolder holder;
        holder.Open(u"Office Annex");
        ASSERT_NE(holder.Handle(), nullptr);
        ASSERT_NE(holder.Info(), nullptr);
        EXPECT_EQ(std::u16string(holder.Info()->pPrinterName), u"Office Annex");
        EXPECT_EQ(std::u16string(holder.Info()->pDriverName), kTestDriver);
        first = holder.Handle();
        holder.Open(u"Office");
        ASSERT_NE(holder.Handle(), nullptr);
        EXPECT_EQ(std::u16string(holder.Info()->pPrinterName), u"Office");
        // Opening another printer has already closed the first handle; its saved value serves only
        // as a probe.
        EXPECT_FALSE(ClosePrinter(first));
        first = holder.Handle();
        // A null name still releases the old printer and leaves neither handle nor record.
        holder.Open(nullptr);
        EXPECT_EQ(holder.Handle(), nullptr);
        EXPECT_EQ(holder.Info(), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
        EXPECT_FALSE(ClosePrinter(first));
        holder.Open(u"Office");
        first = holder.Handle();
    }
    EXPECT_FALSE(ClosePrinter(first));
}

}  // namespace
