#include "plugin-render/hook_table.h"

#include <array>
#include <type_traits>

#include "plugin-render/device_parts.h"
#include "plugin-render/hooks.h"

namespace ostrak {

namespace {

// What a pass-through hook answers when it cannot call the driver: the
// failure value of its function (BOOL and LONG are one type, so the font
// data row is named).
template <HookRow Row, class Result>
Result ddiFailure() {
    if constexpr (std::is_pointer_v<Result>) return nullptr;
    else if constexpr (std::is_same_v<Result, ULONG>) return DDI_ERROR;
    else if constexpr (Row == kRowQueryFontData) return FD_ERROR;
    else return FALSE;
}

const OemPdev* stateOf(SURFOBJ* surface) { return DeviceState(DeviceOfSurface(surface)); }
const OemPdev* stateOf(DHPDEV device) { return DeviceState(reinterpret_cast<DEVOBJ*>(device)); }

// Calls the driver's entry of the row with the same arguments; the device
// comes from the first argument.
template <HookRow Row, class Function>
struct PassThrough;

template <HookRow Row, class Result, class First, class... Rest>
struct PassThrough<Row, Result (*)(First, Rest...)> {
    static Result Call(First first, Rest... rest) {
        const auto entry = DriverEntry<Result (*)(First, Rest...)>(stateOf(first), Row);
        if (entry == nullptr) return ddiFailure<Row, Result>();
        return entry(first, rest...);
    }
};

template <HookRow Row, class Function>
DRVFN passThroughRow(ULONG index) {
    return {index, reinterpret_cast<PFN>(&PassThrough<Row, Function>::Call)};
}

template <class Function>
DRVFN ownRow(ULONG index, Function hook) {
    return {index, reinterpret_cast<PFN>(hook)};
}

std::array<DRVFN, kHookCount> makeHookTable() {
    return {{
        ownRow(INDEX_DrvRealizeBrush, &HookRealizeBrush),
        passThroughRow<kRowCopyBits, PFN_DrvCopyBits>(INDEX_DrvCopyBits),
        passThroughRow<kRowBitBlt, PFN_DrvBitBlt>(INDEX_DrvBitBlt),
        passThroughRow<kRowStretchBlt, PFN_DrvStretchBlt>(INDEX_DrvStretchBlt),
        passThroughRow<kRowStretchBltROP, PFN_DrvStretchBltROP>(INDEX_DrvStretchBltROP),
        passThroughRow<kRowPlgBlt, PFN_DrvPlgBlt>(INDEX_DrvPlgBlt),
        passThroughRow<kRowTransparentBlt, PFN_DrvTransparentBlt>(INDEX_DrvTransparentBlt),
        passThroughRow<kRowAlphaBlend, PFN_DrvAlphaBlend>(INDEX_DrvAlphaBlend),
        passThroughRow<kRowGradientFill, PFN_DrvGradientFill>(INDEX_DrvGradientFill),
        passThroughRow<kRowTextOut, PFN_DrvTextOut>(INDEX_DrvTextOut),
        passThroughRow<kRowStrokePath, PFN_DrvStrokePath>(INDEX_DrvStrokePath),
        passThroughRow<kRowFillPath, PFN_DrvFillPath>(INDEX_DrvFillPath),
        passThroughRow<kRowStrokeAndFillPath, PFN_DrvStrokeAndFillPath>(INDEX_DrvStrokeAndFillPath),
        ownRow(INDEX_DrvStartPage, &HookStartPage),
        passThroughRow<kRowSendPage, PFN_DrvSendPage>(INDEX_DrvSendPage),
        ownRow(INDEX_DrvEscape, &HookEscape),
        ownRow(INDEX_DrvStartDoc, &HookStartDoc),
        ownRow(INDEX_DrvEndDoc, &HookEndDoc),
        passThroughRow<kRowQueryFont, PFN_DrvQueryFont>(INDEX_DrvQueryFont),
        passThroughRow<kRowQueryFontTree, PFN_DrvQueryFontTree>(INDEX_DrvQueryFontTree),
        passThroughRow<kRowQueryFontData, PFN_DrvQueryFontData>(INDEX_DrvQueryFontData),
        passThroughRow<kRowQueryAdvanceWidths, PFN_DrvQueryAdvanceWidths>(INDEX_DrvQueryAdvanceWidths),
        passThroughRow<kRowFontManagement, PFN_DrvFontManagement>(INDEX_DrvFontManagement),
        passThroughRow<kRowGetGlyphMode, PFN_DrvGetGlyphMode>(INDEX_DrvGetGlyphMode),
        passThroughRow<kRowIcmCreateColorTransform, PFN_DrvIcmCreateColorTransform>(INDEX_DrvIcmCreateColorTransform),
        passThroughRow<kRowIcmDeleteColorTransform, PFN_DrvIcmDeleteColorTransform>(INDEX_DrvIcmDeleteColorTransform),
        passThroughRow<kRowQueryDeviceSupport, PFN_DrvQueryDeviceSupport>(INDEX_DrvQueryDeviceSupport),
    }};
}

}  // namespace

DRVFN* HookTable() {
    static std::array<DRVFN, kHookCount> table = makeHookTable();
    return table.data();
}

void SaveDriverEntries(OemPdev& state, const DRVENABLEDATA* driverEnableData) {
    const DRVFN* rows = HookTable();
    for (std::size_t row = 0; row < kHookCount; ++row) {
        state.driverEntries[row] = nullptr;
        if (driverEnableData == nullptr || driverEnableData->pdrvfn == nullptr) continue;
        for (ULONG i = 0; i < driverEnableData->c; ++i) {
            if (driverEnableData->pdrvfn[i].iFunc == rows[row].iFunc) {
                state.driverEntries[row] = driverEnableData->pdrvfn[i].pfn;
                break;
            }
        }
    }
}

}  // namespace ostrak
