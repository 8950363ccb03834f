// The C++ source that builds the memory files of the user interface into
// the library: one constant byte array per file and one table per loader.
#pragma once

#include <string>
#include <vector>

namespace ui_resources {

struct MemoryFileData {
    std::string name;
    std::string bytes;
    std::string mimeType;
};

// The files of one loader; `function` is the name of the function that
// returns them (declared in the header the source includes).
struct MemoryFileSetData {
    std::string function;
    std::vector<MemoryFileData> files;
};

// The source defines, in namespace `cppNamespace`, each set's function as
// `MemoryFileSet function()` over the types of `header`.
std::string MemoryFileSource(const std::vector<MemoryFileSetData>& sets, const std::string& header,
                             const std::string& cppNamespace);

}  // namespace ui_resources
