// The fonts the dependencies install, as the toolkit finds them: the faces
// of a Windows system through their metric-compatible families, and a face
// for every script of the built-in texts.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <pango/pango.h>
#include <wx/app.h>
#include <wx/font.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <string>

#include "settings/localisation/builtin_text_table.h"
#include "settings/util/wide_text.h"
#include "tests/ui/app/application/running_app.h"
#include "ui/pages/tabs/tab_settings_fonts.h"
#include "ui/pages/tabs/windows_font_faces.h"

namespace {

using kestrum::FontFaceList;

// An exact comparison: a face counts as listed only when its whole name matches, case included.
bool Lists(const FontFaceList& faces, std::u16string_view face) {
    return std::find(faces.begin(), faces.end(), face) != faces.end();
}

TEST(WindowsFaces, AFaceIsNamedWhereItsStandInIsInstalled) {
    const FontFaceList faces = kestrum::WithWindowsFaces({u"Liberation Sans", u"Carlito", u"Noto Sans"});
    EXPECT_TRUE(Lists(faces, u"Arial"));
    EXPECT_TRUE(Lists(faces, u"Calibri"));
    EXPECT_FALSE(Lists(faces, u"Times New Roman")) << "its family is not in the list";
    EXPECT_EQ(faces.size(), 5u);

    const FontFaceList named = kestrum::WithWindowsFaces({u"Arial", u"Liberation Sans"});
    EXPECT_EQ(std::count(named.begin(), named.end(), u"Arial"), 1) << "a face the list names stays once";
}

class InstalledFonts : public testing_support::RunningApp {};

TEST_F(InstalledFonts, TheFontListNamesTheWindowsFaces) {
    Start();
    const FontFaceList faces = kestrum::InstalledTabFontFaces();
    for (std::u16string_view face : {u"Arial", u"Times New Roman", u"Courier New"}) {
        EXPECT_TRUE(Lists(faces, face)) << settings::WideToUtf8Text(std::u16string(face));
    }
    // Sorted by UTF-16 code unit, the plain string order, not by the rules of a language. The
    // added faces must therefore be merged in before the list is sorted.
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
}

// Every text of every language draws in the desktop font with a glyph for
// each of its characters.
TEST_F(InstalledFonts, EveryBuiltInTextHasItsGlyphs) {
    // The toolkit has to be up first: GDK needs its display for a Pango context, and wxNORMAL_FONT
    // is only valid once wxWidgets is initialised.
    Start();
    PangoContext* context = gdk_pango_context_get();
    ASSERT_NE(context, nullptr);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, wxNORMAL_FONT->GetNativeFontInfo()->description);
    for (int column = 0; column < settings::kBuiltinTextColumnCount; ++column) {
        int missing = 0;
        std::string first;
        // The table gives no row count here; the first row without a key ends it.
        for (std::int64_t row = 0; settings::BuiltinTextKey(row) != nullptr; ++row) {
            const std::string text = settings::WideToUtf8Text(settings::BuiltinText(row, column));
            // Pango takes the length in bytes of the UTF-8 text, not in characters.
            pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
            // Pango falls back to other installed fonts by default, so a glyph is unknown only
            // when none of them has it.
            if (pango_layout_get_unknown_glyphs_count(layout) == 0) continue;
            // Only the first failing row leaves its key, so a language without a font gives one
            // failure with a count rather than one for each text.
            if (missing++ == 0) first = settings::BuiltinTextKey(row);
        }
        EXPECT_EQ(missing, 0) << "column " << column << ", first at " << first;
    }
    // Both objects are references this test owns. The layout holds a reference to the context as
    // well, so the context goes away only after both calls.
    g_object_unref(layout);
    g_object_unref(context);
}

}  // namespace
