/*
 * Checks the two follow-up steps for a new printer: tying colour profiles to it and calling the
 * hooks in its driver's dependent files. A probe library stands in for both and writes its calls
 * to a log, whose text the tests compare.
 */
#include "installer/ports/printer_hooks.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"

namespace {

// A fresh machine root, and the log the probe writes its calls to.
class PrinterHooks : public testing::Test {
protected:
    PrinterHooks() {
        // The probe finds the log through an environment variable of the whole process, so the
        // destructor removes it.
        log_ = root_.path() / "calls.log";
        ::setenv("HOOK_PROBE_LOG", log_.c_str(), 1);
    }
    ~PrinterHooks() override { ::unsetenv("HOOK_PROBE_LOG"); }

    void PlaceColourLibrary() const {
        std::filesystem::copy_file(HOOK_PROBE_PATH, root_.path() / "Windows" / "System32" / "mscms.dll");
    }
    // A log that was never written cannot be opened and reads as empty, which means no calls.
    std::string Calls() const {
        std::ifstream in(log_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testing_support::TemporaryMachineRoot root_;
    std::filesystem::path log_;
};

TEST_F(PrinterHooks, AssociatesEachProfileInOrderFromWindows2000OnAndKeepsTheLastError) {
    PlaceColourLibrary();
    const installer::ProfileList profiles{u"demo.icc", u"demo_print.icc"};
    installer::AssociateColorProfiles(profiles, u"Office", 1);
    EXPECT_EQ(Calls(), "");
    // An error code set beforehand must survive the calls.
    SetLastError(1234);
    installer::AssociateColorProfiles(profiles, u"Office", 2);
    EXPECT_EQ(Calls(), "profile (null)|demo.icc|Office\nprofile (null)|demo_print.icc|Office\n");
    EXPECT_EQ(GetLastError(), 1234u);
}

TEST_F(PrinterHooks, PassesOverAMissingColourLibrary) {
    SetLastError(77);
    installer::AssociateColorProfiles({u"demo.icc"}, u"Office", 7);
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(GetLastError(), 77u);
}

TEST_F(PrinterHooks, CallsTheHookOfEachDependentFileThatHasIt) {
    // Each path ends with a null and one more null ends the list. The file without the hook and
    // the absent one are passed over.
    const std::u16string list = std::filesystem::path(HOOK_PROBE_PATH).u16string() + u'\0' +
                                std::filesystem::path(LOADER_PROBE_PATH).u16string() + u'\0' +
                                (root_.path() / "absent.dll").u16string() + u'\0' + u'\0';
    installer::RunDriverHooks(list.c_str(), u"Office", u"Demo PS", u"C:\\disk\\driver.inf");
    EXPECT_EQ(Calls(), "hook Office|Demo PS|C:\\disk\\driver.inf\n");
    installer::RunDriverHooks(nullptr, u"Office", u"Demo PS", u"");
    // A list that starts with its end is empty, as is a null pointer, so the log does not grow.
    installer::RunDriverHooks(u"\0", u"Office", u"Demo PS", u"");
    EXPECT_EQ(Calls(), "hook Office|Demo PS|C:\\disk\\driver.inf\n");
}

}  // namespace
