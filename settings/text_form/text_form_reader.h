// Reading the text form back into a settings record. The reader is lenient:
// it starts from the default record, takes the lines whose names are field
// names (exactly, letter case included), ignores all others and lets
// validation repair whatever ends up out of range.
#pragma once

#include <string_view>

#include "settings/record/core_data.h"

namespace settings {

// Overwrites the whole record, header included. A field named more than
// once takes its last value; a field no complete line names keeps its
// default. A text without a BookletBlankInsertion line is a legacy text,
// whose page-exception trays are renumbered. True when the text did not end
// in a complete line or when validation had to repair the record.
bool CoreDataFromText(std::string_view text, CoreData& record);

// True when a complete line of the text is named BookletBlankInsertion.
bool HasBookletBlankInsertionKey(std::string_view text);

}  // namespace settings
