/*
 * Shows a table of core driver settings as items of the sheet and writes the user's selections
 * back into the DEVMODE. AddCoreItems turns each shown row into an item, preselected from the
 * DEVMODE, and records its position in the sheet context. At apply-now the callback walks the same
 * table and uses those positions to find the selections. The two directions meet in InitialChoice
 * and ApplyChoice, which must stay inverse to each other, and in Shown, which must give the same
 * answer both times.
 */
#include "plugin-ui/core_items.h"

#include <algorithm>
#include <array>

#include "driver-shared/devmode/core_private_part.h"
#include "plugin-ui/module_state.h"
#include "settings/schema/schema_signature.h"
#include "winapi/memory.h"
#include "winapi/resources.h"

namespace varnel {

namespace {

constexpr SHORT kTrueTypeSubstitute = 3;  // DMTT_SUBDEV
constexpr SHORT kTrueTypeDownload = 2;    // DMTT_DOWNLOAD
// Three items share this byte: mirror uses bit 0x02, negative 0x04 and page independence 0x10, so
// it has to be changed bit by bit.
constexpr std::uint32_t kFlagsByte = 4;
constexpr std::uint32_t kErrorHandlerByte = 5;
constexpr std::uint32_t kOutputOptionByte = 128;
constexpr std::uint32_t kLanguageLevelByte = 140;
constexpr LONG kHighestLanguageLevel = 3;
constexpr UINT kFitTreeFlags = 0x246;  // no move, no z-order change, no owner z-order change, show

enum class Item { TrueType, ErrorHandler, OutputOption, LanguageLevel, Mirror, Negative, PageIndependence };

struct TextId {
    bool driverModule;  // else a text of the sheet itself
    UINT id;
};

struct CoreOptionRow {
    TextId text;
    ULONG_PTR icon;
};

// The option array has a fixed size of four, so optionCount says how many entries count. The
// language level row leaves the array empty and still asks for two options, because its arrows
// need a second one for their range.
struct CoreItemRow {
    Item item;
    bool onlyWhenNotRawOnly;
    TextId name;
    DWORD helpIndex;
    BYTE publicItem;
    BYTE type;
    std::array<CoreOptionRow, 4> options;
    WORD optionCount;
};

// Yes stands first in the yes/no rows, so selection 0 means that the bit is set; InitialChoice and
// ApplyChoice both depend on this order.
constexpr CoreOptionRow kYes{{false, 64729}, 64004};
constexpr CoreOptionRow kNo{{false, 64728}, 64003};

// The row index is also the index into itemPositions. Items appear in the order of the rows, and a
// raw-only printer loses the error handler and page independence rows, which leaves five of the
// seven.
constexpr std::array<CoreItemRow, kCoreItemCount> kItems{{
    {Item::TrueType,
     false,
     {false, 64746},
     1010,
     DMPUB_TTOPTION,
     TVOT_LISTBOX,
     {{{{false, 64775}, 64021}, {{false, 64773}, 64019}}},
     2},
    {Item::ErrorHandler,
     true,
     {true, 419},
     1011,
     DMPUB_NONE,
     TVOT_LISTBOX,
     {{{{true, 420}, 64008}, {{true, 421}, 64007}}},
     2},
    {Item::OutputOption,
     false,
     {true, 459},
     1046,
     DMPUB_NONE,
     TVOT_LISTBOX,
     {{{{true, 460}, 0}, {{true, 461}, 0}, {{true, 462}, 0}, {{true, 463}, 0}}},
     4},
    {Item::LanguageLevel, false, {true, 471}, 1002, DMPUB_NONE, TVOT_UDARROW, {}, 2},
    {Item::Mirror, false, {true, 450}, 1042, DMPUB_NONE, TVOT_LISTBOX, {{kYes, kNo}}, 2},
    {Item::Negative, false, {true, 423}, 1013, DMPUB_NONE, TVOT_LISTBOX, {{kYes, kNo}}, 2},
    {Item::PageIndependence, true, {true, 424}, 1014, DMPUB_NONE, TVOT_LISTBOX, {{kYes, kNo}}, 2},
}};

// A text of the sheet itself travels as its resource id in the pointer value, so it needs no
// memory. A driver text becomes a heap copy, and the result is null when it cannot be loaded.
LPWSTR TextFor(HANDLE heap, TextId text) {
    if (text.driverModule) return LoadDriverUiString(heap, text.id);
    return reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(text.id));
}

// A byte that cannot be read counts as a clear bit.
bool BitSet(const DEVMODEW* devmode, std::uint32_t offset, std::uint8_t bit) {
    const std::optional<std::uint8_t> byte = driver_shared::GetCorePrivateByte(devmode, offset);
    return byte && (*byte & bit) != 0;
}

// Turns the stored setting into the index of the option to select, or into the level itself for
// the arrows. Values outside the known range fall back: an output option byte of 7 selects 0, and
// a language level byte of 0 shows 3.
LONG InitialChoice(Item item, const DEVMODEW* devmode) {
    switch (item) {
    case Item::TrueType: return devmode->dmTTOption == kTrueTypeSubstitute ? 0 : 1;
    case Item::ErrorHandler: return BitSet(devmode, kErrorHandlerByte, 0x20) ? 0 : 1;
    case Item::OutputOption: {
        const std::uint8_t value = driver_shared::GetCorePrivateByte(devmode, kOutputOptionByte).value_or(0);
        return value >= 1 && value <= 3 ? value : 0;
    }
    case Item::LanguageLevel: {
        const std::uint8_t value = driver_shared::GetCorePrivateByte(devmode, kLanguageLevelByte).value_or(0);
        return value == 1 || value == 2 ? value : kHighestLanguageLevel;
    }
    case Item::Mirror: {
        const std::optional<std::uint8_t> byte = driver_shared::GetCorePrivateByte(devmode, kFlagsByte);
        return !byte || (*byte & 0x02) != 0 ? 0 : 1;
    }
    case Item::Negative: return BitSet(devmode, kFlagsByte, 0x04) ? 0 : 1;
    case Item::PageIndependence: return BitSet(devmode, kFlagsByte, 0x10) ? 0 : 1;
    }
    return 0;
}

// Reads the byte first so that the neighbouring bits survive: clearing 0x04 in 0x16 leaves 0x12.
// If the byte cannot be read, nothing is written.
void SetBit(DEVMODEW* devmode, std::uint32_t offset, std::uint8_t bit, bool on) {
    const std::optional<std::uint8_t> byte = driver_shared::GetCorePrivateByte(devmode, offset);
    if (!byte) return;
    driver_shared::SetCorePrivateByte(devmode, offset, on ? (*byte | bit) : (*byte & ~bit));
}

// The reverse of InitialChoice. Selections out of range are stored as the same fallbacks, 0 for
// the output option and 3 for the language level.
void ApplyChoice(Item item, LONG choice, DEVMODEW* devmode) {
    switch (item) {
    case Item::TrueType: devmode->dmTTOption = choice == 0 ? kTrueTypeSubstitute : kTrueTypeDownload; break;
    case Item::ErrorHandler: SetBit(devmode, kErrorHandlerByte, 0x20, choice == 0); break;
    case Item::OutputOption:
        driver_shared::SetCorePrivateByte(devmode, kOutputOptionByte,
                                          static_cast<std::uint8_t>(choice >= 1 && choice <= 3 ? choice : 0));
        break;
    case Item::LanguageLevel:
        driver_shared::SetCorePrivateByte(devmode, kLanguageLevelByte,
                                          static_cast<std::uint8_t>(choice == 1 || choice == 2 ? choice : 3));
        break;
    case Item::Mirror: SetBit(devmode, kFlagsByte, 0x02, choice == 0); break;
    case Item::Negative: SetBit(devmode, kFlagsByte, 0x04, choice == 0); break;
    case Item::PageIndependence: SetBit(devmode, kFlagsByte, 0x10, choice == 0); break;
    }
}

bool Shown(const CoreItemRow& row, const DocumentSheetContext& context) {
    return !row.onlyWhenNotRawOnly || context.rawOnly == 0;
}

// The option list of an item; the up-down arrows keep their range in
// their second option (low in the icon, high in lParam).
POPTTYPE OptionsFor(HANDLE heap, const CoreItemRow& row) {
    POPTTYPE type = NewOptType(heap, row.optionCount);
    if (type == nullptr) return nullptr;
    type->Type = row.type;
    // The arrows run from 1 to 3, so the item's selection is the language level itself and not an
    // index into options.
    if (row.type == TVOT_UDARROW) {
        type->pOptParam[1].IconID = 1;
        type->pOptParam[1].lParam = kHighestLanguageLevel;
        return type;
    }
    for (WORD i = 0; i < row.optionCount; ++i) {
        type->pOptParam[i].pData = TextFor(heap, row.options[i].text);
        type->pOptParam[i].IconID = row.options[i].icon;
    }
    return type;
}

void FitTreeIntoPage(HWND page) {
    const HWND tree = FindWindowExW(page, nullptr, u"SysTreeView32", nullptr);
    if (tree == nullptr) return;
    RECT t{};
    RECT p{};
    GetWindowRect(tree, &t);
    GetWindowRect(page, &p);
    // Leaves the same margin right and below as the tree already has left and above. With a page
    // from 0 to 400 and a tree starting at 10, the width is (400 - 10) - (10 - 0) = 380. The
    // position of 0, 0 is ignored because the flags forbid moving.
    SetWindowPos(tree, nullptr, 0, 0, (p.right - t.left) - (t.left - p.left), (p.bottom - t.top) - (t.top - p.top),
                 kFitTreeFlags);
}

void ApplyNow(const CPSUICBPARAM& callback) {
    // UserData is the context address that AddCoreItems put into the list, so the context must
    // outlive the sheet.
    auto* context = reinterpret_cast<DocumentSheetContext*>(callback.UserData);
    if (context == nullptr || context->pageParameters == nullptr || context->pageParameters->pPublicDM == nullptr ||
        callback.pOptItem == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        // Hidden rows are skipped before their position is used, since AddCoreItems sets none for
        // them. The comparison with cOptItem keeps the read inside the callback's item array.
        if (!Shown(kItems[i], *context) || context->itemPositions[i] >= callback.cOptItem) continue;
        ApplyChoice(kItems[i].item, callback.pOptItem[context->itemPositions[i]].Sel,
                    context->pageParameters->pPublicDM);
    }
}

}  // namespace

