/*
 * Translates the numeric codes a device reports for media, paper sizes and dot shapes into the
 * settings' value indices. The sparse code sets are constant tables of code and index pairs,
 * searched by one shared linear lookup, and the function that asked decides what a miss becomes: a
 * none value, false, 0 or an empty optional. Colour and pre-punched codes need no table, because a
 * code in range is already the index. No state is kept between calls, so the order of calls does
 * not matter.
 */
#include "device/queries/device_value_maps.h"

#include <array>
#include <utility>

#include "settings/paper/paper_size_table.h"
#include "settings/record/enum_values.h"

namespace device {
namespace {

namespace values = settings::values;

using CodeMap = std::pair<std::int32_t, std::int32_t>;

// A miss is an empty optional rather than 0, because 0 can be a genuine index, such as the first
// paper row. The first matching pair wins, so a code added twice would hide its second row.
template <std::size_t N>
std::optional<std::int32_t> Lookup(const std::array<CodeMap, N>& table, std::int32_t code) {
    for (const auto& [device, value] : table) {
        if (device == code) return value;
    }
    return std::nullopt;
}

// This code has no row in kPaperRows, so a plain lookup would report a custom size as unknown.
// PaperCodeFromDevice therefore has to test for it before it searches.
constexpr std::int32_t kCustomSizeDeviceCode = 2;

constexpr std::array<CodeMap, 9> kMediaTypes = {{
    {1, values::MediaTypeAuto::kPlain},
    {24, values::MediaTypeAuto::kBond},
    {40, values::MediaTypeAuto::kEnvelope},
    {88, values::MediaTypeAuto::kCoated},
    {89, values::MediaTypeAuto::kCoated2},
    {97, values::MediaTypeAuto::kBook},
    {98, values::MediaTypeAuto::kRough},
    {99, values::MediaTypeAuto::kInterleaved},
    {113, values::MediaTypeAuto::kEmbossed},
}};

// Code 0 is a real row here. A caller must not pass 0 to stand for a missing answer, since it
// would come back as normal weight and not as the none value.
constexpr std::array<CodeMap, 10> kMediaWeights = {{
    {0, values::MediaWeightAuto::kNormal},
    {17, values::MediaWeightAuto::kThin},
    {18, values::MediaWeightAuto::kThin2},
    {33, values::MediaWeightAuto::kThick},
    {34, values::MediaWeightAuto::kThick2},
    {35, values::MediaWeightAuto::kThick3},
    {36, values::MediaWeightAuto::kThick4},
    {37, values::MediaWeightAuto::kThick5},
    {38, values::MediaWeightAuto::kThick6},
    {65, values::MediaWeightAuto::kThick7},
}};

// The rows are not in ascending order to the end (0x8104 stands before 0x460F), so a binary search
// would need them sorted first.
constexpr std::array<CodeMap, 36> kPaperRows = {{
    {0x0103, values::PageSize::kA3},
    {0x0104, values::PageSize::kA4},
    {0x0105, values::PageSize::kA5},
    {0x0204, values::PageSize::kB4},
    {0x0205, values::PageSize::kB5},
    {0x0304, values::PageSize::kISOB4},
    {0x0305, values::PageSize::kISOB5},
    {0x0604, values::PageSize::kTabloidExtra},
    {0x0605, values::PageSize::kTabloid},
    {0x060B, values::PageSize::kLegal},
    {0x060D, values::PageSize::kFanFoldGermanLegal},
    {0x060F, values::PageSize::kLetter},
    {0x0611, values::PageSize::k825x13},
    {0x0612, values::PageSize::k8125x1325},
    {0x0614, values::PageSize::k8x13},
    {0x0618, values::PageSize::kStatement},
    {0x0803, values::PageSize::k8K},
    {0x0804, values::PageSize::k16K},
    {0x0913, values::PageSize::kSRA3},
    {0x0914, values::PageSize::kSRA4},
    {0x0C41, values::PageSize::k9x11},
    {0x0E03, values::PageSize::kPostcard},
    {0x2103, values::PageSize::kTNA3W},
    {0x2104, values::PageSize::kTNA4W},
    {0x2105, values::PageSize::kTNA5W},
    {0x2204, values::PageSize::kTNB4W},
    {0x2205, values::PageSize::kTNB5W},
    {0x2304, values::PageSize::kTNISOB4W},
    {0x2305, values::PageSize::kTNISOB5W},
    {0x2604, values::PageSize::kTNTabloidExtraW},
    {0x2605, values::PageSize::kTNTabloidW},
    {0x260F, values::PageSize::kTNLetterW},
    {0x2618, values::PageSize::kTNStatementW},
    {0x4104, values::PageSize::kTNA4Tab1},
    {0x8104, values::PageSize::kTNA4Tab2},
    {0x460F, values::PageSize::kTNLetterTab},
}};

constexpr std::array<CodeMap, 21> kScreenDots = {{
    {1, values::ScreenDot::kSimpleDot},
    {2, values::ScreenDot::kLine},
    {3, values::ScreenDot::kSquare},
    {4, values::ScreenDot::kEllipse},
    {5, values::ScreenDot::kRhomboid},
    {6, values::ScreenDot::kCross},
    {7, values::ScreenDot::kCosineDot},
    {8, values::ScreenDot::kInvertedSimpleDot},
    {9, values::ScreenDot::kDoubleDot},
    {10, values::ScreenDot::kInvertedDoubleDot},
    {11, values::ScreenDot::kDouble},
    {12, values::ScreenDot::kInvertedDouble},
    {13, values::ScreenDot::kLineX},
    {14, values::ScreenDot::kLineY},
    {15, values::ScreenDot::kRound},
    {16, values::ScreenDot::kEllipseA},
    {17, values::ScreenDot::kInvertedEllipseA},
    {18, values::ScreenDot::kEllipseB},
    {19, values::ScreenDot::kEllipseC},
    {20, values::ScreenDot::kInvertedEllipseC},
    {21, values::ScreenDot::kDiamond},
}};

}  // namespace

std::int32_t MediaTypeFromDevice(std::int32_t code) { return Lookup(kMediaTypes, code).value_or(kMediaTypeNone); }

std::int32_t MediaWeightFromDevice(std::int32_t code) { return Lookup(kMediaWeights, code).value_or(kMediaWeightNone); }

std::int32_t MediaColorFromDevice(std::int32_t code) {
    // Device code and index are taken to be the same number, so the range check is the whole
    // mapping. It holds only while kWhite is the lowest and kGreen the highest colour value with
    // no gap between them.
    return code >= values::MediaColorAuto::kWhite && code <= values::MediaColorAuto::kGreen ? code : kMediaColorNone;
}

std::int32_t PrepunchedFromDevice(std::int32_t code) { return code == 0 || code == 1 ? code : kPrepunchedNone; }

bool PaperRowFromDevice(std::int32_t code, std::int32_t& row) {
    const std::optional<std::int32_t> found = Lookup(kPaperRows, code);
    // An index from the table must also be found among the standard paper sizes, otherwise the
    // caller would get a row it cannot look up. `row` is left untouched on failure.
    if (!found || settings::FindPaperSize(*found) == nullptr) return false;
    row = *found;
    return true;
}

std::int32_t PaperCodeFromDevice(std::int32_t code) {
    if (code == kCustomSizeDeviceCode) return kCustomPaperCode;
    std::int32_t row = 0;
    // Adding 1 frees 0 to mean unknown: row 0 becomes paper code 1 and row 35 becomes 36, just
    // below the custom code 37.
    return PaperRowFromDevice(code, row) ? row + 1 : 0;
}

// Dot shapes have no none value, so a miss stays an empty optional and the caller can keep the dot
// it already has.
std::optional<std::int32_t> ScreenDotFromDevice(std::int32_t code) { return Lookup(kScreenDots, code); }

}  // namespace device
