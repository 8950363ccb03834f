#include "hosts/ps-driver/job/ps_number.h"

#include <charconv>

namespace psdriver {

namespace {

constexpr int kDecimals = 2;
// Sign, the 309 digits of the largest double, point, decimals.
constexpr std::size_t kLongestNumber = 1 + 309 + 1 + kDecimals;

}  // namespace

void AppendPsNumber(std::string& text, double value) {
    char digits[kLongestNumber];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, kDecimals);
    text.append(digits, end.ptr);
}

std::string PsNumber(double value) {
    std::string text;
    AppendPsNumber(text, value);
    return text;
}

}  // namespace psdriver
