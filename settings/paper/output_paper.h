// The effective sheet of a job, on which the option rules judge the
// paper-dependent options: the target paper when one is set, else the page
// size turned and doubled by a layout.
#pragma once

#include <cstdint>

#include "settings/record/core_data.h"

namespace settings {

enum SheetOrientation : std::int32_t {
    kSheetPortrait = 0,
    kSheetLandscape = 1,
    kSheetOrientationUnknown = 2,
};

enum OutputPaperSource : std::int32_t {
    kSheetFromPageSize = 1,
    kSheetFromTargetPaperSize = 2,
};

inline constexpr std::size_t kOutputPaperNameSize = 128;

struct OutputPaper {
    std::int32_t paperId = 36;             // 0 to 35, or 36 for a custom sheet
    std::uint32_t width = 0;               // 1/1000 mm
    std::uint32_t height = 0;              // 1/1000 mm
    char name[kOutputPaperNameSize] = {};  // UTF-8 from the record, always terminated
    std::int32_t feedDirection = 0;        // FeedDir: 1 LongEdge, 2 ShortEdge; Auto is resolved
    std::int32_t sheetOrientation = kSheetOrientationUnknown;
    std::int32_t source = kSheetFromPageSize;
};

struct SheetSize {
    std::uint32_t width;
    std::uint32_t height;
};

// The sheet that a page of `paperId` lies on under `layout`, sizes in
// 1/10000 mm. Every layout but None (1 to 9) puts two pages side by side:
// the sheet is the paper's double size, the page turned. Fills only the
// outputs given. An id other than 36 without a row leaves both untouched
// under a layout; under None its id is given back and the size untouched.
void SheetPaperForLayout(std::int32_t layout, std::int32_t paperId, SheetSize customSize, std::int32_t* sheetPaperId,
                         SheetSize* sheetSize);

// Sizes are taken in 1/10000 mm; the names are UTF-8 or null.
OutputPaper MakeOutputPaper(std::int32_t pageSize, std::uint32_t customPageWidth, std::uint32_t customPageHeight,
                            const char* pageSizeName, std::int32_t pageSizeType, std::int32_t feedDir,
                            std::int32_t targetPaperSize, std::uint32_t customTargetWidth,
                            std::uint32_t customTargetHeight, const char* targetPaperSizeName, std::int32_t layout,
                            std::int32_t nUpCount, std::int32_t orientation, std::int32_t binding);

OutputPaper GetOutputPaper(const CoreData& record);

}  // namespace settings
