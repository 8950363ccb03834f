/*
 * Builds the function table through which a graphics engine calls the driver. Five rows have code
 * of their own here, for the life of the device and its surface; the others are generated
 * forwarders. A forwarder takes a device handle or a surface as its first argument, finds the
 * session behind it and calls the session's entry of the same index. EnablePdev gives the new
 * session away as the device handle, so the session lives until DisablePdev gets that handle back
 * and deletes it.
 */
#include "hosts/ps-driver/engine_entries.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "hosts/ps-driver/driver_record.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "hosts/ps-driver/sim_device.h"

namespace psdriver {

namespace {

PsDriverSession* SessionOf(const SURFOBJ* surface) {
    return surface != nullptr && surface->dhpdev != nullptr ? SimDeviceOf(surface->dhpdev)->session : nullptr;
}

PsDriverSession* SessionOf(DHPDEV device) { return device != nullptr ? SimDeviceOf(device)->session : nullptr; }

// A function the session answers through its entry of the same index.
template <ULONG Index, class Function>
struct Dispatch;

// Splitting the first parameter off the function type lets overload resolution pick the SessionOf
// for a surface or for a device. A function added to the table this way must begin with one of the
// two.
template <ULONG Index, class Result, class First, class... Rest>
struct Dispatch<Index, Result (*)(First, Rest...)> {
    static Result Call(First first, Rest... rest) {
        PsDriverSession* session = SessionOf(first);
        const auto entry = session != nullptr ? session->Entry<Result (*)(First, Rest...)>(Index) : nullptr;
        // Without a session or an entry the caller gets the zero value of the result type, which
        // is FALSE for a BOOL.
        return entry != nullptr ? entry(first, rest...) : Result{};
    }
};

template <ULONG Index, class Function>
DRVFN DispatchRow() {
    return {Index, reinterpret_cast<PFN>(&Dispatch<Index, Function>::Call)};
}

std::optional<DevmodeBuffer> GivenDevmode(const DEVMODEW* devmode) {
    if (devmode == nullptr) return std::nullopt;
    return DevmodeBuffer::Copy(*devmode);
}

DHPDEV EnablePdev(DEVMODEW* devmode, LPWSTR, ULONG, HSURF*, ULONG capsSize, ULONG* caps, ULONG, DEVINFO*, HDEV,
                  LPWSTR deviceName, HANDLE printer) {
    if (deviceName == nullptr || printer == nullptr) return nullptr;
    SessionOptions options;
    options.printerName = deviceName;
    options.pluginPath = RenderPluginOf(printer);
    options.enginePrinter = printer;
    options.keepRecords = false;
    auto session = std::make_unique<PsDriverSession>(options);
    std::optional<DevmodeBuffer> given = GivenDevmode(devmode);
    // The three steps run in this order and stop at the first failure; the unique_ptr then
    // destroys the session and the engine gets a null device.
    if (FAILED(session->Load()) || FAILED(session->PrepareDevmode(given ? &*given : nullptr)) ||
        FAILED(session->Enable())) {
        return nullptr;
    }
    // The smaller of the two sizes limits the copy, so it neither overruns the engine's buffer nor
    // reads past GDIINFO.
    if (caps != nullptr) std::memcpy(caps, &session->GdiInfo(), std::min<std::size_t>(capsSize, sizeof(GDIINFO)));
    return reinterpret_cast<DHPDEV>(session.release()->Device());
}

void CompletePdev(DHPDEV, HDEV) {}

// The surface handle is the device handle again, so DisableSurface has nothing to free.
HSURF EnableSurface(DHPDEV device) { return reinterpret_cast<HSURF>(device); }

void DisableSurface(DHPDEV) {}

void DisablePdev(DHPDEV device) {
    PsDriverSession* session = SessionOf(device);
    if (session == nullptr) return;
    session->Disable();
    delete session;
}

template <class Function>
DRVFN OwnRow(ULONG index, Function function) {
    return {index, reinterpret_cast<PFN>(function)};
}

}  // namespace

std::vector<DRVFN> EngineFunctionTable() {
    return {
        OwnRow(INDEX_DrvEnablePDEV, &EnablePdev),
        OwnRow(INDEX_DrvCompletePDEV, &CompletePdev),
        OwnRow(INDEX_DrvEnableSurface, &EnableSurface),
        OwnRow(INDEX_DrvDisableSurface, &DisableSurface),
        OwnRow(INDEX_DrvDisablePDEV, &DisablePdev),
        DispatchRow<INDEX_DrvStartDoc, PFN_DrvStartDoc>(),
        DispatchRow<INDEX_DrvStartPage, PFN_DrvStartPage>(),
        DispatchRow<INDEX_DrvSendPage, PFN_DrvSendPage>(),
        DispatchRow<INDEX_DrvEndDoc, PFN_DrvEndDoc>(),
        DispatchRow<INDEX_DrvEscape, PFN_DrvEscape>(),
        DispatchRow<INDEX_DrvStrokePath, PFN_DrvStrokePath>(),
        DispatchRow<INDEX_DrvFillPath, PFN_DrvFillPath>(),
        DispatchRow<INDEX_DrvTextOut, PFN_DrvTextOut>(),
        DispatchRow<INDEX_DrvBitBlt, PFN_DrvBitBlt>(),
        DispatchRow<INDEX_DrvQueryFontData, PFN_DrvQueryFontData>(),
        DispatchRow<INDEX_DrvQueryAdvanceWidths, PFN_DrvQueryAdvanceWidths>(),
    };
}

}  // namespace psdriver
