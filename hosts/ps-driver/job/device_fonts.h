// The simulated driver's device fonts: the PostScript fonts the device
// has, which face a requested face name, weight and slant print in, their
// metrics (from the font metric files of the fonts Ghostscript renders
// with), and the driver's 8-bit text encoding, Latin-1 with the ASCII
// quote and grave, which its prolog gives the fonts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "winapi/gdi_driver.h"

namespace psdriver {

// Where the metric files are looked for.
inline constexpr char kFontMetricsFolder[] = "/usr/share/fonts/type1/urw-base35";

struct DeviceFont {
    const char* postScriptName;  // "Helvetica-Bold"
    const char* metricsFile;     // in kFontMetricsFolder
};

// Unknown faces print in Helvetica.
const DeviceFont& DeviceFontFor(std::u16string_view faceName, bool bold, bool italic);
const DeviceFont& DeviceFontFor(const FONTOBJ& font);

// Thousandths of an em; a font without its metric file is taken to have
// an ascent of 750, a descent of 250 and every glyph 500 wide.
DEVICE_FONT_METRICS FontMetrics(const DeviceFont& font);
std::uint16_t AdvanceWidth(const DeviceFont& font, char16_t character);

// The byte a character is shown with; '?' for one the encoding lacks.
unsigned char EncodedByte(char16_t character);
// The text as a PostScript string literal, "(...)", in the encoding.
std::string EncodedString(std::u16string_view text);

// The prolog's encoding vector and its procedure that gives a font in
// the encoding: "/Base /Name DrvFont" leaves the font on the stack.
std::string EncodingProlog();

}  // namespace psdriver
