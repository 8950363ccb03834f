#include "settings/platform/locale_defaults.h"

#include <vector>

#include "winapi/locale.h"

namespace settings {

namespace {

constexpr std::int32_t kPageSizeA3 = 0;
constexpr std::int32_t kPageSizeA4 = 1;
constexpr std::int32_t kPageSizeLegal = 12;
constexpr std::int32_t kPageSizeLetter = 17;

bool ReadUsesInches() {
    WCHAR measure[3] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, 3);
    return measure[0] != u'0';
}

std::int32_t ReadDefaultPageSize() {
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, nullptr, 0);
    if (length <= 0) return kPageSizeA4;
    std::vector<WCHAR> paperSize(static_cast<std::size_t>(length) + 1, u'\0');
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, paperSize.data(), length + 1);
    return PageSizeFromLocalePaperCode(paperSize[0]);
}

}  // namespace

// Each value is computed by the first caller under the guard of its own
// static; callers that arrive meanwhile wait for it.
bool LocaleUsesInches() {
    static const bool usesInches = ReadUsesInches();
    return usesInches;
}

std::int32_t LocaleDefaultPageSize() {
    static const std::int32_t pageSize = ReadDefaultPageSize();
    return pageSize;
}

std::int32_t PageSizeFromLocalePaperCode(char16_t code) {
    switch (code) {
    case u'1': return kPageSizeLetter;
    case u'5': return kPageSizeLegal;
    case u'8': return kPageSizeA3;
    default: return kPageSizeA4;  // "9", and any code without a size of its own
    }
}

}  // namespace settings
