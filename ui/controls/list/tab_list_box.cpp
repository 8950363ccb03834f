/*
 * Draws the rows of a list box of tab entries and creates the box from XRC resources. The box
 * keeps no row data of its own: for each row it looks up its parent chain for the TabListRowSource
 * and asks that for the entry and the tab. PlanEntryRow or PlanSubTabRow then turns them, with a
 * layout aligned to the page's labels, into a list of shapes, and DrawShapes puts these on the
 * device context. Without a source or an entry the row stays blank.
 */
#include "ui/controls/list/tab_list_box.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace kestrum {

// The wxWidgets class information needs a default constructor, which fits the two steps in
// DoCreateResource: construct first, then Create.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTabListBox, wxVListBox);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTabListBoxXmlHandler, wxXmlResourceHandler);

namespace {

// Border styles taken out of the resource's style before the themed border is added, so that none
// of them is combined with it.
constexpr long kReplacedBorders = wxBORDER_SIMPLE | wxBORDER_SUNKEN | wxBORDER_RAISED | wxBORDER_STATIC | wxBORDER_NONE;
constexpr int kThickLineWidth = 3;
// The ear of a tab icon.
constexpr int kEarWidth = 4;
constexpr int kEarHeight = 6;
// The first text line of an icon and the step to the next.
constexpr int kFirstIconLine = 3;
constexpr int kIconLineStep = 2;

void DrawThickLine(wxDC& dc, const TabRowShape& line) {
    dc.SetPen(wxPen(*wxBLACK, kThickLineWidth));
    dc.DrawLine(line.x1, line.y1, line.x2, line.y2);
}

void DrawSheetIcon(wxDC& dc, const wxRect& icon, bool lines) {
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(icon);
    if (!lines) return;
    // With an icon height of 12 the lines fall at offsets 3, 5, 7 and 9, clear of the bottom
    // border.
    for (int offset = kFirstIconLine; offset < icon.height - 2; offset += kIconLineStep) {
        dc.DrawLine(icon.x + 2, icon.y + offset, icon.x + icon.width - 2, icon.y + offset);
    }
}

void DrawTabIcon(wxDC& dc, const wxRect& icon, bool lines) {
    DrawSheetIcon(dc, icon, lines);
    dc.SetBrush(*wxBLACK_BRUSH);
    // The ear starts on the icon's right border: an icon at x 20 and 10 wide has its border at 29,
    // and the ear covers 29 to 32. Its outline uses the thin pen that DrawSheetIcon left selected.
    dc.DrawRectangle(icon.x + icon.width - 1, icon.y + 1, kEarWidth, kEarHeight);
}

// The label's horizontal centre in the list box's client coordinates.
int ColumnUnderLabel(const wxWindow* list, const wxWindow* label, int fallback) {
    if (label == nullptr) return fallback;
    // Goes through screen coordinates, because the label and the list need not share a parent.
    const wxRect screen = label->GetScreenRect();
    return list->ScreenToClient(wxPoint(screen.x + screen.width / 2, screen.y)).x;
}

bool IsSubEntryTab(const std::vector<settings::PageSetting>& subEntries, const settings::TabDescriptor* tab,
                   bool first) {
    if (subEntries.empty()) return false;
    // Compares addresses, not contents, so tab has to point into subEntries itself; an equal copy
    // would not match.
    return tab == &(first ? subEntries.front() : subEntries.back()).tab;
}

// The nearest window above the list that answers for its rows: the page,
// also when a group box of the page holds the list.
const TabListRowSource* OwningRowSource(const wxWindow* list) {
    for (const wxWindow* window = list->GetParent(); window != nullptr; window = window->GetParent())
        if (const auto* source = dynamic_cast<const TabListRowSource*>(window)) return source;
    return nullptr;
}

}  // namespace

wxCoord PdCcTabListBox::OnMeasureItem(size_t) const { return kTabRowHeight; }

void PdCcTabListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const {
    const bool selected = IsSelected(row);
    const bool current = IsCurrent(row);
    if (selected) {
        const wxColour colour = GetSelectionBackground();
        dc.SetBrush(wxBrush(colour.IsOk() ? colour : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    } else if (tabsPrintable_) {
        // An unselected row that is not current keeps the plain background; the current one gets a
        // black outline without a fill.
        if (!current) return;
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
    } else {
        dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
    }
    dc.SetPen(current ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    int flags = wxCONTROL_FOCUSED;
    if (selected) flags |= wxCONTROL_SELECTED;
    if (current) flags |= wxCONTROL_CURRENT;
    // The renderer wants a non-const window, while this drawing method is const.
    wxRendererNative::Get().DrawItemSelectionRect(const_cast<PdCcTabListBox*>(this), dc, rect, flags);
}

int PdCcTabListBox::GetNumberColumnWidth(wxDC& dc) {
    // Measured on the first call and kept for all later ones, with the font the device context has
    // at that moment. OnDrawItem therefore sets the font before it asks for the layout.
    static const int width =
        std::max(dc.GetTextExtent(wxString::Format("%d", 9999)).GetWidth(), dc.GetTextExtent("8888").GetWidth()) + 3;
    return width;
}

TabRowLayout PdCcTabListBox::LayoutOf(wxDC& dc, const TabListRowSource& page, const wxRect& rect) const {
    TabRowLayout layout;
    layout.x = rect.x;
    layout.y = rect.y;
    layout.height = rect.height;
    layout.numberWidth = GetNumberColumnWidth(dc);
    // Read anew for each row drawn, so the columns follow the labels when the page is laid out
    // again. A missing label leaves the layout's default.
    layout.columnA = ColumnUnderLabel(this, page.GetTabSetLabel(0), layout.columnA);
    layout.columnB = ColumnUnderLabel(this, page.GetTabSetLabel(1), layout.columnB);
    return layout;
}

void PdCcTabListBox::DrawShapes(wxDC& dc, const std::vector<TabRowShape>& shapes, const wxString& number) const {
    // Shapes are drawn in list order, so a later one covers an earlier one. Lines use the two
    // points as they are; the other kinds take them as corners of a box.
    for (const TabRowShape& shape : shapes) {
        const wxRect box(shape.x1, shape.y1, shape.x2 - shape.x1, shape.y2 - shape.y1);
        switch (shape.kind) {
        case TabRowShape::Kind::ThickLine: DrawThickLine(dc, shape); break;
        case TabRowShape::Kind::SheetIcon: DrawSheetIcon(dc, box, shape.lines); break;
        case TabRowShape::Kind::TabIcon: DrawTabIcon(dc, box, shape.lines); break;
        case TabRowShape::Kind::Number: dc.DrawLabel(number, box, wxALIGN_CENTRE); break;
        }
    }
}

void PdCcTabListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const {
    const TabListRowSource* page = OwningRowSource(this);
    const int index = static_cast<int>(row);
    // An empty list must stop here, since front and back are called on it below.
    if (page == nullptr || index < 0 || page->GetTabEntries().entries.empty()) return;
    const settings::PageException* entry = page->GetRowEntry(index);
    const settings::TabDescriptor* tab = page->GetRowTab(index);
    if (entry == nullptr || tab == nullptr) return;

    const wxColour previousText = dc.GetTextForeground();
    const wxFont previousFont = dc.GetFont();
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    if (IsSelected(row) && highlight.IsOk()) dc.SetTextForeground(highlight);
    dc.SetFont(GetParent()->GetFont());
    wxDCClipper clip(dc, rect);

    const TabRowLayout layout = LayoutOf(dc, *page, rect);
    const auto& entries = page->GetTabEntries().entries;
    // First and last place are told by address, which relies on GetRowEntry pointing into this
    // same list.
    const TabEntryPlace place{entry == &entries.front(), entry == &entries.back()};
    const std::uint8_t flag = entry->tab.flag;
    // The row belongs to the entry itself when the tab is the entry's own; otherwise it shows one
    // of its sub-tabs, without a number. An entry without pages shows 0.
    if (tab == &entry->tab) {
        const unsigned firstPage = entry->pages.Empty() ? 0u : entry->pages.ranges.front().first;
        DrawShapes(dc, PlanEntryRow(layout, place, tab->kind, tab->tabSet, flag, !entry->tabs.empty()),
                   wxString::Format("%u", firstPage));
    } else {
        // Flag 1 marks the first sub-tab as the edge and flag 2 the last; with three sub-tabs and
        // flag 2 that is the third.
        const bool edge = (flag == 1 && IsSubEntryTab(entry->tabs, tab, true)) ||
                          (flag == 2 && IsSubEntryTab(entry->tabs, tab, false));
        DrawShapes(dc, PlanSubTabRow(layout, place, flag, tab->tabSet, edge), wxString());
    }
    dc.SetFont(previousFont);
    dc.SetTextForeground(previousText);
}

PdCcTabListBoxXmlHandler::PdCcTabListBoxXmlHandler() {
    // GetStyle can translate just those style names that were registered here.
    XRC_ADD_STYLE(wxLB_MULTIPLE);
    AddWindowStyles();
}

bool PdCcTabListBoxXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "PdCcTabListBox"); }

wxObject* PdCcTabListBoxXmlHandler::DoCreateResource() {
    XRC_MAKE_INSTANCE(list, PdCcTabListBox)
    const long style = (GetStyle("style", 0) & ~kReplacedBorders) | wxBORDER_THEME;
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), style, GetName());
    // Applies the common window attributes from the resource, which needs the window to exist
    // already.
    SetupWindow(list);
    return list;
}

}  // namespace kestrum
