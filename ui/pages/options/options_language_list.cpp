// The languages the language choice offers.
#include "ui/pages/options/options_language_list.h"

#include "settings/platform/os_class.h"

namespace kestrum {

// Walks the language indices upwards and keeps those that can be shown, so an item's position may
// differ from its language index.
OfferedLanguages ListOfferedLanguages(std::int32_t languageCount, std::int32_t osClass, std::int32_t select,
                                      std::int32_t defaultLanguage,
                                      const std::function<bool(std::int32_t language)>& groupInstalled) {
    if (select >= languageCount) select = defaultLanguage;
    const bool showsEveryScript = osClass >= settings::kOsClassVista;
    OfferedLanguages offered;
    for (std::int32_t language = 0; language < languageCount; ++language) {
        if (!showsEveryScript && !groupInstalled(language)) continue;
        // Taken before the append, so it is the position the language is about to get: with 0 and
        // 2 listed, language 5 becomes item 2.
        if (language == select) offered.selectedItem = static_cast<int>(offered.languages.size());
        offered.languages.push_back(language);
    }
    return offered;
}

}  // namespace kestrum
