// The self-drawn multi-column list of the settings pages: a header of
// column titles above rows of text, check box, choice and expander cells.
// The model (columns, rows, selection, sorting, scrolling and hit testing)
// is ListModel; this window measures and paints it, carries its scroll
// bars and repaints, edits cells in place and raises its events.
#pragma once

#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/app/bindings/control_events.h"
#include "ui/controls/model/list_model.h"

namespace kestrum {

class DwCcListCtrl;
class DwCcListCtrlEditor;

// The event of the list's check, editor and edit notifications. The list
// is the event object; the id is -1.
class DwCcListCtrlEvent : public wxEvent {
public:
    explicit DwCcListCtrlEvent(wxEventType type = wxEVT_NULL, DwCcListCtrl* list = nullptr);
    wxEvent* Clone() const override { return new DwCcListCtrlEvent(*this); }

    std::int64_t GetRow() const { return row_; }
    void SetRow(std::int64_t row) { row_ = row; }
    std::int64_t GetColumn() const { return column_; }
    void SetColumn(std::int64_t column) { column_ = column; }
    wxWindow* GetChoiceEditor() const { return choiceEditor_; }
    void SetChoiceEditor(wxWindow* editor) { choiceEditor_ = editor; }
    wxWindow* GetTextEditor() const { return textEditor_; }
    void SetTextEditor(wxWindow* editor) { textEditor_ = editor; }
    // Nonzero stops the edit that is about to begin.
    int GetVeto() const { return veto_; }
    void SetVeto(int veto) { veto_ = veto; }

private:
    std::int64_t row_ = -1;
    std::int64_t column_ = -1;
    wxWindow* choiceEditor_ = nullptr;
    wxWindow* textEditor_ = nullptr;
    int veto_ = 0;
};

// The states DrawListCellText draws a text in.
enum class ListTextState { Normal = 0, Grey = 1, Selected = 2 };

// Draws the text in the rectangle, shortened with an ellipsis to fit, in
// the colour of its state, or in the given colour when it is valid.
void DrawListCellText(wxDC& dc, const wxString& text, const wxRect& rect, DwCcListAlignment alignment,
                      ListTextState state, const wxColour& own = wxNullColour);

class DwCcListCtrl : public wxPanel, public ListModel, private ListModelHost {
public:
    DwCcListCtrl();
    ~DwCcListCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                const wxString& name);
    // A new font is measured again for the rows' height.
    bool SetFont(const wxFont& font) override;

    // The toolkit's texts and colours over the model's.
    int AppendColumn(const wxString& label, DwCcListAlignment alignment = DwCcListAlignment::Left, bool marker = false);
    void SetColumnLabel(int column, const wxString& text);
    void SetCellText(int row, int column, const wxString& text);
    void SetRowBackgroundColour(int row, const wxColour& colour);
    // An invalid colour gives the row the list's own text colour again.
    void SetRowTextColour(int row, const wxColour& colour);

    // Repaints and scroll bars wait for the end of an update batch.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void SetScrollbar(int orientation, int position, int thumb, int range, bool refresh = true) override;
    void SetScrollPos(int orientation, int position, bool refresh = true) override;
    int GetScrollPos(int orientation) const override;
    int GetScrollThumb(int orientation) const override;
    int GetScrollRange(int orientation) const override;
    bool ScrollLines(int lines) override { return ListModel::ScrollLines(lines); }
    bool ScrollPages(int pages) override { return ListModel::ScrollPages(pages); }
    using ListModel::HitTest;
    using wxPanel::HitTest;

    // In-place editing (list_ctrl_edit.cpp). The factories answer a new,
    // not yet created editor window: a DwCcTextCtrl and a DwCcChoice.
    virtual wxWindow* CreateTextEditor();
    virtual void BeginTextEdit(int row, int column);
    virtual wxWindow* CreateChoiceEditor();
    virtual void BeginChoiceEdit(int row, int column);
    // The edit that runs, null when none.
    DwCcListCtrlEditor* GetActiveEditor() const { return activeEditor_; }
    // Raises an edit event for the cell at once; answers its veto. The
    // editor goes into the event's field for the list's own editor
    // classes only.
    int SendEditEvent(wxEventType type, int row, int column, wxWindow* editor);
    // An edit is over: it is no longer the active one, and it is deleted
    // when the posted done event comes back.
    void EditorDone(DwCcListCtrlEditor* editor);

