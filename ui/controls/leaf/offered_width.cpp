#include "ui/controls/leaf/offered_width.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/wrapsizer.h>

namespace kestrum {

namespace {

int SizerRoom(const wxSizer& sizer);

int HorizontalBorders(const wxSizerItem& item) {
    int borders = 0;
    if ((item.GetFlag() & wxLEFT) != 0) borders += item.GetBorder();
    if ((item.GetFlag() & wxRIGHT) != 0) borders += item.GetBorder();
    return borders;
}

// What a row gives an item: a fixed item gets what the other shown items
// leave; a stretching item gets its share of what the fixed items leave,
// since the row is never narrower than the shares its stretching items
// need.
int OfferedInRow(const wxSizer& row, const wxSizerItem& item, int room) {
    int shares = item.GetProportion();
    for (const wxSizerItem* other : row.GetChildren()) {
        if (other == &item || !other->IsShown()) continue;
        if (item.GetProportion() > 0 && other->GetProportion() > 0) {
            shares += other->GetProportion();
        } else {
            room -= other->GetMinSizeWithBorder().GetWidth();
        }
    }
    return item.GetProportion() > 0 ? room * item.GetProportion() / shares : room;
}

// A column gives each item all of its room. Other sizers give an item what
// it has now.
int OfferedInSizer(const wxSizer& sizer, const wxSizerItem& item) {
    const auto* box = dynamic_cast<const wxBoxSizer*>(&sizer);
    if (box == nullptr || dynamic_cast<const wxWrapSizer*>(&sizer) != nullptr) {
        return item.GetSize().GetWidth() - HorizontalBorders(item);
    }
    int room = SizerRoom(sizer);
    if (box->GetOrientation() == wxHORIZONTAL) room = OfferedInRow(sizer, item, room);
    return room - HorizontalBorders(item);
}

// The client width the window's own layout can have.
int WindowRoom(const wxWindow& window) {
    const int clientWidth = window.GetClientSize().GetWidth();
    const wxSizer* sizer = window.GetContainingSizer();
    if (window.IsTopLevel() || sizer == nullptr) return clientWidth;
    const wxSizerItem* item = const_cast<wxSizer*>(sizer)->GetItem(const_cast<wxWindow*>(&window));
    if (item == nullptr) return clientWidth;
    return OfferedInSizer(*sizer, *item) - (window.GetSize().GetWidth() - clientWidth);
}

// The item holding `child` below `tree`, and the sizer holding the item.
const wxSizerItem* FindSizerItem(const wxSizer& tree, const wxSizer& child, const wxSizer*& holder) {
    for (const wxSizerItem* item : tree.GetChildren()) {
        const wxSizer* nested = item->GetSizer();
        if (nested == nullptr) continue;
        if (nested == &child) {
            holder = &tree;
            return item;
        }
        if (const wxSizerItem* found = FindSizerItem(*nested, child, holder)) return found;
    }
    return nullptr;
}

int StaticBoxBorders(const wxSizer& sizer) {
    const auto* boxSizer = dynamic_cast<const wxStaticBoxSizer*>(&sizer);
    if (boxSizer == nullptr || boxSizer->GetStaticBox() == nullptr) return 0;
    int top = 0;
    int other = 0;
    boxSizer->GetStaticBox()->GetBordersForSizer(&top, &other);
    return 2 * other;
}

int SizerRoom(const wxSizer& sizer) {
    const wxWindow* window = sizer.GetContainingWindow();
    const wxSizer* root = window != nullptr ? window->GetSizer() : nullptr;
    int room = sizer.GetSize().GetWidth();
    if (root == &sizer) {
        room = WindowRoom(*window);
    } else if (root != nullptr) {
        const wxSizer* holder = nullptr;
        if (const wxSizerItem* item = FindSizerItem(*root, sizer, holder)) room = OfferedInSizer(*holder, *item);
    }
    return room - StaticBoxBorders(sizer);
}

}  // namespace

int OfferedWidth(const wxWindow& window) {
    const wxSizer* sizer = window.GetContainingSizer();
    if (sizer == nullptr) return 0;
    const wxSizerItem* item = const_cast<wxSizer*>(sizer)->GetItem(const_cast<wxWindow*>(&window));
    return item != nullptr ? OfferedInSizer(*sizer, *item) : 0;
}

}  // namespace kestrum
