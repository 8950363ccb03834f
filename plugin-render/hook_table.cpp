/*
 * Builds the table of hooks handed to the driver and saves the driver's own entries beside it. The
 * position of a row ties the two together: SaveDriverEntries stores the entry found for a table
 * row at the same position in the device state, and a hook fetches it there by its HookRow value.
 * Rows without a behaviour of their own get a function generated from the row and its function
 * type, which finds the device through its first argument and forwards the call.
 */
#include "plugin-render/hook_table.h"

#include <array>
#include <type_traits>

#include "plugin-render/device/device_parts.h"
#include "plugin-render/hooks.h"

namespace ostrak {

namespace {

// What a pass-through hook answers when it cannot call the driver: the
// failure value of its function (BOOL and LONG are one type, so the font
// data row is named).
template <HookRow Row, class Result>
Result DdiFailure() {
    // The order matters: pointer and ULONG results are settled by type alone, and the row is
    // looked at only for what remains, where FD_ERROR must be told from FALSE.
    if constexpr (std::is_pointer_v<Result>) return nullptr;
    else if constexpr (std::is_same_v<Result, ULONG>) return DDI_ERROR;
    else if constexpr (Row == kRowQueryFontData) return FD_ERROR;
    else return FALSE;
}

// The two overloads let PassThrough call StateOf on its first argument, whether that is a surface
// or a device handle.
const OemPdev* StateOf(SURFOBJ* surface) { return DeviceState(DeviceOfSurface(surface)); }
const OemPdev* StateOf(DHPDEV device) { return DeviceState(reinterpret_cast<DEVOBJ*>(device)); }

// Calls the driver's entry of the row with the same arguments; the device
// comes from the first argument.
template <HookRow Row, class Function>
struct PassThrough;

// Matching the function pointer type splits it into result and arguments, so Call has the same
// signature as the entry it replaces. A first argument that is neither SURFOBJ* nor DHPDEV does
// not compile.
template <HookRow Row, class Result, class First, class... Rest>
struct PassThrough<Row, Result (*)(First, Rest...)> {
    static Result Call(First first, Rest... rest) {
        const auto entry = DriverEntry<Result (*)(First, Rest...)>(StateOf(first), Row);
        // Reached without device state as well as when the driver offered no such function.
        if (entry == nullptr) return DdiFailure<Row, Result>();
        return entry(first, rest...);
    }
};

// The cast to PFN drops the type, so the compiler cannot tell whether Row, Function and index name
// the same function; all three must agree.
template <HookRow Row, class Function>
DRVFN PassThroughRow(ULONG index) {
    return {index, reinterpret_cast<PFN>(&PassThrough<Row, Function>::Call)};
}

template <class Function>
DRVFN OwnRow(ULONG index, Function hook) {
    return {index, reinterpret_cast<PFN>(hook)};
}

// The order must be that of HookRow. kRowCopyBits is 1, so DrvCopyBits must be the second element;
// with two rows swapped, a hook would call another function's entry with the wrong arguments.
std::array<DRVFN, kHookCount> MakeHookTable() {
    return {{
        OwnRow(INDEX_DrvRealizeBrush, &HookRealizeBrush),
        PassThroughRow<kRowCopyBits, PFN_DrvCopyBits>(INDEX_DrvCopyBits),
        PassThroughRow<kRowBitBlt, PFN_DrvBitBlt>(INDEX_DrvBitBlt),
        PassThroughRow<kRowStretchBlt, PFN_DrvStretchBlt>(INDEX_DrvStretchBlt),
        PassThroughRow<kRowStretchBltROP, PFN_DrvStretchBltROP>(INDEX_DrvStretchBltROP),
        PassThroughRow<kRowPlgBlt, PFN_DrvPlgBlt>(INDEX_DrvPlgBlt),
        PassThroughRow<kRowTransparentBlt, PFN_DrvTransparentBlt>(INDEX_DrvTransparentBlt),
        PassThroughRow<kRowAlphaBlend, PFN_DrvAlphaBlend>(INDEX_DrvAlphaBlend),
        PassThroughRow<kRowGradientFill, PFN_DrvGradientFill>(INDEX_DrvGradientFill),
        PassThroughRow<kRowTextOut, PFN_DrvTextOut>(INDEX_DrvTextOut),
        PassThroughRow<kRowStrokePath, PFN_DrvStrokePath>(INDEX_DrvStrokePath),
        PassThroughRow<kRowFillPath, PFN_DrvFillPath>(INDEX_DrvFillPath),
        PassThroughRow<kRowStrokeAndFillPath, PFN_DrvStrokeAndFillPath>(INDEX_DrvStrokeAndFillPath),
        OwnRow(INDEX_DrvStartPage, &HookStartPage),
        PassThroughRow<kRowSendPage, PFN_DrvSendPage>(INDEX_DrvSendPage),
        OwnRow(INDEX_DrvEscape, &HookEscape),
        OwnRow(INDEX_DrvStartDoc, &HookStartDoc),
        OwnRow(INDEX_DrvEndDoc, &HookEndDoc),
        PassThroughRow<kRowQueryFont, PFN_DrvQueryFont>(INDEX_DrvQueryFont),
        PassThroughRow<kRowQueryFontTree, PFN_DrvQueryFontTree>(INDEX_DrvQueryFontTree),
        PassThroughRow<kRowQueryFontData, PFN_DrvQueryFontData>(INDEX_DrvQueryFontData),
        PassThroughRow<kRowQueryAdvanceWidths, PFN_DrvQueryAdvanceWidths>(INDEX_DrvQueryAdvanceWidths),
        PassThroughRow<kRowFontManagement, PFN_DrvFontManagement>(INDEX_DrvFontManagement),
        PassThroughRow<kRowGetGlyphMode, PFN_DrvGetGlyphMode>(INDEX_DrvGetGlyphMode),
        PassThroughRow<kRowIcmCreateColorTransform, PFN_DrvIcmCreateColorTransform>(INDEX_DrvIcmCreateColorTransform),
        PassThroughRow<kRowIcmDeleteColorTransform, PFN_DrvIcmDeleteColorTransform>(INDEX_DrvIcmDeleteColorTransform),
        PassThroughRow<kRowQueryDeviceSupport, PFN_DrvQueryDeviceSupport>(INDEX_DrvQueryDeviceSupport),
    }};
}

}  // namespace

DRVFN* HookTable() {
    // Built at the first call and kept in static storage, so the pointer stays valid after the
    // return and later calls give the same table.
    static std::array<DRVFN, kHookCount> table = MakeHookTable();
    return table.data();
}

void SaveDriverEntries(OemPdev& state, const DRVENABLEDATA* driverEnableData) {
    const DRVFN* rows = HookTable();
    for (std::size_t row = 0; row < kHookCount; ++row) {
        // Cleared before the search, so a row without a match reads as null and no entry of an
        // earlier call remains.
        state.driverEntries[row] = nullptr;
        if (driverEnableData == nullptr || driverEnableData->pdrvfn == nullptr) continue;
        for (ULONG i = 0; i < driverEnableData->c; ++i) {
            // Rows are matched by DDI index because the driver's table may have another order and
            // length. The first match is taken.
            if (driverEnableData->pdrvfn[i].iFunc == rows[row].iFunc) {
                state.driverEntries[row] = driverEnableData->pdrvfn[i].pfn;
                break;
            }
        }
    }
}

}  // namespace ostrak
