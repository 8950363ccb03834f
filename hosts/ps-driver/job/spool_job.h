// The job through the spooler: its spool file in the printer's spool
// folder, written a page at a time from the pieces held for it, and counts
// of what was written into it and by whom.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/ps-driver/job/piece_tally.h"
#include "winapi/types.h"

namespace psdriver {

class SpoolJob {
public:
    SpoolJob() = default;
    ~SpoolJob();
    SpoolJob(const SpoolJob&) = delete;
    SpoolJob& operator=(const SpoolJob&) = delete;

    // Starts a RAW job of the document on the printer handle; false, with
    // the spooler's error, when it cannot be started.
    bool Open(HANDLE printer, const std::u16string& documentName);
    // Takes up a job that the graphics engine started on the handle, and
    // ends itself; Release hands what is held to the spooler (or, for an
    // aborted job, drops it) and lets the job go.
    void Attach(HANDLE printer, DWORD jobId);
    bool Release(bool writeHeld);
    // Whether Tallies() counts what is written (the default); PieceCount()
    // always does.
    void KeepTallies(bool keep) { keepTallies_ = keep; }
    // Holds the piece for the spool file until the next Flush; false, holding
    // nothing, once the job has failed.
    bool Write(PieceOrigin origin, DWORD injectionPoint, const void* bytes, DWORD size);
    // Hands the bytes held to the spooler; false once a write has failed.
    bool Flush();
    // Flushes and ends the job; the spooler hands it on. A job whose bytes
    // could not all be written is aborted: its spool file and its entry in
    // the queue go, and Error() keeps the first failure. False when the job
    // failed. An attached job is released.
    bool Close();

    // ERROR_SUCCESS, or the Win32 error of the first spooler call that failed.
    DWORD Error() const { return error_; }
    DWORD JobId() const { return jobId_; }
    const std::u16string& Path() const { return path_; }
    std::size_t PieceCount() const { return pieceCount_; }
    // Per origin and injection point, in the order they were first written.
    const std::vector<PieceTally>& Tallies() const { return tallies_; }
    // The spool file's bytes as they are now.
    std::string Text() const;

private:
    void Tally(PieceOrigin origin, DWORD injectionPoint, std::string_view piece);
    bool Fail(DWORD error);

    HANDLE printer_ = nullptr;
    bool attached_ = false;
    DWORD jobId_ = 0;
    DWORD error_ = 0;
    std::u16string path_;
    std::string held_;
    std::size_t pieceCount_ = 0;
    std::vector<PieceTally> tallies_;
    bool keepTallies_ = true;
};

}  // namespace psdriver
