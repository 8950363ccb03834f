// The simulated device behind a USB port takes up only the jobs whose shadow
// file reads as the spooler writes one and names its port.
#include "hosts/device-sim/usb-port/usb_port_responder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "device/queries/pjl_option_query.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/spooler.h"

namespace {

constexpr char16_t kUsbPrinter[] = u"Production USB";
constexpr char16_t kNetworkPrinter[] = u"Office";
constexpr char kStatus[] = "@PJL INFO TNOPTSTATUS\r\nSTAPLEKIT=ENABLE\r\n";

// Sets up one printer on USB001 and one on another port, and offers two ways to leave a status
// request in the spool folder: printing it through the spooler, or writing its two files directly.
class UsbPortResponderJobs : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(kNetworkPrinter);
        testing_support::AddTestPrinter(kUsbPrinter, winapi::PrinterUserAccess::Full, u"config.dll", u"USB001");
    }

    std::filesystem::path Spool(const std::string& name) const {
        return root.path() / "Windows" / "System32" / "spool" / "PRINTERS" / name;
    }
    std::string AnswerPath(const std::string& name) const { return (root.path() / "Temp" / name).string(); }

    // A status request through the spooler; its job number.
    static DWORD PrintStatusRequest(const char16_t* printerName, const char16_t* document, const std::string& answer) {
        HANDLE printer = testing_support::OpenTestPrinter(printerName, PRINTER_ACCESS_USE);
        // The document structure takes pointers to writable text, so the names need strings of
        // their own that live through StartDocPrinterW.
        std::u16string name = document, datatype = u"RAW";
        DOC_INFO_1W info{name.data(), nullptr, datatype.data()};
        const DWORD id = StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info));
        // The job text carries the path of the answer file, which is how the responder learns
        // where to write.
        std::string job = device::PjlOptionStatusJob(answer);
        DWORD written = 0;
        WritePrinter(printer, job.data(), static_cast<DWORD>(job.size()), &written);
        EndDocPrinter(printer);
        ClosePrinter(printer);
        return id;
    }

    // A status request left in the spool folder with the shadow text given,
    // as another writer would leave it.
    void PlantStatusRequest(const std::string& base, const std::string& shadowText, const std::string& answer) const {
        // Each temporary stream closes at the end of its statement, so the job data is complete
        // before the shadow file appears. Binary mode keeps the line ends as given.
        std::ofstream(Spool(base + ".SPL"), std::ios::binary) << device::PjlOptionStatusJob(answer);
        std::ofstream(Spool(base + ".SHD"), std::ios::binary) << shadowText;
    }

    testing_support::TemporaryMachineRoot root;
};

struct PlantedCase {
    const char* what;
    std::string base;
    std::string shadowText;
};

TEST_F(UsbPortResponderJobs, AShadowFileThatIsNotTheSpoolersIsLeftAlone) {
    // The numbers 51 to 53 keep clear of 1 and 2, which the spooler gives to the two printed jobs
    // below. In the third case the port is the right one, so the unknown field alone must be
    // enough to leave the job.
    const PlantedCase cases[] = {
        {"a Port field repeated after the last field", "00051",
         "JobId=51\nPrinter=Office\nPort=IP_192.0.2.7\nDocument=Report\nDatatype=RAW\nPort=USB001\n"},
        {"a Port line that a document name once added", "00052",
         "JobId=52\nPrinter=Office\nPort=IP_192.0.2.7\nDocument=Report\nPort=USB001\nDatatype=RAW\n"},
        {"a field it does not know, for its own port", "00053",
         "JobId=53\nPrinter=Production USB\nPort=USB001\nDocument=Report\nDatatype=RAW\nCopies=99\n"},
    };
    for (const PlantedCase& c : cases) PlantStatusRequest(c.base, c.shadowText, AnswerPath(c.base));
    // The document name holds a line break followed by a Port line, while the job itself goes to
    // the printer on the other port.
    const DWORD forged = PrintStatusRequest(kNetworkPrinter, u"Report\nPort=USB001", AnswerPath("forged"));
    const DWORD genuine = PrintStatusRequest(kUsbPrinter, u"Printer Configuration", AnswerPath("genuine"));
    // The file names checked below are built on these job numbers, so the test stops here if they
    // differ.
    ASSERT_EQ(forged, 1u);
    ASSERT_EQ(genuine, 2u);

    // Started only once all five requests are in the folder, so a single pass can meet every one
    // of them.
    device_sim::UsbPortResponder responder(kUsbPrinter, kStatus);
    ASSERT_TRUE(responder.Start());
    // Waits at most 1000 times 10 ms, about 10 s, and ends early when the data file of the genuine
    // job is gone.
    for (int wait = 0; wait < 1000 && std::filesystem::exists(Spool("00002.SPL")); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    responder.Stop();  // after the pass that took the genuine job up, which saw every other one

    EXPECT_FALSE(std::filesystem::exists(Spool("00002.SPL"))) << "the genuine job is taken up";
    EXPECT_TRUE(std::filesystem::exists(AnswerPath("genuine")));
    // The count covers the whole run: one answer for five requests.
    EXPECT_EQ(responder.Answered(), 1u);
    for (const PlantedCase& c : cases) {
        // A job left alone keeps both of its files, and no answer appears at the path it names.
        EXPECT_TRUE(std::filesystem::exists(Spool(c.base + ".SHD"))) << c.what;
        EXPECT_TRUE(std::filesystem::exists(Spool(c.base + ".SPL"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(AnswerPath(c.base))) << c.what;
    }
    EXPECT_TRUE(std::filesystem::exists(Spool("00001.SHD"))) << "a document name names no port";
    EXPECT_FALSE(std::filesystem::exists(AnswerPath("forged")));
}

}  // namespace
