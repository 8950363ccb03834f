/*
 * Copies what fits and returns the full size, so a null buffer serves to measure.
 */
#include "ui/app/module/help_identifier.h"

#include <algorithm>

namespace kestrum {

std::ptrdiff_t CopyHelpIdentifier(std::u16string_view identifier, WCHAR* buffer, std::size_t count) {
    if (buffer != nullptr && count != 0) {
        // With count 4, "abcdef" is cut to "abc" plus terminator, and the result is 7.
        const std::size_t copied = std::min(identifier.size(), count - 1);
        std::copy_n(identifier.data(), copied, buffer);
        std::fill(buffer + copied, buffer + count, u'\0');
    }
    return static_cast<std::ptrdiff_t>(identifier.size()) + 1;
}

}  // namespace kestrum
