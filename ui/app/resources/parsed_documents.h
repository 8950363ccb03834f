// The XRC documents of the embedded resources, parsed once per process.
// The toolkit deletes its XRC resources, and every document loaded into
// them, each time it shuts down, and the library starts and stops the
// toolkit at every opening of its sheets: each start borrows the trees
// parsed at the first instead of parsing the documents again.
#pragma once

#include <wx/xml/xml.h>

#include "ui/app/resources/embedded_resources.h"

namespace kestrum {

// The parsed document `file` holds, for wxXmlResource::LoadDocument, which
// takes it and deletes it when the toolkit shuts down: then its tree goes
// back to the process's parsed copy for the next start. A document already
// on loan (the same one loaded twice in one start) is parsed afresh. Null
// when the bytes are no XML document.
wxXmlDocument* BorrowParsedDocument(const MemoryFile& file);

}  // namespace kestrum
