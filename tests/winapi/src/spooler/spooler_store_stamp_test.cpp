#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

constexpr char16_t kPrinter[] = u"Stamped";

class SpoolerStoreStamps : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(kPrinter);
        printer = testing_support::OpenTestPrinter(kPrinter, PRINTER_ALL_ACCESS);
        ASSERT_NE(printer, nullptr);
        ReadEveryStore();
        before = winapi::TakeSpoolerStoreStamp();
    }
    void TearDown() override { ClosePrinter(printer); }

    // What reading the stores leaves behind (their lock files) is there
    // before the first stamp.
    void ReadEveryStore() {
        DWORD needed = 0;
        GetPrinterW(printer, 2, nullptr, 0, &needed);
        std::u16string name = u"InstallableOptions";
        GetPrinterDataW(printer, name.data(), nullptr, nullptr, 0, &needed);
        DWORD returned = 0;
        EnumFormsW(printer, 1, nullptr, 0, &needed, &returned);
    }

    void StoreData(std::vector<BYTE> bytes) {
        std::u16string name = u"InstallableOptions";
        ASSERT_EQ(SetPrinterDataW(printer, name.data(), REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }

    testing_support::TemporaryMachineRoot root;
    HANDLE printer = nullptr;
    winapi::SpoolerStoreStamp before;
};

TEST_F(SpoolerStoreStamps, ReadingTheStoresLeavesTheStamp) {
    ReadEveryStore();
    EXPECT_EQ(winapi::TakeSpoolerStoreStamp(), before);
}

TEST_F(SpoolerStoreStamps, ChangeWithThePrinterData) {
    StoreData({1, 2, 3});
    const winapi::SpoolerStoreStamp once = winapi::TakeSpoolerStoreStamp();
    EXPECT_NE(once, before);
    StoreData({1, 2, 4});
    EXPECT_NE(winapi::TakeSpoolerStoreStamp(), once);
}

TEST_F(SpoolerStoreStamps, ChangeWithThePrinters) {
    testing_support::AddTestPrinter(u"Second");
    EXPECT_NE(winapi::TakeSpoolerStoreStamp(), before);
}

TEST_F(SpoolerStoreStamps, ChangeWithTheForms) {
    std::u16string name = u"Stamp Card";
    FORM_INFO_1W form{FORM_USER, name.data(), {100000, 150000}, {0, 0, 100000, 150000}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form))) << GetLastError();
    EXPECT_NE(winapi::TakeSpoolerStoreStamp(), before);
}

// A store that another process replaces, as every writer does (a new
// file renamed over it), and a root that goes away and comes back under
// the same name, change the stamp of the next call too.
TEST_F(SpoolerStoreStamps, ChangeWithAStoreReplacedOutsideThisProcess) {
    const std::filesystem::path store = root.path() / "spooler" / "forms.store";
    std::filesystem::copy_file(store, root.path() / "spooler" / "forms.new");
    std::filesystem::rename(root.path() / "spooler" / "forms.new", store);
    const winapi::SpoolerStoreStamp replaced = winapi::TakeSpoolerStoreStamp();
    EXPECT_NE(replaced.forms, before.forms);
    EXPECT_EQ(replaced.printers, before.printers);

    std::filesystem::remove_all(root.path());
    EXPECT_NE(winapi::TakeSpoolerStoreStamp().forms, replaced.forms);
    EXPECT_TRUE(std::filesystem::exists(store)) << "the root is laid out anew";
}

// Without a watch (here the printers' data folder is gone, so it cannot be
// watched), each stamp asks the files of the root itself.
TEST_F(SpoolerStoreStamps, ChangeWithTheFormsWhenAFolderCannotBeWatched) {
    std::filesystem::remove_all(root.path() / "spooler" / "printer-data");
    const winapi::SpoolerStoreStamp unwatched = winapi::TakeSpoolerStoreStamp();
    EXPECT_EQ(unwatched.forms, before.forms);
    std::u16string name = u"Unwatched Card";
    FORM_INFO_1W form{FORM_USER, name.data(), {100000, 150000}, {0, 0, 100000, 150000}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form))) << GetLastError();
    EXPECT_NE(winapi::TakeSpoolerStoreStamp().forms, unwatched.forms);
}

}  // namespace
