// The installed faces from the toolkit's font list, and the font-name
// choice's filling, selection, observer and change handler.
#include "ui/pages/tabs/tab_settings_fonts.h"

#include <wx/fontenum.h>
#include <wx/sizer.h>

#include <algorithm>
#include <utility>

#include "settings/defaults/field_defaults.h"
#include "settings/util/wide_text.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/tabs/windows_font_faces.h"
#include "winapi/gdi_fonts.h"

namespace kestrum {

namespace {

// The toolkit reports the faces it can draw with, which are scalable: they
// count as TrueType faces. A face too long for a logical font cannot be
// selected by its name and is left out.
FontFaceList ToolkitFontFaces() {
    FontFaceList faces;
    for (const wxString& name : wxFontEnumerator::GetFacenames()) {
        const std::u16string face = ToUtf16(name);
        // LF_FACESIZE counts the closing zero, so with its value of 32 a face of 31 UTF-16 units
        // still fits and one of 32 is skipped.
        if (face.empty() || face.size() >= static_cast<std::size_t>(LF_FACESIZE)) continue;
        LOGFONTW font{};
        font.lfCharSet = DEFAULT_CHARSET;
        // No terminator is copied; the structure was zeroed above and the length test leaves at
        // least one unit free, so the name ends in zero.
        std::copy(face.begin(), face.end(), font.lfFaceName);
        // The list travels as the LPARAM, in the manner of a GDI font enumeration callback, which
        // is called directly here.
        CollectFontFace(&font, nullptr, TRUETYPE_FONTTYPE, reinterpret_cast<LPARAM>(&faces));
    }
    return faces;
}

FontFaceSource& CurrentSource() {
    // One source serves the whole process; while it is empty, InstalledTabFontFaces asks the
    // toolkit.
    static FontFaceSource source;
    return source;
}

int FindFace(const DwCcChoiceBase& choice, const std::string& name) { return choice.FindItemByValueName(name.c_str()); }

// The default face, else the first item, chosen with an event when it is
// to be stored.
void SelectSubstituteFace(DwCcChoiceBase& choice, SubstituteFace substitute) {
    // An empty choice has no item 0 to fall back to.
    if (choice.GetCount() == 0) return;
    const int fallback = FindFace(choice, settings::DefaultTabFontName());
    // The second argument decides whether an event goes out, and through it whether the choice's
    // change handler writes the substitute into the record.
    choice.SetSelectionNotify(fallback >= 0 ? fallback : 0, substitute == SubstituteFace::kStored);
}

void ShowWithSizer(DwCcChoiceBase& choice, bool show) {
    if (!ShowWindowIfChanged(&choice, show)) return;
    ShowSizerItems(choice.GetContainingSizer(), show);
}

}  // namespace

FontFaceSource SetTabFontFaceSource(FontFaceSource source) { return std::exchange(CurrentSource(), std::move(source)); }

FontFaceList InstalledTabFontFaces() {
    FontFaceList faces = WithWindowsFaces(CurrentSource() ? CurrentSource()() : ToolkitFontFaces());
    // Sorted after the Windows faces were added, so that they take their place in the order. The
    // order also decides which face is item 0, the last resort of SelectSubstituteFace.
    std::sort(faces.begin(), faces.end());
    return faces;
}

void FillFontNameChoice(DwCcChoiceBase& choice, const FontFaceList& faces, const std::string& storedName,
                        SubstituteFace substitute) {
    int stored = -1;
    choice.Freeze();
    auto key = static_cast<ChoiceKey>(choice.GetCount());
    for (const std::u16string& face : faces) {
        const std::string name = settings::WideToUtf8Text(face);
        const int item = choice.Append(FromUtf16(face), DwCcChoiceBase::NewItemData(key++, name.c_str(), wxString()));
        // The first item with the stored name wins. The comparison is exact, so a name that
        // differs in case counts as missing and leads to the substitute.
        if (stored < 0 && name == storedName) stored = item;
    }
    choice.Thaw();
    if (stored >= 0) {
        choice.SetSelectionNotify(stored, false);
    } else {
        SelectSubstituteFace(choice, substitute);
    }
}

void SelectFontByName(DwCcChoiceBase& choice, const std::string& name, SubstituteFace substitute) {
    const int selected = choice.GetSelection();
    // When a stored substitute comes back through the observer, the selection already has that
    // name and the exchange ends here.
    if (selected >= 0 && choice.GetItemValueNameNarrow(selected) == name) return;
    const int item = FindFace(choice, name);
    if (item >= 0) {
        choice.SetSelectionNotify(item, false);
    } else {
        SelectSubstituteFace(choice, substitute);
    }
}

namespace tab_settings_fonts_detail {

SettingsObserverPtr MakeFontNameObserver(wxWindow* page, DwCcChoiceBase& choice, wxWindow* label,
                                         std::function<std::string()> storedName, SubstituteFace substitute) {
    // The observer keeps a plain reference to the choice, and reads the record through stored_
    // when notified instead of using the values it is handed.
    class FontNameObserver final : public SettingsObserver {
    public:
        FontNameObserver(wxWindow* page, DwCcChoiceBase& choice, wxWindow* label, std::function<std::string()> stored,
                         SubstituteFace substitute)
            : page_(page), choice_(choice), label_(label), stored_(std::move(stored)), substitute_(substitute) {}
        void GetOwnerWindows(std::vector<WindowRef>& windows) const override {
            for (wxWindow* window : {page_, static_cast<wxWindow*>(&choice_), label_}) {
                if (window != nullptr) windows.push_back(window);
            }
        }
        void Notify(int flags, const ObservedValues*) override {
            // The flags are tested one by one, so a notification may carry several; were both of a
            // pair set, enabled would win over disabled and hidden over shown.
            if ((flags & change_flags::kValueChanged) != 0) SelectFontByName(choice_, stored_(), substitute_);
            if ((flags & change_flags::kDisabled) != 0) choice_.Enable(false);
            if ((flags & change_flags::kEnabled) != 0) choice_.Enable(true);
            if ((flags & change_flags::kShown) != 0) ShowWithSizer(choice_, true);
            if ((flags & change_flags::kHidden) != 0) ShowWithSizer(choice_, false);
        }

    private:
        wxWindow* page_;
        DwCcChoiceBase& choice_;
        wxWindow* label_;
        std::function<std::string()> stored_;
        SubstituteFace substitute_;
    };
    return std::make_shared<FontNameObserver>(page, choice, label, std::move(storedName), substitute);
}

ChangeHandlerPtr MakeFontNameChangeHandler(DwCcChoiceBase& choice, std::function<void(const char*)> store) {
    return std::make_shared<ChangeHandler>([&choice, store = std::move(store)](wxEvent& event) {
        event.Skip();
        // An event that came from another control is not a pick in this choice.
        if (event.GetEventObject() != &choice) return;
        const int selected = choice.GetSelection();
        if (selected < 0 || !choice.HasItemData(selected)) return;
        // The name is copied first, because storing may notify the observer above, which can
        // change the selection.
        const std::string name = choice.GetItemValueNameNarrow(selected);
        store(name.c_str());
    });
}

}  // namespace tab_settings_fonts_detail

}  // namespace kestrum
