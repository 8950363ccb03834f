/*
 * Checks the search for a writable temporary folder, and the helpers it is built from: the write
 * probe, random file names, path joining and the separator append. A Scene sets up a root in which
 * Temp, the common application data folder and a printer's spool folder are writable, and its
 * switches then spoil them one at a time. The tests run the search for a given or the running OS
 * class and compare the text left in the buffer, both on success and on failure.
 */
#include "settings/platform/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/platform/os_class.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace {

using settings::FindWritableTempDirForOsClass;

// A folder in which not even root can create files.
const std::filesystem::path kUnwritable = "/proc/self";

// A machine root with a printer, a writable spool folder for it, and
// switches to make each candidate folder unwritable.
struct Scene {
    // The members are initialised before this body runs, so the root and the spool path are ready
    // when the printer is added.
    Scene() {
        testing_support::AddTestPrinter(u"Office");
        printer = testing_support::OpenTestPrinter(u"Office", PRINTER_ALL_ACCESS);
        std::filesystem::create_directories(spool);
        setSpoolDirectory(spool);
    }
    // Runs before the members are destroyed, so the printer is closed while its root still exists.
    ~Scene() { ClosePrinter(printer); }
    // A copy would close the same printer handle a second time.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void setCommonAppData(const std::filesystem::path& folder) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE,
                                  u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0, nullptr,
                                  0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const std::u16string text = folder.u16string();
        // The size is in bytes and includes the NUL: "/proc/self" has 10 characters, so (10 + 1) *
        // 2 = 22.
        RegSetValueExW(key, u"Common AppData", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * 2));
        RegCloseKey(key);
    }

    void setSpoolDirectory(const std::filesystem::path& folder) {
        // Not const, because SetPrinterDataW takes a pointer to writable bytes.
        std::u16string text = folder.u16string();
        ASSERT_EQ(SetPrinterDataW(printer, const_cast<LPWSTR>(u"DefaultSpoolDirectory"), REG_SZ,
                                  reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>((text.size() + 1) * 2)),
                  ERROR_SUCCESS);
    }

    void makeTempUnwritable() {
        // The link can't be created while a folder of that name exists. The path text stays the
        // same; only what it leads to changes.
        std::filesystem::remove_all(root.path() / "Temp");
        std::filesystem::create_directory_symlink(kUnwritable, root.path() / "Temp");
    }

    // The folder found, or "(none) " and what the buffer holds.
    std::u16string find(std::int32_t osClass, bool withPrinter, std::uint32_t capacity = 1024) {
        std::u16string buffer(capacity, u'?');
        const bool found =
            FindWritableTempDirForOsClass(buffer.data(), capacity, withPrinter ? printer : nullptr, osClass);
        // The buffer is read after a failure as well, so the search must leave it NUL-terminated
        // in both cases.
        return found ? std::u16string(buffer.c_str()) : u"(none) " + std::u16string(buffer.c_str());
    }

    // Ends in a slash, unlike the other two folders, and the search still adds its backslash, so a
    // Temp result ends in "/\".
    std::u16string tempFolder() const { return (root.path() / "Temp").u16string() + u"/"; }
    std::u16string appDataFolder() const { return (root.path() / "ProgramData").u16string(); }

    // Declared before spool, whose initialiser calls root.path(); members are initialised in
    // declaration order.
    testing_support::TemporaryMachineRoot root;
    HANDLE printer = nullptr;
    const std::filesystem::path spool = root.path() / "spool-here";
};

