// The document names that tab-sheet jobs carry: a tab printed on a page of
// the main job, a tab inserted before one, or one after the document.
#pragma once

#include <string_view>

namespace ostrak {

inline constexpr std::u16string_view kPrintedTabTitle = u"Printed Tab on";
inline constexpr std::u16string_view kInsertedTabTitle = u"Inserted Tab before";
inline constexpr std::u16string_view kTabAfterDocumentTitle = u"Tab after Document";

// Whether a document of that name is itself a tab sheet printed through
// the driver (the whole prefix, case-sensitive).
bool IsTabSheetDocumentName(std::u16string_view name);

}  // namespace ostrak
