// What a text validator lets through: an allowed or a forbidden character
// set over UTF-16 code units, and the table of the shared kinds the pages
// ask for by number. The toolkit validators (text_validators.h) hold one
// of these and do the key and paste handling around it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrum {

// The toolkit's filter styles.
inline constexpr std::int32_t kFilterIncludeCharList = 0x80;
inline constexpr std::int32_t kFilterExcludeCharList = 0x200;

inline constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr char kDigits[] = "0123456789";
// The ASCII punctuation without the double quote and the backslash.
inline constexpr char kPunctuation[] = "!#$%&'()*+,-./:;<=>?@[]^_`{|}~";

// The kinds of the shared table; every other number is a kind that
// filters nothing.
inline constexpr int kSharedValidatorKinds = 14;
// The shared kinds the entries name (validator_kinds.def gives their sets).
inline constexpr int kNoQuoteOrLineBreakKind = 0;
inline constexpr int kLettersAndDigitsKind = 3;
inline constexpr int kLettersDigitsAndBlankKind = 4;
// Page numbers and ranges: digits, '-', ';', ',' and the blank.
inline constexpr int kPageListKind = 5;
inline constexpr int kPrintableAsciiKind = 6;
inline constexpr int kPrintableButBlankAndQuoteKind = 9;
inline constexpr int kDigitsKind = 10;
// The text part of the spin control: digits and the signs of a number.
inline constexpr int kNumberValidatorKind = 11;
// The SNMP texts: letters, digits and the printable ASCII punctuation but
// for the double quote, the number sign, the apostrophe and the backslash.
inline constexpr int kSnmpTextKind = 12;

struct CharacterFilter {
    std::int32_t style = 0;
    std::u16string allowed;
    std::u16string forbidden;
    // Refuses characters above U+FFFF too (forbidden sets only).
    bool sixteenBitOnly = false;
    // Counts full-width forms and foreign digits as their ASCII characters
    // (allowed sets).
    bool normalizes = false;

    bool Includes() const { return (style & kFilterIncludeCharList) != 0; }
    bool Excludes() const { return (style & kFilterExcludeCharList) != 0; }
    // A style with neither list that is not 0 handles nothing.
    bool Handles() const { return style == 0 || Includes() || Excludes(); }

    // Every code unit in the allowed set (after normalisation); an empty
    // text is true.
    bool ContainsOnlyAllowed(std::u16string_view text) const;
    // No code unit in the forbidden set.
    bool ContainsNoForbidden(std::u16string_view text) const;
    // The text with what the filter refuses taken out.
    std::u16string Filter(std::u16string_view text) const;
    // Whether a typed code unit is refused.
    bool Refuses(char16_t unit) const;
};

// Letters, digits, punctuation and extra characters, each UTF-8 or null.
CharacterFilter AllowedCharacters(const char* letters, const char* digits, const char* punctuation, const char* extra);
CharacterFilter ForbiddenCharacters(std::u16string_view forbidden, bool sixteenBitOnly);

// The filter of a shared kind (kinds outside 0 to 13 forbid nothing).
CharacterFilter SharedKindFilter(int kind);

}  // namespace kestrum
