// A printer device context: the printer's driver module and the device it
// made, the document in progress, and the drawing state of the context.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "gdi/gdi_objects.h"
#include "handles/handle_table.h"
#include "winapi/gdi.h"
#include "winapi/gdi_driver.h"
#include "winapi/loader.h"

namespace winapi {

inline constexpr XFORM kIdentityTransform{1, 0, 0, 1, 0, 0};

class DeviceContext final : public KernelObject {
public:
    DeviceContext() = default;
    ~DeviceContext() override;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    bool ClosesWithCloseHandle() const override { return false; }

    template <class Function>
    Function DriverFunction(ULONG index) const {
        return index < functions.size() ? reinterpret_cast<Function>(functions[index]) : nullptr;
    }

    // The world transform in force: the one set, in GM_ADVANCED only.
    XFORM Transform() const { return graphicsMode == GM_ADVANCED ? world : kIdentityTransform; }

    // Selects the object in place of the one of its kind and answers that.
    template <class T>
    HGDIOBJ Select(std::shared_ptr<T>& slot, HGDIOBJ& slotHandle, HGDIOBJ handle, std::shared_ptr<T> object) {
        const HGDIOBJ previous = slotHandle;
        if (slot) --slot->selections;
        ++object->selections;
        slot = std::move(object);
        slotHandle = handle;
        return previous;
    }

    // The driver and its device.
    HANDLE printer = nullptr;
    HMODULE module = nullptr;
    std::array<PFN, 128> functions{};
    DHPDEV device = nullptr;
    HSURF surfaceHandle = nullptr;
    SURFOBJ surface{};
    GDIINFO info{};
    std::vector<BYTE> devmode;

    // The document and page in progress.
    bool inDocument = false;
    bool inPage = false;

    // The drawing state.
    int graphicsMode = GM_COMPATIBLE;
    XFORM world = kIdentityTransform;
    std::optional<RECT> clip;  // device pixels
    std::shared_ptr<PenObject> pen;
    HGDIOBJ penHandle = nullptr;
    std::shared_ptr<BrushObject> brush;
    HGDIOBJ brushHandle = nullptr;
    std::shared_ptr<FontObject> font;
    HGDIOBJ fontHandle = nullptr;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
    int backgroundMode = OPAQUE;
    int fillMode = ALTERNATE;
    POINT position{};
};

std::shared_ptr<DeviceContext> FindDeviceContext(HDC dc);

// A logical point in device pixels (rounded half away from zero) and the
// exact device position.
POINTL ToDevicePixels(const XFORM& transform, double x, double y);
void TransformPoint(const XFORM& transform, double x, double y, double& deviceX, double& deviceY);

// The clip region as the driver gets it.
CLIPOBJ ClipOf(const DeviceContext& context);

}  // namespace winapi