    // Sends a left button down and up at the centre of the cell.
    void ClickCell(int row, int column);

    // The row last drawn with a hot glyph, -1 for none.
    int GetHotRow() const { return hotRow_; }
    bool WasHeaderDrawnHot() const { return headerDrawnHot_; }
    // The column whose border the user drags, -1 for none.
    int GetResizingColumn() const { return resizingColumn_; }

private:
    // ListModelHost.
    int MeasureTextWidth(const std::wstring& text) override;
    int FontPixelHeight() override;
    int ClientWidth() override;
    int ClientHeight() override;
    int NativeHeaderHeight() override;
    bool ThemedGlyphs() override;
    int DropButtonWidth() override;
    ListColour WindowColour() override;
    void Repaint(bool erase, const ListRect* area) override;
    void ApplyScrollbar(ListOrientation orientation, int position, int thumb, int range) override;
    int WindowScrollPos(ListOrientation orientation) override;
    int WindowScrollThumb(ListOrientation orientation) override;
    int WindowScrollRange(ListOrientation orientation) override;
    void PostSelectionChanged() override;
    void CheckToggled(int row, int column) override;

    // Editing.
    bool PlaceEditor(int row, int column, wxRect& place);
    wxWindow* RequestEditor(wxEventType type, int row, int column);
    wxWindow* PrepareEditor(wxEventType request, const wxClassInfo* editorClass, int row, int column, wxRect& place);
    bool LetEditStart(wxEventType begin, wxWindow* editor, int row, int column, int width);
    void StartEdit(wxWindow* editor, int row, int column);
    void CommitActiveEdit();
    void OnEditorDone(wxCommandEvent& event);
    void OnChoiceEditorNotify(wxCommandEvent& event);
    void OnOwnTextEdit(DwCcListCtrlEvent& event);
    void ClickOtherEditableCell(int editedRow, int editedColumn);

    void OnPaint(wxPaintEvent& event);
    void OnScrollWin(wxScrollWinEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    // Keyboard and mouse (list_ctrl_input.cpp).
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void HandleKey(int key, bool shift, bool ctrl);
    void MoveOrScrollTo(int row, bool shift, bool ctrl);
    void ToggleExpanderByKey(int row, bool expand);
    bool IsToggleCell(int row, int column, DwCcListCellKind kind) const;
    void BeginEditByKind(int row, int column, DwCcListCellKind kind);
    void ForgetHotRow();

    // Painting (list_ctrl_paint.cpp).
    struct PaintState;
    void DrawRow(wxDC& dc, const PaintState& state, int row, const wxRect& rowRect);
    void DrawGridLines(wxDC& dc, const wxRect& rowRect);
    void DrawFocusRow(wxDC& dc, const wxRect& rowRect);
    void DrawCells(wxDC& dc, const PaintState& state, int row, const wxRect& rowRect);
    void DrawCheckBoxCell(wxDC& dc, const wxRect& content, bool checked, bool editable, bool hot);
    void DrawExpanderCell(wxDC& dc, wxRect& content, bool expanded, bool editable, bool hot);
    void DrawMarkerArrow(wxDC& dc, const wxRect& content);
    void DrawHeader(wxDC& dc, const PaintState& state);
    void NoteHotRow(int row);

    wxCursor resizeCursor_;
    int resizingColumn_ = -1;
    bool headerDrawnHot_ = false;
    int hotRow_ = -1;
    // The font's pixel height, measured once per font: every row's height
    // asks for it, hundreds of times in one filling of a long list.
    std::optional<int> fontPixelHeight_;
    // Every edit not yet deleted; the active one is among them.
    std::vector<std::unique_ptr<DwCcListCtrlEditor>> editors_;
    DwCcListCtrlEditor* activeEditor_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DwCcListCtrl);
    wxDECLARE_EVENT_TABLE();
};

class DwCcListCtrlXmlHandler : public wxXmlResourceHandler {
public:
    DwCcListCtrlXmlHandler();
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(DwCcListCtrlXmlHandler);
};

}  // namespace kestrum
