#include "ui/app/engine/models/length_format.h"

#include <clocale>
#include <string_view>

namespace kestrum {

namespace {

// The smallest step of the shown figure, as steps per millimetre
// (numerator / denominator): tenths of a millimetre, hundredths of an inch
// (25.4 mm), whole points of 0.3528 mm (the device's rounded point, not
// 1/72 inch), hundredths of a centimetre.
struct Scale {
    std::uint64_t numerator;
    std::uint64_t denominator;
    unsigned decimals;
    bool trimZeros;
};

Scale ScaleOf(std::int32_t unit) {
    switch (unit) {
    case kLengthMillimetres: return {10, 1, 1, false};
    case kLengthInches: return {1000, 254, 2, false};
    case kLengthPoints: return {5000, 1764, 0, false};
    default: return {10, 1, 2, true};
    }
}

std::u16string Widened(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::u16string DecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    const char* point = conventions != nullptr ? conventions->decimal_point : nullptr;
    return Widened(point != nullptr && point[0] != '\0' && static_cast<unsigned char>(point[0]) < 0x80 ? point : ".");
}

}  // namespace

std::u16string FormatLength(std::uint32_t value, std::uint32_t unitsPerMillimetre, std::int32_t unit) {
    const std::uint64_t units = unitsPerMillimetre == 0 ? 1 : unitsPerMillimetre;
    const Scale scale = ScaleOf(unit);
    const std::uint64_t divisor = units * scale.denominator;
    const std::uint64_t steps = (std::uint64_t{value} * scale.numerator + divisor / 2) / divisor;
    std::uint64_t power = 1;
    for (unsigned i = 0; i < scale.decimals; ++i) power *= 10;
    std::u16string text = Widened(std::to_string(steps / power));
    if (scale.decimals == 0) return text;
    std::string fraction = std::to_string(steps % power);
    fraction.insert(0, scale.decimals - fraction.size(), '0');
    if (scale.trimZeros) {
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (fraction.empty()) return text;
    }
    return text + DecimalSeparator() + Widened(fraction);
}

}  // namespace kestrum
