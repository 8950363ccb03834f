/*
 * Checks a search for the deepest child window under a point, and how its flags narrow that
 * search. The fixture nests three panels inside one another, and the tests probe points which fall
 * into different depths of the nest.
 */
#include "ui/controls/leaf/child_window.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"

namespace {

using kestrum::ChildWindowAtPoint;
using testing_support::ControlFrame;

// Offsets add up through the nest: in the coordinates of the outermost panel, innermost starts at
// 10 + 20 + 10 = 40 and is 30 wide, so (45, 45) lies in all three.
class ChildWindows : public ControlFrame {
protected:
    ChildWindows() {
        panel->SetSize(400, 300);
        outer = new wxPanel(panel, wxID_ANY, wxPoint(10, 10), wxSize(200, 200));
        inner = new wxPanel(outer, wxID_ANY, wxPoint(20, 20), wxSize(100, 100));
        innermost = new wxPanel(inner, wxID_ANY, wxPoint(10, 10), wxSize(30, 30));
    }

    wxPanel* outer;
    wxPanel* inner;
    wxPanel* innermost;
};

TEST_F(ChildWindows, TheDeepestWindowUnderThePointAnswers) {
    EXPECT_EQ(ChildWindowAtPoint(panel, wxPoint(45, 45), kestrum::CWP_ALL), innermost);
    EXPECT_EQ(ChildWindowAtPoint(panel, wxPoint(100, 100), kestrum::CWP_ALL), inner);
    EXPECT_EQ(ChildWindowAtPoint(panel, wxPoint(15, 15), kestrum::CWP_ALL), outer);
    // No child covers this point, so the searched window itself is the answer.
    EXPECT_EQ(ChildWindowAtPoint(panel, wxPoint(300, 250), kestrum::CWP_ALL), panel);
    EXPECT_EQ(ChildWindowAtPoint(innermost, wxPoint(5, 5), kestrum::CWP_ALL), innermost);
}

TEST_F(ChildWindows, TheFlagsSkipHiddenAndDisabledChildren) {
    innermost->Hide();
    inner->Disable();
    EXPECT_EQ(ChildWindowAtPoint(panel, wxPoint(45, 45), kestrum::CWP_ALL), innermost);
    EXPECT_EQ(ChildWindowAtPoint(panel, wxPoint(45, 45), kestrum::CWP_SKIPINVISIBLE), inner);
    EXPECT_EQ(ChildWindowAtPoint(panel, wxPoint(45, 45), kestrum::CWP_SKIPINVISIBLE | kestrum::CWP_SKIPDISABLED),
              outer);
}

}  // namespace
