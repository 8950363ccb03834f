// What the pieces a job spooled from one origin at one injection point add
// up to: their number and bytes, and the marks of the plug-in's PostScript
// in them that the demo reports.
#pragma once

#include <cstddef>
#include <string_view>

#include "winapi/types.h"

namespace psdriver {

enum class PieceOrigin { Driver, Plugin };

struct PieceTally {
    PieceOrigin origin;
    DWORD injectionPoint;  // the point of the Command call a plug-in piece came from; 0 for the driver
    std::size_t pieces = 0;
    std::size_t bytes = 0;
    std::size_t entries = 0;   // DWTNFeatures entries put or removed
    std::size_t calls = 0;     // guarded procedure calls
    std::size_t comments = 0;  // the plug-in's DSC comments

    // Counts one more piece; a mark is counted where it lies wholly inside
    // the piece.
    void Add(std::string_view piece);
};

}  // namespace psdriver
