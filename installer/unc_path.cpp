/*
 * Splits a UNC path at the first backslash after the leading two: \\host\share\a gives "host" and
 * "share\a", each trimmed. Either output may be null, and a refused text leaves both untouched.
 */
#include "installer/unc_path.h"

namespace installer {

namespace {

std::u16string Trimmed(std::u16string_view text) {
    constexpr std::u16string_view kWhiteSpace = u" \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::u16string_view::npos) return {};
    return std::u16string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

}  // namespace

bool SplitUncPath(std::u16string_view text, std::u16string* server, std::u16string* rest) {
    if (!text.starts_with(u"\\\\")) return false;
    const std::size_t separator = text.find(u'\\', 2);
    // A separator with nothing after it is refused, while a text with no separator passes with an
    // empty server and itself as the rest.
    if (separator != std::u16string_view::npos && separator + 1 == text.size()) return false;
    if (server != nullptr) {
        *server = separator == std::u16string_view::npos ? std::u16string() : Trimmed(text.substr(2, separator - 2));
    }
    if (rest != nullptr) {
        *rest = Trimmed(separator == std::u16string_view::npos ? text : text.substr(separator + 1));
    }
    return true;
}

}  // namespace installer
