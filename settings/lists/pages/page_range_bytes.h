// The byte form of a page-range list, all words big-endian 16-bit:
//   one single page p          p | 0x8000 | 0x4000
//   one range f..l, f != l     f | 0x8000, then l
//   any other list             a count n (at most 0x7FFF), then per range
//                              p | 0x4000 for a single page, or f, l
// Page numbers stay below 0x4000, so the two flag bits never clash with them.
#pragma once

#include <cstdint>

#include "settings/lists/byte_cursor.h"
#include "settings/lists/pages/page_range_list.h"

namespace settings {

// Writes the list as stored, without checking or normalising its ranges. A
// list of more ranges than the count word can tell marks the form incomplete.
void EncodePageRanges(const PageRangeList& list, ByteWriter& writer);

// Appends the valid ranges of one form to the list; invalid ranges are skipped.
void DecodePageRanges(ByteReader& reader, PageRangeList& list);

// Appends the decoded ranges (the list is not cleared) and advances the
// offset. True unless a word was read past the end of the data.
bool DecodePageRangeList(const std::uint8_t* bytes, std::uint64_t length, std::uint64_t& offset, PageRangeList& list);

}  // namespace settings
