/*
 * Joins the toolkit's window to the list model, in both directions. Calls and events from the
 * toolkit are converted to the model's types and handed to ListModel, which calls back through the
 * ListModelHost methods to measure, repaint and move the scroll bars. Those methods name wxPanel
 * explicitly, because the overrides of the same name lead back into the model. The window is made
 * in two steps, constructor and then Create, and scrolling by bar or wheel first commits an edit
 * that runs.
 */
#include "ui/controls/list/list_ctrl.h"

#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

#include "settings/platform/os_class.h"
#include "ui/controls/leaf/classic_scrollbars.h"
#include "ui/controls/list/list_ctrl_editor.h"

namespace kestrum {

// Creation by class name needs the default constructor, and IsKindOf and wxCLASSINFO rely on this
// class information.
wxIMPLEMENT_DYNAMIC_CLASS(DwCcListCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(DwCcListCtrlXmlHandler, wxXmlResourceHandler);

namespace {

// The border bits the list replaces by the theme's border.
constexpr long kReplacedBorders = wxBORDER_SIMPLE | wxBORDER_SUNKEN | wxBORDER_RAISED | wxBORDER_STATIC | wxBORDER_NONE;
// wxWANTS_CHARS lets keys such as Tab and Enter reach the list's own key handler instead of being
// used up for dialog navigation.
constexpr long kListStyle = wxBORDER_THEME | wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS;

int ToolkitOrientation(ListOrientation orientation) {
    return orientation == ListOrientation::Vertical ? wxVERTICAL : wxHORIZONTAL;
}

// Any value other than wxVERTICAL counts as horizontal.
ListOrientation ModelOrientation(int orientation) {
    return orientation == wxVERTICAL ? ListOrientation::Vertical : ListOrientation::Horizontal;
}

// An invalid colour has no channels to read and becomes a default ListColour; the last field marks
// a colour that was really given.
ListColour ToListColour(const wxColour& colour) {
    if (!colour.IsOk()) return {};
    return {colour.Red(), colour.Green(), colour.Blue(), colour.Alpha(), true};
}

// Types not named here, the thumb's release among them, end as ThumbRelease.
ListScrollKind ScrollKindOf(wxEventType type) {
    if (type == wxEVT_SCROLLWIN_TOP) return ListScrollKind::Top;
    if (type == wxEVT_SCROLLWIN_BOTTOM) return ListScrollKind::Bottom;
    if (type == wxEVT_SCROLLWIN_LINEUP) return ListScrollKind::LineUp;
    if (type == wxEVT_SCROLLWIN_LINEDOWN) return ListScrollKind::LineDown;
    if (type == wxEVT_SCROLLWIN_PAGEUP) return ListScrollKind::PageUp;
    if (type == wxEVT_SCROLLWIN_PAGEDOWN) return ListScrollKind::PageDown;
    if (type == wxEVT_SCROLLWIN_THUMBTRACK) return ListScrollKind::ThumbTrack;
    return ListScrollKind::ThumbRelease;
}

// The desktop theme draws the toolkit's native parts here, so the list
// always takes the themed glyph sizes where the system is new enough.
bool VisualStylesActive() { return true; }

}  // namespace

DwCcListCtrlEvent::DwCcListCtrlEvent(wxEventType type, DwCcListCtrl* list) : wxEvent(wxID_ANY, type) {
    SetEventObject(list);
}

// ListModel is constructed before the ListModelHost base, so its constructor may keep this
// reference but must not call through it.
DwCcListCtrl::DwCcListCtrl() : ListModel(static_cast<ListModelHost&>(*this)), resizeCursor_(wxCURSOR_SIZEWE) {}

// An edit still running lets go of its editor without events: the owner
// may be going away already.
DwCcListCtrl::~DwCcListCtrl() {
    for (const auto& editor : editors_) editor->Abandon();
    editors_.clear();
}

bool DwCcListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                          const wxString& name) {
    // The caller's border bits are cleared before the theme's is added, so even wxBORDER_NONE ends
    // as a themed border. If the window cannot be created, nothing below runs.
    if (!wxPanel::Create(parent, id, position, size, (style & ~kReplacedBorders) | kListStyle, name)) return false;
    // A list with more columns than it shows must show that it scrolls, as
    // it does on Windows.
    UseClassicScrollbars(*this);
    KeepScrollbarsWhole(*this);
    for (const auto& type : {EVT_DWCC_LIST_TEXT_EDIT_BEGIN, EVT_DWCC_LIST_TEXT_EDIT_CHANGING,
                             EVT_DWCC_LIST_TEXT_EDIT_END, EVT_DWCC_LIST_TEXT_EDIT_APPLY}) {
        // Handlers bound later run first. An owner that binds one of these events on the list and
        // does not skip it therefore keeps OnOwnTextEdit from running, and with it the list's own
        // storing of the text.
        Bind(type, &DwCcListCtrl::OnOwnTextEdit, this);
    }
    SetBackgroundColour(GetBackgroundColour());
    // The toolkit no longer erases the background, so the paint handler has to cover the whole
    // area it is asked to draw.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The font comes before the scroll range, because row heights are derived from it.
    if (parent != nullptr && parent->GetFont().IsOk()) SetFont(parent->GetFont());
    UpdateScrollRange();
    CheckSortColumn();
    ShowHeader();
    SetGridLines(true);
    return true;
}

int DwCcListCtrl::AppendColumn(const wxString& label, DwCcListAlignment alignment, bool marker) {
    return ListModel::AppendColumn(label.ToStdWstring(), alignment, marker);
}

void DwCcListCtrl::SetColumnLabel(int column, const wxString& text) {
    ListModel::SetColumnLabel(column, text.ToStdWstring());
}

void DwCcListCtrl::SetCellText(int row, int column, const wxString& text) {
    ListModel::SetCellText(row, column, text.ToStdWstring());
}

void DwCcListCtrl::SetRowBackgroundColour(int row, const wxColour& colour) {
    ListModel::SetRowBackgroundColour(row, ToListColour(colour));
}

void DwCcListCtrl::SetRowTextColour(int row, const wxColour& colour) {
    ListModel::SetRowTextColour(row, ToListColour(colour));
}

// Nothing is repainted directly: the request goes to the model, which reaches the window through
// Repaint when it is due.
void DwCcListCtrl::Refresh(bool eraseBackground, const wxRect* rect) {
    if (rect == nullptr) {
        RequestRepaint(eraseBackground, nullptr);
        return;
    }
    const ListRect area{rect->x, rect->y, rect->width, rect->height};
    RequestRepaint(eraseBackground, &area);
}

// The refresh flag is ignored here and in SetScrollPos; ApplyScrollbar always redraws the bar.
void DwCcListCtrl::SetScrollbar(int orientation, int position, int thumb, int range, bool) {
    RequestScrollbar(ModelOrientation(orientation), position, thumb, range);
}

void DwCcListCtrl::SetScrollPos(int orientation, int position, bool) {
    RequestScrollPos(ModelOrientation(orientation), position);
}

int DwCcListCtrl::GetScrollPos(int orientation) const { return ScrollPosition(ModelOrientation(orientation)); }

int DwCcListCtrl::GetScrollThumb(int orientation) const { return ScrollThumbSize(ModelOrientation(orientation)); }

int DwCcListCtrl::GetScrollRange(int orientation) const { return ScrollRangeSize(ModelOrientation(orientation)); }

void DwCcListCtrl::ClickCell(int row, int column) {
    ListRect cell;
    // A cell without a rectangle gets no click at all.
    if (!GetCellRect(row, column, cell)) return;
    // Integer halves, in client coordinates: a cell at x 40 with width 101 is clicked at 40 + 50 =
    // 90.
    const wxPoint centre(cell.x + cell.width / 2, cell.y + cell.height / 2);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetEventObject(this);
        event.SetPosition(centre);
        event.SetId(GetId());
        // Each event is handled before the next is sent, so the button's release meets whatever
        // the press has changed, such as an edit just begun. The real pointer does not move.
        GetEventHandler()->ProcessEvent(event);
    }
}

