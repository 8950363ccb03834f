/*
 * Tests which calls the spooler makes into a driver's config module when printers and drivers are
 * added. A probe module reports the calls it receives to an observer, which stores them in a
 * global list that the tests compare with what they expect. The test loads the probe first and
 * sets the observer, then adds a driver, then a printer of that driver. Some tests make the probe
 * refuse and check what the spooler keeps or takes back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/spooler.h"

namespace {

using testing_support::AddPrinterOfDriver;
using testing_support::AddTestDriver;
using testing_support::OpenTestPrinter;

using EventObserver = void (*)(const char* entry, const char16_t* printerName, INT number, DWORD flags,
                               const char16_t* folder);
using ObserveFunction = void (*)(EventObserver observer);
using AnswerFunction = void (*)(BOOL answer);

constexpr char16_t kProbeDriver[] = u"Probe Driver";
constexpr char16_t kOtherDriver[] = u"Other Probe Driver";

// One call the probe module received, with whether the printer it names
// could be opened at that moment.
struct ProbeCall {
    std::string entry;
    std::u16string printer;
    INT number = 0;
    DWORD flags = 0;
    std::u16string folder;
    bool printerOpens = false;
};

// Global because the observer is a plain function without a context argument. TearDown empties it
// so that no call is carried into the next test.
std::vector<ProbeCall> g_calls;

// Runs inside the spooler's call into the module. Opening the printer here, and not after the add
// returns, shows whether it was already stored when the module was told. Null texts are recorded
// as empty, and a call without a printer name leaves printerOpens false.
void RecordCall(const char* entry, const char16_t* printerName, INT number, DWORD flags, const char16_t* folder) {
    ProbeCall call{entry, printerName != nullptr ? printerName : u"", number, flags, folder != nullptr ? folder : u""};
    if (printerName != nullptr) {
        HANDLE printer = OpenTestPrinter(printerName, PRINTER_ACCESS_USE);
        call.printerOpens = printer != nullptr;
        if (printer != nullptr) ClosePrinter(printer);
    }
    g_calls.push_back(call);
}

std::u16string ModulePath(const char* path) { return std::filesystem::path(path).u16string(); }

// Asks for the needed size with an empty buffer, then fetches the folder. An empty result means
// that the second call failed.
std::u16string DriverFolder() {
    DWORD needed = 0;
    GetPrinterDriverDirectoryW(nullptr, nullptr, 1, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, buffer.data(), needed, &needed)) return {};
    return reinterpret_cast<const char16_t*>(buffer.data());
}

// The probe module stays loaded by the test, so that its observer reaches
// the calls the spooler makes while it loads the module for itself.
class SpoolerDriverEvents : public testing::Test {
protected:
    void SetUp() override {
        probe_ = LoadLibraryW(probePath_.c_str());
        ASSERT_NE(probe_, nullptr) << GetLastError();
        observe_ = reinterpret_cast<ObserveFunction>(GetProcAddress(probe_, "EventProbeObserve"));
        ASSERT_NE(observe_, nullptr);
        // Set after the load, so the attach call of the test's own load is not recorded.
        observe_(RecordCall);
    }
    void TearDown() override {
        // A test that has freed the module sets probe_ to null, because observe_ then points into
        // unloaded code. Otherwise the observer is removed before the module is freed, so the
        // unloading is not reported.
        if (probe_ != nullptr) {
            observe_(nullptr);
            FreeLibrary(probe_);
        }
        g_calls.clear();
    }

    testing_support::TemporaryMachineRoot root_;
    const std::u16string probePath_ = ModulePath(EVENT_PROBE_PATH);
    HMODULE probe_ = nullptr;
    ObserveFunction observe_ = nullptr;
};

TEST_F(SpoolerDriverEvents, AddingAPrinterInitialisesItInTheDriversConfigModuleOnceItIsStored) {
    ASSERT_TRUE(AddTestDriver(kProbeDriver, probePath_));
    ASSERT_TRUE(AddPrinterOfDriver(u"Probe Printer", kProbeDriver));
    // The count covers both adds: storing the driver told the module nothing, and adding the
    // printer made one call.
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].entry, "DrvPrinterEvent");
    EXPECT_EQ(g_calls[0].printer, u"Probe Printer");
    EXPECT_EQ(g_calls[0].number, PRINTER_EVENT_INITIALIZE);
    EXPECT_EQ(g_calls[0].flags, PRINTER_EVENT_FLAG_NO_UI);
    EXPECT_TRUE(g_calls[0].printerOpens);
}

TEST_F(SpoolerDriverEvents, TheSpoolerFreesTheConfigModuleAfterTheCall) {
    ASSERT_TRUE(AddTestDriver(kProbeDriver, probePath_));
    ASSERT_TRUE(AddPrinterOfDriver(u"Probe Printer", kProbeDriver));
    ASSERT_EQ(g_calls.size(), 1u);
    // Unloaded with the test's own reference: the spooler kept none.
    FreeLibrary(probe_);
    // Cleared before the next check, because a failed ASSERT returns at once and TearDown would
    // then call into the unloaded module.
    probe_ = nullptr;
    // The second call is the module's own DllMain on unloading. With a reference still held
    // elsewhere the module would stay loaded and the count would stay at 1.
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[1].entry, "DllMain");
}

TEST_F(SpoolerDriverEvents, APrinterTheModuleCannotInitialiseIsTakenAwayAgain) {
    const auto answer = reinterpret_cast<AnswerFunction>(GetProcAddress(probe_, "EventProbeAnswer"));
    ASSERT_NE(answer, nullptr);
    // Makes the probe refuse from here on, until it is told TRUE again further down.
    answer(FALSE);
    ASSERT_TRUE(AddTestDriver(kProbeDriver, probePath_));
    EXPECT_FALSE(AddPrinterOfDriver(u"Probe Printer", kProbeDriver));
    EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE) << "the module set no error of its own";
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_TRUE(g_calls[0].printerOpens) << "the printer was stored when the module was told";
    EXPECT_EQ(OpenTestPrinter(u"Probe Printer", PRINTER_ACCESS_USE), nullptr);
    answer(TRUE);
    // The same name can be added again, which a leftover of the refused printer would prevent.
    EXPECT_TRUE(AddPrinterOfDriver(u"Probe Printer", kProbeDriver)) << "nothing of the first add is left";
}

TEST_F(SpoolerDriverEvents, AnAddSucceedsWithoutTheEntryOrTheModuleAndKeepsTheLastError) {
    constexpr DWORD kCallersError = 0x2A2A;
    ASSERT_TRUE(AddTestDriver(u"Without Entry", ModulePath(LOADER_PROBE_PATH)));
    ASSERT_TRUE(AddTestDriver(u"Without Module", u"missing.dll"));
    for (const char16_t* driver : {u"Without Entry", u"Without Module"}) {
        // Set right before the add, so that the value read afterwards shows whether the add left
        // the caller's error alone. The module that cannot be loaded and the missing entry must
        // both go unnoticed.
        SetLastError(kCallersError);
        EXPECT_TRUE(AddPrinterOfDriver(std::u16string(driver) + u" Printer", driver));
        EXPECT_EQ(GetLastError(), kCallersError);
    }
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SpoolerDriverEvents, AFirstDriverAddTellsNoOne) {
    ASSERT_TRUE(AddTestDriver(kProbeDriver, probePath_));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SpoolerDriverEvents, ReplacingADriverUpgradesEachPrinterOfItInTheNewConfigModule) {
    // Starts with a module that does not exist, so the driver's printers are added without any
    // call to the probe.
    ASSERT_TRUE(AddTestDriver(kProbeDriver, u"missing.dll"));
    ASSERT_TRUE(AddTestDriver(kOtherDriver, probePath_));
    ASSERT_TRUE(AddPrinterOfDriver(u"First", kProbeDriver));
    ASSERT_TRUE(AddPrinterOfDriver(u"Of Another Driver", kOtherDriver));
    ASSERT_TRUE(AddPrinterOfDriver(u"Second", kProbeDriver));
    // Drops the call made when the other driver's printer was added, so that the upgrade calls
    // alone are counted.
    g_calls.clear();

    // The name in capitals still replaces the first driver. Its two printers are upgraded in the
    // order they were added, and the other driver's printer is left out.
    ASSERT_TRUE(AddTestDriver(u"PROBE DRIVER", probePath_));
    ASSERT_EQ(g_calls.size(), 2u);
    const char16_t* expected[] = {u"First", u"Second"};
    for (std::size_t i = 0; i < g_calls.size(); ++i) {
        EXPECT_EQ(g_calls[i].entry, "DrvUpgradePrinter");
        EXPECT_EQ(g_calls[i].printer, expected[i]);
        EXPECT_EQ(g_calls[i].number, 1);
        EXPECT_EQ(g_calls[i].folder, DriverFolder()) << "the replaced module's folder";
        EXPECT_TRUE(g_calls[i].printerOpens);
    }
}

TEST_F(SpoolerDriverEvents, AReplacementSucceedsWhenTheModuleRefusesTheUpgrade) {
    ASSERT_TRUE(AddTestDriver(kProbeDriver, probePath_));
    ASSERT_TRUE(AddPrinterOfDriver(u"Probe Printer", kProbeDriver));
    // Refuses only after the printer has been added, since a refusal before that would make the
    // add itself fail.
    reinterpret_cast<AnswerFunction>(GetProcAddress(probe_, "EventProbeAnswer"))(FALSE);
    g_calls.clear();
    EXPECT_TRUE(AddTestDriver(kProbeDriver, probePath_)) << GetLastError();
    // The module was asked once and its refusal did not undo the replacement, unlike a refusal
    // when a printer is added.
    EXPECT_EQ(g_calls.size(), 1u);
}

}  // namespace
