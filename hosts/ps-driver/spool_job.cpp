/*
 * Sends a document to the spooler as a raw job and, when asked, keeps a copy of each piece with
 * its origin. Open starts the job, Write passes bytes on and Close ends it; a non-null printer_
 * marks a job in progress.
 */
#include "hosts/ps-driver/spool_job.h"

#include <cstdio>
#include <vector>

#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace psdriver {

namespace {

std::u16string SpoolFolder(HANDLE printer) {
    std::u16string name = u"DefaultSpoolDirectory";
    DWORD needed = 0;
    // Asks for the size alone; a missing value leaves no usable size and gives an empty folder.
    GetPrinterDataW(printer, name.data(), nullptr, nullptr, 0, &needed);
    if (needed < sizeof(char16_t)) return {};
    // The extra zero element ends the text even if the stored value has no terminator.
    std::vector<char16_t> text(needed / sizeof(char16_t) + 1, u'\0');
    if (GetPrinterDataW(printer, name.data(), nullptr, reinterpret_cast<LPBYTE>(text.data()), needed, &needed) !=
        ERROR_SUCCESS) {
        return {};
    }
    return std::u16string(text.data());
}

// Pads the number to five digits: job 42 gives 00042.SPL.
std::u16string SpoolFileName(DWORD jobId) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05u.SPL", static_cast<unsigned>(jobId));
    return std::u16string(digits, digits + std::char_traits<char>::length(digits));
}

}  // namespace

SpoolJob::~SpoolJob() { Close(); }

bool SpoolJob::Open(HANDLE printer, const std::u16string& documentName) {
    std::u16string name = documentName;
    std::u16string datatype = u"RAW";
    DOC_INFO_1W info{name.data(), nullptr, datatype.data()};
    const DWORD id = StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info));
    if (id == 0) return false;
    printer_ = printer;
    jobId_ = id;
    path_ = SpoolFolder(printer) + u"/" + SpoolFileName(id);
    return true;
}

void SpoolJob::Write(PieceOrigin origin, DWORD injectionPoint, const void* bytes, DWORD size) {
    const auto* text = static_cast<const char*>(bytes);
    // Recorded before the check for a job, so Text also includes pieces written while none is
    // open.
    if (keepPieces_) pieces_.push_back({origin, injectionPoint, std::string(text, size)});
    if (printer_ == nullptr) return;
    DWORD written = 0;
    WritePrinter(printer_, const_cast<void*>(bytes), size, &written);
}

void SpoolJob::Close() {
    if (printer_ != nullptr) EndDocPrinter(printer_);
    // Clearing the handle makes a second Close, such as the destructor's, harmless.
    printer_ = nullptr;
}

std::string SpoolJob::Text() const {
    std::string text;
    for (const SpoolPiece& piece : pieces_) text += piece.bytes;
    return text;
}

}  // namespace psdriver
