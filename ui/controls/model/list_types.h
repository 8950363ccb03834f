// The data of the self-drawn list: its columns, rows and cells, the kinds
// and modes they take, and the rectangles its geometry answers in. Plain
// values; the list model owns them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrum {

enum class DwCcListAlignment { Left = 0, Centre = 1, Right = 2 };

enum class DwCcListCellKind {
    None = 0,
    Text = 1,
    OwnerEditedText = 2,
    ListEditedText = 3,
    Choice = 4,
    CheckBox = 5,
    Expander = 6,
};

// The kinds edited in place with a text or choice editor.
constexpr bool IsEditorKind(DwCcListCellKind kind) {
    return kind == DwCcListCellKind::OwnerEditedText || kind == DwCcListCellKind::ListEditedText ||
           kind == DwCcListCellKind::Choice;
}

enum class DwCcListCellEditable { AsColumn = 0, Editable = 1, ReadOnly = 2 };

enum class DwCcListCompareMode { Text = 0, Number = 1, Custom = 2 };

enum class DwCcListSelectionMode { None = 0, Single = 1, Multiple = 2 };

enum class DwCcListChoiceButtonMode { OnHover = 0, Always = 1, AlwaysPlainText = 2 };

// 1 and 3 are accepted and mean All and Shown.
enum class DwCcListRowSet { All = 0, AllToo = 1, Shown = 2, ShownToo = 3, Hidden = 4, Selected = 5 };

enum class ListOrientation { Horizontal = 0, Vertical = 1 };

struct ListColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    bool valid = false;

    friend bool operator==(const ListColour&, const ListColour&) = default;
};

struct ListRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Contains(int px, int py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
    bool Intersects(const ListRect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
    friend bool operator==(const ListRect&, const ListRect&) = default;
};

// What a custom compare function sees of a row.
struct DwCcListSortItem {
    std::int64_t value = 0;
    void* data = nullptr;
    std::wstring text;
};

// An owner's order of rows: true when a sorts before b.
class DwCcListCompareFunction {
public:
    virtual ~DwCcListCompareFunction() = default;
    virtual bool operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool descending) = 0;
};

struct DwCcListColumn {
    DwCcListAlignment alignment = DwCcListAlignment::Left;
    int marker = 0;
    std::int64_t width = 0;
    // -1 fit header and cells, -2 fit the header only, else a fixed width.
    std::int64_t requestedWidth = -1;
    std::wstring label;
    DwCcListCompareMode compareMode = DwCcListCompareMode::Text;
    DwCcListCellKind defaultKind = DwCcListCellKind::None;
    std::shared_ptr<DwCcListCompareFunction> compareFunction;
    bool defaultEditable = true;
    bool resizable = true;
    bool hidden = false;
};

struct DwCcListCell {
    DwCcListCellKind kind = DwCcListCellKind::None;
    DwCcListCellEditable editable = DwCcListCellEditable::AsColumn;
    // For an expander: expanded.
    bool checked = false;
    std::wstring text;
};

struct DwCcListRow {
    std::vector<DwCcListCell> cells;
    void* data = nullptr;
    std::int64_t value = 0;
    ListColour background;
    // The colour of the row's texts while they are drawn normally; none
    // for the list's own.
    ListColour text;
    bool disabled = false;
    // Mirrors of the list's hidden and selected vectors, so that a row
    // answers for itself without a search.
    bool hidden = false;
    bool selected = false;
};

}  // namespace kestrum
