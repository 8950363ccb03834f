/*
 * Moves paper choices between paper entries, measured in 1/1000 mm, and a packed summary measured
 * in 0.1 mm. SetPaper writes an entry into the summary and GetPaperEntry reads it back, looking up
 * the paper id from code, name and size. The summary is a plain byte array, and its values pass
 * through small little-endian load and store helpers, so neither alignment nor the host's byte
 * order matters. A size counts only while its field flag is set, so flags and sizes have to be
 * changed together. InitDevModeSummary fills a fresh summary from the locale's default paper.
 */
#include "ui/interface/dev_mode_summary.h"

#include <algorithm>
#include <cstdlib>

#include "settings/paper/dm_paper_sizes.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_units.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/byte_order.h"
#include "settings/util/arithmetic.h"
#include "settings/util/wide_text.h"
#include "winapi/devmode.h"

namespace summary {

namespace {

constexpr std::uint32_t kExactTolerance = 1;    // 1/1000 mm
constexpr std::uint32_t kNearTolerance = 1000;  // 1 mm
constexpr std::uint32_t kTenthsPerMillimetre = 10;
// 1/1000 mm per 0.1 mm.
constexpr std::uint64_t kMicrometresPerTenth = 100;
constexpr std::uint32_t kPaperCodeMask = 0xFFFF;

// The low byte comes first: 0x42 followed by 0x30 reads as 0x3042.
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
    // Starts at zero so that a size left unset is caught by the test below and ends in the
    // fallback.
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(paperId, kTenthsPerMillimetre, settings::kDimensionsFromPoints, size);
    if (size.width <= 0 || size.height <= 0) return fallback;
    const std::uint32_t nearest =
        NearestDmPaperCode(static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height));
    return nearest == kNoNearPaperCode ? fallback : nearest;
}

// 0.1 mm as 1/1000 mm, at most the largest 32-bit size.
std::uint32_t TenthsToMicrometres(std::uint32_t tenths) {
    // The constant is 64 bits wide, so the product cannot wrap before it is limited: 42949673
    // tenths give 4294967300, just above the 32-bit maximum.
    const std::uint64_t micrometres = tenths * kMicrometresPerTenth;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(micrometres, UINT32_MAX));
}

// Rounds half up: 215949 gives 2159 and 215950 gives 2160. Widening first keeps the added 50 from
// wrapping near the 32-bit maximum.
std::uint32_t MicrometresToTenths(std::uint32_t micrometres) {
    return static_cast<std::uint32_t>((std::uint64_t{micrometres} + kMicrometresPerTenth / 2) / kMicrometresPerTenth);
}

// The larger value comes first because an unsigned difference below zero would wrap to a huge one.
std::uint64_t Distance(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }

// At most `units` UTF-16 units, not ending inside a surrogate pair.
std::u16string_view CutWide(std::u16string_view text, std::size_t units) {
    if (text.size() <= units) return text;
    // A high surrogate in the last kept place would lose its partner, so it is dropped too: with a
    // limit of 64 and a pair at units 63 and 64, 63 units remain. The result is a view into the
    // caller's text.
    const bool splitsPair = units > 0 && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF;
    return text.substr(0, splitsPair ? units - 1 : units);
}

}  // namespace

// Starting from fields 0x202, a paper with code 9 that is not device custom ends with 0x10202 and
// a zero size, while code 256 ends with 0x1020E and the entry's size.
void DevModeSummary::SetPaper(const settings::PaperEntry& entry) {
    SetFields(Fields() | kSummaryPaperCodeField | kSummaryFormNameField);
    SetPaperCode(entry.paperCode);
    // CutWide has to come first, because SetFormName cuts at 64 units without regard to surrogate
    // pairs.
    SetFormName(CutWide(settings::Utf8ToWideText(entry.name), kSummaryFormNameLength));
    const std::uint32_t sizeFields = kSummaryPaperLengthField | kSummaryPaperWidthField;
    if (entry.kind == settings::kPaperKindDeviceCustom || entry.paperCode == 0 ||
        entry.paperCode == kUserDefinedPaperCode) {
        SetFields(Fields() | sizeFields);
        SetPaperLength(MicrometresToTenths(entry.height));
        SetPaperWidth(MicrometresToTenths(entry.width));
    } else {
        // Without clearing the flags, the size of an earlier custom paper would still be taken as
        // given.
        SetFields(Fields() & ~sizeFields);
        SetPaperLength(0);
        SetPaperWidth(0);
    }
}

// A null entry is accepted and nothing is written. Code and form name are read whether or not
// their flags are set; a length or width without its flag becomes 0.
bool DevModeSummary::GetPaperEntry(settings::PaperEntry* entry) const {
    if (entry == nullptr) return true;
    const std::u16string formName = FormName();
    entry->height = (Fields() & kSummaryPaperLengthField) != 0 ? TenthsToMicrometres(PaperLength()) : 0;
    entry->width = (Fields() & kSummaryPaperWidthField) != 0 ? TenthsToMicrometres(PaperWidth()) : 0;
    const auto code = static_cast<std::int32_t>(PaperCode());
    // The lookup takes the sizes in 1/1000 mm, so width and height must be filled in before this
    // call.
    const std::int32_t paperId = settings::FindPaperIdForSummary(code, formName, entry->width, entry->height);
    entry->paperId = static_cast<std::uint32_t>(paperId);
    const bool customSize =
        (PaperCode() & kPaperCodeMask) == kPostScriptCustomPaperCode || paperId == settings::kCustomPaperId;
    entry->kind = customSize ? settings::kPaperKindCustomSize : settings::kPaperKindPrinter;
    entry->name = settings::BoundedPaperName(settings::WideToUtf8Text(formName));
    entry->paperCode = PaperCode();
    return true;
}

