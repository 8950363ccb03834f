/*
 * Orders and updates header names without regard to ASCII case, independent of the locale.
 */
#include "device/http/http_header_map.h"

#include <algorithm>

namespace device {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const noexcept {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned, so bytes above 127 sort after ASCII whether or not char is signed.
        return static_cast<unsigned char>(LowerAscii(x)) < static_cast<unsigned char>(LowerAscii(y));
    });
}

void SetHttpHeader(HttpHeaderMap& headers, std::string_view name, std::string_view value) {
    // The comparator is transparent, so this lookup builds no temporary string.
    auto found = headers.find(name);
    if (found != headers.end()) {
        found->second = value;
    } else {
        headers.emplace(std::string(name), std::string(value));
    }
}

}  // namespace device
