/*
 * Turns one row's layout and state into a list of shapes and draws nothing itself. Both planners
 * fill a local Plan and hand out its shapes with Take. A vertical trunk at the right edge of the
 * number column links the entries, and a second vertical at BranchX links an entry to its sub-tab
 * rows. Each row adds only its own piece, so the pieces of neighbouring rows must meet at the row
 * edges.
 */
#include "ui/controls/model/tab_row_plan.h"

namespace kestrum {

namespace {

// Keeps a reference to the layout, which must outlive it; Take moves the shapes out, so it comes
// last.
class Plan {
public:
    explicit Plan(const TabRowLayout& layout)
        : layout_(layout), top_(layout.y), middle_(layout.y + layout.height / 2), bottom_(layout.y + layout.height) {}

    // A line with a coordinate below 0 is not drawn.
    void Line(int x1, int y1, int x2, int y2) {
        // Such a line is dropped whole, not clipped; icons and the number's box skip this test.
        if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return;
        shapes_.push_back({TabRowShape::Kind::ThickLine, x1, y1, x2, y2, false});
    }
    void Vertical(int x, int from, int to) { Line(x, from, x, to); }
    void Icon(TabRowShape::Kind kind, int x, bool lines) {
        const int y = top_ + kTabIconTop;
        shapes_.push_back({kind, x, y, x + kTabIconWidth, y + kTabIconHeight, lines});
    }
    void Number() {
        shapes_.push_back(
            {TabRowShape::Kind::Number, layout_.x, top_, layout_.x + layout_.numberWidth, bottom_, false});
    }

    int Top() const { return top_; }
    int Middle() const { return middle_; }
    int Bottom() const { return bottom_; }
    std::vector<TabRowShape> Take() { return std::move(shapes_); }

private:
    const TabRowLayout& layout_;
    int top_;
    int middle_;
    int bottom_;
    std::vector<TabRowShape> shapes_;
};

}  // namespace

std::vector<TabRowShape> PlanEntryRow(const TabRowLayout& layout, TabEntryPlace place, std::uint8_t ownTabKind,
                                      std::uint8_t ownTabSet, std::uint8_t flag, bool hasSubEntries) {
    Plan plan(layout);
    const int trunk = layout.numberWidth;
    const int branch = layout.BranchX();
    plan.Number();
    // The trunk reaches only towards neighbours: a first entry starts it at the middle, a last one
    // ends it there, and a sole entry has none.
    if (place.last) {
        if (!place.first) plan.Vertical(trunk, plan.Top(), plan.Middle());
    } else if (place.first) {
        plan.Vertical(trunk, plan.Middle(), plan.Bottom());
    } else {
        plan.Vertical(trunk, plan.Top(), plan.Bottom());
    }
    if (ownTabKind == 1) {
        // Centred between trunk and branch: with numberWidth 40 and columnA 130, BranchX is 100
        // and iconX 60. With sub-entries the line runs on past the sheet to the branch, where
        // their connector joins it.
        const int iconX = (trunk + branch) / 2 - kTabIconWidth / 2;
        plan.Line(trunk, plan.Middle(), hasSubEntries ? branch : iconX, plan.Middle());
        plan.Icon(TabRowShape::Kind::SheetIcon, iconX, true);
    } else {
        const int column = layout.ColumnOfTabSet(ownTabSet);
        plan.Line(trunk, plan.Middle(), column, plan.Middle());
        plan.Icon(TabRowShape::Kind::TabIcon, column - kTabIconWidth / 2, true);
    }
    if (flag == 2) plan.Vertical(branch, plan.Middle(), plan.Bottom());
    if (flag == 1) plan.Vertical(branch, plan.Middle(), plan.Top());
    return plan.Take();
}

std::vector<TabRowShape> PlanSubTabRow(const TabRowLayout& layout, TabEntryPlace place, std::uint8_t flag,
                                       std::uint8_t subTabSet, bool edge) {
    if (flag != 1 && flag != 2) return {};
    Plan plan(layout);
    const int trunk = layout.numberWidth;
    const int branch = layout.BranchX();
    // Rows below the last entry or above the first have no further entry to link, so they leave
    // the trunk out.
    if (!(place.last && flag == 2) && !(place.first && flag == 1)) plan.Vertical(trunk, plan.Top(), plan.Bottom());
    const int column = layout.ColumnOfTabSet(subTabSet);
    plan.Line(branch, plan.Middle(), column, plan.Middle());
    plan.Icon(TabRowShape::Kind::TabIcon, column - kTabIconWidth / 2, false);
    // The edge row ends the branch at its middle, keeping the half that faces the entry row.
    if (!edge) {
        plan.Vertical(branch, plan.Top(), plan.Bottom());
    } else if (flag == 1) {
        plan.Vertical(branch, plan.Middle(), plan.Bottom());
    } else {
        plan.Vertical(branch, plan.Middle(), plan.Top());
    }
    return plan.Take();
}

}  // namespace kestrum