// The limit is inclusive: a stored width of 2100 is 210000, which matches 210050 with a tolerance
// of 50 but not of 49. Width and length are not swapped, so a rotated paper does not match.
bool DevModeSummary::SizeMatches(std::uint32_t width, std::uint32_t height, std::uint32_t tolerance) const {
    const std::uint32_t sizeFields = kSummaryPaperLengthField | kSummaryPaperWidthField;
    if (width == 0 || height == 0 || (Fields() & sizeFields) != sizeFields) return false;
    if (PaperWidth() == 0 || PaperLength() == 0) return false;
    return Distance(PaperWidth() * kMicrometresPerTenth, width) <= tolerance &&
           Distance(PaperLength() * kMicrometresPerTenth, height) <= tolerance;
}

void DevModeSummary::SetCustomSize(std::uint32_t width, std::uint32_t height, std::uint32_t unitsPerMillimetre) {
    // Keeps the divisor from being zero. At 1000 units per millimetre, 210000 becomes 2100.
    const std::uint32_t from = unitsPerMillimetre == 0 ? 1 : unitsPerMillimetre;
    SetCustomWidth(settings::RescaleUnsigned(width, from, kTenthsPerMillimetre));
    SetCustomHeight(settings::RescaleUnsigned(height, from, kTenthsPerMillimetre));
}

std::u16string DevModeSummary::FormName() const {
    std::u16string name;
    // The bound ends the loop even when the received bytes hold no terminator.
    for (std::size_t unit = 0; unit < kFormNameUnits; ++unit) {
        const auto value = static_cast<char16_t>(LoadUnit(&bytes_[kFormNameOffset + 2 * unit]));
        if (value == u'\0') break;
        name.push_back(value);
    }
    return name;
}

void DevModeSummary::SetFormName(std::u16string_view name) noexcept {
    const std::size_t length = std::min(name.size(), kSummaryFormNameLength);
    // Writes all 65 units, not just the name: this removes the rest of a longer earlier name and
    // leaves at least the last unit zero.
    for (std::size_t unit = 0; unit < kFormNameUnits; ++unit) {
        const char16_t value = unit < length ? name[unit] : u'\0';
        StoreUnit(&bytes_[kFormNameOffset + 2 * unit], value);
    }
}

// Offsets such as 146 and 150 are not multiples of four, so values are assembled from bytes
// instead of being read through an integer pointer.
std::uint32_t DevModeSummary::Word(std::size_t offset) const noexcept {
    return settings::LoadLittleEndian32(&bytes_[offset]);
}

void DevModeSummary::SetWord(std::size_t offset, std::uint32_t value) noexcept {
    settings::StoreLittleEndian32(&bytes_[offset], value);
}

std::uint32_t NearestDmPaperCode(std::uint32_t width, std::uint32_t height) {
    const std::uint64_t wantedWidth = std::uint64_t{width} * 100;
    const std::uint64_t wantedHeight = std::uint64_t{height} * 100;
    // The product is too large for the signed type only for sides of kilometres. No paper comes
    // within 1 mm of those, so the area is not used then.
    const std::int64_t wantedArea = static_cast<std::int64_t>(wantedWidth * wantedHeight);
    std::uint32_t best = kNoNearPaperCode;
    std::uint64_t bestDifference = 0;
    for (std::int32_t code = 1; code <= settings::kLastDmPaperCode; ++code) {
        const std::optional<settings::DmPaperSize> size = settings::DmPaperSizeOf(code);
        if (!size) continue;
        const std::uint64_t dw = wantedWidth > size->width ? wantedWidth - size->width : size->width - wantedWidth;
        const std::uint64_t dh =
            wantedHeight > size->height ? wantedHeight - size->height : size->height - wantedHeight;
        // The first code this close wins at once, even if a near match was noted before.
        if (dw <= kExactTolerance && dh <= kExactTolerance) return static_cast<std::uint32_t>(code);
        if (dw > kNearTolerance || dh > kNearTolerance) continue;
        const std::int64_t area = std::int64_t{size->width} * std::int64_t{size->height};
        // Deviations in opposite directions partly cancel out. For 210000 x 297000, a paper 500
        // wider and 500 shorter differs by 43250000 and beats one merely 200 narrower, at
        // 59400000.
        const auto difference = static_cast<std::uint64_t>(std::llabs(area - wantedArea));
        // The first candidate needs its own test because bestDifference starts at 0, which no
        // difference could undercut.
        if (best == kNoNearPaperCode || difference < bestDifference) {
            best = static_cast<std::uint32_t>(code);
            bestDifference = difference;
        }
    }
    return best;
}

void InitDevModeSummary(DevModeSummary& summary) {
    // Resets everything first, so old form names and sizes do not survive.
    summary = DevModeSummary();
    summary.SetFields(kDefaultSummaryFields);
    summary.SetDefaultSource(static_cast<std::uint32_t>(DMBIN_FORMSOURCE));
    const std::int32_t paperId = settings::LocaleDefaultPageSize();
    summary.SetPaperCode(DefaultPaperCode(paperId));
    // A custom default paper has no fixed size to look up; the custom page size stays 0, which
    // means none.
    if (paperId == settings::kCustomPaperId) return;
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(paperId, kTenthsPerMillimetre, settings::kDimensionsFromMicrometres, size);
    summary.SetCustomWidth(static_cast<std::uint32_t>(size.width));
    summary.SetCustomHeight(static_cast<std::uint32_t>(size.height));
}

}  // namespace summary
