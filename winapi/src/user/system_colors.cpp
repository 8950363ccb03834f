// The colours of display elements, one set per process.
#include "winapi/system_colors.h"

#include <array>
#include <mutex>
#include <optional>
#include <utility>

#include "last_error_result.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Each element listed here must be no greater than COLOR_BTNTEXT, which sets the size of the array
// in Colors.
constexpr std::pair<int, COLORREF> kFreshColors[] = {
    {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_BTNFACE, RGB(240, 240, 240)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},
};

// Elements missing from kFreshColors stay empty, and Find treats them like an index out of range.
// Callers hold `lock` while they use Find or the pointer it returns.
struct Colors {
    Colors() {
        for (const auto& [element, value] : kFreshColors) values[element] = value;
    }

    // The colour of an element that has one here.
    std::optional<COLORREF>* Find(int element) {
        // The range is checked before the array is indexed.
        if (element < 0 || element >= static_cast<int>(values.size()) || !values[element]) return nullptr;
        return &values[element];
    }

    std::mutex lock;
    std::array<std::optional<COLORREF>, COLOR_BTNTEXT + 1> values;
};

Colors& TheColors() {
    static Colors colors;
    return colors;
}

}  // namespace

DWORD GetSysColor(int index) {
    Colors& colors = TheColors();
    std::lock_guard lock(colors.lock);
    const std::optional<COLORREF>* colour = colors.Find(index);
    // An unknown element gives 0, which is also the value of black, so the caller cannot tell them
    // apart.
    return colour != nullptr ? **colour : 0;
}

BOOL SetSysColors(int count, const INT* elements, const COLORREF* values) {
    if (count < 0 || (count > 0 && (elements == nullptr || values == nullptr))) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    Colors& colors = TheColors();
    std::lock_guard lock(colors.lock);
    // All elements are checked before the first is changed, so one unknown element leaves every
    // colour as it was. If an element is listed twice, the later value wins.
    for (int i = 0; i < count; ++i) {
        if (colors.Find(elements[i]) == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    for (int i = 0; i < count; ++i) *colors.Find(elements[i]) = values[i];
    return TRUE;
}
