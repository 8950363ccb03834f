// The language choice of the Options page.
#include "ui/pages/options/options_language_choice.h"

#include <algorithm>

#include "settings/localisation/default_language.h"
#include "settings/localisation/language_list.h"
#include "settings/localisation/localized_text.h"
#include "settings/platform/os_class.h"
#include "settings/record/text_rows.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/pages/options/options_language_list.h"
#include "ui/pages/options/options_tables.h"

namespace kestrum {

// Fills the language choice with the languages on offer, each under its own name, and leaves any
// other table to the base class. The language file is loaded before the count is taken, because
// its languages are part of that count. ListOfferedLanguages then picks the indices and the item
// to select.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcLanguageChoice, PdCcChoice);

int PdCcLanguageChoice::AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) {
    if (app == nullptr || &table != &kLanguageValues) return PdCcChoice::AppendEnumItems(table, app, index);
    settings::LoadLanguageFile();
    const std::int32_t count = settings::LanguageCount();
    // Clamped while still unsigned, so a huge index cannot turn negative in the cast. With 10
    // languages, 200 becomes 10, which ListOfferedLanguages replaces by the default language.
    const auto select = static_cast<std::int32_t>(std::min<std::uint64_t>(index, static_cast<std::uint64_t>(count)));
    const OfferedLanguages offered =
        ListOfferedLanguages(count, settings::GetOsClass(), select, settings::DefaultLanguageIndex(),
                             [](std::int32_t language) { return settings::IsLanguageAvailable(language); });
    DwCcChoiceUpdateGuard batch(this);
    for (const std::int32_t language : offered.languages) {
        const wxString name = FromUtf16(settings::GetLocalizedText(language, settings::text::L10N_OPT_LANGUAGE_NATIVE));
        Append(name, NewItemData(static_cast<ChoiceKey>(language), nullptr, wxString()));
    }
    return offered.selectedItem;
}

}  // namespace kestrum
