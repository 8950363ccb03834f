// Painting of the list: rows from the first visible one down, each with
// its background, grid lines, focus rectangle and cells, then the header;
// glyphs under the mouse are drawn hot.
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "ui/controls/list/list_ctrl.h"
#include "ui/controls/model/list_cell_text.h"

namespace kestrum {

// Taken once at the start of a paint, so that the rows and the header judge hot glyphs by the same
// mouse position and modifier keys.
struct DwCcListCtrl::PaintState {
    wxSize client;
    wxPoint mouse;
    bool modifierHeld = false;
    wxRegion update;
};

namespace {

constexpr int kCheckBoxSize = 14;
// The themed tree glyph sits this far left of its square.
constexpr int kThemedGlyphShift = 4;

wxColour SystemColour(wxSystemColour index) { return wxSystemSettings::GetColour(index); }

wxRect ToRect(const ListRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

int AlignmentFlags(DwCcListAlignment alignment) {
    switch (alignment) {
    // wxALIGN_CENTRE already centres in both directions; the other two cases have to add the
    // vertical centring themselves.
    case DwCcListAlignment::Centre: return wxALIGN_CENTRE;
    case DwCcListAlignment::Right: return wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL;
    default: return wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL;
    }
}

wxColour TextColour(ListTextState state) {
    switch (state) {
    case ListTextState::Grey: return SystemColour(wxSYS_COLOUR_GRAYTEXT);
    case ListTextState::Selected: return SystemColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    default: return SystemColour(wxSYS_COLOUR_WINDOWTEXT);
    }
}

}  // namespace

// Shortens the text to the width of rect and draws it as one label. A valid own colour wins over
// the colour of the state, and the device context gets its former text colour back at the end.
void DrawListCellText(wxDC& dc, const wxString& text, const wxRect& rect, DwCcListAlignment alignment,
                      ListTextState state, const wxColour& own) {
    // Each line of a text of several lines is shortened on its own.
    const ListTextMeasure measure = [&dc](const std::wstring& piece) {
        return dc.GetTextExtent(wxString(piece)).GetWidth();
    };
    std::wstring fitted;
    const std::wstring whole = text.ToStdWstring();
    for (std::size_t start = 0;;) {
        // For "ab\ncd" the first pass takes "ab" up to index 2 and goes on at 3; the second finds
        // no further break, takes "cd" and stops. An empty text makes one pass with an empty
        // piece.
        const std::size_t end = whole.find(L'\n', start);
        fitted += FitTextWithEllipsis(whole.substr(start, end - start), rect.width, measure);
        if (end == std::wstring::npos) break;
        fitted += L'\n';
        start = end + 1;
    }
    const wxColour previous = dc.GetTextForeground();
    const wxColour colour = own.IsOk() ? own : TextColour(state);
    if (colour.IsOk()) dc.SetTextForeground(colour);
    dc.DrawLabel(wxString(fitted), rect, AlignmentFlags(alignment));
    dc.SetTextForeground(previous);
}

void DwCcListCtrl::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintState state;
    state.client = GetClientSize();
    state.mouse = ScreenToClient(wxGetMousePosition());
    state.modifierHeld = wxGetKeyState(WXK_CONTROL) || wxGetKeyState(WXK_SHIFT);
    state.update = GetUpdateRegion();
    // Reset for each paint; the cells drawn below set it again through NoteHotRow when one of
    // their glyphs depends on the mouse.
    hotRow_ = -1;

