/*
 * Checks the typed values stored with a printer: writing, reading, deleting and listing them, and
 * which handles may do so. The fixture opens one printer twice, with full access and with use
 * access, so that a test can write through the first handle and read or be refused through the
 * second. The plain functions take just a value name and work in one fixed key, while the Ex
 * functions name the key themselves. These functions return their error code directly, so the
 * tests do not look at GetLastError.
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

using Bytes = std::vector<BYTE>;
using testing_support::AddTestPrinter;
using testing_support::OpenTestPrinter;

// Casts away const because the plain functions take writable name pointers. Use it only for calls
// that do not write to the name, since string literals must not be modified.
LPWSTR Name(const char16_t* text) { return const_cast<LPWSTR>(text); }

class SpoolerPrinterData : public testing::Test {
protected:
    void SetUp() override {
        AddTestPrinter(u"Office");
        admin = OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
        user = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
        // A fatal failure here keeps gtest from running the test body, so tests can use both
        // handles without checking them.
        ASSERT_NE(admin, nullptr);
        ASSERT_NE(user, nullptr);
    }
    void TearDown() override {
        ClosePrinter(admin);
        ClosePrinter(user);
    }

    // Built before SetUp adds the printer and destroyed after TearDown has closed the handles, so
    // the handles never outlast it.
    testing_support::TemporaryMachineRoot root;
    HANDLE admin = nullptr;
    HANDLE user = nullptr;
};

TEST_F(SpoolerPrinterData, TypedValuesRoundTripUnderTheirKeys) {
    const std::u16string text = u"Tray 3";
    const DWORD number = 0xCAFE;
    // The explicit length keeps the embedded nulls: seven characters for each name with its
    // terminator, plus one more null to end the list, make 15.
    const std::u16string bins(u"Tray 1\0Tray 2\0\0", 15);
    const struct {
        const char16_t* key;
        const char16_t* value;
        DWORD type;
        Bytes data;
    } cases[] = {
        {u"PrinterDriverData", u"Name", REG_SZ,
         Bytes(reinterpret_cast<const BYTE*>(text.c_str()),
               reinterpret_cast<const BYTE*>(text.c_str() + text.size() + 1))},
        {u"PrinterDriverData", u"Count", REG_DWORD,
         Bytes(reinterpret_cast<const BYTE*>(&number), reinterpret_cast<const BYTE*>(&number + 1))},
        {u"DsDriver", u"printBinNames", REG_MULTI_SZ,
         Bytes(reinterpret_cast<const BYTE*>(bins.data()), reinterpret_cast<const BYTE*>(bins.data() + bins.size()))},
        {u"PrinterDriverData", u"Empty", REG_BINARY, {}},
    };
    // Copies each row because the rows are const and SetPrinterDataExW takes a writable data
    // pointer.
    for (auto c : cases) {
        ASSERT_EQ(SetPrinterDataExW(admin, c.key, c.value, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
                  ERROR_SUCCESS);
    }
    // Reads after all values are written, so one value overwriting another would show. The user
    // handle is used because reading needs no administering access.
    for (const auto& c : cases) {
        DWORD type = 0;
        DWORD needed = 0;
        // 64 bytes hold the largest value, the 30 bytes of the bin list. Cutting the buffer to
        // needed makes the comparison cover the reported length too, down to zero for the empty
        // value.
        Bytes read(64, 0xEE);
        ASSERT_EQ(GetPrinterDataExW(user, c.key, c.value, &type, read.data(), 64, &needed), ERROR_SUCCESS);
        read.resize(needed);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(read, c.data);
    }
    // The plain functions work on "PrinterDriverData".
    DWORD needed = 0;
    DWORD read = 0;
    // The value was stored as "Count", so value names match without case. The type pointer may be
    // null when the type is not wanted.
    EXPECT_EQ(GetPrinterDataW(user, Name(u"COUNT"), nullptr, reinterpret_cast<BYTE*>(&read), 4, &needed),
              ERROR_SUCCESS);
    EXPECT_EQ(read, number);
}

TEST_F(SpoolerPrinterData, ErrorPathsLeaveTheBufferAlone) {
    const Bytes stored(10, 0x11);
    BYTE data[10];
    std::memcpy(data, stored.data(), 10);
    ASSERT_EQ(SetPrinterDataW(admin, Name(u"Ten"), REG_BINARY, data, 10), ERROR_SUCCESS);
    // Not obtained from OpenPrinterW, so it must be refused as a handle.
    const HANDLE madeUp = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(0x4444));
    const struct {
        const char* what;
        HANDLE printer;
        const char16_t* key;  // null: GetPrinterDataW
        const char16_t* value;
        DWORD size;
        DWORD error;
        DWORD needed;
    } cases[] = {
        {"missing value", user, nullptr, u"Absent", 16, ERROR_FILE_NOT_FOUND, 0},
        {"missing key", user, u"NoSuchKey", u"Ten", 16, ERROR_FILE_NOT_FOUND, 0},
        {"buffer too small", user, nullptr, u"Ten", 9, ERROR_MORE_DATA, 10},
        {"size query", user, u"PrinterDriverData", u"Ten", 0, ERROR_MORE_DATA, 10},
        {"not a printer", madeUp, nullptr, u"Ten", 16, ERROR_INVALID_HANDLE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BYTE buffer[16];
        std::memset(buffer, 0xEE, sizeof buffer);
        DWORD needed = 0;
        // A size of zero goes with a null buffer, which makes the call a size query.
        BYTE* target = c.size != 0 ? buffer : nullptr;
        const DWORD result = c.key == nullptr
                                 ? GetPrinterDataW(c.printer, Name(c.value), nullptr, target, c.size, &needed)
                                 : GetPrinterDataExW(c.printer, c.key, c.value, nullptr, target, c.size, &needed);
        EXPECT_EQ(result, c.error);
        EXPECT_EQ(needed, c.needed);
        // Compares all 16 bytes. In the row with room for 9 of the 10 bytes, this shows that no
        // partial value was copied.
        EXPECT_EQ(Bytes(buffer, buffer + 16), Bytes(16, 0xEE));
    }
    DWORD needed = 0;
    // The pointer for the needed size is required even in a size query. A null buffer is accepted
    // only together with size zero, so claiming 4 bytes is an error.
    EXPECT_EQ(GetPrinterDataW(user, Name(u"Ten"), nullptr, nullptr, 0, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GetPrinterDataW(user, Name(u"Ten"), nullptr, nullptr, 4, &needed), ERROR_INVALID_PARAMETER);
}

TEST_F(SpoolerPrinterData, OnlyAnAdministeringHandleChangesData) {
    BYTE one[4] = {1};
    EXPECT_EQ(SetPrinterDataW(user, Name(u"Flag"), REG_DWORD, one, 4), ERROR_ACCESS_DENIED);
    EXPECT_EQ(SetPrinterDataExW(user, u"DsDriver", u"Flag", REG_DWORD, one, 4), ERROR_ACCESS_DENIED);
    ASSERT_EQ(SetPrinterDataW(admin, Name(u"Flag"), REG_DWORD, one, 4), ERROR_SUCCESS);
    EXPECT_EQ(DeletePrinterDataW(user, Name(u"Flag")), ERROR_ACCESS_DENIED);
    DWORD needed = 0;
    // A size query answering "more data" proves the value exists, so the refused deletion left it
    // in place. After the real deletion the same query finds nothing.
    EXPECT_EQ(GetPrinterDataW(user, Name(u"Flag"), nullptr, nullptr, 0, &needed), ERROR_MORE_DATA);
    EXPECT_EQ(DeletePrinterDataW(admin, Name(u"Flag")), ERROR_SUCCESS);
    EXPECT_EQ(DeletePrinterDataW(admin, Name(u"Flag")), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetPrinterDataW(user, Name(u"Flag"), nullptr, nullptr, 0, &needed), ERROR_FILE_NOT_FOUND);
}

TEST_F(SpoolerPrinterData, KeyNamesBeyondTheRegistryLimitsAreRefused) {
    // Joins one-letter names with backslashes, so three levels give k\k\k.
    const auto chain = [](std::size_t levels) {
        std::u16string path = u"k";
        for (std::size_t level = 1; level < levels; ++level) path += u"\\k";
        return path;
    };
    const struct {
        const char* what;
        std::u16string key;
        DWORD error;
    } cases[] = {
        {"a name of 255 characters", std::u16string(255, u'n'), ERROR_SUCCESS},
        {"a name of 256 characters", std::u16string(256, u'n'), ERROR_INVALID_PARAMETER},
        {"512 levels", chain(512), ERROR_SUCCESS},
        {"513 levels", chain(513), ERROR_INVALID_PARAMETER},
        {"10,000 levels", chain(10000), ERROR_INVALID_PARAMETER},
    };
    BYTE one[4] = {1};
    // Tests both sides of each limit. Deleting must give the same result as setting, and in the
    // accepted rows it removes the value just written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SetPrinterDataExW(admin, c.key.c_str(), u"Flag", REG_DWORD, one, 4), c.error);
        EXPECT_EQ(DeletePrinterDataExW(admin, c.key.c_str(), u"Flag"), c.error);
    }
}

TEST_F(SpoolerPrinterData, TheSpoolFolderIsAnsweredUnlessThePrinterHoldsOne) {
    char16_t folder[512] = {};
    DWORD needed = 0;
    DWORD type = 0;
    // Two bytes of the zeroed buffer are withheld, so the last character stays null and the text
    // read below always ends.
    ASSERT_EQ(GetPrinterDataW(user, Name(u"DefaultSpoolDirectory"), &type, reinterpret_cast<BYTE*>(folder),
                              sizeof folder - 2, &needed),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(std::filesystem::path(std::u16string(folder)), root.path() / "Windows/System32/spool/PRINTERS");
    // The folder is made up by the plain function when no value is stored. The Ex function looks
    // for a stored value and finds none.
    EXPECT_EQ(GetPrinterDataExW(user, u"PrinterDriverData", u"DefaultSpoolDirectory", nullptr, nullptr, 0, &needed),
              ERROR_FILE_NOT_FOUND);

    std::u16string own = u"/elsewhere";
    // The size is in bytes with the terminator: ten characters plus one, times two, is 22. From
    // here on the stored text wins over the built-in answer.
    ASSERT_EQ(SetPrinterDataW(admin, Name(u"DefaultSpoolDirectory"), REG_SZ, reinterpret_cast<BYTE*>(own.data()),
                              static_cast<DWORD>((own.size() + 1) * 2)),
              ERROR_SUCCESS);
    ASSERT_EQ(GetPrinterDataW(user, Name(u"DefaultSpoolDirectory"), &type, reinterpret_cast<BYTE*>(folder),
                              sizeof folder - 2, &needed),
              ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(folder), own);
}

TEST_F(SpoolerPrinterData, EnumeratesKeysAndValues) {
    BYTE data[3] = {7, 8, 9};
    ASSERT_EQ(SetPrinterDataExW(admin, u"DsDriver", u"printBinNames", REG_BINARY, data, 3), ERROR_SUCCESS);
    ASSERT_EQ(SetPrinterDataExW(admin, u"DsDriver\\Sub", u"x", REG_BINARY, data, 1), ERROR_SUCCESS);
    ASSERT_EQ(SetPrinterDataExW(admin, u"DsDriver", u"second", REG_BINARY, data, 2), ERROR_SUCCESS);

    DWORD needed = 0;
    EXPECT_EQ(EnumPrinterKeyW(user, u"", nullptr, 0, &needed), ERROR_MORE_DATA);
    // Filled with question marks so that both closing nulls must come from the call.
    std::u16string keys(needed / 2, u'?');
    ASSERT_EQ(EnumPrinterKeyW(user, u"", keys.data(), needed, &needed), ERROR_SUCCESS);
    // Only direct subkeys are listed, so DsDriver appears without its Sub. Eight letters, the
    // name's terminator and the list's own make ten characters.
    EXPECT_EQ(keys, std::u16string(u"DsDriver\0\0", 10));
    EXPECT_EQ(EnumPrinterKeyW(user, u"Missing", nullptr, 0, &needed), ERROR_FILE_NOT_FOUND);

    DWORD count = 0;
    EXPECT_EQ(EnumPrinterDataExW(user, u"DsDriver", nullptr, 0, &needed, &count), ERROR_MORE_DATA);
    std::vector<BYTE> buffer(needed);
    ASSERT_EQ(EnumPrinterDataExW(user, u"DsDriver", buffer.data(), needed, &needed, &count), ERROR_SUCCESS);
    // The value under DsDriver\Sub is not counted, and the two others come in the order they were
    // written.
    ASSERT_EQ(count, 2u);
    PRINTER_ENUM_VALUESW values[2];
    // The copied records point to names and data inside the buffer, which must stay alive for the
    // checks below.
    std::memcpy(values, buffer.data(), sizeof values);
    EXPECT_EQ(std::u16string(values[0].pValueName), u"printBinNames");
    // The length is in bytes and includes the terminator: 13 characters plus one, times two.
    EXPECT_EQ(values[0].cbValueName, 28u);
    EXPECT_EQ(Bytes(values[0].pData, values[0].pData + values[0].cbData), Bytes({7, 8, 9}));
    EXPECT_EQ(std::u16string(values[1].pValueName), u"second");
    EXPECT_EQ(values[1].cbData, 2u);
}

}  // namespace
