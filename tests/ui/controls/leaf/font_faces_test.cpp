/*
 * Calls the font enumeration callback directly with hand-made LOGFONTW records, passing the
 * address of the list through the LPARAM as a GDI enumeration would. The return value steers the
 * enumeration: 1 goes on, 0 ends it.
 */
#include "ui/controls/leaf/font_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using kestrum::CollectFontFace;
using kestrum::FontFaceList;

// The zeroed record terminates shorter names; a name of LF_FACESIZE characters or more fills the
// field and leaves no terminator.
LOGFONTW Font(std::u16string_view face, BYTE charSet) {
    LOGFONTW font{};
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE), font.lfFaceName);
    font.lfCharSet = charSet;
    return font;
}

TEST(CollectFontFace, ListsEachDeviceAndTrueTypeFaceOnce) {
    FontFaceList faces;
    const auto list = reinterpret_cast<LPARAM>(&faces);
    const LOGFONTW courier = Font(u"Courier", ANSI_CHARSET);
    EXPECT_EQ(CollectFontFace(&courier, nullptr, DEVICE_FONTTYPE, list), 1);
    const LOGFONTW serif = Font(u"Serif", ANSI_CHARSET);
    EXPECT_EQ(CollectFontFace(&serif, nullptr, TRUETYPE_FONTTYPE, list), 1);
    // The same face in another character set adds no second entry, whereas a name differing only
    // in case, as below, does.
    const LOGFONTW serifAgain = Font(u"Serif", 128);
    EXPECT_EQ(CollectFontFace(&serifAgain, nullptr, TRUETYPE_FONTTYPE, list), 1);
    const LOGFONTW lowerCase = Font(u"serif", ANSI_CHARSET);
    EXPECT_EQ(CollectFontFace(&lowerCase, nullptr, TRUETYPE_FONTTYPE, list), 1);
    // A raster font is left out of the list, but the enumeration still goes on.
    const LOGFONTW raster = Font(u"Terminal", ANSI_CHARSET);
    EXPECT_EQ(CollectFontFace(&raster, nullptr, RASTER_FONTTYPE, list), 1);
    EXPECT_EQ(faces, (FontFaceList{u"Courier", u"Serif", u"serif"}));
}

TEST(CollectFontFace, WithoutAListEndsTheEnumeration) {
    const LOGFONTW font = Font(u"Serif", ANSI_CHARSET);
    EXPECT_EQ(CollectFontFace(&font, nullptr, TRUETYPE_FONTTYPE, 0), 0);
}

TEST(CollectFontFace, AFaceNameFillingTheWholeFieldIsReadWithinIt) {
    FontFaceList faces;
    LOGFONTW font{};
    std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), u'x');
    CollectFontFace(&font, nullptr, TRUETYPE_FONTTYPE, reinterpret_cast<LPARAM>(&faces));
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].size(), std::size_t{LF_FACESIZE});
}

}  // namespace
