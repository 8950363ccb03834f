// The header of a dialog template image, DLGTEMPLATEEX or DLGTEMPLATE,
// read within the image's bytes. Numbers are little-endian and may lie
// unaligned.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "winapi/types.h"

namespace winapi {

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    WORD itemCount = 0;
    SHORT x = 0;
    SHORT y = 0;
    SHORT cx = 0;
    SHORT cy = 0;
    std::u16string className;  // empty: the dialog class
    bool classIsOrdinal = false;
    std::u16string title;
    WORD pointSize = 0;  // 0 without DS_SETFONT
    std::u16string typeface;
};

// Nothing when the image ends inside the header, or names a menu or class
// in a form that is cut off.
std::optional<DialogTemplate> ReadDialogTemplate(std::span<const std::uint8_t> bytes);

}  // namespace winapi
