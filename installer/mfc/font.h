// CFont: a font of the class library over a toolkit font, described as the
// Windows side describes one (height, weight, italics, face).
#pragma once

#include <wx/font.h>

#include <optional>
#include <string>

#include "winapi/types.h"

namespace mfc {

inline constexpr LONG kNormalWeight = 400;
inline constexpr LONG kBoldWeight = 700;

struct LogFont {
    LONG lfHeight = 0;  // below 0: the character height in pixels; 0: the toolkit's size
    LONG lfWeight = kNormalWeight;
    BYTE lfItalic = 0;
    std::u16string lfFaceName;
};

class CFont {
public:
    CFont() = default;
    // Stands for a font the toolkit gave (a window's own font).
    explicit CFont(const wxFont& font) : font_(font) {}

    // FALSE when the font already holds one (DeleteObject it first).
    BOOL CreateFontIndirect(const LogFont* logFont);
    // The description it was made from (for a toolkit's font, as the
    // toolkit describes it); 0 when no font is held.
    int GetLogFont(LogFont* logFont) const;
    BOOL DeleteObject();

    bool IsCreated() const { return font_.IsOk(); }
    const wxFont& WxFont() const { return font_; }

private:
    wxFont font_;
    std::optional<LogFont> description_;
};

}  // namespace mfc