TEST(FindWritableTempDir, TriesTheCandidatesInTheOrderOfTheOsClass) {
    // The values index the expected array below, so both must keep the same order.
    enum Found { kTemp, kAppData, kSpool, kNone };
    const struct {
        const char* what;
        std::int32_t osClass;
        // Without a printer the rows expect Temp or nothing, even where the application data and
        // spool folders are writable.
        bool withPrinter, tempWritable, appDataWritable, spoolWritable;
        Found found;
    } cases[] = {
        {"xp: temp first", settings::kOsClassWindowsXp, true, true, true, true, kTemp},
        {"xp: then app data", settings::kOsClassWindowsXp, true, false, true, true, kAppData},
        {"xp: nothing else without a printer", settings::kOsClassWindowsXp, false, false, true, true, kNone},
        {"vista: app data first", settings::kOsClassVista, true, true, true, true, kAppData},
        {"vista: then the spool folder", settings::kOsClassVista, true, true, false, true, kSpool},
        {"vista: temp last", settings::kOsClassVista, true, true, false, false, kTemp},
        {"vista: only temp without a printer", settings::kOsClassVista, false, true, true, true, kTemp},
        {"nothing writable", settings::kOsClassNewer, true, false, false, false, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row, since the switches can't be undone.
        Scene scene;
        if (!c.tempWritable) scene.makeTempUnwritable();
        if (!c.appDataWritable) scene.setCommonAppData(kUnwritable);
        if (!c.spoolWritable) scene.setSpoolDirectory(kUnwritable);
        // The last entry has nothing after "(none) ": when every candidate fails, the buffer must
        // end up empty.
        const std::u16string expected[] = {scene.tempFolder() + u"\\", scene.appDataFolder() + u"\\",
                                           scene.spool.u16string() + u"\\", u"(none) "};
        EXPECT_EQ(scene.find(c.osClass, c.withPrinter), expected[c.found]);
    }
}

class TempDir : public testing::Test {
protected:
    Scene scene;
};

// Run once more as its own CTest entry that plays Windows XP.
TEST_F(TempDir, FollowsTheRunningOsClass) {
    std::u16string buffer(1024, u'\0');
    ASSERT_TRUE(settings::FindWritableTempDir(buffer.data(), 1024, scene.printer));
    // Has to agree with the search's own split: classes below Vista start with Temp, the others
    // with application data.
    const std::u16string expected =
        settings::GetOsClass() < settings::kOsClassVista ? scene.tempFolder() : scene.appDataFolder();
    EXPECT_EQ(std::u16string(buffer.c_str()), expected + u"\\");
}

TEST_F(TempDir, ASeparatorThatDoesNotFitFailsWithTheFolderKept) {
    const std::u16string temp = scene.tempFolder();
    const auto size = static_cast<std::uint32_t>(temp.size());
    // Room for the folder and its NUL but not for the backslash: the call fails, yet the folder's
    // text stays in the buffer. One more character is enough.
    EXPECT_EQ(scene.find(settings::kOsClassWindowsXp, false, size + 1), u"(none) " + temp);
    EXPECT_EQ(scene.find(settings::kOsClassWindowsXp, false, size + 2), temp + u"\\");
    char16_t small[2];
    EXPECT_FALSE(FindWritableTempDirForOsClass(small, 2, nullptr, settings::kOsClassWindowsXp));
}

TEST_F(TempDir, AProbeLeavesNothingBehind) {
    const std::filesystem::path root = scene.root.path();
    const std::filesystem::path folder = root / "probe-here";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(settings::ProbeWritableDir(folder.u16string().c_str()));
    // The probe may create a file to test the folder, but it must have removed it by the time it
    // returns.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before it is probed.
    std::ofstream(root / "file") << "x";
    // A folder that refuses files, one that doesn't exist, a plain file, and an empty path; null
    // is tried separately below.
    for (const std::filesystem::path& refused :
         {kUnwritable, root / "missing", root / "file", std::filesystem::path()}) {
        EXPECT_FALSE(settings::ProbeWritableDir(refused.u16string().c_str())) << refused;
    }
    EXPECT_FALSE(settings::ProbeWritableDir(nullptr));
}

TEST_F(TempDir, NamesAndPathsAreJoinedTheWindowsWay) {
    const std::u16string name = settings::RandomTempFileName(u"tmp");
    ASSERT_EQ(name.size(), 18u);
    EXPECT_TRUE(name.ends_with(u".tmp"));
    // Index 14 is the dot, so the 14 characters before it are all letters or digits: 14 + 4 for
    // ".tmp" makes the 18 above.
    EXPECT_EQ(name.find_first_not_of(u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), 14u);
    EXPECT_NE(settings::RandomTempFileName(u"tmp"), name);

    EXPECT_EQ(settings::JoinPath(u"", u"f.tmp"), u"f.tmp");
    // No separator after a bare drive: "C:f.tmp" is relative to the drive's current folder, while
    // "C:\f.tmp" would name its root.
    EXPECT_EQ(settings::JoinPath(u"C:", u"f.tmp"), u"C:f.tmp");
    EXPECT_EQ(settings::JoinPath(u"C:\\Temp\\", u"f.tmp"), u"C:\\Temp\\f.tmp");
    EXPECT_EQ(settings::JoinPath(u"/tmp", u"f.tmp"), u"/tmp\\f.tmp");

    const struct {
        std::u16string text;
        // Counts the NUL: "ab" plus a backslash needs 4. Empty text becomes ".\" and needs 3,
        // since a lone backslash would mean the root.
        std::uint32_t capacity;
        bool appended;
        std::u16string result;
    } cases[] = {
        {u"", 3, true, u".\\"},   {u"", 2, false, u""},       {u"ab", 4, true, u"ab\\"},
        {u"ab", 3, false, u"ab"}, {u"abc", 3, false, u"abc"},
    };
    for (const auto& c : cases) {
        std::u16string buffer = c.text;
        // Pads with NULs up to the capacity. "abc" at capacity 3 gets none, which covers text that
        // has no terminator within its limit.
        buffer.resize(c.capacity, u'\0');
        EXPECT_EQ(settings::AppendPathSeparator(buffer.data(), c.capacity), c.appended) << c.capacity;
        EXPECT_EQ(
            std::u16string(buffer.c_str(),
                           std::min<std::size_t>(buffer.size(), std::char_traits<char16_t>::length(buffer.c_str()))),
            c.result);
    }
}

}  // namespace
