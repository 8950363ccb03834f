/*
 * Turns settings values into the fixed PostScript names and strings of the feature dictionary. The
 * numeric value is the index into a table, so the order of a table must follow its enumeration,
 * and a value past the end falls back to the first name. The views returned point at string
 * literals and stay valid after the call.
 */
#include "plugin-render/postscript/ps_value_names.h"

#include <array>
#include <span>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace ostrak {

namespace values = settings::values;

namespace {

constexpr std::array<std::string_view, values::PerfectBindMode::kCount> kPerfectBindModeNames = {
    "/None", "/Blank", "/1in1P", "/1in1L", "/2in1", "/3in1"};

constexpr std::array<std::string_view, values::Screening::kCount> kScreeningNames = {"/Photo", "/Text", "/TextPhoto",
                                                                                     "/Dot"};

// After the first, the names come in pairs: 3 gives "/4f" and 4 gives "/4r".
constexpr std::array<std::string_view, values::NUpCount::kCount> kNupNames = {
    "/None", "/2f", "/2r", "/4f", "/4r", "/6f", "/6r", "/8f", "/8r", "/9f", "/9r", "/16f", "/16r"};

// The first name stands for values outside the list.
std::string_view NameAt(std::span<const std::string_view> names, std::uint8_t index) {
    return index < names.size() ? names[index] : names.front();
}

}  // namespace

std::string_view PerfectBindModePsName(std::uint8_t mode) { return NameAt(kPerfectBindModeNames, mode); }

std::string_view ScreeningPsName(std::uint8_t screening) { return NameAt(kScreeningNames, screening); }

std::string_view NupPsName(std::uint8_t nup) { return NameAt(kNupNames, nup); }

std::string_view OrientationPsString(const settings::CoreData& record) {
    return settings::Get<settings::field::Orientation>(record) == values::Orientation::kLand ? "(Land)" : "(Port)";
}

}  // namespace ostrak
