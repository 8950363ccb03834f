/*
 * Splits a text at the first backslash after its leading pair, and serves as a plain test for the
 * UNC form when both outputs are null.
 */
#include "installer/ports/unc_path.h"

#include "installer/wizard/trimmed_text.h"

namespace installer {

bool SplitUncPath(std::u16string_view text, std::u16string* server, std::u16string* rest) {
    if (!text.starts_with(u"\\\\")) return false;
    const std::size_t separator = text.find(u'\\', 2);
    // "\\srv\" has its separator at 5 and a length of 6, so nothing follows and it is refused;
    // "\\srv" has no separator and is accepted.
    if (separator != std::u16string_view::npos && separator + 1 == text.size()) return false;
    if (server != nullptr) {
        *server =
            separator == std::u16string_view::npos ? std::u16string() : TrimmedText(text.substr(2, separator - 2));
    }
    if (rest != nullptr) {
        *rest = TrimmedText(separator == std::u16string_view::npos ? text : text.substr(separator + 1));
    }
    return true;
}

}  // namespace installer