// The host side of the model.

int DwCcListCtrl::MeasureTextWidth(const std::wstring& text) { return GetTextExtent(wxString(text)).GetWidth(); }

bool DwCcListCtrl::SetFont(const wxFont& font) {
    // Without this the rows would keep the height of the old font. It is dropped even when the
    // base reports no change, which costs one new measurement at most.
    fontPixelHeight_.reset();
    return wxPanel::SetFont(font);
}

int DwCcListCtrl::FontPixelHeight() {
    if (!fontPixelHeight_) {
        const int height = GetFont().GetPixelSize().GetHeight();
        // A font that reports no pixel height falls back to the character height, and that value
        // is cached as well.
        fontPixelHeight_ = height != 0 ? height : GetCharHeight();
    }
    return *fontPixelHeight_;
}

int DwCcListCtrl::ClientWidth() { return GetClientSize().GetWidth(); }

int DwCcListCtrl::ClientHeight() { return GetClientSize().GetHeight(); }

int DwCcListCtrl::NativeHeaderHeight() { return wxRendererNative::Get().GetHeaderButtonHeight(this); }

// The comparison relies on the system classes being numbered from older to newer.
bool DwCcListCtrl::ThemedGlyphs() { return VisualStylesActive() && settings::GetOsClass() >= settings::kOsClassVista; }

