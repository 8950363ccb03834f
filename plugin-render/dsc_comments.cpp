/*
 * Builds the plug-in's DSC comment lines as strings, each ended by CR LF, and leaves the writing
 * to the caller.
 */
#include "plugin-render/dsc_comments.h"

#include <algorithm>

#include "settings/util/hex.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace {

bool isAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string commentValue(std::string_view value) {
    // "Report1" stays as it is, while "A B" becomes <412042> because of its space. An empty value
    // passes the test too and stays empty, without brackets.
    if (std::all_of(value.begin(), value.end(), isAsciiAlphanumeric)) return std::string(value);
    return "<" + settings::BytesToHex(value.data(), value.size()) + ">";
}

}  // namespace

// A missing value and an empty one give the same line, ending after the colon and space.
std::string MakeDscComment(std::string_view name, std::optional<std::string_view> value) {
    if (name.empty()) return {};
    std::string line = "%%DWERN-" + std::string(name) + ": ";
    if (value) line += commentValue(*value);
    return line + "\r\n";
}

std::string MakeBitmapSizeComment(const OemPdev* state) {
    if (state == nullptr) return {};
    return "%%DWERN-BitmapSize: " + settings::Int32ToString(state->surfaceWidth) + " " +
           settings::Int32ToString(state->surfaceHeight) + "\r\n";
}

}  // namespace ostrak
