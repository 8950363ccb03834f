// The ps-driver program prints with the DEVMODE of a file; when the file's
// DEVMODE carries no part of the rendering plug-in's own, the job takes the
// plug-in's defaults and the program says so.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "driver-shared/devmode/private_devmode.h"
#include "hosts/process/child_process.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/util/wide_text.h"
#include "tests/hosts/built_demo_printer.h"
#include "tests/hosts/ps-driver/ps_driver_child.h"
#include "tests/winapi/store_test_root.h"

namespace {

// Both tests search for this text, one for its presence and one for its absence. If the program's
// wording changes, this must follow, or the test for absence would pass whatever is printed.
constexpr char kDefaultsNote[] = "is printed with the plug-in's default settings: ";

// Runs the program as a child process on a demo printer installed in a temporary machine root.
// SetUp finds the printer's name and the plug-in's path, which PrintWith hands to the child as
// arguments.
class PsDriverDevmodeFile : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const auto printer = testing_support::InstallBuiltDemoPrinter(error);
        // Ends SetUp on failure, before the empty result is dereferenced below.
        ASSERT_TRUE(printer) << error;
        printer_ = settings::WideToUtf8Text(printer->printerName);
        plugin_ = printer->pluginPath.string();
    }

    // What the program writes when it prints with the DEVMODE in a file;
    // `status` is its exit code.
    std::string PrintWith(const psdriver::DevmodeBuffer& devmode, int& status) {
        const std::filesystem::path file = root_.path() / "application.devmode";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the child starts. Opening it also truncates it, so a smaller DEVMODE leaves no tail of
        // an earlier, larger one.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(devmode.Public()), static_cast<std::streamsize>(devmode.Size()));
        hostprocess::ChildProcess child;
        EXPECT_TRUE(child.Start({PS_DRIVER_PATH,
                                 {printer_, "--devmode", file.string(), "--plugin", plugin_},
                                 testing_support::PsDriverChildVariables(root_.path().string()),
                                 {},
                                 hostprocess::ChildStreams::CapturedOutput}));
        const std::string output = child.ReadOutput();
        status = child.Wait();
        return output;
    }

    testing_support::TemporaryMachineRoot root_;
    std::string printer_;
    std::string plugin_;
};

// Starts from an initialised private part and lets `change` alter it in place. A `change` that
// does nothing leaves the part as the plug-in's own.
psdriver::DevmodeBuffer WithPluginPart(const std::function<void(std::uint8_t* part)>& change) {
    psdriver::DevmodeBuffer devmode(driver_shared::kPrivateDevmodeSize);
    driver_shared::InitPrivateDevmode(devmode.PluginPart().data());
    change(devmode.PluginPart().data());
    return devmode;
}

TEST_F(PsDriverDevmodeFile, SaysWhenThePluginPartIsNotThePluginsOwnAndPrintsWithItsDefaults) {
    // Lowest byte first: 78 56 34 12 reads as 0x12345678, the number in the expected note.
    const std::uint8_t otherSignature[] = {0x78, 0x56, 0x34, 0x12};
    const struct {
        const char* name;
        psdriver::DevmodeBuffer devmode;
        const char* note;
    } cases[] = {
        {"another plug-in's part", WithPluginPart([&](std::uint8_t* part) {
             // Overwrites just the signature, so the rest of the part stays as initialised and the
             // signature alone has to give it away.
             std::memcpy(part + driver_shared::kPartSignatureOffset, otherSignature, sizeof otherSignature);
         }),
         "its plug-in part is another plug-in's (signature 0x12345678)"},
        {"no plug-in part", psdriver::DevmodeBuffer(0), "it has no plug-in part"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int status = -1;
        const std::string output = PrintWith(c.devmode, status);
        EXPECT_EQ(status, 0) << output;
        // The note and its reason are searched for as one string, so the reason must follow
        // directly.
        EXPECT_NE(output.find(std::string(kDefaultsNote) + c.note), std::string::npos) << output;
        // The note is no refusal: a job must still have been printed.
        EXPECT_NE(output.find("job "), std::string::npos) << output;
    }
}

TEST_F(PsDriverDevmodeFile, SaysNothingOfDefaultsForThePluginsOwnPart) {
    int status = -1;
    const std::string output = PrintWith(WithPluginPart([](std::uint8_t*) {}), status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find(kDefaultsNote), std::string::npos) << output;
    EXPECT_NE(output.find("job "), std::string::npos) << output;
}

}  // namespace
