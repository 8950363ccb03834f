/*
 * Reads and writes text in fixed-size byte arrays.
 */
#include "settings/lists/memory_image.h"

#include <cstring>

#include "settings/util/text.h"

namespace settings::image {

// The view points into the array, so it must not outlive it, and later writes to the array show
// through.
std::string_view Text(const std::uint8_t* array, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(array);
    const void* nul = std::memchr(text, 0, size);
    return std::string_view(text, nul != nullptr ? static_cast<const char*>(nul) - text : size);
}

void StoreText(std::uint8_t* array, std::size_t size, const std::string& text) {
    CopyUtf8Bounded(reinterpret_cast<char*>(array), text.c_str(), size);
}

}  // namespace settings::image
