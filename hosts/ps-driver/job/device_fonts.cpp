/*
 * Chooses a PostScript font for a requested face, measures it and encodes text for it. Face name,
 * weight and slant select an entry of the family table; the entry names the metric file, which is
 * read once and kept for the life of the process. Widths, string literals and the prolog's
 * encoding vector all rest on the same encoding, so the width measured for a character belongs to
 * the glyph that its printed byte shows. The glyph tables and EncodedByte must therefore change
 * together.
 */
#include "hosts/ps-driver/job/device_fonts.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace psdriver {

namespace {

constexpr DEVICE_FONT_METRICS kUnknownMetrics{750, 250};
constexpr std::uint16_t kUnknownWidth = 500;
// The codes from 0x80 to 0x9F have no glyph in this encoding; the upper half starts after them.
constexpr char32_t kFirstUpperHalf = 0xA0;

// The glyph of each code of the driver's encoding, from 32 (empty: none).
constexpr std::array<const char*, 95> kAsciiGlyphs = {"space",       "exclam",
                                                      "quotedbl",    "numbersign",
                                                      "dollar",      "percent",
                                                      "ampersand",   "quotesingle",
                                                      "parenleft",   "parenright",
                                                      "asterisk",    "plus",
                                                      "comma",       "hyphen",
                                                      "period",      "slash",
                                                      "zero",        "one",
                                                      "two",         "three",
                                                      "four",        "five",
                                                      "six",         "seven",
                                                      "eight",       "nine",
                                                      "colon",       "semicolon",
                                                      "less",        "equal",
                                                      "greater",     "question",
                                                      "at",          "A",
                                                      "B",           "C",
                                                      "D",           "E",
                                                      "F",           "G",
                                                      "H",           "I",
                                                      "J",           "K",
                                                      "L",           "M",
                                                      "N",           "O",
                                                      "P",           "Q",
                                                      "R",           "S",
                                                      "T",           "U",
                                                      "V",           "W",
                                                      "X",           "Y",
                                                      "Z",           "bracketleft",
                                                      "backslash",   "bracketright",
                                                      "asciicircum", "underscore",
                                                      "grave",       "a",
                                                      "b",           "c",
                                                      "d",           "e",
                                                      "f",           "g",
                                                      "h",           "i",
                                                      "j",           "k",
                                                      "l",           "m",
                                                      "n",           "o",
                                                      "p",           "q",
                                                      "r",           "s",
                                                      "t",           "u",
                                                      "v",           "w",
                                                      "x",           "y",
                                                      "z",           "braceleft",
                                                      "bar",         "braceright",
                                                      "asciitilde"};

// Indexed by the byte less 0xA0, up to 0xFF: 0xC4 is entry 36, "Adieresis". The order of the names
// is the encoding, so moving an entry changes both widths and print.
constexpr std::array<const char*, 96> kLatinGlyphs = {
    "space",       "exclamdown",  "cent",           "sterling",     "currency",      "yen",           "brokenbar",
    "section",     "dieresis",    "copyright",      "ordfeminine",  "guillemotleft", "logicalnot",    "hyphen",
    "registered",  "macron",      "degree",         "plusminus",    "twosuperior",   "threesuperior", "acute",
    "mu",          "paragraph",   "periodcentered", "cedilla",      "onesuperior",   "ordmasculine",  "guillemotright",
    "onequarter",  "onehalf",     "threequarters",  "questiondown", "Agrave",        "Aacute",        "Acircumflex",
    "Atilde",      "Adieresis",   "Aring",          "AE",           "Ccedilla",      "Egrave",        "Eacute",
    "Ecircumflex", "Edieresis",   "Igrave",         "Iacute",       "Icircumflex",   "Idieresis",     "Eth",
    "Ntilde",      "Ograve",      "Oacute",         "Ocircumflex",  "Otilde",        "Odieresis",     "multiply",
    "Oslash",      "Ugrave",      "Uacute",         "Ucircumflex",  "Udieresis",     "Yacute",        "Thorn",
    "germandbls",  "agrave",      "aacute",         "acircumflex",  "atilde",        "adieresis",     "aring",
    "ae",          "ccedilla",    "egrave",         "eacute",       "ecircumflex",   "edieresis",     "igrave",
    "iacute",      "icircumflex", "idieresis",      "eth",          "ntilde",        "ograve",        "oacute",
    "ocircumflex", "otilde",      "odieresis",      "divide",       "oslash",        "ugrave",        "uacute",
    "ucircumflex", "udieresis",   "yacute",         "thorn",        "ydieresis"};

const char* GlyphOfByte(unsigned char byte) {
    if (byte >= 0x20 && byte < 0x7F) return kAsciiGlyphs[byte - 0x20];
    if (byte >= kFirstUpperHalf) return kLatinGlyphs[byte - kFirstUpperHalf];
    return nullptr;
}

// Regular, bold, italic and bold italic of each family.
struct FontFamily {
    std::u16string_view faces[2];
    DeviceFont styles[4];
};

// The first family also serves the face names that match none, so its place matters. Within a
// family the order of the styles is fixed by the index DeviceFontFor computes.
constexpr FontFamily kFamilies[] = {
    {{u"Arial", u"Helvetica"},
     {{"Helvetica", "NimbusSans-Regular.afm"},
      {"Helvetica-Bold", "NimbusSans-Bold.afm"},
      {"Helvetica-Oblique", "NimbusSans-Italic.afm"},
      {"Helvetica-BoldOblique", "NimbusSans-BoldItalic.afm"}}},
    {{u"Times New Roman", u"Times"},
     {{"Times-Roman", "NimbusRoman-Regular.afm"},
      {"Times-Bold", "NimbusRoman-Bold.afm"},
      {"Times-Italic", "NimbusRoman-Italic.afm"},
      {"Times-BoldItalic", "NimbusRoman-BoldItalic.afm"}}},
    {{u"Courier New", u"Courier"},
     {{"Courier", "NimbusMonoPS-Regular.afm"},
      {"Courier-Bold", "NimbusMonoPS-Bold.afm"},
      {"Courier-Oblique", "NimbusMonoPS-Italic.afm"},
      {"Courier-BoldOblique", "NimbusMonoPS-BoldItalic.afm"}}},
};

bool SameFace(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, so "ARIAL" matches "Arial" whatever the locale; other characters
        // must match exactly.
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A font's metric file: the bounding box for ascent and descent, and the
// width of each glyph by name.
struct LoadedMetrics {
    bool found = false;
    DEVICE_FONT_METRICS extents = kUnknownMetrics;
    std::map<std::string, std::uint16_t> widths;
};

// A file that cannot be opened yields no lines, so the result keeps the default extents and an
// empty width map, and no error is reported.
LoadedMetrics ReadMetricsFile(const std::string& path) {
    LoadedMetrics loaded;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "FontBBox") {
            long left = 0, bottom = 0, right = 0, top = 0;
            // The top of the box is the ascent; the bottom, negative below the baseline, is
            // negated into the descent. "FontBBox -210 -299 1032 1075" gives 1075 and 299. With
            // fewer than four numbers the defaults stay.
            if (words >> left >> bottom >> right >> top)
                loaded.extents = {static_cast<LONG>(top), static_cast<LONG>(-bottom)};
            loaded.found = true;
        } else if (keyword == "C") {
            const std::size_t width = line.find("WX ");
            // From "C 65 ; WX 667 ; N A ; B 14 0 654 718 ;" this takes the glyph "A" and the width
            // 667. The code after C is not used: widths are kept by glyph name, so glyphs listed
            // without a code (C -1) are found too.
            const std::size_t name = line.find(" N ");
            if (width == std::string::npos || name == std::string::npos) continue;
            const std::string glyph = line.substr(name + 3, line.find(' ', name + 3) - (name + 3));
            loaded.widths[glyph] = static_cast<std::uint16_t>(std::strtoul(line.c_str() + width + 3, nullptr, 10));
        }
    }
    return loaded;
}

