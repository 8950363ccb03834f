/*
 * Checks the reading and writing of settings files as text, and the completion of a chosen file
 * name from the dialog's wildcard. Files are made in a temporary folder, and both failures and
 * successes are tested. A failed read leaves the caller's text alone, and a failed write is
 * logged.
 */
#include "ui/app/config/settings_file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/ui/app/resources/resource_test_support.h"
#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"

namespace {

using kestrum::ReadSettingsFileText;
using kestrum::WithWildcardExtension;
using kestrum::WriteSettingsFileText;

constexpr char kWildcard[] = "Settings files (*.pdcfg)|*.pdcfg";

TEST(SettingsFileName, ANameWithoutExtensionTakesTheWildcards) {
    // An extension is added only if the last path part has none: the dot in the folder "u.d" does
    // not count, and ".txt" is kept although the wildcard differs. A wildcard of "*" has no
    // extension to offer.
    const struct {
        const char* path;
        const char* wildcard;
        const char* result;
    } cases[] = {
        {"/home/u/booklet", kWildcard, "/home/u/booklet.pdcfg"},
        {"/home/u/booklet.txt", kWildcard, "/home/u/booklet.txt"},
        {"/home/u.d/booklet", kWildcard, "/home/u.d/booklet.pdcfg"},
        {"/home/u/booklet", "All files|*", "/home/u/booklet"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithWildcardExtension(c.path, c.wildcard), c.result) << c.path;
}

class SettingsFiles : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(SettingsFiles, ANewFileIsForItsOwnerOnlyAndAnOldOneIsTruncated) {
    const std::filesystem::path path = root.path() / "saved.pdcfg";
    // Longer than the text written next, so that any remainder would show if the old file were not
    // truncated.
    ASSERT_TRUE(WriteSettingsFileText(path.string(), "an older and much longer content"));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask leaves the permission bits: read and write for the owner, nothing for group and
    // others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    ASSERT_TRUE(WriteSettingsFileText(path.string(), "U2F2ZWQ="));
    EXPECT_EQ(testing_support::ReadFileText(path), "U2F2ZWQ=");
    std::string text;
    ASSERT_TRUE(ReadSettingsFileText(path.string(), text));
    EXPECT_EQ(text, "U2F2ZWQ=");
}

TEST_F(SettingsFiles, AnEmptyOrMissingFileReadsAsNothing) {
    const std::filesystem::path empty = root.path() / "empty.pdcfg";
    // Creating the stream and dropping it at once leaves a file of no bytes.
    std::ofstream{empty};
    std::string text = "kept";
    EXPECT_FALSE(ReadSettingsFileText(empty.string(), text));
    EXPECT_FALSE(ReadSettingsFileText((root.path() / "missing.pdcfg").string(), text));
    EXPECT_FALSE(ReadSettingsFileText(root.path().string(), text)) << "a folder";
    // Checked after all three failures: none of them may clear or overwrite the text passed in.
    EXPECT_EQ(text, "kept");
}

TEST_F(SettingsFiles, AFileThatCannotBeCreatedIsLoggedAndFails) {
    // Set up before the write, so that the message is recorded for the checks below.
    testing_support::RecordedLog log;
    // The parent folder does not exist, and writing does not create it.
    const std::filesystem::path path = root.path() / "no folder" / "saved.pdcfg";
    EXPECT_FALSE(WriteSettingsFileText(path.string(), "U2F2ZWQ="));
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_NE(log.Messages().front().find("can't open file"), wxString::npos) << log.Messages().front();
}

}  // namespace
