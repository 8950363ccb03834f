/*
 * Keeps the texts that follow the language as a list of bindings and replays it on a switch. Add
 * checks a binding, has the caller watch the windows it depends on, then stores it; Refresh walks
 * the list and fetches each text through the caller's function; Forget is the other end of the
 * watch and drops what a dying window held. Windows are held as plain pointers, so Forget has to
 * run before a watched window's memory is gone.
 */
#include "ui/app/bindings/text_bindings.h"

#include <algorithm>

#include "ui/app/bindings/window_layout.h"

namespace kestrum {

namespace {

namespace kind = text_binding;

// An unknown kind counts as incomplete, so Add drops it without watching anything.
bool IsComplete(const TextBinding& binding) {
    switch (binding.kind) {
    case kind::kWindowLabel:
    case kind::kListHint: return IsLiveWindow(binding.window);
    case kind::kTextCallback: return binding.callback != nullptr;
    case kind::kListColumn: return binding.column != -1 && IsLiveWindow(binding.window);
    default: return false;
    }
}

// The row does not count: binding column 2 of a list first to row 40 and later to row 55 leaves
// one entry, with row 55.
bool SameTarget(const TextBinding& a, const TextBinding& b) {
    return a.kind == b.kind && a.window == b.window && a.column == b.column && a.callback == b.callback;
}

void RefreshLabel(wxWindow& window, const wxString& text) {
    SetLabelIfChanged(&window, text);
    if (!RelayoutWindow(&window)) window.Layout();
    window.Refresh(true);
}

}  // namespace

bool IsLiveWindow(const wxWindow* window) { return window != nullptr && !window->IsBeingDeleted(); }

TextBoundList* AsTextBoundList(wxWindow* window) { return dynamic_cast<TextBoundList*>(window); }

void ShowHint(TextBoundList& list, const wxString& text) {
    list.SetHintText(text);
    // With 5 rows, 0 to 4, this redraws position 5; an empty list redraws position 0.
    list.RefreshRow(list.RowCount());
}

void TextBindings::Add(const TextBinding& binding, const Watch& watch) {
    if (!IsComplete(binding)) return;
    if (binding.window != nullptr) watch(*binding.window);
    if (binding.callback != nullptr) {
        std::vector<WindowRef> owners;
        binding.callback->GetOwnerWindows(owners);
        for (WindowRef owner : owners) {
            // The binding's own window is already watched above, so it is not handed over a second
            // time as an owner.
            if (owner != nullptr && owner != binding.window)
                watch(*const_cast<wxWindow*>(static_cast<const wxWindow*>(owner)));
        }
    }
    const auto same = std::find_if(bindings_.begin(), bindings_.end(),
                                   [&](const TextBinding& entry) { return SameTarget(entry, binding); });
    // Overwriting in place keeps the entry's position, and with it the order in which Refresh sets
    // the texts.
    if (same != bindings_.end()) {
        *same = binding;
    } else {
        bindings_.push_back(binding);
    }
}

std::vector<TextBoundList*> TextBindings::Refresh(const TextOf& textOf) {
    std::vector<TextBoundList*> titled;
    // A callback may register or remove bindings while it is told: each
    // entry is taken afresh, by position.
    for (std::size_t at = 0; at < bindings_.size(); ++at) {
        // A copy, because Notify may grow or shrink the vector and a reference into it would then
        // dangle.
        const TextBinding binding = bindings_[at];
        switch (binding.kind) {
        case kind::kWindowLabel:
            if (IsLiveWindow(binding.window)) RefreshLabel(*binding.window, textOf(binding.row));
            break;
        case kind::kTextCallback:
            // There are no flags and no values to report here, so a bound callback must cope with
            // a null values pointer.
            if (binding.callback != nullptr) binding.callback->Notify(0, nullptr);
            break;
        case kind::kListColumn: {
            TextBoundList* list = IsLiveWindow(binding.window) ? AsTextBoundList(binding.window) : nullptr;
            // A list that now has too few columns is passed over but keeps its binding: column 4
            // needs a count of at least 5.
            if (list == nullptr || binding.column >= list->ColumnCount()) break;
            list->SetColumnLabel(binding.column, textOf(binding.row));
            if (std::find(titled.begin(), titled.end(), list) == titled.end()) titled.push_back(list);
            break;
        }
        case kind::kListHint:
            if (TextBoundList* list = IsLiveWindow(binding.window) ? AsTextBoundList(binding.window) : nullptr)
                ShowHint(*list, textOf(binding.row));
            break;
        }
    }
    return titled;
}

// The window must not be null, since callback bindings without a window would compare equal to it.
void TextBindings::Forget(const wxWindow* window) {
    std::erase_if(bindings_, [&](const TextBinding& binding) {
        return binding.window == window || (binding.callback != nullptr && binding.callback->IsOwnedBy(window));
    });
}

}  // namespace kestrum
