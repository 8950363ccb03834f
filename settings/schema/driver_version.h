// The version of the driver as a whole, written into the version text of
// stored settings and into the user agent of every request to the device.
#pragma once

namespace settings {

inline constexpr char kDriverVersionText[] = "5.0.551";

}  // namespace settings
