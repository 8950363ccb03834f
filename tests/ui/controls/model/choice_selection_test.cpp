/*
 * Checks how a choice control moves its selection by keyboard and what it sends when the selection
 * changes. KeyboardSelectionTarget computes an index from a key press without keeping state.
 * ChoiceSelectionGuard remembers the last accepted index and turns opening, picking, cancelling
 * and typing into an outcome: the index to select and the ordered steps to send. A refused change
 * brings the earlier index back, and that index also has to follow deletions in the list.
 */
#include "ui/controls/model/choice_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using kestrum::ChoiceNavigationKey;
using kestrum::ChoiceSelectionGuard;
using kestrum::ChoiceStep;
using Key = ChoiceNavigationKey;

// When no enabled item lies in the direction of the key, the selection stays: Down from 2 with 3
// and 4 disabled gives 2. A page moves by minVisible - 1, so PageDown from 0 with 3 visible gives
// 2, or 3 if 2 is disabled. With minVisible at 0 or below, a page goes to the end of the list.
// From -1, no selection, Down starts at item 0.
TEST(ChoiceKeyboard, ArrowsPagesAndEndsPassOverDisabledItems) {
    struct Case {
        Key key;
        int selection;
        std::set<int> disabled;
        int minVisible;
        int target;
    };
    // Five items 0..4.
    const Case cases[] = {
        {Key::Down, 2, {3}, 30, 4},   {Key::Down, 2, {3, 4}, 30, 2},
        {Key::Right, 2, {}, 30, 3},   {Key::Up, 2, {1}, 30, 0},
        {Key::Left, 0, {}, 30, 0},    {Key::Up, 2, {0, 1}, 30, 2},
        {Key::End, 0, {4}, 30, 3},    {Key::End, 0, {3, 4}, 30, 2},
        {Key::Home, 3, {0}, 30, 1},   {Key::Home, 3, {0, 1, 2}, 30, 3},
        {Key::PageDown, 0, {}, 3, 2}, {Key::PageDown, 0, {2}, 3, 3},
        {Key::PageDown, 3, {}, 3, 4}, {Key::PageDown, 0, {}, 0, 4},
        {Key::PageUp, 4, {}, 3, 2},   {Key::PageUp, 4, {2}, 3, 1},
        {Key::PageUp, 1, {}, 3, 0},   {Key::PageUp, 4, {}, -1, 0},
        {Key::Down, -1, {}, 30, 0},   {Key::Down, -1, {0, 1, 2, 3, 4}, 30, -1},
    };
    for (const Case& c : cases) {
        const int target = kestrum::KeyboardSelectionTarget(c.key, c.selection, 5, c.minVisible,
                                                            [&](int index) { return c.disabled.contains(index); });
        EXPECT_EQ(target, c.target) << static_cast<int>(c.key) << " from " << c.selection;
    }
}

ChoiceStep Notify(int code) { return {ChoiceStep::Kind::Notification, code}; }
ChoiceStep Selected(int index) { return {ChoiceStep::Kind::SelectionEvent, index}; }

// Picking the item that was already selected leaves out CBN_SELCHANGE but still sends the
// selection event. A disabled item gets neither CBN_SELENDOK nor a selection event, and its
// outcome puts the index from before the opening back.
TEST(ChoiceSelectionGuard, APickSendsItsNotificationsAndSelectionInOrder) {
    using kestrum::CBN_CLOSEUP;
    using kestrum::CBN_SELCHANGE;
    using kestrum::CBN_SELENDCANCEL;
    using kestrum::CBN_SELENDOK;
    struct Case {
        const char* what;
        int opened;
        int picked;
        bool refused;
        int selection;
        std::vector<ChoiceStep> steps;
    };
    const Case cases[] = {
        {"another item",
         1,
         3,
         false,
         3,
         {Notify(CBN_SELCHANGE), Notify(CBN_SELENDOK), Selected(3), Notify(CBN_CLOSEUP)}},
        {"the same item", 1, 1, false, 1, {Notify(CBN_SELENDOK), Selected(1), Notify(CBN_CLOSEUP)}},
        {"a disabled item", 1, 3, true, 1, {Notify(CBN_SELCHANGE), Notify(CBN_CLOSEUP), Notify(CBN_CLOSEUP)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh guard for each case keeps the last accepted index of one from reaching the next.
        ChoiceSelectionGuard guard;
        EXPECT_EQ(guard.DropDown(c.opened).steps, std::vector<ChoiceStep>{Notify(kestrum::CBN_DROPDOWN)});
        const kestrum::ChoiceOutcome outcome = guard.Pick(c.opened, c.picked, c.refused);
        EXPECT_EQ(outcome.selection, c.selection);
        EXPECT_EQ(outcome.steps, c.steps);
        EXPECT_EQ(guard.LastAccepted(), c.selection);
    }
    ChoiceSelectionGuard guard;
    guard.DropDown(2);
    // Cancelling keeps the index the list was opened with and sends no selection event.
    const kestrum::ChoiceOutcome cancelled = guard.Cancel(2);
    EXPECT_EQ(cancelled.selection, 2);
    EXPECT_EQ(cancelled.steps, (std::vector<ChoiceStep>{Notify(CBN_SELENDCANCEL), Notify(CBN_CLOSEUP)}));
}

TEST(ChoiceSelectionGuard, ATypedDisabledItemGoesBackToTheItemShownBefore) {
    ChoiceSelectionGuard guard;
    // The first argument is the item shown before the change, the second the one typed to, the
    // third whether it is refused.
    const kestrum::ChoiceOutcome typed = guard.ChangeWhileClosed(0, 2, false);
    EXPECT_EQ(typed.steps, (std::vector<ChoiceStep>{Notify(kestrum::CBN_SELCHANGE), Selected(2)}));
    EXPECT_EQ(guard.LastAccepted(), 2);
    // The program selected item 1 since; that one comes back.
    const kestrum::ChoiceOutcome refused = guard.ChangeWhileClosed(1, 4, true);
    // The guard had accepted 2, yet 1 comes back: the index passed in counts, and it becomes the
    // last accepted one.
    EXPECT_EQ(refused.selection, 1);
    EXPECT_EQ(refused.steps, std::vector<ChoiceStep>{Notify(kestrum::CBN_CLOSEUP)});
    EXPECT_EQ(guard.LastAccepted(), 1);
}

TEST(ChoiceSelectionGuard, TheLastAcceptedIndexFollowsDeletedItems) {
    struct Case {
        int deleted;
        int lastAccepted;
    };
    // With 2 accepted, deleting 3 behind it changes nothing, deleting 2 itself leaves -1, and
    // deleting 0 before it moves it to 1.
    for (const Case c : {Case{3, 2}, Case{2, -1}, Case{0, 1}}) {
        ChoiceSelectionGuard guard;
        guard.ChangeWhileClosed(0, 2, false);
        guard.ItemDeleted(c.deleted);
        EXPECT_EQ(guard.LastAccepted(), c.lastAccepted) << c.deleted;
    }
}

}  // namespace
