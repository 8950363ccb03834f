/*
 * Gathers distinct face names in the order they are reported. A skipped or repeated font still
 * returns 1, because 0 would end the enumeration before the fonts that follow.
 */
#include "ui/controls/leaf/font_faces.h"

#include <algorithm>

#include "settings/util/wide_text.h"

namespace kestrum {

int CollectFontFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType, LPARAM list) {
    auto* faces = reinterpret_cast<FontFaceList*>(list);
    if (faces == nullptr) return 0;
    if (font == nullptr || (fontType & (DEVICE_FONTTYPE | TRUETYPE_FONTTYPE)) == 0) return 1;
    std::u16string face = settings::BoundedWideText(font->lfFaceName, LF_FACESIZE);
    if (std::find(faces->begin(), faces->end(), face) == faces->end()) faces->push_back(std::move(face));
    return 1;
}

}  // namespace kestrum
