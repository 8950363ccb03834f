// The plug-in's own DSC comments: "%%DWERN-" name ": " value CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plugin-render/device/oem_pdev.h"

namespace ostrak {

// A value that holds anything but ASCII letters and digits is written as
// "<" and two upper-case hexadecimal digits per byte ">", so that no text
// of a user or document can end the comment or the line. Empty without a
// name; without a value the line ends after ": ".
std::string MakeDscComment(std::string_view name, std::optional<std::string_view> value);

// "%%DWERN-BitmapSize: " width " " height CR LF of the drawing surface;
// empty without device state.
std::string MakeBitmapSizeComment(const OemPdev* state);

}  // namespace ostrak
