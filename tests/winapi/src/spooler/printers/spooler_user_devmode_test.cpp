// The user's own default DEVMODE of a printer (level 9) beside the
// printer's (level 8), and what the spooler hands the driver when an
// application asks for a DEVMODE without giving one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/devmode.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

using testing_support::AddTestPrinter;
using testing_support::OpenTestPrinter;

// A whole DEVMODE: `size` public bytes, then `extra` bytes, the last one
// marked.
std::vector<BYTE> MarkedDevmode(WORD size, WORD extra, BYTE mark) {
    // `size` must be at least 72, or the two size fields at 68 to 71 would fall outside the public
    // part. With 220 and 16 the result is 236 bytes and the mark sits at index 235. With no extra
    // bytes the mark lands on the last public byte.
    std::vector<BYTE> devMode(std::size_t{size} + extra, 0);
    std::memcpy(devMode.data() + 68, &size, 2);
    std::memcpy(devMode.data() + 70, &extra, 2);
    devMode.back() = mark;
    return devMode;
}

// The level's DEVMODE, whole; empty for a null one.
std::vector<BYTE> LevelDevmode(HANDLE printer, DWORD level) {
    DWORD needed = 0;
    EXPECT_FALSE(GetPrinterW(printer, level, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    std::vector<BYTE> buffer(needed);
    EXPECT_TRUE(GetPrinterW(printer, level, buffer.data(), needed, &needed));
    // Levels 8 and 9 both consist of a single DEVMODE pointer, so one record type reads either of
    // them.
    PRINTER_INFO_9W info;
    std::memcpy(&info, buffer.data(), sizeof info);
    if (info.pDevMode == nullptr) return {};
    const auto* bytes = reinterpret_cast<const BYTE*>(info.pDevMode);
    // The length comes from the DEVMODE's own fields, such as 220 + 8 = 228. The bytes are copied
    // out because the buffer they lie in dies on return.
    return std::vector<BYTE>(bytes, bytes + info.pDevMode->dmSize + info.pDevMode->dmDriverExtra);
}

bool SetLevel(HANDLE printer, DWORD level, std::vector<BYTE>* devMode) {
    // A null vector becomes a record with a null DEVMODE, which clears the level's value, unlike
    // passing no record.
    PRINTER_INFO_9W info{devMode != nullptr ? reinterpret_cast<LPDEVMODEW>(devMode->data()) : nullptr};
    return SetPrinterW(printer, level, reinterpret_cast<LPBYTE>(&info), 0) != FALSE;
}

// What the spooler keeps for the user, written as another program (or a
// damaged disk) may have left it.
void StoreUserValue(const std::u16string& printer, const std::vector<BYTE>& bytes) {
    // Writes the registry directly and not through SetPrinterW, so the bytes land there unsealed
    // and unchecked. The value is named after the printer. A failed ASSERT leaves just this
    // helper, and the calling test goes on.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Printers\\DevModePerUser", 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, printer.c_str(), 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

std::vector<BYTE> StoredUserValue(const std::u16string& printer) {
    HKEY key = nullptr;
    // Opens the key without creating it, so this fails unless something was stored before. EXPECT
    // is used because ASSERT cannot return from a function with a result.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Printers\\DevModePerUser", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(key, printer.c_str(), nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    std::vector<BYTE> bytes(size);
    EXPECT_EQ(RegQueryValueExW(key, printer.c_str(), nullptr, &type, bytes.data(), &size), ERROR_SUCCESS);
    RegCloseKey(key);
    return bytes;
}

class UserDevmode : public testing::Test {
protected:
    void SetUp() override {
        AddTestPrinter(u"Office");
        admin_ = OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
        user_ = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
        ASSERT_NE(admin_, nullptr);
        ASSERT_NE(user_, nullptr);
    }
    // Runs before the fixture's members are destroyed, so the handles close while the machine root
    // still exists.
    void TearDown() override {
        ClosePrinter(user_);
        ClosePrinter(admin_);
    }

    testing_support::TemporaryMachineRoot root;
    HANDLE admin_ = nullptr;
    HANDLE user_ = nullptr;
};

TEST_F(UserDevmode, LevelNineKeepsTheUsersOwnBesideThePrintersAndFallsBackToIt) {
    EXPECT_TRUE(LevelDevmode(user_, 9).empty()) << "neither the user nor the printer has one";
    std::vector<BYTE> printers = MarkedDevmode(220, 8, 0x11);
    ASSERT_TRUE(SetLevel(admin_, 8, &printers));
    EXPECT_EQ(LevelDevmode(user_, 9), printers);

    // It differs from the printer's in length (236 against 228 bytes) and in mark, so a mix-up of
    // the two cannot pass.
    std::vector<BYTE> own = MarkedDevmode(220, 16, 0x22);
    ASSERT_TRUE(SetLevel(user_, 9, &own)) << "a user sets the own one through a handle of use access";
    EXPECT_EQ(LevelDevmode(user_, 9), own);
    EXPECT_EQ(LevelDevmode(user_, 8), printers);
    // The administrator's handle gives the same DEVMODE, so the value belongs to the user and not
    // to the handle that set it.
    EXPECT_EQ(LevelDevmode(admin_, 9), own);

    // Clearing the user's own one uncovers the printer's default again.
    ASSERT_TRUE(SetLevel(user_, 9, nullptr));
    EXPECT_EQ(LevelDevmode(user_, 9), printers);
}

// The private parts carry the user's passwords: the stored value is sealed.
TEST_F(UserDevmode, TheUsersOwnIsStoredSealed) {
    std::vector<BYTE> own = MarkedDevmode(220, 32, 0x22);
    const char pin[] = "PIN-4711";
    // Byte 220 is the first private one. The 8 characters go in without their terminating null and
    // end at 227, well before the mark at 251.
    std::memcpy(own.data() + 220, pin, sizeof pin - 1);
    ASSERT_TRUE(SetLevel(user_, 9, &own));
    const std::vector<BYTE> stored = StoredUserValue(u"Office");
    // The search gives the end iterator when the text is not found, so the PIN must not appear
    // readable in the stored value. The read below must still give it back whole.
    EXPECT_EQ(std::search(stored.begin(), stored.end(), pin, pin + sizeof pin - 1), stored.end());
    EXPECT_EQ(LevelDevmode(user_, 9), own);
}

TEST_F(UserDevmode, ADamagedOwnDevmodeGivesThePrintersAndOneOfAnotherSizeIsHandedOutAsStored) {
    std::vector<BYTE> printers = MarkedDevmode(220, 8, 0x11);
    ASSERT_TRUE(SetLevel(admin_, 8, &printers));
    // The header promises 220 + 64 = 284 bytes, but 200 are left. The size fields are intact, so
    // the damage shows just by comparing them with the stored length.
    std::vector<BYTE> cut = MarkedDevmode(220, 64, 0x33);
    cut.resize(200);
    struct Case {
        const char* what;
        std::vector<BYTE> stored;
    };
    // The buffer is 76 bytes long, but its public size is changed from 72 to 10, which would end
    // before the size field itself at 68.
    std::vector<BYTE> headless = MarkedDevmode(72, 4, 0x55);
    headless[68] = 10;
    const Case damaged[] = {
        {"shorter than its header", std::vector<BYTE>(40, 0x44)},
        {"cut off before its end", cut},
        {"a public size below the header's", headless},
    };
    for (const Case& c : damaged) {
        StoreUserValue(u"Office", c.stored);
        EXPECT_EQ(LevelDevmode(user_, 9), printers) << c.what;
    }
    // 156 + 40 = 196 bytes agree with the stored length, so the value counts as whole. It comes
    // back as it is and is not padded to 220.
    const std::vector<BYTE> older = MarkedDevmode(156, 40, 0x66);
    StoreUserValue(u"Office", older);
    EXPECT_EQ(LevelDevmode(user_, 9), older);
}

TEST_F(UserDevmode, OtherLevelsAreRefusedAndAnUnknownHandleFails) {
    std::vector<BYTE> own = MarkedDevmode(220, 0, 0x22);
    EXPECT_FALSE(SetLevel(user_, 7, &own));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL);
    // The level is valid, but the printer's default needs more than the use access of this handle.
    EXPECT_FALSE(SetLevel(user_, 8, &own));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    DWORD needed = 0;
    // A value that no open call returned. The error concerns the handle although the buffer is
    // missing as well.
    EXPECT_FALSE(GetPrinterW(reinterpret_cast<HANDLE>(0x1234), 9, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(UserDevmodeForTheDriver, AnOutputAskedForWithoutAnInputStartsFromTheUsersDefault) {
    testing_support::TemporaryMachineRoot root;
    AddTestPrinter(u"Office", winapi::PrinterUserAccess::Use, std::filesystem::path(LOADER_PROBE_PATH).u16string());
    HANDLE printer = OpenTestPrinter(u"Office", PRINTER_ACCESS_USE);
    ASSERT_NE(printer, nullptr);
    // The probe's configuration module answers a DEVMODE of 236 bytes whose
    // last byte is the mode it was asked with.
    const auto askedMode = [&] {
        // The filler 0xEE differs from both expected modes, so a buffer the driver never wrote to
        // would be noticed.
        std::vector<BYTE> devMode(236, 0xEE);
        EXPECT_EQ(DocumentPropertiesW(nullptr, printer, nullptr, reinterpret_cast<PDEVMODEW>(devMode.data()), nullptr,
                                      DM_OUT_BUFFER),
                  IDOK);
        return devMode.back();
    };
    EXPECT_EQ(askedMode(), DM_OUT_BUFFER) << "no DEVMODE to start from";
    std::vector<BYTE> own = MarkedDevmode(220, 16, 0x22);
    ASSERT_TRUE(SetLevel(printer, 9, &own));
    // The arguments are the same as before and still pass no input. The mode grows from 2 to 2 | 8
    // = 10 because the spooler now hands the user's DEVMODE to the driver as input.
    EXPECT_EQ(askedMode(), DM_OUT_BUFFER | DM_IN_BUFFER);
    ClosePrinter(printer);
}

}  // namespace
