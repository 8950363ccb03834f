#include "settings/localisation/file_language_table.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace settings {

namespace {

constexpr FileLanguage kFileLanguages[] = {
    {0x041C, u""},     // Albanian
    {0x0423, u""},     // Belarusian
    {0x201A, u""},     // Bosnian (Cyrillic)
    {0x0402, u""},     // Bulgarian
    {0x0403, u""},     // Catalan
    {0x101A, u""},     // Croatian (Bosnia and Herzegovina)
    {0x0405, u"csy"},  // Czech
    {0x0406, u"dan"},  // Danish
    {0x0813, u"nlb"},  // Dutch (Belgium)
    {0x0413, u"nld"},  // Dutch
    {0x0425, u""},     // Estonian
    {0x040B, u"fin"},  // Finnish
    {0x0408, u"grc"},  // Greek
    {0x040E, u"hun"},  // Hungarian
    {0x040F, u"isl"},  // Icelandic
    {0x083C, u"irl"},  // Irish
    {0x0426, u""},     // Latvian
    {0x0427, u""},     // Lithuanian
    {0x046E, u""},     // Luxembourgish
    {0x042F, u""},     // Macedonian
    {0x043A, u""},     // Maltese
    {0x0414, u"nor"},  // Norwegian (Bokmål)
    {0x0814, u"non"},  // Norwegian (Nynorsk)
    {0x0415, u"plk"},  // Polish
    {0x0816, u"ptg"},  // Portuguese (Portugal)
    {0x0418, u""},     // Romanian
    {0x0417, u""},     // Romansh
    {0x0419, u"rus"},  // Russian
    {0x1C1A, u""},     // Serbian (Cyrillic, Bosnia and Herzegovina)
    {0x181A, u""},     // Serbian (Latin, Bosnia and Herzegovina)
    {0x0C1A, u""},     // Serbian (Cyrillic)
    {0x081A, u""},     // Serbian (Latin)
    {0x041B, u""},     // Slovak
    {0x0424, u""},     // Slovenian
    {0x081D, u"sve"},  // Swedish (Finland)
    {0x041D, u"sve"},  // Swedish
    {0x041F, u"trk"},  // Turkish
    {0x0422, u""},     // Ukrainian
};
static_assert(std::size(kFileLanguages) == kFileLanguageCount);

std::optional<unsigned> HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return std::nullopt;
}

}  // namespace

const FileLanguage* FindFileLanguage(std::uint64_t id) {
    const auto found = std::find_if(std::begin(kFileLanguages), std::end(kFileLanguages),
                                    [id](const FileLanguage& language) { return language.id == id; });
    return found != std::end(kFileLanguages) ? found : nullptr;
}

std::optional<std::uint64_t> ReadLanguageCode(std::u16string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
    if (text.starts_with(u"0x") || text.starts_with(u"0X")) text.remove_prefix(2);
    if (text.empty()) return std::nullopt;
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (char16_t c : text) {
        const std::optional<unsigned> digit = HexDigitValue(c);
        if (!digit) return std::nullopt;
        value = value > (kLargest >> 4) ? kLargest : (value << 4) | *digit;
    }
    return value;
}

}  // namespace settings
