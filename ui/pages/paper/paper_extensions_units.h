// The numbers of the custom size dialog, without the toolkit: lengths in
// dialog units of 1/5000 mm, the four units the user can show them in, the
// limits of a custom size, the texts of a length, of a size and of a unit
// with its range, and the custom paper record a new size becomes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/paper/paper_entry.h"

namespace kestrum {

inline constexpr std::int32_t kDialogUnitsPerMillimetre = 5000;

// The units by id; 0 is "not chosen yet".
enum CustomSizeUnitId : std::int32_t {
    kCustomUnitNone = 0,
    kCustomUnitMillimetres = 1,
    kCustomUnitCentimetres = 2,
    kCustomUnitInches = 3,
    kCustomUnitPoints = 4,
};

struct CustomSizeUnit {
    CustomSizeUnitId id;
    std::uint64_t minimumDecimals;
    std::uint64_t maximumDecimals;
    // Dialog units per displayed unit.
    std::int32_t dialogUnits;
    // One arrow step is 1/stepDivisor of a displayed unit.
    std::uint64_t stepDivisor;
    std::int64_t unitTextRow;
    std::int64_t addRadioRow;
    std::int64_t postScriptRadioRow;
    // The endings of the names of the unit's radio button and size label.
    const char* radioSuffix;
    const char* sizeLabelSuffix;
};

// 25.4 / 72 mm in dialog units, rounded half away from zero.
inline constexpr std::int32_t kDialogUnitsPerPoint = (2 * 254 * kDialogUnitsPerMillimetre + 720) / (2 * 720);
static_assert(kDialogUnitsPerPoint == 1764);

// mm, cm, inch and pt, in id order.
const std::array<CustomSizeUnit, 4>& CustomSizeUnits();
// The unit of the id; millimetres for any id that names none.
const CustomSizeUnit& CustomSizeUnitOf(std::int32_t id);

struct CustomSize {
    std::int32_t width;
    std::int32_t height;
    friend bool operator==(const CustomSize&, const CustomSize&) = default;
};

// The sizes a custom size may take, 95 x 133 mm to 324.0 x 483.3 mm.
inline constexpr CustomSize kMinimumCustomSize{95 * kDialogUnitsPerMillimetre, 133 * kDialogUnitsPerMillimetre};
inline constexpr CustomSize kMaximumCustomSize{3240 * kDialogUnitsPerMillimetre / 10,
                                               4833 * kDialogUnitsPerMillimetre / 10};

// Dialog units to 1/1000 mm, half up.
std::int32_t DialogUnitsToMicrometres(std::int32_t value);
// 0.1 mm to dialog units.
std::int32_t TenthsToDialogUnits(std::uint32_t tenths);

// The length in the unit with the fewest of its decimals that show it
// without a trailing zero: an A4 width reads 210.0 mm, 21.00 cm, 8.268 inch
// and 595 pt.
std::string FormatCustomLength(std::int32_t value, const CustomSizeUnit& unit);
// "(width x height)" in the unit.
std::string FormatCustomSizePair(const CustomSize& size, const CustomSizeUnit& unit);
// The unit's text followed by " [minimum…maximum]" in the unit.
std::u16string FormatUnitRange(const std::u16string& unitText, std::int32_t minimum, std::int32_t maximum,
                               const CustomSizeUnit& unit);

// The size of a paper of the table (a custom id taken as A4) in dialog
// units.
CustomSize StandardPaperSize(std::int32_t pageSizeId);

// The record of a custom paper the user named: kind 0, the custom paper
// id, the name cut to the record's field at a character boundary, the size
// in 1/1000 mm.
settings::PaperEntry MakeCustomPaper(const std::string& utf8Name, const CustomSize& size);

}  // namespace kestrum
