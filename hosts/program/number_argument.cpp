/*
 * Parses with from_chars and then checks the outcome, both range ends included.
 */
#include "hosts/program/number_argument.h"

#include <charconv>
#include <system_error>

namespace hostprogram {

std::optional<long> NumberArgument(std::string_view text, long least, long most) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For "12x" parsing succeeds with 12, and only the stop position gives the x away.
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most) return std::nullopt;
    return value;
}

}  // namespace hostprogram
