// One paper of a printer: a record of the application's paper list and of
// the printer data "LastCustomPapers", 148 little-endian bytes.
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
#include <span>
#include <string>

namespace settings {

inline constexpr std::uint32_t kPaperEntrySize = 148;
inline constexpr std::uint32_t kPaperEntryNameSize = 128;

inline constexpr std::uint32_t kPaperKindPrinter = 0;
inline constexpr std::uint32_t kPaperKindDeviceCustom = 1;
inline constexpr std::uint32_t kPaperKindCustomSize = 2;

struct PaperEntry {
    std::uint32_t kind = kPaperKindPrinter;
    std::uint32_t paperId = 0;
    std::uint32_t height = 0;
    std::uint32_t width = 0;
    std::string name;  // UTF-8; at most 127 bytes reach the record
    std::uint32_t paperCode = 0;

    friend bool operator==(const PaperEntry&, const PaperEntry&) = default;
};

// The entry that the record holds; the name up to its first NUL within its
// field.
PaperEntry DecodePaperEntry(std::span<const std::uint8_t, kPaperEntrySize> bytes);

// The record of the entry; a name longer than its field is cut at a
// character boundary and the field always ends in a NUL.
void EncodePaperEntry(const PaperEntry& entry, std::span<std::uint8_t, kPaperEntrySize> bytes);

// A name as it fits the record's field.
std::string BoundedPaperName(const std::string& name);

// Whether two UTF-8 paper names agree but for the case of ASCII letters.
bool PaperNamesEqualIgnoringCase(const std::string& a, const std::string& b);

}  // namespace settings
