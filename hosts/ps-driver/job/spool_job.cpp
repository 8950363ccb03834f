/*
 * Passes a print job's pieces to the spooler. Pieces collect in memory and go out together at a
 * flush; the first failure drops them and stops further writing. A job comes either from Open,
 * which leaves Close to end or abort it, or from Attach, whose job is only let go. A non-null
 * printer handle marks a job in hand, and the handle itself is not closed here.
 */
#include "hosts/ps-driver/job/spool_job.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"
#include "winapi/spooler_jobs.h"

namespace psdriver {

namespace {

std::u16string SpoolFolder(HANDLE printer) {
    std::u16string name = u"DefaultSpoolDirectory";
    DWORD needed = 0;
    GetPrinterDataW(printer, name.data(), nullptr, nullptr, 0, &needed);
    if (needed < sizeof(char16_t)) return {};
    // One element more than the data needs, so the text is terminated even if the stored value is
    // not.
    std::vector<char16_t> text(needed / sizeof(char16_t) + 1, u'\0');
    if (GetPrinterDataW(printer, name.data(), nullptr, reinterpret_cast<LPBYTE>(text.data()), needed, &needed) !=
        ERROR_SUCCESS) {
        return {};
    }
    return std::u16string(text.data());
}

std::u16string SpoolFileName(DWORD jobId) {
    char digits[16];
    // Job 7 gives 00007.SPL. Larger ids simply take more digits, and the ten of the largest still
    // fit the array.
    std::snprintf(digits, sizeof digits, "%05u.SPL", static_cast<unsigned>(jobId));
    return std::u16string(digits, digits + std::char_traits<char>::length(digits));
}

// The error of a spooler call that answered FALSE; one that set none still
// failed.
DWORD LastSpoolerError() {
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;
}

}  // namespace

SpoolJob::~SpoolJob() { Close(); }

bool SpoolJob::Open(HANDLE printer, const std::u16string& documentName) {
    error_ = ERROR_SUCCESS;
    held_.clear();
    std::u16string name = documentName;
    std::u16string datatype = u"RAW";
    DOC_INFO_1W info{name.data(), nullptr, datatype.data()};
    const DWORD id = StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&info));
    if (id == 0) return Fail(LastSpoolerError());
    printer_ = printer;
    jobId_ = id;
    path_ = SpoolFolder(printer) + u"/" + SpoolFileName(id);
    return true;
}

void SpoolJob::Attach(HANDLE printer, DWORD jobId) {
    error_ = ERROR_SUCCESS;
    held_.clear();
    printer_ = printer;
    attached_ = true;
    jobId_ = jobId;
    path_ = SpoolFolder(printer) + u"/" + SpoolFileName(jobId);
}

// Does not end the document, which stays with whoever started it. An earlier failure still makes
// the result false, even when there is nothing to write.
bool SpoolJob::Release(bool writeHeld) {
    if (!writeHeld) held_.clear();
    const bool flushed = Flush();
    printer_ = nullptr;
    attached_ = false;
    return flushed;
}

bool SpoolJob::Write(PieceOrigin origin, DWORD injectionPoint, const void* bytes, DWORD size) {
    if (error_ != ERROR_SUCCESS) return false;
    const std::string_view piece(static_cast<const char*>(bytes), size);
    ++pieceCount_;
    if (keepTallies_) Tally(origin, injectionPoint, piece);
    // Without a printer the piece is counted but not kept.
    if (printer_ != nullptr) held_.append(piece);
    return true;
}

void SpoolJob::Tally(PieceOrigin origin, DWORD injectionPoint, std::string_view piece) {
    auto tally = std::find_if(tallies_.begin(), tallies_.end(), [&](const PieceTally& t) {
        return t.origin == origin && t.injectionPoint == injectionPoint;
    });
    // Inserting may move the vector's storage, so the iterator is taken anew from insert.
    if (tally == tallies_.end()) tally = tallies_.insert(tallies_.end(), PieceTally{origin, injectionPoint});
    tally->Add(piece);
}

bool SpoolJob::Flush() {
    if (error_ != ERROR_SUCCESS) return false;
    std::size_t done = 0;
    while (printer_ != nullptr && done < held_.size()) {
        DWORD written = 0;
        // The spooler may take fewer bytes than offered, so each round continues after those
        // already taken.
        if (!WritePrinter(printer_, held_.data() + done, static_cast<DWORD>(held_.size() - done), &written)) {
            return Fail(LastSpoolerError());
        }
        // A write that takes nothing would take nothing again.
        if (written == 0) return Fail(ERROR_DISK_FULL);
        done += written;
    }
    held_.clear();
    return true;
}

bool SpoolJob::Close() {
    if (printer_ == nullptr) return error_ == ERROR_SUCCESS;
    if (attached_) return Release(true);
    const bool flushed = Flush();
    const HANDLE printer = printer_;
    // Cleared before the job is ended, so that a second Close, such as the destructor's, cannot
    // end or abort it again.
    printer_ = nullptr;
    if (!flushed) {
        AbortPrinter(printer);
        return false;
    }
    // Reached only when the flush succeeded, so a failure here cannot replace an earlier error.
    return EndDocPrinter(printer) ? true : Fail(LastSpoolerError());
}

bool SpoolJob::Fail(DWORD error) {
    error_ = error;
    held_.clear();
    return false;
}

std::string SpoolJob::Text() const {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream file(std::filesystem::path(path_), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace psdriver
