// The fold page's mismatch and page-button decisions.
#include "ui/pages/finishing/fold_page_state.h"

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/app/engine/changes/settings_observer.h"

namespace kestrum {

namespace values = settings::values;

// Answers two questions for the fold page from its arguments alone: whether a record combines the
// multi letter fold with creasing or slitting, and what a set of change flags means for the page's
// button.
bool HoldsMultiFoldMismatch(const settings::CoreData& record) {
    return settings::Get<settings::field::Fold>(record) == values::Fold::kMultiLetterFold &&
           (settings::Get<settings::field::Crease>(record) != values::Crease::kOff ||
            settings::Get<settings::field::Slit>(record) != values::Slit::kOff);
}

std::optional<bool> FoldPageButtonShown(int flags) {
    if (flags == change_flags::kValueChanged) return std::nullopt;
    // kHidden together with kSomeValuesShown gives false here, so the button stays: one shown
    // setting outweighs the hidden ones.
    const bool hidden =
        (flags & change_flags::kHidden) != 0 && (flags & (change_flags::kShown | change_flags::kSomeValuesShown)) == 0;
    return !hidden;
}

}  // namespace kestrum
