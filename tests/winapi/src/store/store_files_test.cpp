// Store files on disk: what a failed write leaves behind, reading a
// machine root that cannot be written, and reading a store again after
// its file changed.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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
    // The signal is ignored before the limit drops. In the other order, a write in between could
    // end the process.
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Just the soft limit changes. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privilege.
        limited.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    // Undone in reverse order: the limit goes up first, so the old signal handling never meets the
    // small limit.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    sighandler_t previousHandler_;
    rlimit saved_{};
};

// Gives paths relative to the folder, so that a failed comparison prints which files were left.
// Files with other extensions, such as the stores themselves, do not count.
std::vector<std::string> TemporaryFilesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().lexically_relative(folder).string());
    }
    return found;
}

TEST(StoreFiles, AFailedWriteLeavesNoTemporaryFileAndALaterOneSucceeds) {
    testing_support::TemporaryMachineRoot root;
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Full", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    testing_support::AddTestPrinter(u"Office");
    const HANDLE printer = testing_support::OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
    ASSERT_NE(printer, nullptr);
    // Both stores go through the same steps, so each row wraps its API in a `set` and a `get` that
    // return a Win32 error code. The lambdas hold the key and the printer by reference, so both
    // must stay open until the loop ends.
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
             // The size goes in as the capacity of the buffer and comes out as the length of the
             // value, to which the data is then cut.
             auto size = static_cast<DWORD>(data.size());
             const LSTATUS result = RegQueryValueExW(key, name, nullptr, nullptr, data.data(), &size);
             data.resize(size);
             return static_cast<DWORD>(result);
         }},
        {"a printer's data",
         [&](const char16_t* name, const Bytes& data) {
             // SetPrinterDataExW takes a pointer to writable bytes, so it gets a copy of the const
             // data.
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
    // Four times the limit of 64 KiB set below, so the store cannot take it in, while the 16 small
    // bytes fit easily.
    const Bytes big(256 * 1024, 0xAB);
    for (const auto& store : stores) {
        SCOPED_TRACE(store.what);
        ASSERT_EQ(store.set(u"Kept", small), ERROR_SUCCESS);
        {
            // Lives just for this block, so the checks and the later write run without the limit.
            const FileSizeLimit fullDisk(64 * 1024);
            EXPECT_NE(store.set(u"Big", big), ERROR_SUCCESS);
        }
        EXPECT_EQ(TemporaryFilesBelow(root.path()), std::vector<std::string>{});
        // As large as the big value, so reading either value cannot fail for lack of room.
        Bytes read(big.size());
        EXPECT_EQ(store.get(u"Kept", read), ERROR_SUCCESS);
        // The value stored before the failed write has to survive it unchanged.
        EXPECT_EQ(read, small);
        // The read before cut the buffer down to 16 bytes, so it is brought back to full size.
        read.assign(big.size(), 0);
        // The value of the failed write must not be visible at all, neither in part nor from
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

struct UnprivilegedUser {
    uid_t uid;
    gid_t gid;
};

bool BecomeUser(const UnprivilegedUser& user) {
    // The order matters: once the user ID is given up, the process may no longer change its
    // groups. The chain stops at the first step that fails. There is no way back, so this belongs
    // in a child process.
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0;
}

// Root ignores permission bits, so a test running as root reads as the
// user "nobody" instead, in a child process; nothing when that cannot be.
std::optional<UnprivilegedUser> UserToReadAsForRoot() {
    const passwd* nobody = ::getpwnam("nobody");
    // An account with user ID 0 would still ignore permission bits, so it is no use as a reader.
    if (nobody == nullptr || nobody->pw_uid == 0) return std::nullopt;
    // The IDs are copied out because getpwnam returns a pointer to storage that a later call may
    // overwrite.
    const UnprivilegedUser user{nobody->pw_uid, nobody->pw_gid};
    const pid_t probe = ::fork();
    // The switch is tried out in a child, since the test itself must stay root. `_exit` skips the
    // exit handlers and stream buffers inherited from the parent.
    if (probe == 0) ::_exit(BecomeUser(user) ? 0 : 1);
    int status = 0;
    // The check for a positive ID comes first: a failed fork gives -1, and waitpid(-1) would wait
    // for any child.
    const bool switched =
        probe > 0 && ::waitpid(probe, &status, 0) == probe && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return switched ? std::optional(user) : std::nullopt;
}

// Takes every write permission off a folder tree (after handing it to the
// reader, when one is given) and gives the modes back when it ends.
class ReadOnlyTree {
public:
    ReadOnlyTree(const std::filesystem::path& top, const std::optional<UnprivilegedUser>& reader) {
        // The whole tree is listed before the first change, so the walk does not run over entries
        // that are being altered.
        std::vector<std::filesystem::path> paths = {top};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) paths.push_back(entry.path());
        for (const std::filesystem::path& path : paths) {
            // The mode is saved before the owner and the permissions change, since the destructor
            // gives this one back.
            modes_.emplace_back(path, std::filesystem::symlink_status(path).permissions());
            if (reader) {
                // As the owner, the reader is judged by the owner bits, so files that are readable
                // by their owner alone can still be read.
                EXPECT_EQ(::lchown(path.c_str(), reader->uid, reader->gid), 0) << path;
            }
            // Removes just the write bits and keeps the rest: 0644 becomes 0444 and 0755 becomes
            // 0555.
            std::filesystem::permissions(path, kAnyWrite, std::filesystem::perm_options::remove);
        }
    }
    ~ReadOnlyTree() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do. The modes are given back, the ownership is not.
        std::error_code ignored;
        for (const auto& [path, mode] : modes_) std::filesystem::permissions(path, mode, ignored);
    }
    ReadOnlyTree(const ReadOnlyTree&) = delete;
    ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

private:
    static constexpr auto kAnyWrite = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                      std::filesystem::perms::others_write;
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> modes_;
};

struct RootRead {
    const char* what;
    std::function<DWORD()> read;
    DWORD expected;
};

// Runs in the child of a death test: each read that does not give what it
// should is told on stderr, and the exit code is the number of them.
[[noreturn]] void ReadAs(const std::optional<UnprivilegedUser>& reader, const std::vector<RootRead>& reads) {
    // Exit code 100 lies far above the number of reads in the list, so a failed switch cannot be
    // mistaken for a count of wrong results.
    if (reader && !BecomeUser(*reader)) {
        std::fprintf(stderr, "could not become the unprivileged reader\n");
        ::_exit(100);
    }
    int wrong = 0;
    for (const RootRead& read : reads) {
        const DWORD got = read.read();
        if (got == read.expected) continue;
        std::fprintf(stderr, "%s: got %u, expected %u\n", read.what, got, read.expected);
        ++wrong;
    }
    ::_exit(wrong);
}

DWORD QueryRegistryValue(HKEY hive, const char16_t* path, const char16_t* name, const Bytes& expected) {
    HKEY key = nullptr;
    // ERROR_SUCCESS is 0, so the branch is taken just when opening fails, and the caller gets that
    // error unchanged.
    if (const LSTATUS error = RegOpenKeyExW(hive, path, 0, KEY_READ, &key)) return static_cast<DWORD>(error);
    // The 16 spare bytes let a value that is somewhat too long be read and found different, where
    // an exact buffer would report that more data exists.
    Bytes data(expected.size() + 16);
    auto size = static_cast<DWORD>(data.size());
    const LSTATUS error = RegQueryValueExW(key, name, nullptr, nullptr, data.data(), &size);
    RegCloseKey(key);
    if (error != ERROR_SUCCESS) return static_cast<DWORD>(error);
    data.resize(size);
    // ERROR_INVALID_DATA stands for a read that worked but gave other bytes than expected.
    return data == expected ? ERROR_SUCCESS : ERROR_INVALID_DATA;
}

DWORD QueryPrinterData(const char16_t* printerName, const char16_t* name, const Bytes& expected) {
    const HANDLE printer = testing_support::OpenTestPrinter(printerName, PRINTER_ACCESS_USE);
    // Read at once, as a later call could replace the error of the failed open.
    if (printer == nullptr) return GetLastError();
    Bytes data(expected.size() + 16);
    DWORD needed = 0;
    const DWORD error = GetPrinterDataExW(printer, u"PrinterDriverData", name, nullptr, data.data(),
                                          static_cast<DWORD>(data.size()), &needed);
    ClosePrinter(printer);
    if (error != ERROR_SUCCESS) return error;
    data.resize(needed);
    return data == expected ? ERROR_SUCCESS : ERROR_INVALID_DATA;
}

DWORD SetRegistryValue(HKEY hive, const char16_t* path, const char16_t* name, const Bytes& data) {
    HKEY key = nullptr;
    // Opens an existing key and creates none. In a tree without write permission the refusal may
    // come from here or from setting the value, and either error reaches the caller.
    if (const LSTATUS error = RegOpenKeyExW(hive, path, 0, KEY_ALL_ACCESS, &key)) return static_cast<DWORD>(error);
    const LSTATUS error = RegSetValueExW(key, name, 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return static_cast<DWORD>(error);
}

TEST(StoreFiles, AMachineRootThatCannotBeWrittenCanBeRead) {
    std::optional<UnprivilegedUser> reader;
    // Other users are already bound by permission bits and read as themselves, so `reader` stays
    // empty for them.
    if (::geteuid() == 0) {
        reader = UserToReadAsForRoot();
        if (!reader) GTEST_SKIP() << "runs as root, which ignores permission bits, and cannot switch to \"nobody\"";
    }
    testing_support::TemporaryMachineRoot root;
    const Bytes value = {1, 2, 3, 4};
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Kept", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, u"Value", 0, REG_BINARY, value.data(), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    testing_support::AddTestPrinter(u"Office");
    // "Lobby" is never given data. Reading it must report a missing value and not a denied access,
    // although nothing can be created in the tree.
    testing_support::AddTestPrinter(u"Lobby");
    const HANDLE office = testing_support::OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
    Bytes copy = value;
    ASSERT_EQ(SetPrinterDataExW(office, u"PrinterDriverData", u"Value", REG_BINARY, copy.data(), 4), ERROR_SUCCESS);
    ClosePrinter(office);

    // Run in this order in the child. The last read comes after the refused write, to show that
    // the refusal did not disturb the stored value.
    const std::vector<RootRead> reads = {
        {"a value of the user's hive",
         [&] { return QueryRegistryValue(HKEY_CURRENT_USER, u"Software\\Kept", u"Value", value); }, ERROR_SUCCESS},
        {"a printer's data", [&] { return QueryPrinterData(u"Office", u"Value", value); }, ERROR_SUCCESS},
        {"a printer that has no data yet", [&] { return QueryPrinterData(u"Lobby", u"Value", value); },
         ERROR_FILE_NOT_FOUND},
        {"a write, which is refused",
         [&] { return SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Kept", u"Other", value); }, ERROR_ACCESS_DENIED},
        {"the value, after the refused write",
         [&] { return QueryRegistryValue(HKEY_CURRENT_USER, u"Software\\Kept", u"Value", value); }, ERROR_SUCCESS},
    };
    // Declared after `root` and so destroyed before it: the write permissions are back by the time
    // the temporary root goes away.
    const ReadOnlyTree readOnly(root.path(), reader);
    // The reads run in a child process, so giving up root there leaves this process as it was.
    // Exit code 0 means that each read gave its expected code. The empty pattern accepts any
    // output.
    EXPECT_EXIT(ReadAs(reader, reads), testing::ExitedWithCode(0), "");
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators take each byte as it is, white space included. A file that cannot be
    // opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes into the file itself, so that it keeps its inode.
void RewriteInPlace(const std::filesystem::path& file, const std::string& text) {
    // Truncating opens the existing file and does not make a new one. The temporary stream closes
    // at the end of the statement, so the text is written out before the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void ReplaceByRename(const std::filesystem::path& file, const std::string& text) {
    // The new file lies in the same folder, so the rename stays within one file system and swaps
    // the whole file in one step. The path then leads to another inode.
    const std::filesystem::path fresh = file.string() + ".new";
    std::ofstream(fresh, std::ios::binary) << text;
    std::filesystem::rename(fresh, file);
}

// A file's times, put back after an in-place rewrite: only its change
// time still tells.
void RewriteInPlaceKeepingTheModificationTime(const std::filesystem::path& file, const std::string& text) {
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    RewriteInPlace(file, text);
    // utimensat expects the access time first and the modification time second. The change time
    // cannot be set this way and moves forward with the call.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// Longer than the age from which an unchanged store may be taken as read
// before.
constexpr auto kSettled = std::chrono::milliseconds(250);

// The user's hive holds one value, "Old" or "New" (of one size), and is
// changed behind the process's back between two reads.
TEST(StoreFiles, ASecondReadSeesEveryChangeOfTheFile) {
    testing_support::TemporaryMachineRoot root;
    const std::filesystem::path hive = root.path() / "registry" / "HKEY_CURRENT_USER.store";
    const Bytes oldValue = {'O', 'l', 'd'};
    const Bytes newValue = {'N', 'e', 'w'};
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Read", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    RegCloseKey(key);
    // Both values are stored through the API once, to capture the full text of the hive for each.
    // The changes below then swap those texts without the API.
    ASSERT_EQ(SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Read", u"Value", newValue), ERROR_SUCCESS);
    const std::string newText = FileText(hive);
    ASSERT_EQ(SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Read", u"Value", oldValue), ERROR_SUCCESS);
    const std::string oldText = FileText(hive);
    // The changes below must not be detectable by file size, so both texts have to be equally
    // long.
    ASSERT_EQ(oldText.size(), newText.size());

    const struct {
        const char* what;
        // With 250 ms the file has settled before the first read. With 0 the rewrite can follow so
        // closely that the file's times may not differ, so equal times are no proof of an
        // unchanged file.
        std::chrono::milliseconds ageAtFirstRead;
        void (*change)(const std::filesystem::path&, const std::string&);
    } changes[] = {
        {"replaced by another writer", kSettled, ReplaceByRename},
        {"rewritten in place", kSettled, RewriteInPlace},
        {"rewritten in place, its modification time put back", kSettled, RewriteInPlaceKeepingTheModificationTime},
        {"rewritten in place just after it was written", std::chrono::milliseconds(0), RewriteInPlace},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        // Puts the old text back for each case, whatever the case before left in the file.
        ReplaceByRename(hive, oldText);
        std::this_thread::sleep_for(change.ageAtFirstRead);
        // Must succeed before the change, because it gives the process the chance to remember the
        // old content that the second read must not return.
        ASSERT_EQ(QueryRegistryValue(HKEY_CURRENT_USER, u"Software\\Read", u"Value", oldValue), ERROR_SUCCESS);
        change.change(hive, newText);
        EXPECT_EQ(QueryRegistryValue(HKEY_CURRENT_USER, u"Software\\Read", u"Value", newValue), ERROR_SUCCESS);
    }
    // With the file gone its keys are gone too. The value read just before must not be answered
    // from memory.
    std::filesystem::remove(hive);
    EXPECT_EQ(QueryRegistryValue(HKEY_CURRENT_USER, u"Software\\Read", u"Value", newValue), ERROR_FILE_NOT_FOUND)
        << "a removed hive";
}

}  // namespace
