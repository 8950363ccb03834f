/*
 * Answers the callback reasons of a document property sheet. On initialise it sets up a context on
 * the sheet's OEM heap, adds one page through the sheet's own function and, given a public
 * devmode, the core items; on destroy it undoes this. AddDocumentPages picks the branch and copies
 * the outcome into the sheet's Result. The context hangs from pOEMUserData, which ties the destroy
 * call to the earlier initialise call.
 */
#include "plugin-ui/document_pages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "plugin-ui/core_items.h"
#include "plugin-ui/document_sheet_context.h"
#include "plugin-ui/html_help.h"
#include "plugin-ui/module_state.h"
#include "plugin-ui/ui_library_embedding.h"
#include "settings/platform/printer_handle.h"
#include "settings/platform/sibling_files.h"
#include "winapi/memory.h"
#include "winapi/resources.h"
#include "winapi/spooler.h"

namespace varnel {

namespace {

// Zeroes the whole buffer first, so the result is terminated and a null text leaves an empty
// string. With a capacity of 512 at most 511 characters are copied, and capacity must be at least
// 1.
void CopyBounded(const WCHAR* text, WCHAR* buffer, std::size_t capacity) {
    std::fill_n(buffer, capacity, u'\0');
    if (text == nullptr) return;
    const std::size_t length = std::min(std::char_traits<char16_t>::length(text), capacity - 1);
    std::copy_n(text, length, buffer);
}

// The file name, without folder, of the driver's data file; empty when the
// driver cannot be asked.
void ReadPpdFileName(HANDLE printer, WCHAR* buffer) {
    std::fill_n(buffer, kPathCapacity, u'\0');
    DWORD needed = 0;
    // The first call passes no buffer and serves to learn the size; a size still at 0 means the
    // driver could not be asked.
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
    if (needed == 0) return;
    std::vector<BYTE> info(needed);
    if (!GetPrinterDriverW(printer, nullptr, 2, info.data(), needed, &needed)) return;
    const WCHAR* dataFile = reinterpret_cast<const DRIVER_INFO_2W*>(info.data())->pDataFile;
    if (dataFile == nullptr) return;
    const std::u16string_view path(dataFile);
    const std::size_t separator = path.find_last_of(u"\\/");
    // For a\b\c.ppd the last separator is at 3, so the copy starts at 4 and yields c.ppd. The
    // view's tail still ends at the original terminator, which CopyBounded relies on.
    CopyBounded(path.data() + (separator == std::u16string_view::npos ? 0 : separator + 1), buffer, kPathCapacity);
}

// A context already attached is reused. A new one is zero-filled because the handles in it are
// tested against null before their first use, as ReleaseHelpLibrary does.
DocumentSheetContext* ContextFor(OEMUIPSPARAM& parameters) {
    if (auto* context = ContextOf(&parameters)) return context;
    return static_cast<DocumentSheetContext*>(
        HeapAlloc(parameters.hOEMHeap, HEAP_ZERO_MEMORY, sizeof(DocumentSheetContext)));
}

LONG_PTR AddPage(DocumentSheetContext& context, OEMUIPSPARAM& parameters) {
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof(page);
    page.dwFlags = PSP_USETITLE | (HelpFileUsable() ? PSP_HASHELP : 0);
    page.hInstance = ThisModule::Handle();
    page.pszTemplate = MAKEINTRESOURCEW(PageTemplateId());
    page.pszTitle = parameters.pPrinterName;
    page.pfnDlgProc = PropertyPageDlgProc;
    // The dialog procedure receives this pointer with WM_INITDIALOG, and ContextOf leads from it
    // to the context.
    page.lParam = reinterpret_cast<LPARAM>(&parameters);
    context.page = reinterpret_cast<HANDLE>(
        context.sheetFunction(context.sheet, CPSFUNC_ADD_PROPSHEETPAGEW, reinterpret_cast<LPARAM>(&page), 0));
    return context.page != nullptr ? 1 : 0;
}

LONG_PTR Initialise(PROPSHEETUI_INFO& sheet, IUnknown* core) {
    auto* parameters = reinterpret_cast<OEMUIPSPARAM*>(sheet.lParamInit);
    if (parameters == nullptr) return 0;
    DocumentSheetContext* context = ContextFor(*parameters);
    if (context == nullptr) return 0;
    context->temporaryCopy = 0;
    ReadPpdFileName(parameters->hPrinter, context->ppdFileName);
    CopyBounded(parameters->pPrinterName, context->printerName, kPrinterNameCapacity);
    context->sheet = sheet.hComPropSheet;
    context->sheetFunction = sheet.pfnComPropSheet;
    context->pageParameters = parameters;
    context->core = core;
    // Attached before AddPage, so the page parameters handed to the page already lead to a filled
    // context.
    parameters->pOEMUserData = context;

    LONG_PTR result = AddPage(*context, *parameters);
    const settings::PrinterHandle printer(parameters->hPrinter);
    context->rawOnly = printer.Info() != nullptr && (printer.Info()->Attributes & PRINTER_ATTRIBUTE_RAW_ONLY) != 0;
    if (parameters->pPublicDM != nullptr) {
        // A value from AddCoreItems replaces the page's result; without one the page's 1 or 0
        // stands.
        if (const std::optional<LONG_PTR> items = AddCoreItems(*context)) result = *items;
    }
    return result;
}

LONG_PTR Destroy(PROPSHEETUI_INFO& sheet) {
    auto* parameters = reinterpret_cast<OEMUIPSPARAM*>(sheet.lParamInit);
    DocumentSheetContext* context = ContextOf(parameters);
    if (context == nullptr) return 1;
    // Both releases read handles from the context, so they come before HeapFree.
    UnembedUiLibrary(*context);
    ReleaseHelpLibrary(*context);
    HeapFree(parameters->hOEMHeap, 0, context);
    // Cleared so that a repeated destroy finds no context and frees nothing twice.
    parameters->pOEMUserData = nullptr;
    return 1;
}

}  // namespace

WORD PageTemplateId() {
    // A height of 600 gives the short page, 601 the tall one.
    return GetSystemMetrics(SM_CYFULLSCREEN) > kShortScreenHeight ? kTallPageTemplate : kShortPageTemplate;
}

LONG_PTR AddDocumentPages(PPROPSHEETUI_INFO sheet, LPARAM param, IUnknown* core) {
    if (sheet == nullptr) return 0;
    LONG_PTR result = 0;
    switch (sheet->Reason) {
    case PROPSHEETUI_REASON_INIT: result = Initialise(*sheet, core); break;
    case PROPSHEETUI_REASON_DESTROY: result = Destroy(*sheet); break;
    case PROPSHEETUI_REASON_SET_RESULT:
        result = param != 0 ? reinterpret_cast<const SETRESULT_INFO*>(param)->Result : 0;
        break;
    // Other reasons leave the sheet's Result untouched.
    default: return 0;
    }
    sheet->Result = static_cast<ULONG_PTR>(result);
    return result;
}

}  // namespace varnel
