// The faces a tab text can be set in, and the font-name choice of a tab
// set: filled with the installed faces, it selects the record's face, or
// the default face (else the first) and stores that one instead, unless
// the record is read-only.
#pragma once

#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <string>

#include "settings/record/core_data_fields.h"
#include "ui/controls/bound/option_binding.h"
#include "ui/controls/choices/choice_base.h"
#include "ui/controls/leaf/font_faces.h"
#include "ui/pages/framework/page_app.h"

namespace kestrum {

// Where the installed faces come from: the toolkit's font list (fontconfig
// under GTK) unless replaced.
using FontFaceSource = std::function<FontFaceList()>;
// Returns the source it replaces; an empty source restores the toolkit's.
FontFaceSource SetTabFontFaceSource(FontFaceSource source);
// Each device or TrueType face of the source once, with the Windows faces
// that installed families stand in for, in ascending order.
FontFaceList InstalledTabFontFaces();

// Whether the face that replaces a missing one is stored (selected with an
// event) or only shown (a read-only record).
enum class SubstituteFace { kStored, kShown };

// Appends an item per face (keys counted on from the item count, value
// name the face in UTF-8) and selects the stored face without an event;
// without it the default face, else the first. Nothing is selected in an
// empty choice.
void FillFontNameChoice(DwCcChoiceBase& choice, const FontFaceList& faces, const std::string& storedName,
                        SubstituteFace substitute = SubstituteFace::kStored);
// Keeps a selection of that face; else selects the face quietly; else the
// default face, else the first.
void SelectFontByName(DwCcChoiceBase& choice, const std::string& name,
                      SubstituteFace substitute = SubstituteFace::kStored);

namespace tab_settings_fonts_detail {

// The field's observer (its value selects the face; its state enables,
// shows or hides the choice with its label and sizer) and its change
// handler (the face picked in the choice itself becomes the field), owned
// by the page, the choice and its label.
SettingsObserverPtr MakeFontNameObserver(wxWindow* page, DwCcChoiceBase& choice, wxWindow* label,
                                         std::function<std::string()> storedName, SubstituteFace substitute);
ChangeHandlerPtr MakeFontNameChangeHandler(DwCcChoiceBase& choice, std::function<void(const char*)> store);

}  // namespace tab_settings_fonts_detail

// Fills the choice from the faces and binds it to the font-name field F.
template <class F>
void BindFontNameControl(wxWindow* page, DwCcChoiceBase& choice, PdCcOptionBinding& binding, PageApp& app,
                         wxWindow* label, const FontFaceList& faces) {
    namespace detail = tab_settings_fonts_detail;
    SettingsChangeApp& changes = app.changes;
    auto stored = [&changes] { return std::string(settings::GetText<F>(changes.Changes().Live())); };
    auto store = [&changes](const char* name) { changes.Changes().template UserSet<F>(name); };
    const SubstituteFace substitute = app.identity.ReadOnly() != 0 ? SubstituteFace::kShown : SubstituteFace::kStored;
    // Bound before filling, so that a substituted face is stored.
    binding.Bind(&changes, changes.Changes().template FieldAddress<F>(),
                 detail::MakeFontNameObserver(page, choice, label, stored, substitute),
                 detail::MakeFontNameChangeHandler(choice, store));
    FillFontNameChoice(choice, faces, stored(), substitute);
}

}  // namespace kestrum
