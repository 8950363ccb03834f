// DrvEscape: a printer can decline the PostScript pass-through escapes,
// and the N-up feature setting is answered from the job's settings.
#include <cstring>
#include <string>

#include "driver-shared/devmode/devmode_to_core_data.h"
#include "driver-shared/no_throw.h"
#include "plugin-render/device/device_parts.h"
#include "plugin-render/device/render_devmode.h"
#include "plugin-render/hooks.h"
#include "settings/defaults/validation.h"
#include "winapi/spooler.h"

namespace ostrak {

namespace {

// Zero is the answer to QUERYESCSUPPORT for an escape that is not supported.
constexpr ULONG kDeclined = 0;

// The escape a QUERYESCSUPPORT asks about, read by the input's size.
std::uint64_t AskedEscape(ULONG inputSize, const void* input) {
    // The bytes are copied out because the input need not be aligned for the wider types. Any
    // other size, such as 3, reads just the first byte, so the caller must rule out size 0.
    switch (inputSize) {
    case 8: {
        std::uint64_t value;
        std::memcpy(&value, input, sizeof value);
        return value;
    }
    case 4: {
        std::uint32_t value;
        std::memcpy(&value, input, sizeof value);
        return value;
    }
    case 2: {
        std::uint16_t value;
        std::memcpy(&value, input, sizeof value);
        return value;
    }
    default: return *static_cast<const std::uint8_t*>(input);
    }
}

bool IsPassThroughEscape(std::uint64_t escape) {
    return escape == POSTSCRIPT_PASSTHROUGH || escape == POSTSCRIPT_DATA || escape == POSTSCRIPT_IDENTIFY ||
           escape == POSTSCRIPT_IGNORE;
}

// Only a value of exactly four bytes counts. A missing value, a failed read or another size means
// that the printer does not decline; the value's registry type is not asked for.
bool PrinterDeclinesPassThrough(HANDLE printer) {
    std::uint8_t value[4] = {};
    DWORD needed = 0;
    // The call takes a non-const name, so the text lives in a string of its own.
    std::u16string name = u"DeclinePassThroughAndData";
    if (GetPrinterDataW(printer, name.data(), nullptr, value, sizeof value, &needed) != 0 || needed != sizeof value) {
        return false;
    }
    // One nonzero byte is enough, which equals testing the four bytes as a nonzero DWORD.
    return value[0] != 0 || value[1] != 0 || value[2] != 0 || value[3] != 0;
}

// The input is checked before AskedEscape reads it, and the printer before its data is asked for.
bool DeclinedQuery(const DEVOBJ* device, ULONG inputSize, const void* input) {
    if (input == nullptr || inputSize == 0 || device == nullptr || device->hPrinter == nullptr) return false;
    return PrinterDeclinesPassThrough(device->hPrinter) && IsPassThroughEscape(AskedEscape(inputSize, input));
}

// Both buffers must be exactly one DWORD, which is what lets HookEscape write its four-byte answer
// without a further check.
bool AsksNupSetting(ULONG inputSize, const void* input, ULONG outputSize, const void* output) {
    if (input == nullptr || output == nullptr || inputSize != sizeof(DWORD) || outputSize != inputSize) return false;
    DWORD feature;
    std::memcpy(&feature, input, sizeof feature);
    return feature == FEATURESETTING_NUP;
}

// Whether the job's settings make the core driver lay the pages out.
bool JobUsesCoreLayout(DEVOBJ* device) {
    if (!DeviceHasValidPart(device)) return false;
    // Validation and the public DEVMODE's values change this copy, and the device's private part
    // keeps its own record.
    settings::CoreData record = *DevicePartRecord(device);
    settings::ValidateCoreData(record);
    driver_shared::DevmodeToCoreData(device->pPublicDM, &record, device->hPrinter);
    // Before the first page this also writes the computed flag into the public DEVMODE; afterwards
    // it just reads it.
    return ApplyCorePrivateLayoutFlag(device->pPublicDM, &record, DeviceState(device)) == 1;
}

}  // namespace

ULONG HookEscape(SURFOBJ* surface, ULONG escape, ULONG inputSize, void* input, ULONG outputSize, void* output) {
    DEVOBJ* device = DeviceOfSurface(surface);
    const auto driver = DriverEntry<PFN_DrvEscape>(DeviceState(device), kRowEscape);
    // Both answers given here need no driver entry, so a missing one is tested only after them.
    if (escape == QUERYESCSUPPORT && DeclinedQuery(device, inputSize, input)) return kDeclined;
    // When the job does not use the core layout, or finding out fails, the question goes on to the
    // driver instead of being answered with 0.
    if (escape == GET_PS_FEATURESETTING && AsksNupSetting(inputSize, input, outputSize, output) &&
        driver_shared::OrOnFailure(false, [device] { return JobUsesCoreLayout(device); })) {
        const DWORD on = 1;
        std::memcpy(output, &on, sizeof on);
        return 1;
    }
    if (driver == nullptr) return DDI_ERROR;
    return driver(surface, escape, inputSize, input, outputSize, output);
}

}  // namespace ostrak
