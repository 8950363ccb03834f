/*
 * Makes a bin lookup from inside another one on the same thread, and checks that both get their
 * answers. The probe module acts as the printer's driver and calls a hook when its bins are read;
 * the hook makes the nested lookup while the outer one is still building its table.
 */
#include "driver-shared/printer/bin_cache.h"

#include <gtest/gtest.h>

#include "settings/platform/printer_handle.h"
#include "tests/driver-shared/driver_test_support.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/loader.h"

namespace {

constexpr char16_t kPrinter[] = u"Thirteen Bins";

// A lookup made while the cache builds a table, on the same thread, as
// when the driver's answer passes through the plug-ins of the process.
struct NestedLookup {
    settings::PrinterHandle* printer = nullptr;
    settings::InstallableOptions installed;
    std::int32_t tray = -1;
    int calls = 0;
};

void LookUpWhileBuilding(void* context) {
    auto& nested = *static_cast<NestedLookup*>(context);
    // Counted before the lookup, so a call of the hook caused by the nested lookup itself returns
    // at once instead of recursing.
    if (nested.calls++ > 0) return;
    nested.tray = driver_shared::LookupInputSlot(nested.printer, nested.installed, 258);
}

TEST(BinCache, ALookupWhileATableIsBuiltGetsItsAnswer) {
    testing_support::TemporaryMachineRoot root;
    testing_support::AddTestPrinter(kPrinter, winapi::PrinterUserAccess::Full, driver_test::Wide(CAPS_PROBE_PATH));
    settings::PrinterHandle printer;
    printer.Open(kPrinter, settings::kPrinterFullAccess);
    ASSERT_TRUE(printer.IsUsable());
    const HMODULE probe = LoadLibraryW(driver_test::Wide(CAPS_PROBE_PATH).c_str());
    ASSERT_NE(probe, nullptr);
    const auto onBinRead =
        reinterpret_cast<void (*)(void (*)(void*), void*)>(GetProcAddress(probe, "CapsProbeOnBinRead"));

    // The expected trays are the bin codes less 256: 258 gives 2 and 260 gives 4.
    NestedLookup nested{&printer, {}, -1, 0};
    nested.installed.Set(settings::InstalledUnit::PaperSources, 7);
    onBinRead(LookUpWhileBuilding, &nested);
    EXPECT_EQ(driver_shared::LookupInputSlot(&printer, nested.installed, 260), 4);
    // Removed before the local context it points to goes away.
    onBinRead(nullptr, nullptr);
    EXPECT_EQ(nested.tray, 2);
    EXPECT_EQ(driver_shared::LookupInputSlot(&printer, nested.installed, 259), 3);
    FreeLibrary(probe);
}

}  // namespace
