// The 27 driver functions the plug-in sees before the driver does, in the
// order of their rows; EnablePDEV keeps the driver's own entry of each row
// so that the hooks can pass calls on.
#pragma once

#include <cstddef>

#include "plugin-render/device/oem_pdev.h"
#include "winapi/gdi_driver.h"

namespace ostrak {

enum HookRow : std::size_t {
    kRowRealizeBrush,
    kRowCopyBits,
    kRowBitBlt,
    kRowStretchBlt,
    kRowStretchBltROP,
    kRowPlgBlt,
    kRowTransparentBlt,
    kRowAlphaBlend,
    kRowGradientFill,
    kRowTextOut,
    kRowStrokePath,
    kRowFillPath,
    kRowStrokeAndFillPath,
    kRowStartPage,
    kRowSendPage,
    kRowEscape,
    kRowStartDoc,
    kRowEndDoc,
    kRowQueryFont,
    kRowQueryFontTree,
    kRowQueryFontData,
    kRowQueryAdvanceWidths,
    kRowFontManagement,
    kRowGetGlyphMode,
    kRowIcmCreateColorTransform,
    kRowIcmDeleteColorTransform,
    kRowQueryDeviceSupport,
};

// The rows, {DDI index, hook}, as EnableDriver hands them to the driver.
DRVFN* HookTable();

// Keeps, for each row, the driver's entry of the row's index (null when the
// driver's table lacks it or there is no table).
void SaveDriverEntries(OemPdev& state, const DRVENABLEDATA* driverEnableData);

}  // namespace ostrak