int DwCcListCtrl::DropButtonWidth() {
    const int width = wxSystemSettings::GetMetric(wxSYS_HTHUMB_X, this);
    // GetMetric answers -1 for a metric the platform does not have; the width of a vertical scroll
    // bar then serves for the button.
    return width > 0 ? width : wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
}

ListColour DwCcListCtrl::WindowColour() { return ToListColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)); }

void DwCcListCtrl::Repaint(bool erase, const ListRect* area) {
    if (area == nullptr) {
        // An unqualified Refresh would call the override, which asks the model for a repaint again
        // instead of marking the window.
        wxPanel::Refresh(erase, nullptr);
        return;
    }
    const wxRect rect(area->x, area->y, area->width, area->height);
    wxPanel::Refresh(erase, &rect);
}

// A thumb larger than the range scrolls no further than one as large as
// the range, but the toolkit then shades the list's far edge as if more
// lay beyond it: the thumb is given no larger than the range.
void DwCcListCtrl::ApplyScrollbar(ListOrientation orientation, int position, int thumb, int range) {
    // With range 12 a thumb of 20 is passed as 12 and a thumb of 5 stays 5. At range 0 the thumb
    // is left as it is, since the minimum would make it 0.
    const int shown = range > 0 ? std::min(thumb, range) : thumb;
    wxPanel::SetScrollbar(ToolkitOrientation(orientation), position, shown, range, true);
}

// Reads the window's real bar; the class's own GetScrollPos would ask the model, as would the
// thumb and range getters below.
int DwCcListCtrl::WindowScrollPos(ListOrientation orientation) {
    return wxPanel::GetScrollPos(ToolkitOrientation(orientation));
}

int DwCcListCtrl::WindowScrollThumb(ListOrientation orientation) {
    return wxPanel::GetScrollThumb(ToolkitOrientation(orientation));
}

int DwCcListCtrl::WindowScrollRange(ListOrientation orientation) {
    return wxPanel::GetScrollRange(ToolkitOrientation(orientation));
}

