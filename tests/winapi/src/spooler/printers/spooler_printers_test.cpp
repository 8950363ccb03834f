/*
 * Runs the printer calls of the spooler API end to end: adding, opening with an access mask,
 * querying, setting defaults, enumerating and deleting. Two helpers first ask for the size and
 * then fill a buffer of that size, and RecordAt copies one fixed-size record out of it. The
 * pointers in such a record lead back into the buffer, so the buffer must outlive any use of them.
 * Error codes are read straight after the failing call, before another API call can replace them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

using testing_support::AddTestPrinter;
using testing_support::OpenTestPrinter;
using winapi::PrinterUserAccess;

class SpoolerPrinters : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets its own root, and the
    // printer counts and reused names here do not depend on which tests ran before.
    testing_support::TemporaryMachineRoot root;
};

// Both calls of the size-query protocol; the buffer keeps the records.
std::vector<BYTE> QueryPrinter(HANDLE printer, DWORD level) {
    DWORD needed = 0;
    EXPECT_FALSE(GetPrinterW(printer, level, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    std::vector<BYTE> buffer(needed);
    EXPECT_TRUE(GetPrinterW(printer, level, buffer.data(), needed, &needed));
    // Returning the vector elides or moves it, so its heap block keeps its address and the
    // pointers stored inside the records stay valid for the caller.
    return buffer;
}

std::vector<BYTE> Enumerate(DWORD level, DWORD& count) {
    DWORD needed = 0;
    // The result is left unchecked because it depends on the data: with nothing to list the sizing
    // call may already succeed. The count the caller sees comes from the second call.
    EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, level, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed);
    EXPECT_TRUE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, level, buffer.data(), needed, &needed, &count));
    return buffer;
}

// The fixed-size records lie one after another at the front of the buffer, so index 2 starts at 2
// * sizeof(Info). The buffer must hold at least index + 1 records. Copying with memcpy avoids
// reading an Info through a BYTE pointer.
template <class Info>
Info RecordAt(const std::vector<BYTE>& buffer, std::size_t index) {
    Info info;
    std::memcpy(&info, buffer.data() + index * sizeof(Info), sizeof info);
    return info;
}

TEST_F(SpoolerPrinters, OpenGrantsWhatTheUserMayHave) {
    AddTestPrinter(u"No Access", PrinterUserAccess::None);
    AddTestPrinter(u"Use Only", PrinterUserAccess::Use);
    AddTestPrinter(u"Full", PrinterUserAccess::Full);
    // The rows with access 0 and READ_CONTROL show that a user with use rights may ask for less
    // than PRINTER_ACCESS_USE, but not for more. "FULL" finds "Full", so the lookup ignores case.
    const struct {
        const char16_t* printer;
        ACCESS_MASK desired;
        DWORD error;  // 0: opens
    } cases[] = {
        {u"No Access", PRINTER_ACCESS_USE, ERROR_ACCESS_DENIED},
        {u"Use Only", PRINTER_ACCESS_USE, 0},
        {u"Use Only", READ_CONTROL, 0},
        {u"Use Only", 0, 0},
        {u"Use Only", PRINTER_ALL_ACCESS, ERROR_ACCESS_DENIED},
        {u"Use Only", PRINTER_ACCESS_ADMINISTER, ERROR_ACCESS_DENIED},
        {u"Full", PRINTER_ALL_ACCESS, 0},
        {u"FULL", PRINTER_ACCESS_USE, 0},
        {u"Unknown", PRINTER_ACCESS_USE, ERROR_INVALID_PRINTER_NAME},
        {u"", PRINTER_ACCESS_USE, ERROR_INVALID_PRINTER_NAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << std::string(c.printer, c.printer + std::char_traits<char16_t>::length(c.printer))
                               << " access " << c.desired);
        // Clears the code left by the previous row, so that a failure which sets no error cannot
        // pass on a stale one.
        SetLastError(0);
        HANDLE printer = OpenTestPrinter(c.printer, c.desired);
        // Checks both directions: a row with error 0 must give a handle, and any other row must
        // give null.
        EXPECT_EQ(printer != nullptr, c.error == 0);
        if (printer != nullptr) ClosePrinter(printer);
        else EXPECT_EQ(GetLastError(), c.error);
    }
    HANDLE printer = nullptr;
    // A null name is refused with the same error as an empty or unknown one.
    EXPECT_FALSE(OpenPrinterW(nullptr, &printer, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
}

TEST_F(SpoolerPrinters, LevelTwoCarriesTheRecordAndItsDevMode) {
    AddTestPrinter(u"Plain");
    // 250 bytes in all, so the last private byte is index 249. Marking it shows whether the
    // private part was copied too and not just the 220 public bytes.
    std::vector<BYTE> devMode(220 + 30, 0);
    // The size fields are little-endian WORDs. Both values fit in the low byte, so the high bytes
    // at 69 and 71 can stay 0.
    devMode[68] = 220;  // dmSize
    devMode[70] = 30;   // dmDriverExtra
    devMode[249] = 0x5A;
    std::u16string name = u"With DevMode", port = u"LPT1:", driver = testing_support::kTestDriver,
                   processor = u"WinPrint", comment = u"second floor";
    PRINTER_INFO_2W info{};
    info.pPrinterName = name.data();
    info.pPortName = port.data();
    info.pDriverName = driver.data();
    info.pPrintProcessor = processor.data();
    info.pComment = comment.data();
    info.pDevMode = reinterpret_cast<LPDEVMODEW>(devMode.data());
    info.Attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_RAW_ONLY;
    HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
    ASSERT_NE(printer, nullptr);

    const std::vector<BYTE> buffer = QueryPrinter(printer, 2);
    const auto read = RecordAt<PRINTER_INFO_2W>(buffer, 0);
    EXPECT_EQ(read.pServerName, nullptr);
    EXPECT_EQ(std::u16string(read.pPrinterName), name);
    EXPECT_EQ(std::u16string(read.pPortName), port);
    EXPECT_EQ(std::u16string(read.pDriverName), driver);
    EXPECT_EQ(std::u16string(read.pComment), comment);
    // The share name was left null when adding, and comes back as null and not as an empty string.
    EXPECT_EQ(read.pShareName, nullptr);
    EXPECT_EQ(read.Attributes, PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_RAW_ONLY);
    // Fatal on null, because the lines below read through the pointer.
    ASSERT_NE(read.pDevMode, nullptr);
    const auto* copied = reinterpret_cast<const BYTE*>(read.pDevMode);
    EXPECT_EQ(std::vector<BYTE>(copied, copied + devMode.size()), devMode);
    // The strings and the DEVMODE must lie in the caller's buffer, not in memory that belongs to
    // the spooler.
    for (const void* inside : {static_cast<const void*>(read.pPrinterName), static_cast<const void*>(read.pDevMode)}) {
        EXPECT_GE(inside, static_cast<const void*>(buffer.data()));
        EXPECT_LT(inside, static_cast<const void*>(buffer.data() + buffer.size()));
    }

    DWORD needed = 0;
    // A buffer one byte short must fail as a null one does and still report the full size.
    std::vector<BYTE> small(buffer.size() - 1);
    EXPECT_FALSE(GetPrinterW(printer, 2, small.data(), static_cast<DWORD>(small.size()), &needed));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(needed, buffer.size());
    // There is no buffer here either, yet the error is about the level, so the level is judged
    // before the size.
    EXPECT_FALSE(GetPrinterW(printer, 3, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL);
    ClosePrinter(printer);
}

TEST_F(SpoolerPrinters, LevelEightSetsTheDefaultDevModeForAnAdministrator) {
    AddTestPrinter(u"Office");
    std::vector<BYTE> devMode(220 + 4, 0);
    devMode[68] = 220;
    devMode[70] = 4;
    devMode[223] = 0x7E;
    PRINTER_INFO_8W defaults{reinterpret_cast<LPDEVMODEW>(devMode.data())};
    HANDLE user = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    EXPECT_FALSE(SetPrinterW(user, 8, reinterpret_cast<LPBYTE>(&defaults), 0));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    HANDLE admin = OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
    // Full access does not help here: level 2 is refused for its number. The argument is just a
    // PRINTER_INFO_8W, so it must not be read as the larger level 2 record.
    EXPECT_FALSE(SetPrinterW(admin, 2, reinterpret_cast<LPBYTE>(&defaults), 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL);
    ASSERT_TRUE(SetPrinterW(admin, 8, reinterpret_cast<LPBYTE>(&defaults), 0));
    // The user's handle was opened before the change and must still see the new default.
    const std::vector<BYTE> buffer = QueryPrinter(user, 2);
    const auto read = RecordAt<PRINTER_INFO_2W>(buffer, 0);
    ASSERT_NE(read.pDevMode, nullptr);
    EXPECT_EQ(reinterpret_cast<const BYTE*>(read.pDevMode)[223], 0x7E);
    // A null DEVMODE at level 8 removes the default again.
    PRINTER_INFO_8W none{nullptr};
    ASSERT_TRUE(SetPrinterW(admin, 8, reinterpret_cast<LPBYTE>(&none), 0));
    // The temporary buffer is gone after this statement, which is fine because the pointer is
    // compared with null and not followed.
    EXPECT_EQ(RecordAt<PRINTER_INFO_2W>(QueryPrinter(user, 2), 0).pDevMode, nullptr);
    ClosePrinter(admin);
    ClosePrinter(user);
}

TEST_F(SpoolerPrinters, EnumeratesLocalPrintersInTheOrderAdded) {
    // This order is neither ascending nor descending, so a sorted list would fail the comparison
    // below.
    for (const char16_t* name : {u"Zulu", u"Alpha", u"Mike"}) AddTestPrinter(name);
    DWORD count = 0;
    const std::vector<BYTE> level4 = Enumerate(4, count);
    ASSERT_EQ(count, 3u);
    const std::u16string expected[] = {u"Zulu", u"Alpha", u"Mike"};
    for (DWORD i = 0; i < count; ++i) {
        const auto info = RecordAt<PRINTER_INFO_4W>(level4, i);
        EXPECT_EQ(std::u16string(info.pPrinterName), expected[i]);
        EXPECT_EQ(info.pServerName, nullptr);
    }
    const std::vector<BYTE> level5 = Enumerate(5, count);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(std::u16string(RecordAt<PRINTER_INFO_5W>(level5, 2).pPortName), u"IP_192.0.2.7");

    DWORD needed = 0;
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &count));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(needed, level4.size());
    // The count still held 3 from the call before, so a failing call has to reset it.
    EXPECT_EQ(count, 0u);
    // With no connections there is nothing to write, so even a null buffer of size 0 succeeds.
    EXPECT_TRUE(EnumPrintersW(PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count));
    EXPECT_EQ(count, 0u);
}

TEST_F(SpoolerPrinters, AddRefusesWhatCannotBeAPrinter) {
    AddTestPrinter(u"Taken");
    std::u16string port = u"LPT1:", driver = testing_support::kTestDriver, unknownDriver = u"No Such Driver",
                   processor = u"WinPrint";
    // "taken" clashes with "Taken" because names are compared without case. An empty name is an
    // invalid parameter here, whereas opening one reports an invalid printer name.
    const struct {
        std::u16string name;
        std::u16string* driver;
        DWORD error;
    } cases[] = {
        {u"taken", &driver, ERROR_PRINTER_ALREADY_EXISTS}, {u"Back\\Slash", &driver, ERROR_INVALID_PRINTER_NAME},
        {u"Com,ma", &driver, ERROR_INVALID_PRINTER_NAME},  {u"Fine", &unknownDriver, ERROR_UNKNOWN_PRINTER_DRIVER},
        {u"", &driver, ERROR_INVALID_PARAMETER},
    };
    // Taken by value: the rows are const, and the record needs a writable pointer to the name.
    for (auto c : cases) {
        PRINTER_INFO_2W info{};
        info.pPrinterName = c.name.data();
        info.pPortName = port.data();
        info.pDriverName = c.driver->data();
        info.pPrintProcessor = processor.data();
        EXPECT_EQ(AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info)), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
    DWORD count = 0;
    Enumerate(4, count);
    // Just "Taken" is left, so none of the refused calls added a printer.
    EXPECT_EQ(count, 1u);
}

TEST_F(SpoolerPrinters, DeleteNeedsTheRightAndTakesTheDataAlong) {
    AddTestPrinter(u"Old");
    HANDLE full = OpenTestPrinter(u"Old", PRINTER_ALL_ACCESS);
    BYTE value[2] = {1, 2};
    ASSERT_EQ(SetPrinterDataW(full, const_cast<LPWSTR>(u"Kept"), REG_BINARY, value, 2), ERROR_SUCCESS);
    // Opened before the deletion, to see afterwards what a handle to a deleted printer does.
    HANDLE user = OpenTestPrinter(u"Old", PRINTER_ACCESS_USE);
    EXPECT_FALSE(DeletePrinter(user));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(DeletePrinter(full));
    DWORD needed = 0;
    // The handle itself is still open, so the error names the missing printer and not the handle.
    // It can still be closed below.
    EXPECT_FALSE(GetPrinterW(user, 2, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
    ClosePrinter(user);
    ClosePrinter(full);
    // The first close ended the handle, so a second one fails.
    EXPECT_FALSE(ClosePrinter(full));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

    // The same name is used again so that data left behind by the deleted printer would show up
    // under the new one.
    AddTestPrinter(u"Old");
    HANDLE reborn = OpenTestPrinter(u"Old", PRINTER_ACCESS_USE);
    EXPECT_EQ(GetPrinterDataW(reborn, const_cast<LPWSTR>(u"Kept"), nullptr, nullptr, 0, &needed), ERROR_FILE_NOT_FOUND);
    ClosePrinter(reborn);
}

}  // namespace