const LoadedMetrics& MetricsOf(const DeviceFont& font) {
    static std::mutex lock;
    static std::map<std::string, LoadedMetrics> loaded;
    // The lock covers both lookup and reading, so two threads do not load the same file twice. The
    // returned reference stays valid after unlocking because map nodes do not move and no entry is
    // changed or erased. A missing file is remembered as well and not tried again.
    std::lock_guard guard(lock);
    auto found = loaded.find(font.metricsFile);
    if (found == loaded.end()) {
        found =
            loaded.emplace(font.metricsFile, ReadMetricsFile(std::string(kFontMetricsFolder) + "/" + font.metricsFile))
                .first;
    }
    return found->second;
}

}  // namespace

const DeviceFont& DeviceFontFor(std::u16string_view faceName, bool bold, bool italic) {
    // Bold adds 1 and italic 2, so bold italic is style 3, the last of the family's four.
    const int style = (bold ? 1 : 0) + (italic ? 2 : 0);
    for (const FontFamily& family : kFamilies) {
        for (const std::u16string_view face : family.faces) {
            if (SameFace(face, faceName)) return family.styles[style];
        }
    }
    return kFamilies[0].styles[style];
}

const DeviceFont& DeviceFontFor(const FONTOBJ& font) {
    // Weights from 600 up take the bold face: 700 does, 500 does not.
    return DeviceFontFor(font.faceName, font.weight >= 600, font.italic);
}

