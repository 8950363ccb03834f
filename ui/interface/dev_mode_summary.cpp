#include "ui/interface/dev_mode_summary.h"

#include <algorithm>
#include <cstdlib>

#include "settings/paper/dm_paper_sizes.h"
#include "settings/paper/paper_size_table.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/byte_order.h"
#include "winapi/devmode.h"

namespace summary {

namespace {

constexpr std::uint32_t kExactTolerance = 1;      // 1/1000 mm
constexpr std::uint32_t kNearTolerance = 1000;    // 1 mm
constexpr std::uint32_t kTenthsPerMillimetre = 10;

std::uint16_t LoadUnit(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void StoreUnit(std::uint8_t* p, char16_t unit) {
    p[0] = static_cast<std::uint8_t>(unit);
    p[1] = static_cast<std::uint8_t>(unit >> 8);
}

// The code of a standard paper: its own, else the nearest by its point
// size; Letter or A4 by the locale when neither gives one.
std::uint32_t DefaultPaperCode(std::int32_t paperId) {
    const settings::PaperSizeInfo* paper = settings::FindPaperSize(paperId);
    const std::uint32_t fallback = settings::LocaleUsesInches() ? DMPAPER_LETTER : DMPAPER_A4;
    if (paper == nullptr) return fallback;
    if (paper->windowsPaperCode != 0) return static_cast<std::uint32_t>(paper->windowsPaperCode);
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(paperId, kTenthsPerMillimetre, settings::kDimensionsFromPoints, size);
    if (size.width <= 0 || size.height <= 0) return fallback;
    const std::uint32_t nearest =
        NearestDmPaperCode(static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height));
    return nearest == kNoNearPaperCode ? fallback : nearest;
}

}  // namespace

std::u16string DevModeSummary::FormName() const {
    std::u16string name;
    for (std::size_t unit = 0; unit < kFormNameUnits; ++unit) {
        const auto value = static_cast<char16_t>(LoadUnit(&bytes_[kFormNameOffset + 2 * unit]));
        if (value == u'\0') break;
        name.push_back(value);
    }
    return name;
}

void DevModeSummary::SetFormName(std::u16string_view name) noexcept {
    const std::size_t length = std::min(name.size(), kSummaryFormNameLength);
    for (std::size_t unit = 0; unit < kFormNameUnits; ++unit) {
        const char16_t value = unit < length ? name[unit] : u'\0';
        StoreUnit(&bytes_[kFormNameOffset + 2 * unit], value);
    }
}

std::uint32_t DevModeSummary::Word(std::size_t offset) const noexcept {
    return settings::LoadLittleEndian32(&bytes_[offset]);
}

void DevModeSummary::SetWord(std::size_t offset, std::uint32_t value) noexcept {
    settings::StoreLittleEndian32(&bytes_[offset], value);
}

std::uint32_t NearestDmPaperCode(std::uint32_t width, std::uint32_t height) {
    const std::uint64_t wantedWidth = std::uint64_t{width} * 100;
    const std::uint64_t wantedHeight = std::uint64_t{height} * 100;
    const std::int64_t wantedArea = static_cast<std::int64_t>(wantedWidth * wantedHeight);
    std::uint32_t best = kNoNearPaperCode;
    std::uint64_t bestDifference = 0;
    for (std::int32_t code = 1; code <= settings::kLastDmPaperCode; ++code) {
        const std::optional<settings::DmPaperSize> size = settings::DmPaperSizeOf(code);
        if (!size) continue;
        const std::uint64_t dw = wantedWidth > size->width ? wantedWidth - size->width : size->width - wantedWidth;
        const std::uint64_t dh = wantedHeight > size->height ? wantedHeight - size->height : size->height - wantedHeight;
        if (dw <= kExactTolerance && dh <= kExactTolerance) return static_cast<std::uint32_t>(code);
        if (dw > kNearTolerance || dh > kNearTolerance) continue;
        const std::int64_t area = std::int64_t{size->width} * std::int64_t{size->height};
        const auto difference = static_cast<std::uint64_t>(std::llabs(area - wantedArea));
        if (best == kNoNearPaperCode || difference < bestDifference) {
            best = static_cast<std::uint32_t>(code);
            bestDifference = difference;
        }
    }
    return best;
}

void InitDevModeSummary(DevModeSummary& summary) {
    summary = DevModeSummary();
    summary.SetFields(kDefaultSummaryFields);
    summary.SetDefaultSource(static_cast<std::uint32_t>(DMBIN_FORMSOURCE));
    const std::int32_t paperId = settings::LocaleDefaultPageSize();
    summary.SetPaperCode(DefaultPaperCode(paperId));
    if (paperId == settings::kCustomPaperId) return;
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(paperId, kTenthsPerMillimetre, settings::kDimensionsFromMicrometres, size);
    summary.SetCustomWidth(static_cast<std::uint32_t>(size.width));
    summary.SetCustomHeight(static_cast<std::uint32_t>(size.height));
}

}  // namespace summary
