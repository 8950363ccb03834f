// The hooks that follow documents and pages: they keep the device state's
// document name, job id, surface size and depth, take the job's settings at
// the first DrvStartDoc, and hold a DEVMODE changed during the document to
// the job's N-up count and page-specific settings.
#include <algorithm>
#include <cstring>

#include "driver-shared/no_throw.h"
#include "plugin-render/device/device_parts.h"
#include "plugin-render/device/render_devmode.h"
#include "plugin-render/hooks.h"
#include "settings/record/core_data_fields.h"

namespace ostrak {

namespace field = settings::field;

namespace {

void TakeSurfaceSize(OemPdev& state, const SURFOBJ* surface) {
    state.surfaceWidth = surface->sizlBitmap.cx;
    state.surfaceHeight = surface->sizlBitmap.cy;
}

// Takes at most kDocumentNameLength - 1 characters and cuts a longer name there. The search stops
// at the first null, so a short name is not read past its end.
void TakeDocumentName(OemPdev& state, const char16_t* name) {
    // Clearing first supplies the null after the copied text and removes the tail of a longer
    // earlier name.
    state.documentName.fill(u'\0');
    const std::size_t length = std::find(name, name + kDocumentNameLength - 1, u'\0') - name;
    std::copy(name, name + length, state.documentName.begin());
}

// A current part holds its whole record, so its fields are compared where
// they lie.
template <class F>
bool PartFieldEquals(const DEVOBJ* device, const settings::CoreData& record) {
    // The part pointer is used unchecked, so callers must have passed DeviceHasValidPart first.
    const auto* part = static_cast<const std::uint8_t*>(device->pOEMDM) + driver_shared::kPartRecordOffset;
    return std::memcmp(part + F::kOffset, record.Bytes() + F::kOffset, F::kSize) == 0;
}

template <class F>
void CopyField(settings::CoreData& to, const settings::CoreData& from) {
    std::memcpy(to.Bytes() + F::kOffset, from.Bytes() + F::kOffset, F::kSize);
}

}  // namespace

void RefreshJobSettings(DEVOBJ* device) {
    const OemPdev* state = DeviceState(device);
    // jobSettings is filled only when the job began with a part, so without that flag there is
    // nothing to restore from.
    if (state == nullptr || state->hasPrivatePart == 0 || !DeviceHasValidPart(device)) return;
    // When both fields still agree, the part is not rewritten and the printer's tables are not
    // read again, which matters because this runs at every page start.
    if (PartFieldEquals<field::NUpCount>(device, state->jobSettings) &&
        PartFieldEquals<field::PageSpecificTrays>(device, state->jobSettings)) {
        return;
    }
    // The two job fields are put into a copy of the part's record, so the other fields keep the
    // values of the changed DEVMODE.
    settings::CoreData partRecord = *DevicePartRecord(device);
    CopyField<field::NUpCount>(partRecord, state->jobSettings);
    CopyField<field::PageSpecificTrays>(partRecord, state->jobSettings);
    driver_shared::WritePartRecord(device->pOEMDM, partRecord);
    SyncCoreDriverOptions(device->hPrinter, device->pPublicDM, &partRecord);
}

BOOL HookStartDoc(SURFOBJ* surface, LPWSTR documentName, DWORD jobId) {
    DEVOBJ* device = DeviceOfSurface(surface);
    OemPdev* state = DeviceState(device);
    const auto driver = DriverEntry<PFN_DrvStartDoc>(state, kRowStartDoc);
    // DriverEntry also gives null for missing state, so this check covers every use of state
    // below.
    if (driver == nullptr) return FALSE;
    // A job id of 0 keeps the one already stored.
    if (jobId != 0) state->jobId = jobId;
    if (documentName != nullptr) TakeDocumentName(*state, documentName);
    TakeSurfaceSize(*state, surface);
    // Only the step from depth 0 to 1 takes the job's settings. A second start before the end
    // raises the depth to 2 and keeps the settings of the first.
    if (++state->documentDepth == 1) {
        const std::optional<settings::CoreData> record = DevicePartRecord(device);
        state->hasPrivatePart = record ? 1 : 0;
        if (record) state->jobSettings = *record;
    }
    // This follows the snapshot, which it compares against, and precedes the driver's entry, so
    // that the driver is called with the job's values back in place.
    driver_shared::BestEffort([device] { RefreshJobSettings(device); });
    return driver(surface, documentName, jobId);
}

BOOL HookStartPage(SURFOBJ* surface) {
    DEVOBJ* device = DeviceOfSurface(surface);
    OemPdev* state = DeviceState(device);
    const auto driver = DriverEntry<PFN_DrvStartPage>(state, kRowStartPage);
    if (driver == nullptr) return FALSE;
    // The size is taken again for each page, because the bitmap size comment in the page set-up is
    // made from these fields.
    TakeSurfaceSize(*state, surface);
    driver_shared::BestEffort([device] { RefreshJobSettings(device); });
    return driver(surface);
}

BOOL HookEndDoc(SURFOBJ* surface, FLONG flags) {
    OemPdev* state = DeviceState(DeviceOfSurface(surface));
    const auto driver = DriverEntry<PFN_DrvEndDoc>(state, kRowEndDoc);
    if (driver == nullptr) return FALSE;
    state->documentName.fill(u'\0');
    state->surfaceWidth = 0;
    state->surfaceHeight = 0;
    // The depth stops at 0, so an end without a start cannot keep the next start from counting as
    // the first.
    if (state->documentDepth > 0) --state->documentDepth;
    return driver(surface, flags);
}

// Reports success without calling the driver's entry or touching the brush.
BOOL HookRealizeBrush(BRUSHOBJ*, SURFOBJ*, SURFOBJ*, SURFOBJ*, XLATEOBJ*, ULONG) { return TRUE; }

}  // namespace ostrak