LPWSTR LoadDriverUiString(HANDLE heap, UINT id) {
    HMODULE module = nullptr;
    // The module is found only if it is already loaded, and its reference count is left alone, so
    // there is nothing to free afterwards.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, kDriverUiModule, &module)) return nullptr;
    const WCHAR* text = nullptr;
    // With a buffer size of 0, LoadStringW stores a pointer to the resource text itself and
    // returns its length. That text need not end in a null character, so the copy below gets one
    // extra zeroed character.
    const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) return nullptr;
    auto* copy =
        static_cast<LPWSTR>(HeapAlloc(heap, HEAP_ZERO_MEMORY, (static_cast<SIZE_T>(length) + 1) * sizeof(WCHAR)));
    if (copy != nullptr) std::copy_n(text, length, copy);
    return copy;
}

// Both blocks belong to the given heap and are not freed here. Options start zeroed apart from
// cbSize, so callers fill in just the fields they need.
POPTTYPE NewOptType(HANDLE heap, WORD count) {
    auto* type = static_cast<POPTTYPE>(HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(OPTTYPE)));
    auto* options = static_cast<POPTPARAM>(HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(OPTPARAM) * count));
    if (type == nullptr || options == nullptr) return nullptr;
    type->cbSize = sizeof(OPTTYPE);
    type->Count = count;
    type->pOptParam = options;
    for (WORD i = 0; i < count; ++i) options[i].cbSize = sizeof(OPTPARAM);
    return type;
}

