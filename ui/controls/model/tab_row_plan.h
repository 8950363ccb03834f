// What one row of the tab list draws: a small tree of thick lines joining
// sheet and tab icons, laid out from the row's rectangle, the width of the
// page-number column and the x of the two tab-set columns. The list box
// draws the shapes; this plan decides where they go.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrum {

inline constexpr int kTabRowHeight = 33;
inline constexpr int kTabIconWidth = 20;
inline constexpr int kTabIconHeight = 29;
// The icon's top lies this far below the row's top.
inline constexpr int kTabIconTop = 2;

struct TabRowShape {
    enum class Kind { ThickLine, SheetIcon, TabIcon, Number };
    Kind kind = Kind::ThickLine;
    // A line from (x1, y1) to (x2, y2); an icon or the number's box at
    // (x1, y1) of width x2 - x1 and height y2 - y1.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    // Icons with the lines of text on them.
    bool lines = false;

    friend bool operator==(const TabRowShape&, const TabRowShape&) = default;
};

struct TabRowLayout {
    int x = 0;
    int y = 0;
    int height = kTabRowHeight;
    // The width of the page-number column and the x of the columns of tab
    // set 0 (A) and tab set 1 (B).
    int numberWidth = 0;
    int columnA = 20;
    int columnB = 30;
    // Where the entry's row branches to its sub-tab rows.
    int BranchX() const { return numberWidth + (2 * columnA - 2 * numberWidth - 60) / 3 + 20; }
    int ColumnOfTabSet(std::uint8_t tabSet) const { return tabSet == 0 ? columnA : tabSet == 1 ? columnB : 0; }
};

// Where the entry stands in the page's list.
struct TabEntryPlace {
    bool first = false;
    bool last = false;
};

// The row of an entry's own tab. `ownTabKind` 1 shows a page sheet, any
// other kind the tab in its tab set's column; `flag` 1 or 2 sends the
// connector up to sub-tab rows above or down to rows below.
std::vector<TabRowShape> PlanEntryRow(const TabRowLayout& layout, TabEntryPlace place, std::uint8_t ownTabKind,
                                      std::uint8_t ownTabSet, std::uint8_t flag, bool hasSubEntries);

// The row of one of the entry's further tab sheets; `edge` marks the
// sub-entry farthest from the entry row (the first for flag 1, the last for
// flag 2). Nothing for flags other than 1 and 2.
std::vector<TabRowShape> PlanSubTabRow(const TabRowLayout& layout, TabEntryPlace place, std::uint8_t flag,
                                       std::uint8_t subTabSet, bool edge);

}  // namespace kestrum
