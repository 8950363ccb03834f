/*
 * Builds complete DSC comment lines, each ending in CR LF, or empty text when there is nothing to
 * describe.
 */
#include "plugin-render/postscript/dsc_comments.h"

#include <algorithm>

#include "settings/util/hex.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace {

// Explicit ranges keep the test independent of the locale and well defined for negative char
// values.
bool IsAsciiAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "A4" stays as it is, while "A 4" becomes "<412034>" because of the space. An empty value passes
// the test and stays empty.
std::string CommentValue(std::string_view value) {
    if (std::all_of(value.begin(), value.end(), IsAsciiAlphanumeric)) return std::string(value);
    return "<" + settings::BytesToHex(value.data(), value.size()) + ">";
}

}  // namespace

std::string MakeDscComment(std::string_view name, std::optional<std::string_view> value) {
    if (name.empty()) return {};
    std::string line = "%%DWERN-" + std::string(name) + ": ";
    if (value) line += CommentValue(*value);
    return line + "\r\n";
}

// The two numbers bypass CommentValue, since the space between them would turn the whole value
// into hexadecimal.
std::string MakeBitmapSizeComment(const OemPdev* state) {
    if (state == nullptr) return {};
    return "%%DWERN-BitmapSize: " + settings::Int32ToString(state->surfaceWidth) + " " +
           settings::Int32ToString(state->surfaceHeight) + "\r\n";
}

}  // namespace ostrak