    dc.SetBackground(wxBrush(SystemColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetFont(GetFont());

    const int scroll = ScrollPosition(ListOrientation::Horizontal);
    // Moved left by the scroll offset and widened by as much, so the right edge stays at the
    // client edge. A client width of 300 scrolled by 40 gives x -40 and width 340, which ends at
    // 300.
    wxRect rowRect(-scroll, GetHeaderHeight(), state.client.GetWidth() + scroll, 0);
    const int lastVisible = GetLastVisibleRow();
    const int rowCount = GetRowCount(DwCcListRowSet::All);
    // Goes one row beyond the last visible one; the test against the bottom of the update region
    // can end the loop sooner.
    for (int row = GetFirstVisibleRow(); row < rowCount && row <= lastVisible + 1; ++row) {
        if (!IsRowShown(row)) continue;
        rowRect.height = GetRowHeight(row);
        // GetBottom names the last pixel inside the box, hence the + 1. Rows from here on lie
        // below everything that needs painting.
        if (rowRect.y >= state.update.GetBox().GetBottom() + 1) break;
        // A row outside the update region is not drawn, but its height still has to be added below
        // to place the next one.
        if (state.update.Contains(rowRect) != wxOutRegion) DrawRow(dc, state, row, rowRect);
        rowRect.y += rowRect.height;
    }

    const wxRect header = ToRect(GetHeaderRect());
    // Keeps long labels and the overlong buttons that DrawHeader makes from spilling over the
    // rows.
    dc.SetClippingRegion(header);
    if (IsHeaderShown()) DrawHeader(dc, state);
    dc.DestroyClippingRegion();
}

// Paints from back to front: window colour, row colour, grid lines, focus rectangle, cells.
// Changing the order would let the fills cover what is drawn before them.
void DwCcListCtrl::DrawRow(wxDC& dc, const PaintState& state, int row, const wxRect& rowRect) {
    dc.SetClippingRegion(rowRect);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(SystemColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(rowRect);

    wxRect fill = rowRect;
    // Without a stretched last column the row colour ends with the columns. For a row 500 wide
    // with columns of 320 in total, the last 180 pixels keep the window colour.
    if (!IsLastColumnStretched()) fill.width = std::min(rowRect.width, GetTotalColumnWidth());
    const ListColour background = GetRowBackgroundColour(row);
    const wxColour rowColour = IsRowSelected(row)
                                   ? SystemColour(wxSYS_COLOUR_HIGHLIGHT)
                                   : wxColour(background.red, background.green, background.blue, background.alpha);
    dc.SetBrush(wxBrush(rowColour));
    dc.DrawRectangle(fill);

    if (HasGridLines()) DrawGridLines(dc, rowRect);
    if (GetSelectionMode() != DwCcListSelectionMode::None && row == GetCurrentRow()) DrawFocusRow(dc, rowRect);
    DrawCells(dc, state, row, rowRect);
    dc.DestroyClippingRegion();
}

void DwCcListCtrl::DrawGridLines(wxDC& dc, const wxRect& rowRect) {
    const wxPen previousPen = dc.GetPen();
    const wxBrush previousBrush = dc.GetBrush();
    dc.SetPen(wxPen(SystemColour(wxSYS_COLOUR_BTNFACE), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    int x = rowRect.x;
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (!IsColumnShown(column)) continue;
        x += GetColumnWidth(column);
        // The line takes the last pixel of its column: from x 0, widths of 100 and 50 put lines at
        // 99 and 149.
        dc.DrawLine(x - 1, rowRect.y, x - 1, rowRect.GetBottom());
    }
    const int bottom = rowRect.GetBottom();
    dc.DrawLine(0, bottom, GetClientSize().GetWidth() + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) + 1, bottom);
    dc.SetPen(previousPen);
    dc.SetBrush(previousBrush);
}

void DwCcListCtrl::DrawFocusRow(wxDC& dc, const wxRect& rowRect) {
    int width = GetTotalColumnWidth();
    if (IsLastColumnStretched()) width = std::max(width, rowRect.width);
    wxRect focus(rowRect.x, rowRect.y, width, rowRect.height);
    // One pixel less each way keeps the focus rectangle off the grid lines at the right and
    // bottom.
    if (HasGridLines()) {
        focus.width -= 1;
        focus.height -= 1;
    }
    wxRendererNative::Get().DrawFocusRect(this, dc, focus);
}

// Remembers the row whose look depends on the mouse, so that ForgetHotRow can repaint it after the
// mouse has moved on.
void DwCcListCtrl::NoteHotRow(int row) { hotRow_ = row; }

void DwCcListCtrl::DrawCheckBoxCell(wxDC& dc, const wxRect& content, bool checked, bool editable, bool hot) {
    // Centred in the content: at x 10 and width 40 the square starts at 10 + (40 - 14) / 2 = 23.
    const wxRect square(content.x + (content.width - kCheckBoxSize) / 2,
                        content.y + (content.height - kCheckBoxSize) / 2, kCheckBoxSize, kCheckBoxSize);
    int flags = 0;
    if (checked) flags |= wxCONTROL_CHECKED;
    if (!editable) flags |= wxCONTROL_DISABLED;
    if (hot) flags |= wxCONTROL_CURRENT;
    wxRendererNative::Get().DrawCheckBox(this, dc, square, flags);
}

// Draws the glyph and then moves the left edge of content past it, so the caller places the text
// behind the glyph. Were GetMetric to return its argument unchanged, the text would start 2 * 15 +
// 14 = 44 pixels further right.
void DwCcListCtrl::DrawExpanderCell(wxDC& dc, wxRect& content, bool expanded, bool editable, bool hot) {
    const int size = GetMetric(14);
    wxRect square(content.x + GetMetric(15), content.y + (content.height - size) / 2, size, size);
    if (ThemedGlyphs()) square.x -= kThemedGlyphShift;
    int flags = 0;
    if (expanded) flags |= wxCONTROL_EXPANDED;
    if (!editable) flags |= wxCONTROL_DISABLED;
    if (hot) flags |= wxCONTROL_CURRENT;
    wxRendererNative::Get().DrawTreeItemButton(this, dc, square, flags);
    const int advance = 2 * GetMetric(15) + size;
    content.x += advance;
    content.width -= advance;
}

void DwCcListCtrl::DrawMarkerArrow(wxDC& dc, const wxRect& content) {
    const int half = GetMetric(12);
    // The triangle points right, with its base to the left of the tip. GetRight names the last
    // pixel inside, so the + 1 gives the edge from which the distance is taken.
    const wxPoint tip(content.GetRight() + 1 - GetMetric(13), content.y + content.height / 2);
    const wxPoint points[] = {tip, {tip.x - half, tip.y + half}, {tip.x - half, tip.y - half}};
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawPolygon(3, points);
}

void DwCcListCtrl::DrawCells(wxDC& dc, const PaintState& state, int row, const wxRect& rowRect) {
    const bool selected = IsRowSelected(row);
    int x = rowRect.x;
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (!IsColumnShown(column)) continue;
        const int width = GetColumnWidth(column);
        const wxRect cell(x, rowRect.y, width, rowRect.height);
        x += width;
        const DwCcListCellKind kind = GetCellKind(row, column);
        const bool expander = kind == DwCcListCellKind::Expander;
        // An expander cell is not clipped to its column, and its content gets the width of the
        // row, so its text can run on across the columns that follow.
        if (!expander) dc.SetClippingRegion(cell);
        const int margin = GetMetric(2);
        wxRect content(cell.x + margin, cell.y, expander ? rowRect.width : width - 2 * margin, cell.height);
        const bool editable = IsCellEditable(row, column);
        const bool mouseInCell = cell.Contains(state.mouse);
        // Glyphs do not turn hot while Shift or Ctrl is held, because OnLeftDown toggles on plain
        // clicks alone.
        const bool hotAllowed = !state.modifierHeld && editable;

        // In a row too low or a column too narrow the check box is left out altogether.
        if (kind == DwCcListCellKind::CheckBox && rowRect.height >= GetMetric(10) && content.width >= GetMetric(10)) {
            const bool hot = hotAllowed && content.Contains(state.mouse);
            DrawCheckBoxCell(dc, content, IsCellChecked(row, column), editable, hot);
            if (hot) NoteHotRow(row);
        }
        if (expander) {
            const int size = GetMetric(14);
            // Worked out before DrawExpanderCell, which changes content.
            const wxRect glyph(content.x + GetMetric(15), content.y + (content.height - size) / 2, size, size);
            const bool hot = hotAllowed && glyph.Contains(state.mouse);
            DrawExpanderCell(dc, content, IsCellChecked(row, column), editable, hot);
            if (hot) NoteHotRow(row);
        }
        // In OnHover mode the drop button needs the mouse in the cell; in the other modes an
        // editable choice shows it all the time.
        const bool buttonShown = kind == DwCcListCellKind::Choice &&
                                 (GetChoiceButtonMode() != DwCcListChoiceButtonMode::OnHover || mouseInCell) &&
                                 CanEditCell(row, column);
        if (kind != DwCcListCellKind::None && kind != DwCcListCellKind::CheckBox && HasCell(row, column)) {
            ListTextState textState = ListTextState::Normal;
            // Selection comes before grey, so a cell that cannot be edited still reads properly on
            // the highlight. AlwaysPlainText turns the greying off.
            if (selected) {
                textState = ListTextState::Selected;
            } else if (!editable && GetChoiceButtonMode() != DwCcListChoiceButtonMode::AlwaysPlainText) {
                textState = ListTextState::Grey;
            }
            wxRect textRect = content;
            if (buttonShown) textRect.width -= GetMetric(16);
            const ListColour rowText = GetRowTextColour(row);
            // The row's own text colour applies in the normal state alone; on selected or grey
            // cells it would hide the state.
            const wxColour own = textState == ListTextState::Normal && rowText.valid
                                     ? wxColour(rowText.red, rowText.green, rowText.blue, rowText.alpha)
                                     : wxNullColour;
            DrawListCellText(dc, GetCellText(row, column), textRect, GetColumn(column)->alignment, textState, own);
        }
        if (IsActiveMarkerColumn(column) && mouseInCell) {
            DrawMarkerArrow(dc, content);
            NoteHotRow(row);
        }
        if (buttonShown) {
            const int buttonWidth = GetMetric(16);
            const wxRect button(cell.x + width - buttonWidth, cell.y, buttonWidth, cell.height - 1);
            wxRendererNative::Get().DrawComboBoxDropButton(this, dc, button, 0);
            // Noted for OnHover alone, since there the button has to vanish when the mouse leaves.
            if (GetChoiceButtonMode() == DwCcListChoiceButtonMode::OnHover) NoteHotRow(row);
        }
        if (!expander) {
            // Destroying the region drops the row's clipping along with the cell's, so the row's
            // is set again for whatever is drawn next.
            dc.DestroyClippingRegion();
            dc.SetClippingRegion(rowRect);
        }
    }
}

void DwCcListCtrl::DrawHeader(wxDC& dc, const PaintState& state) {
    const wxRect header = ToRect(GetHeaderRect());
    bool inResizeZone = false;
    // During a border drag the dragged column stays hot wherever the mouse is. Otherwise the
    // column under the mouse is hot if it can be sorted.
    int hotColumn = resizingColumn_;
    if (hotColumn == -1) hotColumn = HeaderColumnAt(state.mouse.x, state.mouse.y, inResizeZone);
    if (resizingColumn_ == -1 && !IsColumnSortable(hotColumn)) hotColumn = -1;
    headerDrawnHot_ = hotColumn != -1;

    const int lastShown = GetLastShownColumn();
    int x = header.x;
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (!IsColumnShown(column)) continue;
        int width = GetColumnWidth(column);
        // The stretched column gets at least the full header width, whatever its start; the
        // clipping set in OnPaint cuts off the part beyond the edge.
        if (column == lastShown && IsLastColumnStretched()) width = std::max(header.width, GetTotalColumnWidth());
        const bool sorted = column == GetSortColumn();
        wxHeaderSortIconType arrow = wxHDR_SORT_ICON_NONE;
        if (sorted) arrow = IsSortDescending() ? wxHDR_SORT_ICON_DOWN : wxHDR_SORT_ICON_UP;
        int flags = 0;
        if (!IsHeaderSortEnabled()) flags |= wxCONTROL_DISABLED;
        if (column == hotColumn) flags |= wxCONTROL_CURRENT;
        const wxRect button(x, header.y, width, header.height);
        wxRendererNative::Get().DrawHeaderButton(this, dc, button, flags, arrow);
        wxRect label = button;
        label.Deflate(GetMetric(4), 0);
        // Leaves room for the sort arrow, so that the label is shortened before it.
        if (sorted) label.width -= GetMetric(6);
        DrawListCellText(dc, wxString(GetColumn(column)->label), label, GetColumn(column)->alignment,
                         IsColumnEditable(column) ? ListTextState::Normal : ListTextState::Grey);
        x += width;
    }
    const int right = header.x + header.width;
    // An empty button fills what the columns leave free, if that is at least two pixels. It
    // reaches two pixels past the header, where its right border is clipped away.
    if (x < right - 1)
        wxRendererNative::Get().DrawHeaderButton(this, dc, wxRect(x, header.y, right + 2 - x, header.height));
}

}  // namespace kestrum
