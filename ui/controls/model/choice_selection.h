// How a drop-down choice moves its selection by keyboard while its list is
// closed, and what it reports when the user picks, types or cancels: the
// notifications of its drop-down (the codes the choice re-sends with its
// notification event) and its selection event, in the order they go out.
// A pick of a disabled item is refused: the selection goes back and no
// selection event is raised.
#pragma once

#include <functional>
#include <vector>

namespace kestrum {

// The drop-down's notification codes.
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int CBN_CLOSEUP = 8;
inline constexpr int CBN_SELENDOK = 9;
inline constexpr int CBN_SELENDCANCEL = 10;

enum class ChoiceNavigationKey { Home, End, Down, Right, Up, Left, PageUp, PageDown };

// The item the key selects from `selection` among `count` items, passing
// over the skippable ones; Page Up and Page Down move by one less than the
// list's minimum visible count (to the ends when it is not positive). The
// selection itself when no other item can be reached.
int KeyboardSelectionTarget(ChoiceNavigationKey key, int selection, int count, int minVisible,
                            const std::function<bool(int index)>& skippable);

// Where an index of the list is after the item at `deleted` went; -1
// for the deleted item itself.
int IndexAfterDeletion(int index, int deleted);

struct ChoiceStep {
    enum class Kind { Notification, SelectionEvent };
    Kind kind;
    // The notification code; for the selection event the selected index.
    int value;
    bool operator==(const ChoiceStep&) const = default;
};

struct ChoiceOutcome {
    // The selection the control shows afterwards.
    int selection;
    std::vector<ChoiceStep> steps;
};

// Keeps the last selection the user was allowed to make.
class ChoiceSelectionGuard {
public:
    int LastAccepted() const { return lastAccepted_; }
    void Forget() { lastAccepted_ = -1; }
    // The last accepted selection follows an index that moved or went.
    void ItemDeleted(int index);

    // The list opens over `selection`.
    ChoiceOutcome DropDown(int selection);
    // The user picked `picked` from the list opened over `opened`.
    ChoiceOutcome Pick(int opened, int picked, bool refused);
    // The list closed without a pick.
    ChoiceOutcome Cancel(int opened);
    // The user changed the selection of the closed control from `shown`
    // (by typing); a refused change puts back the item shown before, also
    // when the program had selected it.
    ChoiceOutcome ChangeWhileClosed(int shown, int typed, bool refused);

private:
    int lastAccepted_ = -1;
};

}  // namespace kestrum
