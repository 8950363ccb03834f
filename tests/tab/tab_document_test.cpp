// A tab sheet printed as a job of its own through the demo printer's
// simulated driver, while the main job is spooling.
#include "tab/tab_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver-shared/tab_document_call.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "hosts/ps-driver/job/ghostscript_run.h"
#include "hosts/ps-driver/job/job_envelope.h"
#include "plugin-render/tab_sheets/tab_sheet_splice.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "tests/hosts/built_demo_printer.h"
#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/spooler.h"
#include "winapi/spooler_jobs.h"

namespace {

namespace field = settings::field;

// Fixture with an installed demo printer, an empty output file and a record for a set of five
// tabs. Tests change single fields of record_ or single arguments of Print, and read the outcome
// from the returned byte and the output file.
class TabDocument : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const auto printer = testing_support::InstallBuiltDemoPrinter(error);
        ASSERT_TRUE(printer) << error;
        name_ = printer->printerName;
        output_ = root_.path() / "Temp" / "TP1A0.tmp";
        std::filesystem::create_directories(output_.parent_path());
        // Creates the file empty, so a refused print can be recognised by a file that still reads
        // as "".
        std::ofstream(output_).close();
        record_ = settings::DefaultCoreData();
        settings::Set<field::Tab1PageSize>(record_, 0);
        settings::Set<field::Tab1NumOfTabs>(record_, 5);
        // 40.3 mm in units of 1/10000 mm.
        settings::Set<field::Tab1Height>(record_, 403000);
        settings::Set<field::Tab1FontSize>(record_, 120);
    }

    // The main job, spooling on a handle of its own.
    DWORD StartMainJob() {
        // The handle stays open in mainHandle_, so the job is still spooling while the tab is
        // printed. The result is the job's id, or 0 if it could not be started.
        mainHandle_ = testing_support::OpenTestPrinter(name_, PRINTER_ACCESS_USE);
        std::u16string document = u"Report";
        DOC_INFO_1W info{document.data(), nullptr, nullptr};
        return StartDocPrinterW(mainHandle_, 1, reinterpret_cast<LPBYTE>(&info));
    }
    // Runs after failed tests too. The main job is aborted before its handle is closed, so it does
    // not go on to print; mainHandle_ is null in tests that started none.
    void TearDown() override {
        if (mainHandle_ != nullptr) {
            AbortPrinter(mainHandle_);
            ClosePrinter(mainHandle_);
        }
    }

    // Prints one tab and returns 1 on success and 0 on refusal. A mainJobId of 0 stands for no
    // main job, and orientation is 1 for portrait or 2 for landscape. The default privateOffset is
    // the one that works with record_; other values are for the refusal tests.
    BYTE Print(DWORD mainJobId, std::uint8_t tabNumber, std::int16_t orientation = 1,
               std::size_t privateOffset = psdriver::kCorePartLength) {
        const std::u16string output = output_.u16string();
        const driver_shared::TabArgument tab =
            driver_shared::EncodeTabArgument({0, 0, 0, tabNumber, {}}, "Chapter\r\nThree");
        return tab::CreateTabDocument(nullptr, name_.c_str(), output.c_str(), u"Printed Tab on 3", mainJobId,
                                      orientation, 100, tab.size(), tab.data(), settings::kCoreDataSize, &record_,
                                      privateOffset);
    }

    testing_support::TemporaryMachineRoot root_;
    std::u16string name_;
    std::filesystem::path output_;
    settings::CoreData record_;
    HANDLE mainHandle_ = nullptr;
};

TEST_F(TabDocument, PrintsTheTabTextIntoTheOutputFileAsAPageThatSplicesAndRuns) {
    const DWORD mainJob = StartMainJob();
    ASSERT_GT(mainJob, 0u);
    ASSERT_EQ(Print(mainJob, 3), 1);
    const std::string job = testing_support::ReadFileText(output_);
    std::string error;
    const auto envelope = psdriver::ParseJobEnvelope(job, error);
    ASSERT_TRUE(envelope) << error;
    // The line break in the tab text splits it into two lines, each with a show of its own, so
    // "Chapter" and "Three" are looked for separately.
    for (const char* part : {"(Chapter) show", "(Three) show", "%%BeginFeature: *PageSize"}) {
        EXPECT_NE(envelope->postscript.find(part), std::string::npos) << part;
    }
    std::string spliced;
    EXPECT_TRUE(ostrak::SpliceTabPostScript(output_.u16string().c_str(), spliced));
    // Comes after the checks that need no interpreter, so those still run where Ghostscript is
    // missing.
    if (!psdriver::GhostscriptAvailable()) GTEST_SKIP() << "gs is not installed";
    const psdriver::GhostscriptRun run = psdriver::RunGhostscript(envelope->postscript, DEVICE_PROCEDURES_PATH);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.pages, 1);
}

