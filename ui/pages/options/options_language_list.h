// Which user-interface languages the language choice offers: every
// language on systems from Vista on; before that a built-in language only
// when the system can show its script, the languages of the language file
// always. Plain C++, with the language-group answer given by the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kestrum {

struct OfferedLanguages {
    // Language indices in ascending order, one item each.
    std::vector<std::int32_t> languages;
    // The item of the language to select; -1 when it is not offered.
    int selectedItem = -1;
};

// `languageCount` is 8 plus the languages of the language file; a language
// to select at or past it is replaced by `defaultLanguage`.
OfferedLanguages ListOfferedLanguages(std::int32_t languageCount, std::int32_t osClass, std::int32_t select,
                                      std::int32_t defaultLanguage,
                                      const std::function<bool(std::int32_t language)>& groupInstalled);

}  // namespace kestrum
