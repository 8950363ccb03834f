// The choice of the user-interface language: filled from the language
// table, it lists each language the system can show under its own name,
// the languages of the language file included.
#pragma once

#include "ui/controls/bound/bound_controls.h"

namespace kestrum {

class PdCcLanguageChoice : public PdCcChoice {
public:
    using PdCcChoice::PdCcChoice;

    // For the language table with an application: one item per offered
    // language (key the language index, text its own name); the item of
    // the index to select, or -1 when that language is not offered. Any
    // other table is filled as by the plain choice.
    int AppendEnumItems(const settings::EnumTable& table, TextsApp* app, std::uint64_t index) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcLanguageChoice);
};

}  // namespace kestrum
