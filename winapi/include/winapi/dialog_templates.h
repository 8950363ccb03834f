// Dialog templates as the resources hold them (DLGTEMPLATEEX or
// DLGTEMPLATE, each with its items), read within their bytes, and the
// dialog units their geometry is given in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "winapi/types.h"
#include "winapi/user.h"

// The predefined control classes an item may name by ordinal.
inline constexpr WORD kButtonClassOrdinal = 0x0080;
inline constexpr WORD kEditClassOrdinal = 0x0081;
inline constexpr WORD kStaticClassOrdinal = 0x0082;
inline constexpr WORD kListBoxClassOrdinal = 0x0083;
inline constexpr WORD kScrollBarClassOrdinal = 0x0084;
inline constexpr WORD kComboBoxClassOrdinal = 0x0085;

namespace winapi {

struct DialogItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    SHORT x = 0;
    SHORT y = 0;
    SHORT cx = 0;
    SHORT cy = 0;
    DWORD id = 0;
    WORD classOrdinal = 0;  // 0: the class is named by `className`
    std::u16string className;
    WORD titleOrdinal = 0;  // a resource number (a picture's bitmap), else 0 and `title`
    bool titleIsOrdinal = false;
    std::u16string title;
};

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
    std::vector<DialogItem> items;
};

// Nothing when the image ends inside the header or an item, or names a
// menu or class in a form that is cut off.
std::optional<DialogTemplate> ReadDialogTemplate(std::span<const std::uint8_t> bytes);
// The header alone (`items` stays empty; `itemCount` tells how many follow).
std::optional<DialogTemplate> ReadDialogHeader(std::span<const std::uint8_t> bytes);

// The average character width and the height of the template's font at 96
// dots per inch (the system font's 8 x 16 without DS_SETFONT); a
// horizontal dialog unit is a quarter of the first, a vertical one an
// eighth of the second.
POINT DialogBaseUnits(const DialogTemplate& dialog);
int HorizontalDialogUnitsToPixels(int units, POINT base);
int VerticalDialogUnitsToPixels(int units, POINT base);

}  // namespace winapi
