// Documents and pages of a printer device context: a spooler job on the
// context's printer handle, which the driver writes through.
#include "gdi/device_context.h"
#include "last_error_result.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

using namespace winapi;

namespace {

// The context, when it is in the state the call needs.
std::shared_ptr<DeviceContext> ContextFor(HDC dc, bool inDocument, bool inPage) {
    // The two flags make three states: idle, in a document between pages, and in a page. StartDocW
    // needs the first, StartPage and EndDoc the second, EndPage the third. EndDoc with a page
    // still open is therefore refused.
    auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, std::shared_ptr<DeviceContext>());
    if (context->inDocument != inDocument || context->inPage != inPage) {
        return FailWith(ERROR_INVALID_PARAMETER, std::shared_ptr<DeviceContext>());
    }
    return context;
}

}  // namespace

int StartDocW(HDC dc, const DOCINFOW* info) {
    const auto context = ContextFor(dc, false, false);
    if (context == nullptr) return SP_ERROR;
    if (info == nullptr || info->cbSize < static_cast<int>(sizeof(DOCINFOW))) {
        return FailWith(ERROR_INVALID_PARAMETER, SP_ERROR);
    }
    std::u16string name = info->lpszDocName != nullptr ? info->lpszDocName : u"";
    std::u16string output = info->lpszOutput != nullptr ? info->lpszOutput : u"";
    std::u16string datatype = info->lpszDatatype != nullptr ? info->lpszDatatype : u"RAW";
    // The job record takes writable strings, hence the copies above. An empty output name is
    // passed as null, which means no output file.
    DOC_INFO_1W job{name.data(), output.empty() ? nullptr : output.data(), datatype.data()};
    // The spooler job comes first, as the driver needs its id and writes through the same printer
    // handle.
    const DWORD id = StartDocPrinterW(context->printer, 1, reinterpret_cast<LPBYTE>(&job));
    if (id == 0) return SP_ERROR;
    const auto startDoc = context->DriverFunction<PFN_DrvStartDoc>(INDEX_DrvStartDoc);
    if (startDoc != nullptr && !startDoc(&context->surface, name.data(), id)) {
        // inDocument is not set yet, so the destructor would not abort this job; it has to be done
        // here.
        AbortPrinter(context->printer);
        return FailWith(ERROR_INVALID_FUNCTION, SP_ERROR);
    }
    context->inDocument = true;
    return static_cast<int>(id);
}

int StartPage(HDC dc) {
    const auto context = ContextFor(dc, true, false);
    if (context == nullptr) return SP_ERROR;
    const auto startPage = context->DriverFunction<PFN_DrvStartPage>(INDEX_DrvStartPage);
    if (startPage != nullptr && !startPage(&context->surface)) return FailWith(ERROR_INVALID_FUNCTION, SP_ERROR);
    // Set only once the driver has agreed; after a refusal the document is still between pages and
    // StartPage may be called again.
    context->inPage = true;
    return 1;
}

int EndPage(HDC dc) {
    const auto context = ContextFor(dc, true, true);
    if (context == nullptr) return SP_ERROR;
    // Cleared before the driver is called, so a page that fails to send still counts as closed and
    // EndDoc remains possible.
    context->inPage = false;
    const auto sendPage = context->DriverFunction<PFN_DrvSendPage>(INDEX_DrvSendPage);
    if (sendPage != nullptr && !sendPage(&context->surface)) return FailWith(ERROR_INVALID_FUNCTION, SP_ERROR);
    return 1;
}

int EndDoc(HDC dc) {
    const auto context = ContextFor(dc, true, false);
    if (context == nullptr) return SP_ERROR;
    // Cleared first, so the destructor does not abort a document that was already ended or aborted
    // here.
    context->inDocument = false;
    const auto endDoc = context->DriverFunction<PFN_DrvEndDoc>(INDEX_DrvEndDoc);
    // The driver finishes before EndDocPrinter closes the job, as it may still have closing data
    // to write. A driver without this function counts as having succeeded.
    const bool ended = endDoc == nullptr || endDoc(&context->surface, 0);
    if (!ended) {
        AbortPrinter(context->printer);
        return FailWith(ERROR_INVALID_FUNCTION, SP_ERROR);
    }
    return EndDocPrinter(context->printer) ? 1 : SP_ERROR;
}

// Does not use ContextFor, because a document can be aborted with or without an open page. The
// driver's answer is ignored, as the spooler job is aborted either way.
int AbortDoc(HDC dc) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, SP_ERROR);
    if (!context->inDocument) return FailWith(ERROR_INVALID_PARAMETER, SP_ERROR);
    context->inDocument = false;
    context->inPage = false;
    if (const auto endDoc = context->DriverFunction<PFN_DrvEndDoc>(INDEX_DrvEndDoc)) {
        endDoc(&context->surface, ED_ABORTDOC);
    }
    return AbortPrinter(context->printer) ? 1 : SP_ERROR;
}
