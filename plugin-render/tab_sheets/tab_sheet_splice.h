// Taking a tab sheet's page out of the PostScript file its own job printed:
// the header comments, the set-up's userdict code, the features that make
// the tab paper and the page description, cut out between their markers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "winapi/files.h"

namespace ostrak {

// True when the file position is at or beyond the file's size, or when
// either cannot be read.
bool AtEndOfFile(HANDLE file);

// Appends the bytes from the start marker (from the file position when
// there is none) up to the end marker, leaving the file positioned at the
// end marker. Searches in pieces of at least 4,095 bytes and keeps a
// marker's length from piece to piece, so that a marker split between two
// reads is still found. True when both markers were found.
bool CopyPostScriptSection(HANDLE file, std::string& text, std::optional<std::string_view> start,
                           std::optional<std::string_view> end);

// The spliced tab PostScript of the file, which it deletes when it can
// open it so; true when every required section was found. A file without a
// page-size feature may give its page-region feature instead.
bool SpliceTabPostScript(const char16_t* path, std::string& text);

}  // namespace ostrak
