// The value of one hexadecimal digit of either case, for the escapes of the
// store files and the job shadow files.
#pragma once

namespace winapi {

// 0 to 15, or -1 for a character that is no hexadecimal digit.
constexpr int HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

}  // namespace winapi
