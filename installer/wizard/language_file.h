// The installer's language file: the INI file "Tolvane.lng" whose section
// "Tolvane2" holds every text the installer shows, each with a built-in
// default (resources/installer/language_texts.def).
#pragma once

#include <string>
#include <string_view>

namespace installer {

enum class LngKey {
#define LNG_TEXT(key, text) key,
#include "resources/installer/language_texts.def"
};

std::u16string LngKeyName(LngKey key);
// The default as stored, before its escapes are expanded.
std::u16string_view LngDefault(LngKey key);

// The language file's path for a program started with `program` as the
// first command-line argument: enclosing quotes and white space removed,
// the file name replaced by "Tolvane.lng" (the program's folder ends at
// its last "\" or, on this system, "/"); "Tolvane.lng" alone, in the
// current folder, when the argument names no folder.
std::u16string LngFilePathFor(std::u16string argument);

// The path for this process, from its command line; made on first use.
const std::u16string& LngFilePath();

class LanguageFile {
public:
    explicit LanguageFile(std::u16string path) : path_(std::move(path)) {}

    // The file of this process (at LngFilePath).
    static LanguageFile OfProgram();

    // The key's value as the file holds it, else `fallback` (null: none),
    // escapes unexpanded. A value longer than the default is read whole:
    // the buffer grows until the value is not cut.
    std::u16string Read(std::u16string_view key, const char16_t* fallback) const;

private:
    std::u16string path_;
};

// The key's text from the program's language file, read afresh on every
// call, or the default when the file, the section or the key is missing;
// then its escapes expanded. A key present with an empty value is empty.
std::u16string LngText(std::u16string_view key, const char16_t* fallback);
std::u16string LngText(LngKey key);

}  // namespace installer
