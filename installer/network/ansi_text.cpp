/*
 * Converts in two passes, the first asking for the size and the second filling a string of exactly
 * that size; explicit lengths keep terminators out of the count.
 */
#include "installer/network/ansi_text.h"

#include <climits>

#include "winapi/nls.h"

namespace installer {

std::string AnsiFromWide(std::u16string_view text) {
    // The API fails for a length of 0, so empty text leaves early, and the upper bound keeps the
    // cast to int from overflowing.
    if (text.empty() || text.size() > INT_MAX) return {};
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::string converted(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, converted.data(), needed, nullptr, nullptr);
    return converted;
}

std::u16string WideFromAnsi(std::string_view text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::u16string converted(static_cast<std::size_t>(needed), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, converted.data(), needed);
    return converted;
}

}  // namespace installer