DEVICE_FONT_METRICS FontMetrics(const DeviceFont& font) { return MetricsOf(font).extents; }

std::uint16_t AdvanceWidth(const DeviceFont& font, char16_t character) {
    // The character is encoded first, so one the encoding lacks is measured as the question mark
    // that is printed for it.
    const char* glyph = GlyphOfByte(EncodedByte(character));
    const LoadedMetrics& metrics = MetricsOf(font);
    const auto found = glyph != nullptr ? metrics.widths.find(glyph) : metrics.widths.end();
    return found != metrics.widths.end() ? found->second : kUnknownWidth;
}

unsigned char EncodedByte(char16_t character) {
    // Latin-1 codes equal the Unicode values, so a cast is enough. Control characters, 0x7F to
    // 0x9F and whatever lies above 0xFF become '?'; a character stored as a surrogate pair is two
    // units here and gives two.
    if ((character >= 0x20 && character < 0x7F) || (character >= kFirstUpperHalf && character <= 0xFF)) {
        return static_cast<unsigned char>(character);
    }
    return '?';
}

std::string EncodedString(std::u16string_view text) {
    std::string literal = "(";
    for (const char16_t character : text) {
        const unsigned char byte = EncodedByte(character);
        // Unescaped, these could end the literal early or change the meaning of what follows. The
        // text "a(é" becomes "(a\(\351)".
        if (byte == '(' || byte == ')' || byte == '\\') {
            literal += '\\';
            literal += static_cast<char>(byte);
        } else if (byte >= 0x80) {
            // Room for the backslash, three digits and the terminator. With the digits padded to
            // three, a digit that follows in the text is not read as part of the escape.
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            literal += octal;
        } else {
            literal += static_cast<char>(byte);
        }
    }
    return literal + ")";
}

std::string EncodingProlog() {
    std::string prolog = "/DrvEncoding [";
    for (int code = 0; code < 256; ++code) {
        // Codes without a glyph still need an entry, .notdef, since the vector is indexed by code
        // and must hold 256 names.
        const char* glyph = GlyphOfByte(static_cast<unsigned char>(code));
        prolog += code % 8 == 0 ? "\n" : " ";
        prolog += '/';
        prolog += glyph != nullptr ? glyph : ".notdef";
    }
    prolog += "\n] def\n";
    // DrvFont reuses the font if FontDirectory already has the name. Otherwise it copies the base
    // font's entries into a new dictionary, sets the encoding there and defines it under the new
    // name. FID is left out because definefont supplies its own, and the base font itself stays
    // unchanged.
    prolog +=
        "/DrvFont { dup FontDirectory exch known { exch pop findfont } {\n"
        "  exch findfont dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall\n"
        "  /Encoding DrvEncoding def currentdict end definefont } ifelse } bind def\n";
    return prolog;
}

}  // namespace psdriver
