// The numbers of the custom size dialog.
#include "ui/pages/paper/paper_extensions_units.h"

#include "settings/paper/paper_size_table.h"
#include "settings/record/text_rows.h"
#include "settings/util/arithmetic.h"
#include "settings/util/text.h"
#include "ui/controls/model/fixed_point.h"

namespace kestrum {

namespace {

namespace text = settings::text;

// Stands in for the custom paper id in StandardPaperSize, so that a custom page size still yields
// a real starting size.
constexpr std::int32_t kA4PageSize = 1;
constexpr std::uint32_t kTenthsPerMillimetre = 10;
// 1/1000 mm per dialog unit is 1/5; FormatScaledNumber multiplies back.
constexpr std::int32_t kDialogUnitsPerMicrometre = kDialogUnitsPerMillimetre / 1000;

// The entries stay in id order with millimetres first, since CustomSizeUnitOf falls back to entry
// 0 and the assertion below reads entry 2 as inches. The inch factor multiplies before it divides,
// so 25.4 needs no floating point and nothing is lost: 254 * 5000 / 10.
constexpr std::array<CustomSizeUnit, 4> kUnits = {{
    {kCustomUnitMillimetres, 1, 1, kDialogUnitsPerMillimetre, 10, text::L10N_CUSTOMPAPER_LBL_UNITMM,
     text::L10N_ADDCUSTOMSIZE_RB_MM, text::L10N_POSTSCRIPT_RB_MM, "_RB_MM", "_LBL_CURRENTINMM"},
    {kCustomUnitCentimetres, 2, 2, 10 * kDialogUnitsPerMillimetre, 100, text::L10N_CUSTOMPAPER_LBL_UNITCM,
     text::L10N_ADDCUSTOMSIZE_RB_CM, text::L10N_POSTSCRIPT_RB_CM, "_RB_CM", "_LBL_CURRENTINCM"},
    {kCustomUnitInches, 2, 3, 254 * kDialogUnitsPerMillimetre / 10, 100, text::L10N_CUSTOMPAPER_LBL_UNITINCH,
     text::L10N_ADDCUSTOMSIZE_RB_INCH, text::L10N_POSTSCRIPT_RB_INCH, "_RB_INCH", "_LBL_CURRENTININCH"},
    {kCustomUnitPoints, 0, 0, kDialogUnitsPerPoint, 1, text::L10N_CUSTOMPAPER_LBL_UNITPT,
     text::L10N_ADDCUSTOMSIZE_RB_PT, text::L10N_POSTSCRIPT_RB_PT, "_RB_PT", "_LBL_CURRENTINPT"},
}};

static_assert(kUnits[2].dialogUnits == 127000);

// Widens byte by byte, which is right for ASCII only; a multi-byte UTF-8 character would fall
// apart into several code units. Here it gets just the formatted numbers.
std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace

const std::array<CustomSizeUnit, 4>& CustomSizeUnits() { return kUnits; }

const CustomSizeUnit& CustomSizeUnitOf(std::int32_t id) {
    for (const CustomSizeUnit& unit : kUnits) {
        if (unit.id == id) return unit;
    }
    return kUnits[0];
}

// Adding 2 before dividing by 5 rounds to the nearest micrometre: 7 gives 9 / 5 = 1, 8 gives 10 /
// 5 = 2. This holds for lengths of zero or more, as the division truncates towards zero.
std::int32_t DialogUnitsToMicrometres(std::int32_t value) { return (value + 2) / kDialogUnitsPerMicrometre; }

// 2100 tenths, an A4 width, become 2100 * 5000 / 10 = 1050000 dialog units. The input must fit a
// signed 32-bit integer, or the cast turns it negative.
std::int32_t TenthsToDialogUnits(std::uint32_t tenths) {
    return settings::RescaleSigned(static_cast<std::int32_t>(tenths), kTenthsPerMillimetre,
                                   static_cast<std::uint32_t>(kDialogUnitsPerMillimetre));
}

// Rounds to whole micrometres first, as MakeCustomPaper does, so the text shows the size that
// would be stored. For 1050000 in inches: 210000 micrometres, times 5, over 127000 is 8.2677,
// shown with three decimals as 8.268.
std::string FormatCustomLength(std::int32_t value, const CustomSizeUnit& unit) {
    return FormatScaledNumber(DialogUnitsToMicrometres(value), kDialogUnitsPerMicrometre,
                              static_cast<std::uint64_t>(unit.dialogUnits), unit.minimumDecimals, unit.maximumDecimals);
}

std::string FormatCustomSizePair(const CustomSize& size, const CustomSizeUnit& unit) {
    return "(" + FormatCustomLength(size.width, unit) + " x " + FormatCustomLength(size.height, unit) + ")";
}

std::u16string FormatUnitRange(const std::u16string& unitText, std::int32_t minimum, std::int32_t maximum,
                               const CustomSizeUnit& unit) {
    return unitText + u" [" + Wide(FormatCustomLength(minimum, unit)) + u"\u2026" +
           Wide(FormatCustomLength(maximum, unit)) + u"]";
}

// The size starts at zero, so an id for which the lookup writes nothing gives 0 x 0.
CustomSize StandardPaperSize(std::int32_t pageSizeId) {
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(pageSizeId == settings::kCustomPaperId ? kA4PageSize : pageSizeId,
                                 static_cast<std::uint32_t>(kDialogUnitsPerMillimetre),
                                 settings::kDimensionsFromMicrometres, size);
    return {size.width, size.height};
}

settings::PaperEntry MakeCustomPaper(const std::string& utf8Name, const CustomSize& size) {
    char name[settings::kPaperEntryNameSize];
    settings::CopyUtf8Bounded(name, utf8Name.c_str(), sizeof name);
    settings::PaperEntry paper;
    paper.kind = settings::kPaperKindPrinter;
    paper.paperId = settings::kCustomPaperId;
    // The record's lengths are unsigned, so a negative size would wrap to a huge one; the limits
    // of a custom size are not checked here.
    paper.height = static_cast<std::uint32_t>(DialogUnitsToMicrometres(size.height));
    paper.width = static_cast<std::uint32_t>(DialogUnitsToMicrometres(size.width));
    paper.name = name;
    return paper;
}

}  // namespace kestrum