TEST_F(TabDocument, PrintsALandscapeTabWithoutAMainJobInTheQueue) {
    ASSERT_EQ(Print(0, 1, 2), 1);
    EXPECT_NE(testing_support::ReadFileText(output_).find("(Chapter) show"), std::string::npos);
}

// The argument is 4 bytes longer than a pointer: 12 bytes in a 64-bit build and 8 in a 32-bit one.
// A size from the other build is refused.
TEST_F(TabDocument, TakesTheTabArgumentOfItsOwnBuildOnly) {
    EXPECT_EQ(driver_shared::kTabArgumentSize, sizeof(void*) == 8 ? 12u : 8u);
    const driver_shared::TabArgument tab = driver_shared::EncodeTabArgument({0, 0, 0, 1, {}}, "Chapter");
    // Holds the larger of the two sizes, so even a 32-bit build that announces 12 bytes stays
    // inside the array.
    std::array<std::uint8_t, 12> roomy{};
    std::copy(tab.begin(), tab.end(), roomy.begin());
    const std::size_t otherBuildSize = sizeof(void*) == 8 ? 8 : 12;
    const std::u16string output = output_.u16string();
    EXPECT_EQ(tab::CreateTabDocument(nullptr, name_.c_str(), output.c_str(), u"Printed Tab", 0, 2, 100, otherBuildSize,
                                     roomy.data(), settings::kCoreDataSize, &record_, psdriver::kCorePartLength),
              0);
    EXPECT_EQ(testing_support::ReadFileText(output_), "");
    // The same bytes with the build's own size are accepted, which leaves the size as the only
    // reason for the refusal above.
    EXPECT_EQ(tab::CreateTabDocument(nullptr, name_.c_str(), output.c_str(), u"Printed Tab", 0, 2, 100, tab.size(),
                                     roomy.data(), settings::kCoreDataSize, &record_, psdriver::kCorePartLength),
              1);
    EXPECT_NE(testing_support::ReadFileText(output_).find("(Chapter) show"), std::string::npos);
}

// With no tabs in the set there is nothing to print, and the call returns 0. The empty queue shows
// that no job stays behind.
TEST_F(TabDocument, AbortsTheStartedJobOfATabSetWithoutTabs) {
    settings::Set<field::Tab1NumOfTabs>(record_, 0);
    EXPECT_EQ(Print(0, 1), 0);
    HANDLE printer = testing_support::OpenTestPrinter(name_, PRINTER_ACCESS_USE);
    DWORD needed = 0;
    DWORD returned = 0;
    // With no buffer, needed is the size of all queued jobs, so 0 means there are none.
    EnumJobsW(printer, 0, 100, 1, nullptr, 0, &needed, &returned);
    EXPECT_EQ(needed, 0u) << "no job is left in the queue";
    ClosePrinter(printer);
    EXPECT_EQ(testing_support::ReadFileText(output_), "");
}

TEST_F(TabDocument, RefusesBadArgumentsAndAPrivatePartOutsideTheDevmode) {
    // Tab numbers count from 1, so 0 is refused.
    EXPECT_EQ(Print(0, 0), 0);
    EXPECT_EQ(Print(0, 1, 1, 0), 0);
    EXPECT_EQ(Print(0, 1, 1, 0xFFFF), 0);
    // One byte beyond the offset that the other tests print with is already refused.
    EXPECT_EQ(Print(0, 1, 1, psdriver::kCorePartLength + 1), 0);
    // Differs from Print in the 2 in the second place, where Print sends 0, and in the missing
    // output and document names.
    const driver_shared::TabArgument tab = driver_shared::EncodeTabArgument({0, 2, 0, 1, {}}, "A");
    EXPECT_EQ(tab::CreateTabDocument(nullptr, name_.c_str(), nullptr, nullptr, 0, 1, 100, tab.size(), tab.data(),
                                     settings::kCoreDataSize, &record_, psdriver::kCorePartLength),
              0);
    EXPECT_EQ(testing_support::ReadFileText(output_), "");
}

}  // namespace
