// Printer device contexts: the driver module of the printer's driver
// record, the device it makes for the DEVMODE, and the capabilities it
// reports.
#include <cmath>
#include <cstring>
#include <string_view>

#include "gdi/device_context.h"
#include "last_error_result.h"
#include "store/name_compare.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace winapi {

namespace {

// Compared after folding both names, so the caller's spelling may differ in case.
constexpr char16_t kSpoolerDriver[] = u"WINSPOOL";

// The printer's core driver module, from its driver record.
std::u16string DriverModulePath(HANDLE printer) {
    // The first call passes no buffer and only learns the size. If it fails without reporting one,
    // needed stays 0 and the size check below ends the lookup.
    DWORD needed = 0;
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
    if (needed < sizeof(DRIVER_INFO_2W)) return {};
    std::vector<BYTE> buffer(needed);
    if (!GetPrinterDriverW(printer, nullptr, 2, buffer.data(), needed, &needed)) return {};
    DRIVER_INFO_2W driver;
    std::memcpy(&driver, buffer.data(), sizeof driver);
    // The pointer in the copied record still leads into the buffer, so the string must be copied
    // out before the buffer goes.
    return driver.pDriverPath != nullptr ? std::u16string(driver.pDriverPath) : std::u16string();
}

// The user's default DEVMODE of the printer (the printer's own when the
// user has none), whole; empty when there is neither.
std::vector<BYTE> UserDevmode(HANDLE printer) {
    DWORD needed = 0;
    GetPrinterW(printer, 9, nullptr, 0, &needed);
    if (needed < sizeof(PRINTER_INFO_9W)) return {};
    std::vector<BYTE> buffer(needed);
    if (!GetPrinterW(printer, 9, buffer.data(), needed, &needed)) return {};
    PRINTER_INFO_9W info;
    std::memcpy(&info, buffer.data(), sizeof info);
    if (info.pDevMode == nullptr) return {};
    const auto* bytes = reinterpret_cast<const BYTE*>(info.pDevMode);
    // A DEVMODE is its public part followed by the driver's private bytes, so both sizes count.
    // The length is then cut to what the buffer holds after the start: with sizes adding up to 320
    // and 300 bytes left, 300 are copied.
    const std::size_t length = std::size_t{info.pDevMode->dmSize} + info.pDevMode->dmDriverExtra;
    const std::size_t available = buffer.data() + buffer.size() - bytes;
    return std::vector<BYTE>(bytes, bytes + std::min(length, available));
}

// The caller's DEVMODE must really span the dmSize plus dmDriverExtra bytes it declares, as that
// many are read. The copy lets the context keep it after the caller's memory is gone.
std::vector<BYTE> DevmodeBytes(const DEVMODEW* given) {
    const auto* bytes = reinterpret_cast<const BYTE*>(given);
    return std::vector<BYTE>(bytes, bytes + std::size_t{given->dmSize} + given->dmDriverExtra);
}

DWORD LoadDriver(DeviceContext& context, const std::u16string& modulePath) {
    // Stored in the context at once, so that its destructor unloads the module whichever later
    // step fails.
    context.module = LoadLibraryW(modulePath.c_str());
    if (context.module == nullptr) return GetLastError();
    const auto enable = reinterpret_cast<PFN_DrvEnableDriver>(GetProcAddress(context.module, "DrvEnableDriver"));
    DRVENABLEDATA data{};
    if (enable == nullptr || !enable(DDI_DRIVER_VERSION_NT5, sizeof data, &data) || data.pdrvfn == nullptr) {
        return ERROR_INVALID_FUNCTION;
    }
    // The driver lists its functions in any order, each with its index. They are filed by that
    // index so DriverFunction can look them up directly; indexes beyond the table are dropped, and
    // slots not named stay null, which callers take as "not offered".
    for (ULONG i = 0; i < data.c; ++i) {
        if (data.pdrvfn[i].iFunc < context.functions.size())
            context.functions[data.pdrvfn[i].iFunc] = data.pdrvfn[i].pfn;
    }
    return ERROR_SUCCESS;
}

// Brings the device up in the order the driver interface sets: make the device, tell it the
// engine's handle, then enable its surface. The name comes by value because the driver takes a
// writable string.
DWORD EnableDevice(DeviceContext& context, std::u16string deviceName) {
    const auto enablePdev = context.DriverFunction<PFN_DrvEnablePDEV>(INDEX_DrvEnablePDEV);
    const auto completePdev = context.DriverFunction<PFN_DrvCompletePDEV>(INDEX_DrvCompletePDEV);
    const auto enableSurface = context.DriverFunction<PFN_DrvEnableSurface>(INDEX_DrvEnableSurface);
    if (enablePdev == nullptr || enableSurface == nullptr) return ERROR_INVALID_FUNCTION;
    auto* devmode = context.devmode.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(context.devmode.data());
    // The driver is given the context's own address as its engine handle, so the context must stay
    // where it is for as long as the device lives. It is made on the heap and cannot be copied.
    const auto engine = reinterpret_cast<HDEV>(&context);
    context.device =
        enablePdev(devmode, nullptr, 0, nullptr, sizeof context.info, reinterpret_cast<ULONG*>(&context.info), 0,
                   nullptr, engine, deviceName.data(), context.printer);
    // With device still null, the destructor skips the driver's disable calls.
    if (context.device == nullptr) return ERROR_INVALID_PARAMETER;
    if (completePdev != nullptr) completePdev(context.device, engine);
    context.surfaceHandle = enableSurface(context.device);
    context.surface.dhpdev = context.device;
    context.surface.hsurf = context.surfaceHandle;
    // Read only now, because enablePdev is what fills in info.
    context.surface.sizlBitmap = {static_cast<LONG>(context.info.ulHorzRes), static_cast<LONG>(context.info.ulVertRes)};
    return ERROR_SUCCESS;
}

// Gives the context a pen, brush and font from the start. Stroke and Fill use the pen and brush
// without a null check, so this must run before the handle is given out.
void SelectDefaults(DeviceContext& context) {
    const HGDIOBJ pen = StockObject(BLACK_PEN);
    const HGDIOBJ brush = StockObject(WHITE_BRUSH);
    const HGDIOBJ font = StockObject(DEVICE_DEFAULT_FONT);
    context.Select(context.pen, context.penHandle, pen, FindGdiObject<PenObject>(pen));
    context.Select(context.brush, context.brushHandle, brush, FindGdiObject<BrushObject>(brush));
    context.Select(context.font, context.fontHandle, font, FindGdiObject<FontObject>(font));
}

}  // namespace

