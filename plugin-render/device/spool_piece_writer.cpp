#include "plugin-render/device/spool_piece_writer.h"

namespace ostrak {

// Returns before the helper is called for an empty piece; otherwise the piece goes out by pointer
// and length, so it needs no terminating null.
void SpoolPieceWriter::Write(std::string_view piece) const {
    if (piece.empty()) return;
    DWORD written = 0;
    helper_.DrvWriteSpoolBuf(&device_, const_cast<char*>(piece.data()), static_cast<DWORD>(piece.size()), &written);
}

}  // namespace ostrak
