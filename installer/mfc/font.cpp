/*
 * Makes a toolkit font from a LogFont and describes one in return. A font made here keeps the
 * description it was asked for; for one the toolkit supplied, the description is worked out from
 * the font itself.
 */
#include "installer/mfc/font.h"

#include <cmath>

#include "installer/mfc/wide_text.h"

namespace mfc {

namespace {

// At 96 pixels per inch, 12 points are 16 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

}  // namespace

BOOL CFont::CreateFontIndirect(const LogFont* logFont) {
    if (logFont == nullptr || font_.IsOk()) return FALSE;
    // Only the size of the height counts, not its sign; 0 leaves the toolkit's default.
    wxFontInfo info = logFont->lfHeight != 0 ? wxFontInfo(wxSize(0, std::abs(logFont->lfHeight))) : wxFontInfo();
    if (!logFont->lfFaceName.empty()) info.FaceName(ToWx(logFont->lfFaceName));
    info.Italic(logFont->lfItalic != 0);
    wxFont font(info);
    font.SetNumericWeight(static_cast<int>(logFont->lfWeight));
    font_ = font;
    if (!font_.IsOk()) return FALSE;
    // Kept only once the font is valid, so a failed call leaves no description behind.
    description_ = *logFont;
    return TRUE;
}

int CFont::GetLogFont(LogFont* logFont) const {
    if (logFont == nullptr || !font_.IsOk()) return 0;
    if (description_) {
        *logFont = *description_;
        return static_cast<int>(sizeof(LogFont));
    }
    const int pixels = font_.GetPixelSize().GetHeight();
    // Negative, as LogFont marks a character height. Without a pixel size it is derived from the
    // points: 9 points give -12.
    logFont->lfHeight = -(pixels > 0 ? pixels : static_cast<LONG>(std::lround(font_.GetPointSize() * kPixelsPerPoint)));
    logFont->lfWeight = font_.GetNumericWeight();
    logFont->lfItalic = font_.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
    logFont->lfFaceName = FromWx(font_.GetFaceName());
    return static_cast<int>(sizeof(LogFont));
}

BOOL CFont::DeleteObject() {
    if (!font_.IsOk()) return FALSE;
    font_ = wxFont();
    description_.reset();
    return TRUE;
}

}  // namespace mfc
