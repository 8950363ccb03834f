/*
 * Computes where a navigation key takes the selection of a closed choice, and which notifications
 * and selection event a user action gives. The keyboard part is stateless: a key gives a start
 * index and a direction, and disabled items are then passed over. The guard's action methods
 * return an outcome for the caller to carry out and record its selection as the last accepted one,
 * which later deletions shift.
 */
#include "ui/controls/model/choice_selection.h"

#include <algorithm>

namespace kestrum {

namespace {

struct KeyStart {
    int index;
    bool forward;
};

// The index may lie outside the list, such as -2 for Up with no selection; the caller clamps it.
// Page Down from 3 with 8 visible gives 3 + 8 - 1 = 10.
KeyStart StartOfKey(ChoiceNavigationKey key, int selection, int count, int minVisible) {
    switch (key) {
    case ChoiceNavigationKey::Home: return {0, true};
    case ChoiceNavigationKey::End: return {count - 1, true};
    case ChoiceNavigationKey::Down:
    case ChoiceNavigationKey::Right: return {selection + 1, true};
    case ChoiceNavigationKey::Up:
    case ChoiceNavigationKey::Left: return {selection - 1, false};
    case ChoiceNavigationKey::PageUp: return {minVisible > 0 ? std::max(selection - minVisible + 1, 0) : 0, false};
    case ChoiceNavigationKey::PageDown:
        return {minVisible > 0 ? std::max(selection + minVisible - 1, 0) : count - 1, true};
    }
    return {selection, true};
}

ChoiceStep Notification(int code) { return {ChoiceStep::Kind::Notification, code}; }
ChoiceStep SelectionEvent(int index) { return {ChoiceStep::Kind::SelectionEvent, index}; }

}  // namespace

int KeyboardSelectionTarget(ChoiceNavigationKey key, int selection, int count, int minVisible,
                            const std::function<bool(int index)>& skippable) {
    auto [index, forward] = StartOfKey(key, selection, count, minVisible);
    const int step = forward ? 1 : -1;
    while (index >= 0 && index < count && skippable(index)) index += step;
    // With 5 items, selection 2 and items 3 and 4 disabled, Down runs to 5, is clamped to 4 and
    // walks back to 2. Clamping needs at least one item.
    index = std::clamp(index, 0, count - 1);
    // Every item beyond is disabled: come back towards the selection.
    const int back = index < selection ? 1 : -1;
    while (index != selection && skippable(index)) index += back;
    return index;
}

int IndexAfterDeletion(int index, int deleted) {
    if (index == deleted) return -1;
    return index > deleted ? index - 1 : index;
}

void ChoiceSelectionGuard::ItemDeleted(int index) { lastAccepted_ = IndexAfterDeletion(lastAccepted_, index); }

ChoiceOutcome ChoiceSelectionGuard::DropDown(int selection) {
    lastAccepted_ = selection;
    return {selection, {Notification(CBN_DROPDOWN)}};
}

ChoiceOutcome ChoiceSelectionGuard::Pick(int opened, int picked, bool refused) {
    ChoiceOutcome outcome{picked, {}};
    // Picking 3 over 1 sends 1, 9, the selection event for 3, then 8; picking the item the list
    // opened over leaves out only the 1.
    if (picked != opened) outcome.steps.push_back(Notification(CBN_SELCHANGE));
    if (refused) {
        // The end of the selection becomes a close-up: the selection goes
        // back to the one the list opened over, and nothing is selected.
        outcome.selection = opened;
        outcome.steps.push_back(Notification(CBN_CLOSEUP));
    } else {
        outcome.steps.push_back(Notification(CBN_SELENDOK));
        outcome.steps.push_back(SelectionEvent(picked));
    }
    outcome.steps.push_back(Notification(CBN_CLOSEUP));
    lastAccepted_ = outcome.selection;
    return outcome;
}

ChoiceOutcome ChoiceSelectionGuard::Cancel(int opened) {
    lastAccepted_ = opened;
    return {opened, {Notification(CBN_SELENDCANCEL), Notification(CBN_CLOSEUP)}};
}

ChoiceOutcome ChoiceSelectionGuard::ChangeWhileClosed(int shown, int typed, bool refused) {
    // Recorded before the refusal is tested, so a refused change leaves the shown item as the last
    // accepted one.
    lastAccepted_ = shown;
    if (refused) return {shown, {Notification(CBN_CLOSEUP)}};
    lastAccepted_ = typed;
    return {typed, {Notification(CBN_SELCHANGE), SelectionEvent(typed)}};
}

}  // namespace kestrum
