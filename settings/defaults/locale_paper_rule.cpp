/*
 * The tab size index and the tab height branch on the same inch test, so they describe the same
 * paper while the locale stays unchanged.
 */
#include "settings/defaults/locale_paper_rule.h"

#include "settings/paper/paper_size_table.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

constexpr std::uint8_t kLetterTabPageSize = values::Tab1PageSize::kTNLetterTab;
constexpr std::uint8_t kA4TabPageSize = values::Tab1PageSize::kTNA4Tab1;
constexpr std::uint32_t kLetterTabHeight = 343000;
constexpr std::uint32_t kA4TabHeight = 403000;

}  // namespace

bool LocaleUsesInchPaper() {
    const std::int32_t pageSize = LocaleDefaultPageSize();
    // A custom size is not looked up and leads to the A4 tab.
    if (pageSize == kCustomPaperId) return false;
    const PaperSizeInfo* paper = FindPaperSize(pageSize);
    // An unknown size gives null and also leads to A4.
    return paper != nullptr && paper->unitSystem == PaperUnitSystem::Inch;
}

std::uint8_t LocaleTabPageSize() { return LocaleUsesInchPaper() ? kLetterTabPageSize : kA4TabPageSize; }

std::uint32_t LocaleTabHeight() { return LocaleUsesInchPaper() ? kLetterTabHeight : kA4TabHeight; }

}  // namespace settings
