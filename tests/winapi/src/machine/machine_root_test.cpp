// The machine root on disk: the modes of the folders and files it is made of,
// and the store among them that is damaged.
#include "winapi/machine_root.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/crypt.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

// Sets the process's umask for the object's lifetime.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t saved_;
};

// The permission bits in octal, as in "0755".
std::string ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(status.st_mode & 07777));
    return text;
}

// Makes the per-user key file.
void ProtectSomething() {
    std::string text = "secret";
    DATA_BLOB in{static_cast<DWORD>(text.size()), reinterpret_cast<BYTE*>(text.data())};
    DATA_BLOB out{};
    ASSERT_TRUE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        << GetLastError();
    LocalFree(out.pbData);
}

// Lays out a root (the root folder made by the layout) and writes to each
// kind of store in it and to the per-user key file.
void FillRoot() {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Modes", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    RegCloseKey(key);
    testing_support::AddTestPrinter(u"Office");
    const HANDLE printer = testing_support::OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
    BYTE one[4] = {1};
    ASSERT_EQ(SetPrinterDataExW(printer, u"PrinterDriverData", u"Flag", REG_DWORD, one, 4), ERROR_SUCCESS);
    ClosePrinter(printer);
    ProtectSomething();
}

TEST(MachineRoot, FoldersAndFilesGetTheirModesWhateverTheUmask) {
    // Everything else: folders 0755, files 0644.
    const std::map<std::string, std::string> ownModes = {
        {"protect", "0700"},
        {"protect/user.key", "0600"},
        {"registry/HKEY_CURRENT_USER.store", "0600"},
        {"registry/HKEY_CURRENT_USER.store.lock", "0600"},
    };
    for (const mode_t mask : {0000, 0077, 0022}) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        const ScopedUmask umask(mask);
        testing_support::TemporaryMachineRoot root(testing_support::RootFolder::MadeByTheLayout);
        FillRoot();
        EXPECT_EQ(ModeOf(root.path()), "0755");
        std::vector<std::string> seen;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
            const std::string relative = entry.path().lexically_relative(root.path()).string();
            const auto own = ownModes.find(relative);
            const std::string expected = own != ownModes.end() ? own->second : entry.is_directory() ? "0755" : "0644";
            EXPECT_EQ(ModeOf(entry.path()), expected) << relative;
            seen.push_back(relative);
        }
        for (const auto& [relative, mode] : ownModes) EXPECT_NE(std::ranges::count(seen, relative), 0) << relative;
        EXPECT_GT(seen.size(), ownModes.size() + 10) << "the root is laid out";
    }
}

TEST(MachineRoot, NamesTheFirstMachineStoreThatDoesNotRead) {
    testing_support::TemporaryMachineRoot root;
    ASSERT_TRUE(testing_support::AddTestDriver(testing_support::kTestDriver, u"config.dll"));
    EXPECT_EQ(winapi::DamagedMachineStore(), "");
    // Each store damaged comes before those damaged already.
    for (const char* store : {"spooler/drivers.store", "spooler/printers.store", "machine.store"}) {
        SCOPED_TRACE(store);
        std::ofstream(root.path() / store, std::ios::binary | std::ios::trunc) << "not a store\n";
        EXPECT_EQ(winapi::DamagedMachineStore(), (root.path() / store).string());
    }
}

}  // namespace
