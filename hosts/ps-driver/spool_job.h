// The job through the spooler: its spool file in the printer's spool
// folder, and the record of every piece written into it and by whom.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "winapi/types.h"

namespace psdriver {

enum class PieceOrigin { Driver, Plugin };

struct SpoolPiece {
    PieceOrigin origin;
    DWORD injectionPoint;  // the point of the Command call a plug-in piece came from; 0 for the driver
    std::string bytes;
};

class SpoolJob {
public:
    SpoolJob() = default;
    ~SpoolJob();
    SpoolJob(const SpoolJob&) = delete;
    SpoolJob& operator=(const SpoolJob&) = delete;

    // Starts a RAW job of the document on the printer handle.
    bool Open(HANDLE printer, const std::u16string& documentName);
    // Whether Pieces() records what is written (the default); a job that
    // does not keep them only spools.
    void KeepPieces(bool keep) { keepPieces_ = keep; }
    void Write(PieceOrigin origin, DWORD injectionPoint, const void* bytes, DWORD size);
    // Ends the job; the spooler hands it on.
    void Close();

    DWORD JobId() const { return jobId_; }
    const std::u16string& Path() const { return path_; }
    const std::vector<SpoolPiece>& Pieces() const { return pieces_; }
    // Everything written, in order.
    std::string Text() const;

private:
    HANDLE printer_ = nullptr;
    DWORD jobId_ = 0;
    std::u16string path_;
    std::vector<SpoolPiece> pieces_;
    bool keepPieces_ = true;
};

}  // namespace psdriver
