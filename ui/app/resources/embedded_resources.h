// The memory files of the user interface, built into the library from
// resources/ (see resources/README.md): the pictures and XRC documents
// that the three resource loaders publish in the toolkit's memory file
// system.
#pragma once

#include <cstddef>

namespace kestrum {

struct MemoryFile {
    const char* name;  // "XRC/" followed by a set code and a number
    const unsigned char* bytes;
    std::size_t size;
    const char* mimeType;
};

// The files of one loader: its pictures in number order, then its XRC
// document.
struct MemoryFileSet {
    const MemoryFile* files;
    std::size_t count;

    const MemoryFile& Document() const { return files[count - 1]; }
};

// "XRC/DD1" to "XRC/DD61" and the main document "XRC/DD62".
MemoryFileSet MainResourceFiles();
// "XRC/RD1" to "XRC/RD173" and the image document "XRC/RD174".
MemoryFileSet ImageResourceFiles();
// "XRC/AD1" and the about document "XRC/AD2".
MemoryFileSet AboutResourceFiles();

}  // namespace kestrum
