// One paper of a printer, as the record of the printer data
// "LastCustomPapers" keeps it: 148 little-endian bytes.
//
//   offset  size  field
//        0     4  kind: 0 a paper of the printer, 1 a custom paper defined
//                 on the device, 2 a custom size
//        4     4  paper id (PageSize id; 36 custom)
//        8     4  height, 1/1000 mm
//       12     4  width, 1/1000 mm
//       16   128  name, UTF-8, NUL-terminated, zero-filled
//      144     4  Windows paper code
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/platform/printer_handle.h"

namespace plugin {

inline constexpr std::uint32_t kPaperEntrySize = 148;
inline constexpr std::uint32_t kPaperEntryNameSize = 128;

inline constexpr std::uint32_t kPaperKindPrinter = 0;
inline constexpr std::uint32_t kPaperKindDeviceCustom = 1;
inline constexpr std::uint32_t kPaperKindCustomSize = 2;

struct PaperEntry {
    std::uint32_t kind = 0;
    std::uint32_t paperId = 0;
    std::uint32_t height = 0;
    std::uint32_t width = 0;
    std::string name;  // up to the first NUL of the name field
    std::uint32_t paperCode = 0;
};

// The entry held by 148 bytes.
PaperEntry DecodePaperEntry(const std::uint8_t* bytes);

// The printer's stored custom papers, in stored order, each with paper id
// 36. An absent or empty value gives an empty list; false, with an empty
// list, for a size that is not a whole number of records or a value that
// cannot be read whole.
bool ReadLastCustomPapers(settings::PrinterHandle* printer, std::vector<PaperEntry>& papers);

}  // namespace plugin
