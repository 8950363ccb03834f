// Files of resources/ built into the library (the build writes their
// bytes into a generated source).
#pragma once

#include <cstddef>

namespace kestrum {

struct EmbeddedFile {
    const void* data;
    std::size_t size;
};

EmbeddedFile MainXrcDocument();

}  // namespace kestrum