// Posted rather than processed, so handlers run after the current change is complete. The event
// carries no row: a handler reads the selection itself, which may have changed again by then.
void DwCcListCtrl::PostSelectionChanged() {
    wxCommandEvent event(EVT_DWCC_LIST_SELECTION_CHANGED, GetId());
    event.SetEventObject(this);
    GetEventHandler()->AddPendingEvent(event);
}

// Unlike the selection event this one is processed at once, so its handlers run inside the model's
// call and before it returns.
void DwCcListCtrl::CheckToggled(int row, int column) {
    DwCcListCtrlEvent event(EVT_DWCC_LIST_CHECK_TOGGLED, this);
    event.SetRow(row);
    event.SetColumn(column);
    GetEventHandler()->ProcessEvent(event);
}

// Scrolling.

void DwCcListCtrl::OnScrollWin(wxScrollWinEvent& event) {
    // The editor is a child window placed over its cell and would be left over another row once
    // the list moves.
    CommitActiveEdit();
    ScrollWin(ModelOrientation(event.GetOrientation()), ScrollKindOf(event.GetEventType()), event.GetPosition());
}

// Both ranges depend on the client size. Skipping the event lets the toolkit and other handlers do
// their own work on the new size.
void DwCcListCtrl::OnSize(wxSizeEvent& event) {
    UpdateScrollRange();
    UpdateHorizontalScrollRange();
    event.Skip();
}

void DwCcListCtrl::OnMouseWheel(wxMouseEvent& event) {
    CommitActiveEdit();
    if (event.GetWheelDelta() == 0) return;
    // Whole notches only: rotation 240 with delta 120 gives 2 steps, while 60 gives 0 and scrolls
    // nothing.
    const int steps = event.GetWheelRotation() / event.GetWheelDelta();
    if (steps == 0) return;
    if (event.IsPageScroll()) {
        ListModel::ScrollPages(-steps);
    } else {
        // Turning the wheel away from the user is positive but moves towards the top, hence the
        // minus sign: 2 steps at 3 lines each scroll by -6 lines. The page case turns the sign
        // likewise.
        ListModel::ScrollLines(event.GetLinesPerAction() * -steps);
    }
}

// The XRC handler.

DwCcListCtrlXmlHandler::DwCcListCtrlXmlHandler() { AddWindowStyles(); }

bool DwCcListCtrlXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "DwCcListCtrl"); }

wxObject* DwCcListCtrlXmlHandler::DoCreateResource() {
    // Uses the instance the resource system passes in, if there is one, and otherwise makes a new
    // list; this is why Create is a separate step.
    XRC_MAKE_INSTANCE(list, DwCcListCtrl)
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style", 0), GetName());
    // Has to follow Create, as it needs an existing window; a font given in the resource thus
    // replaces the one taken from the parent.
    SetupWindow(list);
    return list;
}

// clang-format off
wxBEGIN_EVENT_TABLE(DwCcListCtrl, wxPanel)
    EVT_PAINT(DwCcListCtrl::OnPaint)
    EVT_SCROLLWIN(DwCcListCtrl::OnScrollWin)
    EVT_SIZE(DwCcListCtrl::OnSize)
    EVT_MOUSEWHEEL(DwCcListCtrl::OnMouseWheel)
    EVT_MOTION(DwCcListCtrl::OnMouseMove)
    EVT_LEAVE_WINDOW(DwCcListCtrl::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(DwCcListCtrl::OnCaptureLost)
    EVT_KEY_DOWN(DwCcListCtrl::OnKeyDown)
    EVT_LEFT_DOWN(DwCcListCtrl::OnLeftDown)
    EVT_LEFT_UP(DwCcListCtrl::OnLeftUp)
    EVT_LEFT_DCLICK(DwCcListCtrl::OnLeftDClick)
    EVT_COMMAND(wxID_ANY, EVT_DWCC_LIST_EDITOR_DONE, DwCcListCtrl::OnEditorDone)
wxEND_EVENT_TABLE()

}  // namespace kestrum