// Undoes the set-up in reverse, and each step checks its own field, so a context that CreateDCW
// gave up halfway is cleaned up as well. A document still open is aborted first, while the surface
// and the printer handle are still there for the driver.
DeviceContext::~DeviceContext() {
    if (inDocument) {
        if (const auto endDoc = DriverFunction<PFN_DrvEndDoc>(INDEX_DrvEndDoc)) endDoc(&surface, ED_ABORTDOC);
        AbortPrinter(printer);
    }
    if (device != nullptr) {
        if (const auto disable = DriverFunction<PFN_DrvDisableSurface>(INDEX_DrvDisableSurface)) disable(device);
        if (const auto disable = DriverFunction<PFN_DrvDisablePDEV>(INDEX_DrvDisablePDEV)) disable(device);
    }
    for (GdiObject* selected : {static_cast<GdiObject*>(pen.get()), static_cast<GdiObject*>(brush.get()),
                                static_cast<GdiObject*>(font.get())}) {
        // Gives back the count that Select took, without which DeleteObject would go on refusing
        // these objects.
        if (selected != nullptr) --selected->selections;
    }
    // Must follow the last driver call, since the function pointers lead into this module.
    if (module != nullptr) FreeLibrary(module);
    if (printer != nullptr) ClosePrinter(printer);
}

std::shared_ptr<DeviceContext> FindDeviceContext(HDC dc) {
    return FindHandleOf<DeviceContext>(reinterpret_cast<HANDLE>(dc));
}

}  // namespace winapi

using namespace winapi;

// Each early return drops the only reference to the context, and its destructor releases what was
// acquired so far. The handle is made last, so no other call can find a context that is half
// built.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR, const DEVMODEW* devMode) {
    if (driver != nullptr && store::FoldName(driver) != store::FoldName(kSpoolerDriver)) {
        return FailWith(ERROR_INVALID_PARAMETER, HDC{nullptr});
    }
    if (device == nullptr) return FailWith(ERROR_INVALID_PRINTER_NAME, HDC{nullptr});
    auto context = std::make_shared<DeviceContext>();
    std::u16string printerName = device;
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
    // The error code is left as OpenPrinterW set it.
    if (!OpenPrinterW(printerName.data(), &context->printer, &defaults)) return nullptr;
    const std::u16string modulePath = DriverModulePath(context->printer);
    if (modulePath.empty()) return FailWith(ERROR_UNKNOWN_PRINTER_DRIVER, HDC{nullptr});
    context->devmode = devMode != nullptr ? DevmodeBytes(devMode) : UserDevmode(context->printer);
    if (const DWORD error = LoadDriver(*context, modulePath)) return FailWith(error, HDC{nullptr});
    if (const DWORD error = EnableDevice(*context, printerName)) return FailWith(error, HDC{nullptr});
    SelectDefaults(*context);
    return reinterpret_cast<HDC>(InsertHandle(context));
}

BOOL DeleteDC(HDC dc) {
    return RemoveHandleOf<DeviceContext>(reinterpret_cast<HANDLE>(dc)) ? TRUE : FailWith(ERROR_INVALID_HANDLE, FALSE);
}

int GetDeviceCaps(HDC dc, int index) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return 0;
    const GDIINFO& info = context->info;
    // A negative size is in thousandths of a millimetre, a positive one in whole millimetres. The
    // field is unsigned, so it must be cast before its sign shows: -209900 becomes 209.9 and is
    // rounded to 210.
    const auto millimetres = [](ULONG size) {
        const auto value = static_cast<LONG>(size);
        return value < 0 ? static_cast<int>(std::lround(-value / 1000.0)) : value;
    };
    switch (index) {
    case TECHNOLOGY: return static_cast<int>(info.ulTechnology);
    case HORZSIZE: return millimetres(info.ulHorzSize);
    case VERTSIZE: return millimetres(info.ulVertSize);
    case HORZRES: return static_cast<int>(info.ulHorzRes);
    case VERTRES: return static_cast<int>(info.ulVertRes);
    case LOGPIXELSX: return static_cast<int>(info.ulLogPixelsX);
    case LOGPIXELSY: return static_cast<int>(info.ulLogPixelsY);
    case PHYSICALWIDTH: return info.szlPhysSize.cx;
    case PHYSICALHEIGHT: return info.szlPhysSize.cy;
    case PHYSICALOFFSETX: return info.ptlPhysOffset.x;
    case PHYSICALOFFSETY: return info.ptlPhysOffset.y;
    default: return 0;
    }
}
