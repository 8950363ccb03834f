/*
 * Carries the plug-in's state through a device context's life: EnablePDEV allocates it, ResetPDEV
 * copies it into the successor's and DisablePDEV deletes it. The private part's record shapes the
 * page metrics at two points, in the GDIINFO at enabling and in the margin rectangle when the
 * driver asks for an adjustment.
 */
#include "plugin-render/pdev_lifecycle.h"

#include <cstring>
#include <new>

#include "plugin-render/device/device_parts.h"
#include "plugin-render/device/oem_pdev.h"
#include "plugin-render/hook_table.h"
#include "plugin-render/pages/page_metrics.h"

namespace ostrak {

HRESULT EnableDriver(PDRVENABLEDATA enableData) {
    if (enableData != nullptr) {
        enableData->iDriverVersion = kHookTableVersion;
        enableData->c = kHookCount;
        enableData->pdrvfn = HookTable();
    }
    return S_OK;
}

HRESULT EnablePDEV(PDEVOBJ device, ULONG gdiInfoSize, GDIINFO* gdiInfo, const DRVENABLEDATA* driverEnableData,
                   PDEVOEM* deviceState) {
    if (deviceState == nullptr) return E_FAIL;
    auto* state = new (std::nothrow) OemPdev();
    if (state == nullptr) return E_FAIL;
    *deviceState = state;
    SaveDriverEntries(*state, driverEnableData);
    // A missing or short GDIINFO only skips the metrics; the state is already handed out and the
    // call succeeds.
    if (gdiInfo == nullptr || gdiInfoSize < sizeof(GDIINFO)) return S_OK;
    if (const std::optional<settings::CoreData> record = DevicePartRecord(device)) {
        ShapeGdiInfo(*gdiInfo, *record, device->pPublicDM);
    }
    return S_OK;
}

HRESULT ResetPDEV(PDEVOBJ oldDevice, PDEVOBJ newDevice) {
    const OemPdev* from = DeviceState(oldDevice);
    OemPdev* to = DeviceState(newDevice);
    // Assigns the contents rather than the pointer, so each context still deletes its own object.
    if (from != nullptr && to != nullptr && from != to) *to = *from;
    return S_OK;
}

HRESULT DisablePDEV(PDEVOBJ device) {
    if (device != nullptr) {
        delete DeviceState(device);
        device->pdevOEM = nullptr;
    }
    return S_OK;
}

HRESULT GetPDEVAdjustment(PDEVOBJ device, DWORD adjustType, void* buffer, DWORD size, BOOL* adjustmentDone) {
    if (adjustType != PDEV_ADJUST_PAPER_MARGIN_TYPE || buffer == nullptr || size < sizeof(RECTL)) return S_FALSE;
    const std::optional<settings::CoreData> record = DevicePartRecord(device);
    // Success, but neither the rectangle nor adjustmentDone is written.
    if (!record) return S_OK;
    RECTL area;
    // The buffer is untyped, so copying through a local assumes nothing about its alignment.
    std::memcpy(&area, buffer, sizeof area);
    const bool changed = ShapeImageableArea(area, *record);
    std::memcpy(buffer, &area, sizeof area);
    if (adjustmentDone != nullptr) *adjustmentDone = changed ? TRUE : FALSE;
    return S_OK;
}

}  // namespace ostrak
