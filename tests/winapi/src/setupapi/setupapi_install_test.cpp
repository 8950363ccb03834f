/*
 * Tests installing from an INF: queued file copies and deletions, and registry entries. A test
 * queues the files of a section, commits the queue and then checks the files on disk, the
 * notifications that reached the callback and the last error. The callback records what it is
 * told, answers copy and delete errors as the test has set, and passes the rest to the default
 * callback. The registry test bypasses the queue and reads the written values back as raw bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/locale.h"
#include "winapi/registry.h"
#include "winapi/setupapi.h"

namespace {

const std::filesystem::path kFixtures = INF_FIXTURE_FOLDER;

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a commit told the callback, and how the callback answers errors.
struct Recorder {
    std::vector<UINT> notifications;
    std::vector<UINT> errors;
    UINT errorAnswer = FILEOP_ABORT;
    PVOID defaultContext = nullptr;

    // Static because the queue takes a plain function pointer. The recorder arrives as the context
    // given to the commit.
    static UINT Callback(PVOID context, UINT notification, UINT_PTR param1, UINT_PTR param2) {
        auto* self = static_cast<Recorder*>(context);
        self->notifications.push_back(notification);
        if (notification == SPFILENOTIFY_COPYERROR || notification == SPFILENOTIFY_DELETEERROR) {
            // For these two notifications param1 points to a FILEPATHS_W, which carries the error
            // code of the failed operation. Returning here keeps the default callback out of it,
            // so the test alone decides whether to abort, skip or retry.
            self->errors.push_back(reinterpret_cast<const FILEPATHS_W*>(param1)->Win32Error);
            return self->errorAnswer;
        }
        // The default callback needs its own context, the one made in SetUp, and not the recorder.
        return SetupDefaultQueueCallbackW(self->defaultContext, notification, param1, param2);
    }
};

// The package fixture copied into a folder of the temporary root, with the
// source files of its copy sections beside it.
class SetupApiInstall : public testing::Test {
protected:
    void SetUp() override {
        package = root.path() / "package";
        std::filesystem::create_directories(package);
        std::filesystem::copy_file(kFixtures / "package.inf", package / "package.inf");
        // Each file holds its own source name, so a test can tell from a target's contents which
        // source it was copied from.
        for (const char* name : {"demo.ppd", "demo_ui.dll", "demo_source.dll", "demo.icc", "demo.hlp"}) {
            std::ofstream(package / name) << "contents of " << name;
        }
        const std::u16string path = (package / "package.inf").u16string();
        inf = SetupOpenInfFileW(path.c_str(), nullptr, INF_STYLE_WIN4, nullptr);
        ASSERT_NE(inf, INVALID_HANDLE_VALUE);
        queue = SetupOpenFileQueue();
        ASSERT_NE(queue, INVALID_HANDLE_VALUE);
        // Has to exist before the first commit, because the recorder hands it on with the first
        // ordinary notification.
        recorder.defaultContext = SetupInitDefaultQueueCallbackEx(nullptr, nullptr, 0, 0, nullptr);
        ASSERT_NE(recorder.defaultContext, nullptr);
    }
    void TearDown() override {
        SetupTermDefaultQueueCallback(recorder.defaultContext);
        SetupCloseFileQueue(queue);
        SetupCloseInfFile(inf);
    }

    BOOL Commit() { return SetupCommitFileQueueW(nullptr, queue, Recorder::Callback, &recorder); }

    std::filesystem::path DriverFolder() const { return root.path() / "Windows/System32/spool/drivers/x64/3"; }

    testing_support::TemporaryMachineRoot root;
    std::filesystem::path package;
    HINF inf = INVALID_HANDLE_VALUE;
    HSPFILEQ queue = INVALID_HANDLE_VALUE;
    Recorder recorder;
};

TEST_F(SetupApiInstall, CopiesEachSectionToItsDestinationAndDeletesFirst) {
    std::filesystem::create_directories(DriverFolder());
    // Put there beforehand so that the section's deletion has a file to remove and its
    // notifications appear.
    std::ofstream(DriverFolder() / "stale.dll") << "old";
    ASSERT_TRUE(SetupInstallFilesFromInfSectionW(inf, nullptr, queue, u"Install", nullptr, SP_COPY_NEWER));
    ASSERT_TRUE(Commit()) << GetLastError();

    EXPECT_FALSE(std::filesystem::exists(DriverFolder() / "stale.dll"));
    EXPECT_EQ(Contents(DriverFolder() / "demo.ppd"), "contents of demo.ppd");
    EXPECT_EQ(Contents(DriverFolder() / "demo_ui.dll"), "contents of demo_ui.dll");
    // This target has another name than its source, so the contents prove that the renamed source
    // was used.
    EXPECT_EQ(Contents(DriverFolder() / "demo.dll"), "contents of demo_source.dll");
    EXPECT_EQ(Contents(root.path() / "Windows/System32/spool/drivers/color/demo.icc"), "contents of demo.icc");
    // The deletion comes before all copies, and each of the four copies gives a start and an end.
    // With the start and end of the queue that makes 12 notifications.
    const std::vector<UINT> expected = {SPFILENOTIFY_STARTQUEUE, SPFILENOTIFY_STARTDELETE, SPFILENOTIFY_ENDDELETE,
                                        SPFILENOTIFY_STARTCOPY,  SPFILENOTIFY_ENDCOPY,     SPFILENOTIFY_STARTCOPY,
                                        SPFILENOTIFY_ENDCOPY,    SPFILENOTIFY_STARTCOPY,   SPFILENOTIFY_ENDCOPY,
                                        SPFILENOTIFY_STARTCOPY,  SPFILENOTIFY_ENDCOPY,     SPFILENOTIFY_ENDQUEUE};
    EXPECT_EQ(recorder.notifications, expected);

    // A committed queue is empty; a target changed later than its source stays.
    recorder.notifications.clear();
    ASSERT_TRUE(Commit());
    // Just the start and the end of the queue: no file operation is left from the first commit.
    EXPECT_EQ(recorder.notifications.size(), 2u);
    std::ofstream(DriverFolder() / "demo.ppd") << "edited";
    // Queues the deletion of stale.dll again although the file is gone. The commit below still
    // succeeds with a recorder that aborts on errors, so a missing file to delete does not count
    // as a failure.
    ASSERT_TRUE(SetupInstallFilesFromInfSectionW(inf, nullptr, queue, u"Install", nullptr, SP_COPY_NEWER));
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Contents(DriverFolder() / "demo.ppd"), "edited");
}

TEST_F(SetupApiInstall, GoesToTheDestinationSubFolderAndTheFolderGivenToAnId) {
    // No destination folder was created beforehand, so the commit has to make the folders it
    // copies into.
    ASSERT_TRUE(SetupInstallFilesFromInfSectionW(inf, nullptr, queue, u"Extra", nullptr, 0));
    ASSERT_TRUE(Commit());
    EXPECT_TRUE(std::filesystem::exists(DriverFolder() / "extras" / "demo.hlp"));

    const std::filesystem::path own = root.path() / "own";
    // Gives the id 66000 a folder for this INF handle. The same section then goes to that folder
    // instead of the driver folder and keeps its "extras" subfolder.
    ASSERT_TRUE(SetupSetDirectoryIdW(inf, 66000, own.u16string().c_str()));
    ASSERT_TRUE(SetupInstallFilesFromInfSectionW(inf, nullptr, queue, u"Extra", nullptr, 0));
    ASSERT_TRUE(Commit());
    EXPECT_TRUE(std::filesystem::exists(own / "extras" / "demo.hlp"));
}

// One missing source file is met with each of the three answers. The section is queued anew every
// time, because a commit empties the queue even when it fails.
TEST_F(SetupApiInstall, AsksTheCallbackAboutFailuresAndStopsWhenItAborts) {
    std::filesystem::remove(package / "demo_ui.dll");
    ASSERT_TRUE(SetupInstallFilesFromInfSectionW(inf, nullptr, queue, u"Install", nullptr, 0));
    EXPECT_FALSE(Commit());
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(recorder.errors, std::vector<UINT>{ERROR_FILE_NOT_FOUND});
    // The copy of demo.dll comes after the failed one, so its absence shows that aborting stopped
    // the rest of the queue.
    EXPECT_FALSE(std::filesystem::exists(DriverFolder() / "demo.dll"));

    recorder.errors.clear();
    recorder.errorAnswer = FILEOP_SKIP;
    ASSERT_TRUE(SetupInstallFilesFromInfSectionW(inf, nullptr, queue, u"Install", nullptr, 0));
    EXPECT_TRUE(Commit());
    // One error, not two: the entries of the aborted commit were not tried again. Skipping leaves
    // out the failed file, and the commit as a whole succeeds.
    EXPECT_EQ(recorder.errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(DriverFolder() / "demo.dll"));

    recorder.errors.clear();
    recorder.errorAnswer = FILEOP_RETRY;
    ASSERT_TRUE(SetupInstallFilesFromInfSectionW(inf, nullptr, queue, u"Install", nullptr, 0));
    EXPECT_FALSE(Commit());
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // Retrying has an end. The source stays missing, so the callback is asked three times, and
    // then the commit fails with the copy's error.
    EXPECT_EQ(recorder.errors.size(), 3u);

    EXPECT_FALSE(SetupInstallFilesFromInfSectionW(inf, nullptr, queue, u"Absent", nullptr, 0));
    EXPECT_EQ(GetLastError(), ERROR_SECTION_NOT_FOUND);
}

// Asks for the type and size first, then reads the data into a buffer of that size. The type goes
// out through the parameter, and the bytes come back unconverted so that terminators can be
// compared too.
std::vector<BYTE> ValueOf(const char16_t* name, DWORD& type) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Demo Driver", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD size = 0;
    RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
    std::vector<BYTE> data(size);
    RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
    RegCloseKey(key);
    return data;
}

// Puts the low byte first, as the registry stores text: the character 1 becomes 0x31, 0x00.
// Terminators are written only if the view includes them.
std::vector<BYTE> Utf16Bytes(std::u16string_view text) {
    std::vector<BYTE> bytes;
    for (const char16_t c : text) {
        bytes.push_back(static_cast<BYTE>(c & 0xFF));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
    return bytes;
}

TEST_F(SetupApiInstall, WritesTheRegistryEntriesOfTheSection) {
    HKEY relative = nullptr;
    // Serves as the root for the section's relative entries, and stays open until the value below
    // it has been checked.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Relative Root", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &relative,
                              nullptr),
              ERROR_SUCCESS);
    ASSERT_TRUE(SetupInstallFromInfSectionW(nullptr, inf, u"Install", SPINST_REGISTRY, relative, nullptr, 0, nullptr,
                                            nullptr, nullptr, nullptr))
        << std::hex << GetLastError();
    struct Case {
        const char16_t* name;
        DWORD type;
        std::vector<BYTE> data;
    };
    // The lengths given to the views take in the terminators: "1.0" with its own makes 4
    // characters or 8 bytes. The list is "en" and "de" with one terminator each and a last one to
    // close it, 7 characters or 14 bytes. The number 3 is stored with its lowest byte first.
    const Case cases[] = {
        {u"Version", REG_SZ, Utf16Bytes(std::u16string_view(u"1.0", 4))},
        {u"Copies", REG_DWORD, {3, 0, 0, 0}},
        {u"Languages", REG_MULTI_SZ, Utf16Bytes(std::u16string_view(u"en\0de\0", 7))},
        {u"Mark", REG_BINARY, {0x0a, 0xff}},
    };
    for (const Case& row : cases) {
        DWORD type = REG_NONE;
        EXPECT_EQ(ValueOf(row.name, type), row.data) << std::u16string_view(row.name).size();
        EXPECT_EQ(type, row.type);
    }
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(relative, u"Relative", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 10u);
    RegCloseKey(relative);

    // The call differs from the successful one in its relative root, now null. The section has an
    // entry that needs one, so the install fails.
    EXPECT_FALSE(SetupInstallFromInfSectionW(nullptr, inf, u"Install", SPINST_REGISTRY, nullptr, nullptr, 0, nullptr,
                                             nullptr, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
    EXPECT_FALSE(SetupInstallFromInfSectionW(nullptr, inf, u"Install", 0x10, nullptr, nullptr, 0, nullptr, nullptr,
                                             nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
}

}  // namespace
