// Test support: the plug-in's injection points driven directly, in the
// driver's order for a job, with a helper that records every piece and job
// sources that never change (time, random bytes, user name).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugin-render/device/oem_pdev.h"
#include "plugin-render/pjl/job_environment.h"
#include "plugin-render/tab_sheets/tab_sheet_placement.h"
#include "settings/record/core_data.h"
#include "winapi/printer_driver_ps.h"

namespace render_test {

// Keeps every DrvWriteSpoolBuf piece; lives on the stack, so it counts no
// references.
class RecordingHelper final : public IPrintOemDriverPS {
public:
    HRESULT QueryInterface(REFIID, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT DrvGetDriverSetting(void*, const char*, void*, DWORD, DWORD*, DWORD*) override { return E_NOTIMPL; }
    HRESULT DrvWriteSpoolBuf(PDEVOBJ device, void* buffer, DWORD size, DWORD* written) override;

    std::vector<std::string> pieces;
};

struct RecordedCall {
    DWORD point;
    DWORD answer;
    std::vector<std::string> pieces;
};

// The driver's injection points of a job of `pages` pages, in order.
std::vector<DWORD> JobInjectionPoints(int pages);
// The name of a point without its "PSINJECT_" prefix.
std::string InjectionPointName(DWORD point);

// 5 March, 14:07:09.042 UTC; random numbers 300, 254, 510 (bytes 2D FE 00),
// then the same again; the user given (none: GetUserNameW fails).
void UseFixedJobEnvironment(std::optional<std::u16string> userName);
void UseSystemJobEnvironment();

// A device context holding a current private part of the record, with the
// document name and a 4961 x 7016 surface in its state, and no public
// DEVMODE, so that the record reaches the writers as it is.
class InjectedDevice {
public:
    InjectedDevice(const settings::CoreData& record, const std::u16string& documentName, HANDLE printer);

    // The calls of a whole job, each with its answer and pieces.
    std::vector<RecordedCall> RunJob(int pages);
    RecordedCall Call(DWORD point);

    ostrak::OemPdev& State() { return *state_; }
    // Tab sheets from this source instead of printed ones.
    void UseTabSheets(ostrak::TabSheetSource source) { tabSheets_ = std::move(source); }
    DEVOBJ& Device() { return device_; }

private:
    std::vector<std::uint8_t> part_;
    std::unique_ptr<ostrak::OemPdev> state_;
    DEVOBJ device_{};
    std::optional<ostrak::TabSheetSource> tabSheets_;
};

}  // namespace render_test
