/*
 * Runs the installed-options query against a printer on a USB port, through the spooler and real
 * files. The query prints a status job that names an answer file in the Temp folder; a responder
 * takes the job from the spool folder and writes its status text to that file, which the query
 * then reads and deletes. The cases cover a good answer, no answer, one that is too long and one
 * without known keys. The responder has to be started before the query, which waits for the file.
 */
#include "device/queries/pjl_option_query.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "device/queries/installed_options_query.h"
#include "hosts/device-sim/usb-port/usb_port_responder.h"
#include "tests/device/queries/recording_application.h"
#include "tests/device/support/elapsed.h"
#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace {

using settings::InstalledUnit;

constexpr char16_t kPrinter[] = u"Production USB";
// Mixes the line forms a status can have: a bare key and value, and a PJL SET line with spaces and
// quotes.
constexpr char kStatus[] =
    "@PJL INFO TNOPTSTATUS\r\n"
    "PFUNIT=QJ-381x2\r\n"
    "INTRAY=FEEDER\r\n"
    "@PJL SET PUNCHKIT = \"QL-401(3H)\"\r\n"
    "STAPLEKIT=ENABLE\r\n";

std::size_t CountFiles(const std::filesystem::path& folder, const std::string& prefix) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
    }
    return count;
}

class PjlOptionQuery : public testing::Test {
protected:
    // The driver is added first because the printer refers to it by name. The names are kept in
    // local strings since the structures take pointers to writable text, which must stay valid
    // during the calls.
    void SetUp() override {
        std::u16string driver = testing_support::kTestDriver;
        std::u16string driverPath = u"driver.dll";
        std::u16string dataFile = u"printer.ppd";
        std::u16string config = u"config.dll";
        DRIVER_INFO_2W driverInfo{3, driver.data(), nullptr, driverPath.data(), dataFile.data(), config.data()};
        ASSERT_TRUE(AddPrinterDriverW(nullptr, 2, reinterpret_cast<LPBYTE>(&driverInfo)));
        std::u16string name = kPrinter;
        std::u16string port = u"USB001";
        std::u16string processor = u"WinPrint";
        PRINTER_INFO_2W info{};
        info.pPrinterName = name.data();
        info.pPortName = port.data();
        info.pDriverName = driver.data();
        info.pPrintProcessor = processor.data();
        HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
        ASSERT_NE(printer, nullptr) << GetLastError();
        ClosePrinter(printer);
    }

    std::filesystem::path SpoolFolder() const { return root.path() / "Windows" / "System32" / "spool" / "PRINTERS"; }
    std::filesystem::path TempFolder() const { return root.path() / "Temp"; }

    device_test::RecordingApplication UsbApplication() {
        device::DeviceLink link;
        link.portKind = device::kUsbPortKind;
        return device_test::RecordingApplication(std::move(link), kPrinter);
    }

    // Built before SetUp runs, so the spool and Temp folders belong to this test alone and its
    // first job is number 1.
    testing_support::TemporaryMachineRoot root;
};

TEST_F(PjlOptionQuery, TheDeviceBehindTheUsbPortAnswersThroughTheNamedFile) {
    device_sim::UsbPortResponder responder(kPrinter, kStatus);
    ASSERT_TRUE(responder.Start());
    device_test::RecordingApplication application = UsbApplication();
    settings::InstallableOptions options;
    const device_test::Elapsed elapsed;
    ASSERT_TRUE(device::QueryInstalledOptions(&application, &options));
    // The query takes at least half a second even with a responder running, so a lower bound is
    // checked.
    EXPECT_GE(elapsed.Milliseconds(), 500);
    // PFUNIT=QJ-381x2 stands for two feed units, and together with INTRAY=FEEDER they make the
    // single value 7.
    EXPECT_EQ(options[InstalledUnit::PaperSources], 7);
    EXPECT_EQ(options[InstalledUnit::PunchUnit], 2);
    EXPECT_EQ(options[InstalledUnit::Stapler], 1);
    EXPECT_EQ(options[InstalledUnit::Stacker], 0);
    EXPECT_EQ(application.fittedUnits.size(), 17u);
    EXPECT_EQ(responder.Answered(), 1u);
    EXPECT_EQ(CountFiles(TempFolder(), "USB"), 0u) << "the answer file is deleted";
}

TEST_F(PjlOptionQuery, APortThatNeverAnswersFailsAndLeavesNoAnswerFile) {
    std::uint32_t w1 = 1;
    std::uint32_t w3 = 1;
    std::uint32_t w2 = 0;
    // No responder runs here, so the job stays in the spool folder and its two files can be read
    // below.
    EXPECT_FALSE(device::PjlOptionQuery(kPrinter, w1, w3, w2));
    EXPECT_EQ(CountFiles(TempFolder(), "USB"), 0u);

    const std::string job = testing_support::ReadFileText(SpoolFolder() / "00001.SPL");
    // The name of the answer file is not known beforehand, so the expected text stops after the
    // folder.
    const std::string head = "\033%-12345X@PJL\r\n@PJL INFO TNOPTSTATUS\r\n@PJL COMMENT = \"" + TempFolder().string();
    EXPECT_EQ(job.rfind(head, 0), 0u) << job;
    // The last 12 characters are the closing quote, CR and LF, then the 9 characters of the exit
    // sequence.
    EXPECT_EQ(job.substr(job.size() - 12), "\"\r\n\033%-12345X");
    const std::string shadow = testing_support::ReadFileText(SpoolFolder() / "00001.SHD");
    EXPECT_NE(shadow.find("Document=Printer Configuration\n"), std::string::npos);
    EXPECT_NE(shadow.find("Datatype=RAW\n"), std::string::npos);
    EXPECT_NE(shadow.find("Port=USB001\n"), std::string::npos);
}

TEST_F(PjlOptionQuery, AnAnswerLongerThanAnyStatusIsRefused) {
    std::string status = kStatus;
    // Pads the status to exactly one character over the limit, the shortest length that must be
    // refused.
    status += std::string(device::kLongestPjlAnswer + 1 - status.size(), 'x');
    device_sim::UsbPortResponder responder(kPrinter, status);
    ASSERT_TRUE(responder.Start());
    std::uint32_t w1 = 5;
    std::uint32_t w3 = 5;
    std::uint32_t w2 = 0;
    EXPECT_FALSE(device::PjlOptionQuery(kPrinter, w1, w3, w2));
    // The responder did answer, so the failure comes from the length and not from a missing file.
    // The words keep the values they had before the call.
    EXPECT_EQ(responder.Answered(), 1u);
    EXPECT_EQ(w1, 5u);
    EXPECT_EQ(w2, 0u);
    EXPECT_EQ(CountFiles(TempFolder(), "USB"), 0u);
}

TEST_F(PjlOptionQuery, AnAnswerWithoutKnownKeysReportsNoUnits) {
    device_sim::UsbPortResponder responder(kPrinter, "@PJL INFO TNOPTSTATUS\r\nCOLOR=FULL\r\n");
    ASSERT_TRUE(responder.Start());
    std::uint32_t w1 = 5;
    std::uint32_t w3 = 5;
    std::uint32_t w2 = 0;
    EXPECT_TRUE(device::PjlOptionQuery(kPrinter, w1, w3, w2));
    // The OR is 0 only if each word is 0; two of them started at 5, so the query must have cleared
    // them.
    EXPECT_EQ(w1 | w2 | w3, 0u);
    EXPECT_FALSE(device::PjlOptionQuery(u"No such printer", w1, w3, w2));
}

}  // namespace
