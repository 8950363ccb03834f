/*
 * Forms the path of a sibling module and loads it; the caller owns the returned handle and must
 * free it.
 */
#include "plugin-render/module/sibling_library.h"

#include <vector>

#include "settings/platform/sibling_files.h"

namespace ostrak {

namespace {

// Counted in characters, so the buffer takes 64 KB.
constexpr std::uint32_t kPathCapacity = 32768;

}  // namespace

HMODULE LoadSiblingLibrary(HMODULE module, std::uint32_t kind) {
    std::vector<char16_t> path(kPathCapacity);
    if (!settings::SiblingFilePath(module, kind, path.data(), kPathCapacity)) return nullptr;
    return LoadLibraryW(path.data());
}

}  // namespace ostrak
