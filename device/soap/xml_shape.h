// A quick pass over the bytes of an XML text that learns, before the
// toolkit builds its tree, what would make that tree deep or its building
// slow: how deeply elements nest, how many attributes a tag holds, and how
// much the toolkit's reader copies while it puts texts together.
#pragma once

#include <cstdint>
#include <string_view>

namespace device {

struct XmlShape {
    // Elements open at once at the deepest point (a lone root is 1).
    std::uint64_t deepestNesting = 0;
    // The most attributes in one tag, counted by their quoted values.
    std::uint64_t mostAttributes = 0;
    // Summed over each stretch between two tags: its bytes times one more
    // than its breaks (line ends, references, and comments, CDATA sections
    // and processing instructions in it). The reader hands a text over in
    // runs cut at such breaks and copies the whole text so far for each.
    std::uint64_t textWork = 0;
    // A markup declaration ("<!DOCTYPE" and the like), whose entities
    // could add elements the scan does not see; the scan stops there.
    bool declaration = false;
};

// Comments, CDATA sections, processing instructions and quoted attribute
// values are read over: nothing in them opens or closes an element. An
// unclosed one runs to the end of the text.
XmlShape ScanXmlShape(std::string_view xml);

}  // namespace device
