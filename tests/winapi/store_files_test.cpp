// Store files on disk: what a failed write leaves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

using Bytes = std::vector<BYTE>;

// While it lives, no file of this process can grow past `bytes`, as on a
// full disk: a write past the limit fails (EFBIG) instead of raising
// SIGXFSZ. The limit needs no privilege and holds for root too.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit drops, and the destructor raises the limit before it
    // gives the handler back. In the other order a write between the two steps could still end the
    // process by signal.
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Only the soft limit changes. The hard limit keeps its saved value, so the destructor can
        // raise the soft one again without privilege.
        limited.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the old limit back when it dies, while the original is still meant to hold
    // it down.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    sighandler_t previousHandler_;
    rlimit saved_{};
};

// Searches all subfolders, since the stores keep their files at different depths. The paths are
// relative to `folder`, so a failure message shows the place within the root and not its random
// name.
std::vector<std::string> TemporaryFilesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().lexically_relative(folder).string());
    }
    return found;
}

TEST(StoreFiles, AFailedWriteLeavesNoTemporaryFileAndALaterOneSucceeds) {
    // Declared first and so destroyed last: the handles are closed at the end of the body while
    // the store files still exist.
    testing_support::TemporaryMachineRoot root;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Full", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    testing_support::AddTestPrinter(u"Office");
    const HANDLE printer = testing_support::OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
    ASSERT_NE(printer, nullptr);
    // Both stores sit behind one pair of signatures, so the same steps run on each. A getter takes
    // a buffer at full capacity and shrinks it to the reported size, so comparing vectors checks
    // length as well as content.
    const struct {
        const char* what;
        std::function<DWORD(const char16_t* name, const Bytes& data)> set;
        std::function<DWORD(const char16_t* name, Bytes& data)> get;
    } stores[] = {
        {"a registry hive",
         [&](const char16_t* name, const Bytes& data) {
             return static_cast<DWORD>(
                 RegSetValueExW(key, name, 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size())));
         },
         [&](const char16_t* name, Bytes& data) {
             // Goes in as the buffer's capacity and comes back as the value's size in bytes.
             auto size = static_cast<DWORD>(data.size());
             const LSTATUS result = RegQueryValueExW(key, name, nullptr, nullptr, data.data(), &size);
             data.resize(size);
             return static_cast<DWORD>(result);
         }},
        {"a printer's data",
         [&](const char16_t* name, const Bytes& data) {
             Bytes copy = data;
             return SetPrinterDataExW(printer, u"PrinterDriverData", name, REG_BINARY, copy.data(),
                                      static_cast<DWORD>(copy.size()));
         },
         [&](const char16_t* name, Bytes& data) {
             DWORD needed = 0;
             const DWORD result = GetPrinterDataExW(printer, u"PrinterDriverData", name, nullptr, data.data(),
                                                    static_cast<DWORD>(data.size()), &needed);
             data.resize(needed);
             return result;
         }},
    };
    const Bytes small(16, 0x11);
    // 256 KiB is four times the 64 KiB limit below, so a file that holds this value in full cannot
    // be completed under it.
    const Bytes big(256 * 1024, 0xAB);
    for (const auto& store : stores) {
        SCOPED_TRACE(store.what);
        ASSERT_EQ(store.set(u"Kept", small), ERROR_SUCCESS);
        {
            // Lives only to the end of this block; the reads and the repeated write below run
            // without the limit.
            const FileSizeLimit fullDisk(64 * 1024);
            EXPECT_NE(store.set(u"Big", big), ERROR_SUCCESS);
        }
        EXPECT_EQ(TemporaryFilesBelow(root.path()), std::vector<std::string>{});
        Bytes read(big.size());
        // The failed write must not cost the store what it held before.
        EXPECT_EQ(store.get(u"Kept", read), ERROR_SUCCESS);
        EXPECT_EQ(read, small);
        // The read of the small value left the buffer at 16 bytes. It gets its full capacity back,
        // zeroed, so that no old bytes can pass for a result.
        read.assign(big.size(), 0);
        // A value whose write was refused must not be readable either, say from a copy kept in
        // memory.
        EXPECT_EQ(store.get(u"Big", read), ERROR_FILE_NOT_FOUND);

        ASSERT_EQ(store.set(u"Big", big), ERROR_SUCCESS) << "a write once there is space again";
        read.assign(big.size(), 0);
        EXPECT_EQ(store.get(u"Big", read), ERROR_SUCCESS);
        EXPECT_EQ(read, big);
    }
    ClosePrinter(printer);
    RegCloseKey(key);
}

}  // namespace
