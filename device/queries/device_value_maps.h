// The device's codes of paper sizes and media, mapped to the settings'
// value indices. A code the tables do not know maps to the media field's
// none value, one past its last value (type 10, weight 11, colour 7,
// pre-punched 2).
#pragma once

#include <cstdint>
#include <optional>

namespace device {

inline constexpr std::int32_t kMediaTypeNone = 10;
inline constexpr std::int32_t kMediaWeightNone = 11;
inline constexpr std::int32_t kMediaColorNone = 7;
inline constexpr std::int32_t kPrepunchedNone = 2;

// The paper code of a custom size, and of an unanswered tray size.
inline constexpr std::int32_t kCustomPaperCode = 37;

std::int32_t MediaTypeFromDevice(std::int32_t code);
std::int32_t MediaWeightFromDevice(std::int32_t code);
std::int32_t MediaColorFromDevice(std::int32_t code);
// 0 and 1 stay, anything else is the none value.
std::int32_t PrepunchedFromDevice(std::int32_t code);

// The row of the standard paper table (the PageSize index) of a device
// paper code; false for the custom code 2 and for unknown codes.
bool PaperRowFromDevice(std::int32_t code, std::int32_t& row);
// The row's paper code (row + 1, so 1 to 36), 37 for the custom code 2,
// 0 for an unknown code.
std::int32_t PaperCodeFromDevice(std::int32_t code);

// The ScreenDot index of a device dot-shape code; nothing for an unknown one.
std::optional<std::int32_t> ScreenDotFromDevice(std::int32_t code);

}  // namespace device
