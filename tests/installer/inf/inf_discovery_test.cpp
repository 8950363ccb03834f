/*
 * Runs the search for a default INF file through its rules: a command line argument, the names
 * looked for in the current folder, the uninstall log and the path remembered from an earlier run.
 * The fixture makes a temporary folder the current folder of the process, so a bare name such as
 * a.inf resolves there. The tests add and delete files between calls, so that one rule after
 * another stops yielding a file and the next one shows. The last part checks what path is
 * remembered and how the search places are read from the process.
 */
#include "installer/inf/inf_discovery.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "winapi/command_line.h"

namespace {

// A new current folder for the test, and the files of the search in it.
class InfDiscovery : public testing::Test {
protected:
    InfDiscovery() {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tolvane-inf-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    ~InfDiscovery() override {
        // The process leaves the folder before it is deleted; otherwise current_path() would throw
        // in the next test's constructor.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    std::u16string Place(const std::string& name, const std::string& contents = "[Version]\n") {
        std::ofstream(folder_ / name, std::ios::binary) << contents;
        return (folder_ / name).u16string();
    }
    std::u16string Folder() const { return folder_.u16string(); }
    // The search joins folder and name with a backslash, and the results are compared as text.
    // Place returns the same file with a forward slash, so the two forms are not interchangeable
    // in an expectation.
    std::u16string InFolder(const char16_t* name) const { return Folder() + u"\\" + name; }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

TEST_F(InfDiscovery, TakesTheFirstRuleThatYieldsAUsableFile) {
    const std::u16string other = Place("other.driver");
    Place("empty.inf", "");
    // A log that holds only a blank line names no file, so this rule yields nothing.
    Place("uninstall.log", "\r\n");
    const installer::InfSearchPlaces places{{u"Tolvane.exe", other}, Folder(), u""};
    const installer::InfSearchPlaces noArgument{{u"Tolvane.exe"}, Folder(), other};
    // The argument names a file that exists but is empty, so the search passes over it and goes on
    // to the folder.
    const installer::InfSearchPlaces emptyArgument{{u"Tolvane.exe", InFolder(u"empty.inf")}, Folder(), u""};

    EXPECT_EQ(installer::FindDefaultInf(places), other);
    Place("setup.inf");
    Place("oemsetup.inf");
    // setup.inf is there now, but a usable argument still comes before it.
    EXPECT_EQ(installer::FindDefaultInf(places), other);
    EXPECT_EQ(installer::FindDefaultInf(emptyArgument), InFolder(u"setup.inf"));
    std::filesystem::remove(folder_ / "setup.inf");
    EXPECT_EQ(installer::FindDefaultInf(noArgument), InFolder(u"oemsetup.inf"));
    std::filesystem::remove(folder_ / "oemsetup.inf");
    // The first name the folder lists is the only one tried: empty.inf.
    EXPECT_EQ(installer::FindDefaultInf(noArgument), other);
    // With the empty file gone the folder lists a.inf before b.inf, although b.inf was created
    // first. This rule gives the bare name, without the folder.
    std::filesystem::remove(folder_ / "empty.inf");
    Place("b.inf");
    Place("a.inf");
    EXPECT_EQ(installer::FindDefaultInf(noArgument), u"a.inf");
}

TEST(InfPathToRemember, JoinsAPathRelativeToTheCurrentFolderToIt) {
    const struct {
        std::u16string path;
        std::u16string remembered;
    } cases[] = {
        {u"a.inf", uR"(C:\Setup\a.inf)"},
        {uR"(disk\driver.inf)", uR"(C:\Setup\disk\driver.inf)"},
        {uR"(D:\Drivers\driver.inf)", uR"(D:\Drivers\driver.inf)"},
        {uR"(\\server\share\driver.inf)", uR"(\\server\share\driver.inf)"},
        {uR"(\Drivers\driver.inf)", uR"(\Drivers\driver.inf)"},
        {u"/media/disk/driver.inf", u"/media/disk/driver.inf"},
        {u"", u""},
    };
    // Only a path with neither a drive nor a leading separator is joined: disk\driver.inf becomes
    // C:\Setup\disk\driver.inf. An empty path stays empty and does not turn into the folder.
    for (const auto& c : cases) {
        EXPECT_EQ(installer::InfPathToRemember(c.path, uR"(C:\Setup)"), c.remembered);
    }
}

// The first "*.inf" of the current folder is found by its bare name; the
// profile keeps where it is, so that a run from another folder finds it.
TEST_F(InfDiscovery, TheRememberedInfIsFoundAgainFromAnotherFolder) {
    Place("a.inf");
    const installer::InfSearchPlaces here{{u"Tolvane.exe"}, Folder(), u""};
    const std::u16string found = installer::FindDefaultInf(here);
    ASSERT_EQ(found, u"a.inf");
    // With no folder passed, the bare name is joined to the current folder, which the fixture has
    // set to folder_.
    const std::u16string remembered = installer::InfPathToRemember(found);
    EXPECT_EQ(remembered, InFolder(u"a.inf"));
    // This folder does not exist, so only the remembered path can yield a file.
    const installer::InfSearchPlaces elsewhere{{u"Tolvane.exe"}, u"/nonexistent-folder", remembered};
    EXPECT_EQ(installer::FindDefaultInf(elsewhere), remembered);
}

TEST_F(InfDiscovery, TakesTheLastUsableInfOfTheUninstallLog) {
    const std::filesystem::path packages = folder_ / "packages";
    std::filesystem::create_directory(packages);
    const std::string first = (packages / "FIRST.INF").string();
    const std::string second = (packages / "second.inf").string();
    std::ofstream(first) << "[Version]\n";
    std::ofstream(second) << "[Version]\n";
    std::string log = "\xFF\xFE";
    // Each ASCII character followed by a zero byte is one UTF-16 little-endian unit, matching the
    // FF FE mark. The last line names an absent file and is skipped, so second.inf is the last
    // usable one.
    for (const char c : "  " + first + "  \r\n" + "notes.txt\r\n" + second + "\r\n\r\n" + "/absent/x.inf\r\n") {
        log += c;
        log += '\0';
    }
    Place("uninstall.log", log);
    const installer::InfSearchPlaces places{{u"Tolvane.exe"}, Folder(), u""};
    EXPECT_EQ(installer::FindDefaultInf(places), packages.u16string() + u"/second.inf");
    // The search now falls back to the first line, whose surrounding blanks are dropped and whose
    // upper-case extension still counts.
    std::filesystem::remove(second);
    EXPECT_EQ(installer::FindDefaultInf(places), packages.u16string() + u"/FIRST.INF");

    // The log also works without a mark and with bare line feeds; its last line is the path alone.
    Place("uninstall.log", "plain " + first + "\n" + first + "\n");
    EXPECT_EQ(installer::FindDefaultInf(places), packages.u16string() + u"/FIRST.INF");
    std::filesystem::remove(first);
    EXPECT_EQ(installer::FindDefaultInf(places), u"");
}

TEST_F(InfDiscovery, ReadsTheCommandLineAndTheCurrentFolderOfTheProcess) {
    // The command line belongs to the whole process, so it is copied here and put back before the
    // expectations.
    const std::u16string commandLine = GetCommandLineW();
    winapi::SetCommandLineW(u"Tolvane.exe \"C:\\Driver Disk\\printer.inf\"");
    const installer::InfSearchPlaces places = installer::ProcessInfSearchPlaces(u"last.inf");
    winapi::SetCommandLineW(commandLine.c_str());
    EXPECT_EQ(places.arguments, (std::vector<std::u16string>{u"Tolvane.exe", u"C:\\Driver Disk\\printer.inf"}));
    EXPECT_EQ(places.currentDirectory, std::filesystem::current_path().u16string());
    EXPECT_EQ(places.lastInfFile, u"last.inf");
}

}  // namespace
