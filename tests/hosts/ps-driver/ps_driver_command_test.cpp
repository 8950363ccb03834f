// The ps-driver command as a user runs it: it prints through the rendering
// plug-in of the printer's driver unless told another, so that a job's tab
// sheets are made by the user-interface library installed beside it; a
// sheet that cannot be made is missing from the job with its reason on the
// command's output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "driver-shared/devmode/private_devmode.h"
#include "hosts/process/child_process.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "tests/hosts/built_demo_printer.h"
#include "tests/hosts/ps-driver/ps_driver_child.h"
#include "tests/settings/lists/page_exception_test_util.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/spooler.h"

namespace {

using settings::test::Sheet;
using settings::test::Tab;
using settings::test::TabEntry;
namespace field = settings::field;

// Must be at least 3, since the tab record refers to pages 2 and 3.
constexpr int kPages = 3;

// An inserted tab before page 2 and a printed one on page 3.
settings::CoreData TabRecord() {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Tab1NumOfTabs>(record, 5);
    settings::Set<field::Tab1PageSize>(record, 0);
    settings::PageExceptionList list;
    list.entries = {TabEntry({{2, 2}}, Tab(1, 0, 1, 0), {Sheet(Tab(0, 0, 0, 0, "Beta"))}),
                    TabEntry({{3, 3}}, Tab(0, 0, 0, 1, "Alpha"))};
    auto bytes = settings::FieldBytes<field::PageSpecificTrays>(record);
    // Clears the whole field first, so that nothing of the default list remains beyond what Encode
    // writes.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    EXPECT_TRUE(list.Encode(bytes.data(), bytes.size()));
    return record;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// An exit of -1 stands until the child has been waited for, and job stays empty when the output
// names no spool file.
struct CommandRun {
    int exit = -1;
    std::string output;
    std::string job;
};

class PsDriverCommand : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testing_support::InstallBuiltDemoPrinter(error)) << error;
        ASSERT_TRUE(demo::InstallRundll32(RUNDLL32_PATH, error)) << error;
        psdriver::DevmodeBuffer devmode(driver_shared::kPrivateDevmodeSize);
        driver_shared::InitPrivateDevmode(devmode.PluginPart().data());
        // The tab record goes into the plug-in's part of the DEVMODE, after that part has been
        // initialised.
        driver_shared::WritePartRecord(devmode.PluginPart().data(), TabRecord());
        devmodeFile_ = root_.path() / "tabs.devmode";
        std::ofstream out(devmodeFile_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(devmode.Bytes().data()),
                  static_cast<std::streamsize>(devmode.Bytes().size()));
        // Flushing here makes a failed write show up in the set-up rather than as a puzzling
        // result of the command.
        ASSERT_TRUE(out.flush());
    }

    CommandRun Print(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = {"731RX-4", "--devmode", devmodeFile_.string(), "--pages",
                                              std::to_string(kPages)};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        hostprocess::ChildProcess child;
        // The child gets this test's machine root through its environment, so it finds the printer
        // installed in SetUp.
        EXPECT_TRUE(child.Start({.program = PS_DRIVER_PATH,
                                 .arguments = arguments,
                                 .setVariables = testing_support::PsDriverChildVariables(root_.path().string()),
                                 .streams = hostprocess::ChildStreams::CapturedOutput}));
        CommandRun run;
        // The output is read to its end before waiting. A child that filled the pipe with nobody
        // reading would block and never exit.
        run.output = child.ReadOutput();
        run.exit = child.Wait();
        std::smatch spoolFile;
        // The command's summary line ends with the spool file's path, after "pieces, ". The group
        // takes the rest of that line, as the dot does not match a line end.
        if (std::regex_search(run.output, spoolFile, std::regex("pieces, (.*)\n")))
            run.job = ReadText(spoolFile[1].str());
        return run;
    }

    testing_support::TemporaryMachineRoot root_;
    std::filesystem::path devmodeFile_;
};

TEST_F(PsDriverCommand, PrintsTheTabSheetsThroughTheRenderingPluginOfThePrintersDriver) {
    const CommandRun run = Print();
    EXPECT_EQ(run.exit, 0) << run.output;
    EXPECT_NE(run.job.find("(Alpha) show"), std::string::npos) << run.output;
    EXPECT_NE(run.job.find("(Beta) show"), std::string::npos) << run.output;
    // Messages about missing sheets contain "tab sheet", so its absence means that none was
    // reported.
    EXPECT_EQ(run.output.find("tab sheet"), std::string::npos) << run.output;
}

// The plug-in is named explicitly here, which replaces the one from the printer's driver. Losing
// the sheets does not fail the command: it still exits with 0, and each sheet gets its own
// message.
TEST_F(PsDriverCommand, SaysWhyASheetIsMissingWhenThePluginHasNoLibraryBesideIt) {
    const CommandRun run = Print({"--plugin", RENDER_PLUGIN_PATH});
    EXPECT_EQ(run.exit, 0) << run.output;
    EXPECT_EQ(run.job.find("(Alpha) show"), std::string::npos);
    EXPECT_EQ(run.job.find("(Beta) show"), std::string::npos);
    for (const char* sheet : {"\"Inserted Tab before 2\"", "\"Printed Tab on 3\""}) {
        EXPECT_NE(run.output.find(std::string("the tab sheet ") + sheet +
                                  " is not in the job: the user-interface library beside the rendering plug-in"),
                  std::string::npos)
            << sheet << "\n"
            << run.output;
    }
}

TEST_F(PsDriverCommand, SaysWhyASheetIsMissingWhenThePrinterHasNoDefaultDevmode) {
    std::u16string name = u"731RX-4";
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(name.data(), &printer, &access));
    // Setting level 8 with a null DEVMODE removes the printer's default one. That changes the
    // printer, hence the full access requested above.
    PRINTER_INFO_8W none{nullptr};
    EXPECT_TRUE(SetPrinterW(printer, 8, reinterpret_cast<LPBYTE>(&none), 0));
    ClosePrinter(printer);
    // The tab record still comes from the file given with --devmode, so the sheets are asked for,
    // and what is lacking is only the printer's own default.
    const CommandRun run = Print();
    EXPECT_EQ(run.exit, 0) << run.output;
    EXPECT_EQ(run.job.find("(Alpha) show"), std::string::npos);
    EXPECT_NE(run.output.find("the tab sheet \"Printed Tab on 3\" is not in the job: the printer's default DEVMODE"),
              std::string::npos)
        << run.output;
}

}  // namespace