// The context must already hold the page parameters with their public DEVMODE and the sheet
// function, because they are used unchecked.
std::optional<LONG_PTR> AddCoreItems(DocumentSheetContext& context) {
    OEMUIPSPARAM& parameters = *context.pageParameters;
    const HANDLE heap = parameters.hOEMHeap;
    // Must equal the number of rows that Shown lets through, 5 or 7. The loop below writes one
    // item for each such row, so a new row or condition in the table needs a change here too.
    const WORD count = context.rawOnly != 0 ? 5 : 7;
    auto* items = static_cast<POPTITEM>(HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(OPTITEM) * count));
    if (items == nullptr) return std::nullopt;
    WORD position = 0;
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const CoreItemRow& row = kItems[i];
        if (!Shown(row, context)) continue;
        OPTITEM& item = items[position];
        item.cbSize = sizeof(OPTITEM);
        item.Level = 1;
        item.Flags = OPTIF_COLLAPSE;
        item.pName = TextFor(heap, row.name);
        item.Sel = InitialChoice(row.item, parameters.pPublicDM);
        item.pOptType = OptionsFor(heap, row);
        item.HelpIndex = row.helpIndex;
        item.DMPubID = row.publicItem;
        // Later items move up when a row is hidden: for a raw-only printer the output option, row
        // 2 of the table, gets position 1.
        context.itemPositions[i] = position++;
    }
    COMPROPSHEETUI list{};
    list.cbSize = sizeof(list);
    list.Flags = CPSUIF_UPDATE_PERMISSION;
    list.hInstCaller = ThisModule::Handle();
    list.pCallerName = parameters.pPublicDM->dmDeviceName;
    list.UserData = reinterpret_cast<ULONG_PTR>(&context);
    list.pfnCallBack = OptItemCallback;
    list.pOptItem = items;
    list.pDlgPage = reinterpret_cast<void*>(CPSUI_PDLGPAGE_ADVDOCPROP);
    list.cOptItem = count;
    list.IconID = kCoreItemsIcon;
    list.pOptItemName = context.printerName;
    // Only the low 16 bits of the signature fit into the version field.
    list.CallerVersion = static_cast<WORD>(settings::SchemaSignature() & 0xFFFF);
    return context.sheetFunction(context.sheet, CPSFUNC_ADD_PCOMPROPSHEETUIW, reinterpret_cast<LPARAM>(&list), 0);
}

LONG OptItemCallback(PCPSUICBPARAM callback) {
    if (callback == nullptr) return CPSUICB_ACTION_NONE;
    if (callback->Reason == CPSUICB_REASON_APPLYNOW) ApplyNow(*callback);
    if (callback->Reason == CPSUICB_REASON_SETACTIVE) FitTreeIntoPage(callback->hDlg);
    return CPSUICB_ACTION_NONE;
}

}  // namespace varnel
