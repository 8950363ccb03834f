// The byte form of a page-exception list (big-endian): a 16-bit entry count
// (0xFFFF at most), then per entry
//   kind, punch, staple, setEnd            1 byte each
//   paperName                              its bytes, then NUL
//   media type, weight, colour, prepunched 1 byte each
//   tray                                   1 byte
//   insertCount                            2 bytes
//   tab                                    4 bytes, its text and NUL
//   further tab sheets n                   1 byte (at most 255), then per sheet
//                                          punch, staple, setEnd, extra (2),
//                                          tab (4, text, NUL)
//   pages                                  the page-range byte form
// The legacy form stores only the tab of each further tab sheet.
#pragma once

#include <cstdint>

#include "settings/lists/pages/page_exception.h"

namespace settings {

// Appends the decoded entries: missing bytes read as 0, a text without its NUL
// as empty, and further tab sheets get kind 5. Tab entries (kinds 5 to 7)
// without pages are dropped; with `tabImageShift`, so is a tab entry whose tab
// only carries further sheets, and the others lose their tab's flag, number,
// text and further sheets. True when the data did not end inside an entry.
bool DecodePageExceptions(const std::uint8_t* bytes, std::uint64_t length, PageExceptionList& list, bool tabImageShift,
                          bool legacy);

}  // namespace settings
