/*
 * Cuts the list at each NUL: the bytes A, NUL, B, NUL, NUL give "A" and "B", and an empty list
 * gives no texts and true.
 */
#include "driver-shared/ppd/multi_text.h"

namespace driver_shared {

bool SplitMultiText(std::string_view list, std::vector<std::string>& texts) {
    texts.clear();
    std::size_t at = 0;
    while (at < list.size() && list[at] != '\0') {
        const std::size_t end = list.find('\0', at);
        if (end == std::string_view::npos) return false;
        texts.emplace_back(list.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

}  // namespace driver_shared
