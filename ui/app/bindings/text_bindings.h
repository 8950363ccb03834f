// The application's text bindings: every window label, text callback,
// list-column title and list hint whose text is a row of the localised
// text table, in registration order, so that a language switch sets each
// again. A binding goes with its window, or with a window that owns its
// callback.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/app/bindings/text_bound_controls.h"
#include "ui/app/engine/changes/settings_observer.h"

namespace kestrum {

namespace text_binding {
inline constexpr std::uint32_t kWindowLabel = 0;
inline constexpr std::uint32_t kTextCallback = 1;
inline constexpr std::uint32_t kListColumn = 2;
inline constexpr std::uint32_t kListHint = 3;
}  // namespace text_binding

struct TextBinding {
    std::uint32_t kind = text_binding::kWindowLabel;
    // The labelled window, or the list control; null for a callback.
    wxWindow* window = nullptr;
    // The column of a list-column title; -1 otherwise.
    std::int64_t column = -1;
    SettingsObserverPtr callback;
    std::uint64_t row = 0;
};

class TextBindings {
public:
    // Called for each window whose destruction must remove bindings.
    using Watch = std::function<void(wxWindow& window)>;
    using TextOf = std::function<wxString(std::uint64_t row)>;

    // Refuses an incomplete binding; one of the same kind, window, column
    // and callback takes the new row.
    void Add(const TextBinding& binding, const Watch& watch);
    // Sets every bound text again; the list controls whose column titles
    // it set, each once.
    std::vector<TextBoundList*> Refresh(const TextOf& textOf);
    // Removes the window's bindings and those whose callback it owns.
    void Forget(const wxWindow* window);
    const std::vector<TextBinding>& Bindings() const noexcept { return bindings_; }

private:
    std::vector<TextBinding> bindings_;
};

// Whether the window is there and not on its way out.
bool IsLiveWindow(const wxWindow* window);

// The window's text bindings' list control, when the window is one.
TextBoundList* AsTextBoundList(wxWindow* window);

// Shows the hint in the row position after the list's last row.
void ShowHint(TextBoundList& list, const wxString& text);

}  // namespace kestrum
