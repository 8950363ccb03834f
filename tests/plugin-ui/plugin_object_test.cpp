/*
 * Drives the user-interface plug-in through its COM surface, with no real core driver behind it.
 * Most tests take a plug-in from the class factory, call its slots directly and compare the
 * HRESULT, the last error and the reference counts left behind. A fake driver object offers a
 * chosen set of helper interfaces, so that a test can see which driver the plug-in holds on to and
 * when it lets go. The last tests call the device capability functions directly, without a plug-in
 * object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "driver-shared/devmode/private_devmode.h"
#include "driver-shared/printer/printer_bins.h"
#include "plugin-ui/class_factory.h"
#include "plugin-ui/device_capabilities.h"
#include "settings/schema/schema_signature.h"
#include "tests/support/failing_allocation.h"
#include "winapi/kernel.h"
#include "winapi/printer_driver_ps.h"
#include "winapi/printer_driver_ui.h"

namespace {

// Goes through the class factory as a host does. The factory is released before the return, so the
// plug-in has to live on without it; the caller owns one reference and must release it. The checks
// are EXPECT because ASSERT only works in a function that returns void.
IPrintOemUI2* CreatePlugin() {
    IClassFactory* factory = nullptr;
    EXPECT_EQ(varnel::GetClassObject(CLSID_OEMUI, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    IPrintOemUI2* plugin = nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPrintOemUI2, reinterpret_cast<void**>(&plugin)), S_OK);
    factory->Release();
    return plugin;
}

// A driver object that offers a chosen set of helper interfaces.
class FakeDriver final : public IUnknown {
public:
    FakeDriver(bool offersDriverUi, bool offersCore) : offersDriverUi_(offersDriverUi), offersCore_(offersCore) {}
    HRESULT QueryInterface(REFIID riid, void** object) override {
        // The two flags are independent, so a driver can offer neither interface, one or both. Any
        // other id gets a null pointer and E_NOINTERFACE.
        const bool offered = (offersDriverUi_ && IsEqualIID(riid, IID_IPrintOemDriverUI)) ||
                             (offersCore_ && IsEqualIID(riid, IID_IPrintCoreUI2));
        *object = offered ? this : nullptr;
        // A successful query hands out a reference, as COM demands; the reference counts the tests
        // expect rest on this.
        if (offered) AddRef();
        return offered ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references; }
    // Never deletes, because the tests keep these objects on the stack.
    ULONG Release() override { return --references; }
    // Starts at 1 for the test's own hold, so 2 means that the plug-in keeps one reference and 1
    // that it keeps none.
    ULONG references = 1;

private:
    bool offersDriverUi_;
    bool offersCore_;
};

TEST(PluginEntry, AnswersOnlyItsOwnClassAndInterfaces) {
    // Starts as a non-null value, so that the check below shows that a refused call clears the
    // pointer.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(varnel::GetClassObject(CLSID_OEMRENDER, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    IClassFactory* factory = nullptr;
    ASSERT_EQ(varnel::GetClassObject(CLSID_OEMUI, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // Any non-null outer object asks for aggregation; the factory merely serves as one that is at
    // hand.
    EXPECT_EQ(factory->CreateInstance(reinterpret_cast<IUnknown*>(factory), IID_IPrintOemUI2, &object),
              CLASS_E_NOAGGREGATION);
    // The factory is still held here and does not stop unloading; only the server lock below turns
    // the answer to S_FALSE.
    EXPECT_EQ(varnel::CanUnloadNow(), S_OK);
    factory->LockServer(TRUE);
    EXPECT_EQ(varnel::CanUnloadNow(), S_FALSE);
    factory->LockServer(FALSE);
    EXPECT_EQ(varnel::CanUnloadNow(), S_OK);
    // A count of 0 shows that neither the refused calls nor the lock left a reference on the
    // factory.
    EXPECT_EQ(factory->Release(), 0u);
}

TEST(PluginEntry, GetInfoAnswersFourBytesByTheSizeProtocol) {
    IPrintOemUI2* plugin = CreatePlugin();
    struct Case {
        DWORD mode;
        DWORD size;
        bool buffer;
        HRESULT result;
        DWORD error;
        DWORD needed;
    };
    // A buffer of 2 bytes and a missing buffer of stated size 4 fail alike and report the 4 bytes
    // needed, so a caller can ask for the size first. A mode that is not served reports 0 bytes
    // and another error.
    const Case cases[] = {
        {OEMGI_GETSIGNATURE, 4, true, S_OK, 0, 4},
        {OEMGI_GETSIGNATURE, 2, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4},
        {OEMGI_GETVERSION, 4, false, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4},
        {OEMGI_GETPUBLISHERINFO, 4, true, E_FAIL, ERROR_INVALID_PARAMETER, 0},
    };
    for (const Case& c : cases) {
        DWORD value = 0;
        // 99 is none of the expected sizes, so a call that leaves the count unwritten is noticed.
        DWORD needed = 99;
        // Cleared for each row, so that an error left by an earlier row cannot satisfy the check.
        SetLastError(0);
        EXPECT_EQ(plugin->GetInfo(c.mode, c.buffer ? &value : nullptr, c.size, &needed), c.result) << c.mode;
        EXPECT_EQ(needed, c.needed) << c.mode;
        if (c.result == S_OK) {
            EXPECT_EQ(value, driver_shared::kPrivateDevmodeSignature);
        } else {
            EXPECT_EQ(GetLastError(), c.error) << c.mode;
        }
    }
    DWORD value = 0;
    DWORD needed = 0;
    ASSERT_EQ(plugin->GetInfo(OEMGI_GETVERSION, &value, 4, &needed), S_OK);
    EXPECT_EQ(value, settings::SchemaSignature());
    ASSERT_EQ(plugin->GetInfo(OEMGI_GETINTERFACEVERSION, &value, 4, &needed), S_OK);
    EXPECT_EQ(value, 0x10000u);
    plugin->Release();
}

// The first driver goes from 1 reference to 2 and back to 1 when the plug-in is released. The
// later one is answered with S_OK too but stays at 1, so the caller cannot tell from the result
// that it was not kept.
TEST(PluginEntry, KeepsTheFirstDriverInterfaceItIsGiven) {
    IPrintOemUI2* plugin = CreatePlugin();
    FakeDriver withoutHelpers(false, false);
    FakeDriver driverUiOnly(true, false);
    FakeDriver core(true, true);
    FakeDriver later(true, true);
    EXPECT_EQ(plugin->PublishDriverInterface(&core), S_OK);
    EXPECT_EQ(core.references, 2u);
    EXPECT_EQ(plugin->PublishDriverInterface(&later), S_OK);
    EXPECT_EQ(later.references, 1u);
    plugin->Release();
    EXPECT_EQ(core.references, 1u);

    // A driver without either helper is refused and does not take the place: the same plug-in
    // still accepts the next one, for which the driver UI interface alone is enough.
    IPrintOemUI2* second = CreatePlugin();
    EXPECT_EQ(second->PublishDriverInterface(&withoutHelpers), E_FAIL);
    EXPECT_EQ(second->PublishDriverInterface(&driverUiOnly), S_OK);
    EXPECT_EQ(driverUiOnly.references, 2u);
    second->Release();
    EXPECT_EQ(driverUiOnly.references, 1u);
}

TEST(PluginEntry, SlotsWithoutWorkAnswerAsTheirModeAsks) {
    IPrintOemUI2* plugin = CreatePlugin();
    EXPECT_EQ(plugin->HideStandardUI(OEMCUIP_DOCPROP), S_OK);
    EXPECT_EQ(plugin->HideStandardUI(OEMCUIP_PRNPROP), E_NOTIMPL);
    EXPECT_EQ(plugin->DevQueryPrintEx(nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(plugin->DocumentPropertySheets(nullptr, 0), E_FAIL);
    EXPECT_EQ(plugin->DevicePropertySheets(nullptr, 0), E_FAIL);
    PROPSHEETUI_INFO sheet{};
    sheet.Reason = PROPSHEETUI_REASON_INIT;
    EXPECT_EQ(plugin->DevicePropertySheets(&sheet, 0), S_OK);
    EXPECT_EQ(sheet.Result, 1u);
    // The same sheet record is used again with another reason; this time the LPARAM carries the
    // SETRESULT_INFO that the reason calls for.
    sheet.Reason = PROPSHEETUI_REASON_SET_RESULT;
    SETRESULT_INFO result{sizeof(SETRESULT_INFO), 0, nullptr, CPSUI_CANCEL};
    EXPECT_EQ(plugin->DevicePropertySheets(&sheet, reinterpret_cast<LPARAM>(&result)), E_FAIL);
    EXPECT_EQ(plugin->PrinterEvent(nullptr, PRINTER_EVENT_DELETE_CONNECTION, 0, 0), S_OK);
    plugin->Release();
}

// An allocation that fails inside an operation ends in E_FAIL instead of an
// exception in the core driver.
TEST(PluginEntry, AFailedAllocationInsideAnOperationGivesEFail) {
    // Created before allocations are made to fail, so that only the operation under test meets the
    // failure.
    IPrintOemUI2* plugin = CreatePlugin();
    // The length matters: a short name would fit into a string's inline storage, and copying it
    // would allocate nothing.
    std::u16string printer = u"A printer with a name too long to be kept inline";
    DRIVER_UPGRADE_INFO_1 upgrade{printer.data(), nullptr};
    const struct {
        const char* what;
        std::function<HRESULT()> call;
    } cases[] = {
        {"printer event", [&] { return plugin->PrinterEvent(printer.data(), PRINTER_EVENT_INITIALIZE, 0, 0); }},
        {"upgrade", [&] { return plugin->UpgradePrinter(1, reinterpret_cast<BYTE*>(&upgrade)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HRESULT answer = S_OK;
        // Tells an E_FAIL caused by the allocation from one with another cause; a call that never
        // allocates leaves this false.
        bool failed = false;
        {
            // Lives only around the call. The answers are copied out of the block because the
            // checks below may allocate themselves.
            const test_support::FailingAllocation failing;
            answer = c.call();
            failed = failing.Failed();
        }
        EXPECT_TRUE(failed);
        EXPECT_EQ(answer, E_FAIL);
    }
    plugin->Release();
}

TEST(CommonUIProp, DisablesTheCoreDriversPrinterItemsOfLevelTwoAndHelpIndex1032) {
    IPrintOemUI2* plugin = CreatePlugin();
    // Only the first item matches on both level and help index. Each of the others differs in one
    // of the two, so a test for just one condition would change its flags as well.
    OPTITEM items[3]{};
    items[0].Level = 2;
    items[0].HelpIndex = 1032;
    items[1].Level = 1;
    items[1].HelpIndex = 1032;
    items[2].Level = 2;
    items[2].HelpIndex = 1031;
    OEMCUIPPARAM param{};
    param.pDrvOptItems = items;
    param.cDrvOptItems = 3;
    EXPECT_EQ(plugin->CommonUIProp(OEMCUIP_PRNPROP, &param), S_OK);
    EXPECT_EQ(items[0].Flags, OPTIF_DISABLED | OPTIF_CALLBACK);
    EXPECT_EQ(items[1].Flags, 0u);
    EXPECT_EQ(items[2].Flags, 0u);
    ASSERT_NE(param.OEMCUIPCallback, nullptr);

    OEMCUIPPARAM document{};
    EXPECT_EQ(plugin->CommonUIProp(OEMCUIP_DOCPROP, &document), S_OK);
    CPSUICBPARAM callback{};
    // The callback returns 0 and leaves its answer in the Result field.
    EXPECT_EQ(document.OEMCUIPCallback(&callback, &document), 0);
    EXPECT_EQ(callback.Result, static_cast<ULONG_PTR>(CPSUI_OK));
    // Mode 3 is neither of the two property modes used above, so it is refused even though the
    // parameter block is valid.
    EXPECT_EQ(plugin->CommonUIProp(3, &document), E_FAIL);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(plugin->CommonUIProp(OEMCUIP_DOCPROP, nullptr), S_OK);
    plugin->Release();
}

// Another thread's call is rewritten while this thread's call (and the
// workers' own nested requests) are in progress.
TEST(DeviceCapabilities, TheNestingGuardCountsPerThread) {
    EXPECT_FALSE(varnel::CapabilityCallInProgress());
    {
        const varnel::CapabilityCallGuard outer;
        EXPECT_TRUE(varnel::CapabilityCallInProgress());
        // Starts as true, so that a thread that failed to write its answer would fail the check.
        bool otherThreadSeesOne = true;
        // Joined at once, so the other thread reads while the outer guard still stands on this
        // one.
        std::thread([&] { otherThreadSeesOne = varnel::CapabilityCallInProgress(); }).join();
        EXPECT_FALSE(otherThreadSeesOne);
        DWORD result = 0;
        // Under the guard even a capability that is otherwise rewritten passes unchanged: 42 goes
        // in and 42 comes out. This keeps a nested request from being rewritten again.
        EXPECT_EQ(varnel::AnswerDeviceCapabilities(nullptr, DC_PAPERS, nullptr, 42, &result), S_OK);
        EXPECT_EQ(result, 42u);
    }
    EXPECT_FALSE(varnel::CapabilityCallInProgress());
}

TEST(DeviceCapabilities, OtherCapabilitiesPassTheCoreDriversAnswer) {
    DWORD result = 0;
    EXPECT_EQ(varnel::AnswerDeviceCapabilities(nullptr, 7, nullptr, 5, &result), S_OK);
    EXPECT_EQ(result, 5u);
    EXPECT_TRUE(varnel::RewritesCapability(DC_PAPERNAMES));
    EXPECT_TRUE(varnel::RewritesCapability(driver_shared::kAllBinNamesCapability));
}

}  // namespace
