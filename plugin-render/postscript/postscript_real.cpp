/*
 * Converts a double to fixed-notation text through a stack buffer.
 */
#include "plugin-render/postscript/postscript_real.h"

#include <array>
#include <charconv>

namespace ostrak {

namespace {

constexpr int kFractionDigits = 16;

}  // namespace

std::string FormatPostScriptReal(double value) {
    // The largest double has 309 integer digits.
    std::array<char, 340> text{};
    // The longest result, a sign, 309 digits, the point and 16 decimals, takes 327 characters, so
    // the conversion always fits.
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, kFractionDigits);
    // to_chars writes no terminating NUL, so the end pointer sets the length.
    return std::string(text.data(), result.ptr);
}

}  // namespace ostrak
