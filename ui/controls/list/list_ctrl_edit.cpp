// The list's in-place editing: placing a text or choice editor over a
// cell, the owner's say in it (supplying the editor, filling the choice,
// vetoing the start), the events of the edit, ending the edit that runs,
// and the list's own storing of ListEditedText cells.
#include <wx/utils.h>

#include <algorithm>

#include "ui/app/bindings/control_events.h"
#include "ui/controls/choices/choice.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/list/list_ctrl.h"
#include "ui/controls/list/list_ctrl_editor.h"
#include "ui/controls/model/choice_selection.h"
#include "ui/controls/model/list_editor_rect.h"
#include "ui/controls/text/text_ctrl.h"

namespace kestrum {

wxWindow* DwCcListCtrl::CreateTextEditor() { return new DwCcTextCtrl; }

wxWindow* DwCcListCtrl::CreateChoiceEditor() { return new DwCcChoice; }

int DwCcListCtrl::SendEditEvent(wxEventType type, int row, int column, wxWindow* editor) {
    DwCcListCtrlEvent event(type, this);
    event.SetRow(row);
    event.SetColumn(column);
    if (ObjectAs<DwCcTextCtrl>(editor) != nullptr) event.SetTextEditor(editor);
    if (ObjectAs<DwCcChoice>(editor) != nullptr) event.SetChoiceEditor(editor);
    GetEventHandler()->ProcessEvent(event);
    return event.GetVeto();
}

// The editor's rectangle over a shown cell, scrolled into view first.
bool DwCcListCtrl::PlaceEditor(int row, int column, wxRect& place) {
    if (row < 0 || row >= GetRowCount(DwCcListRowSet::All) || !IsRowShown(row)) return false;
    if (column < 0 || column >= GetColumnCount()) return false;
    EnsureRowVisible(row);
    ListRect cell;
    if (!GetCellRect(row, column, cell)) return false;
    const ListRect editor = EditorRectForCell(cell, ClientWidth(), ClientHeight());
    place = wxRect(editor.x, editor.y, editor.width, editor.height);
    return true;
}

// The editor a handler of the request supplies, else the factory's.
wxWindow* DwCcListCtrl::RequestEditor(wxEventType type, int row, int column) {
    DwCcListCtrlEvent request(type, this);
    request.SetRow(row);
    request.SetColumn(column);
    GetEventHandler()->ProcessEvent(request);
    const bool text = type == EVT_DWCC_LIST_TEXT_EDITOR_REQUEST;
    wxWindow* editor = text ? request.GetTextEditor() : request.GetChoiceEditor();
    if (editor == nullptr) editor = text ? CreateTextEditor() : CreateChoiceEditor();
    if (editor == nullptr) editor = text ? static_cast<wxWindow*>(new DwCcTextCtrl) : new DwCcChoice;
    // Created hidden (the toolkit's own hiding: the window does not exist
    // yet), shown when the begin event has let the edit start.
    editor->wxWindow::Show(false);
    return editor;
}

void DwCcListCtrl::StartEdit(wxWindow* editor, int row, int column) {
    editors_.push_back(std::make_unique<DwCcListCtrlEditor>(this, editor, row, column));
    activeEditor_ = editors_.back().get();
    editor->Show();
}

void DwCcListCtrl::CommitActiveEdit() {
    if (activeEditor_ != nullptr) activeEditor_->Commit();
}

// Steps shared by both editors: the place over the cell, the end of the
// edit that runs, and the editor of the owner or the factory, which must
// be of the class that can be created as this editor.
wxWindow* DwCcListCtrl::PrepareEditor(wxEventType request, const wxClassInfo* editorClass, int row, int column,
                                      wxRect& place) {
    if (!PlaceEditor(row, column, place)) return nullptr;
    CommitActiveEdit();
    wxWindow* editor = RequestEditor(request, row, column);
    if (editor->IsKindOf(editorClass)) return editor;
    delete editor;
    return nullptr;
}

// The created editor takes the cell's width and keeps its own height; the
// begin event lets the edit start or vetoes it.
bool DwCcListCtrl::LetEditStart(wxEventType begin, wxWindow* editor, int row, int column, int width) {
    editor->SetSize(wxSize(width, editor->GetSize().GetHeight()));
    if (SendEditEvent(begin, row, column, editor) != 0) {
        editor->Destroy();
        return false;
    }
    StartEdit(editor, row, column);
    return true;
}

void DwCcListCtrl::BeginTextEdit(int row, int column) {
    wxRect place;
    auto* editor = static_cast<wxTextCtrl*>(
        PrepareEditor(EVT_DWCC_LIST_TEXT_EDITOR_REQUEST, wxCLASSINFO(wxTextCtrl), row, column, place));
    if (editor == nullptr) return;
    editor->Create(this, wxID_ANY, wxString(GetCellText(row, column)), place.GetPosition(), place.GetSize(),
                   wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
    editor->SelectAll();
    if (LetEditStart(EVT_DWCC_LIST_TEXT_EDIT_BEGIN, editor, row, column, place.width)) editor->SetFocus();
}

void DwCcListCtrl::BeginChoiceEdit(int row, int column) {
    wxRect place;
    auto* editor = static_cast<DwCcChoice*>(
        PrepareEditor(EVT_DWCC_LIST_CHOICE_EDITOR_REQUEST, wxCLASSINFO(DwCcChoice), row, column, place));
    if (editor == nullptr) return;
    editor->Create(this, wxID_ANY, place.GetPosition(), place.GetSize(), 0, "choice");
    editor->Bind(EVT_DWCC_CHOICE_NOTIFY, &DwCcListCtrl::OnChoiceEditorNotify, this);
    if (LetEditStart(EVT_DWCC_LIST_CHOICE_EDIT_BEGIN, editor, row, column, place.width)) editor->ShowPopup();
}

void DwCcListCtrl::EditorDone(DwCcListCtrlEditor* editor) {
    if (activeEditor_ == editor) activeEditor_ = nullptr;
    wxCommandEvent done(EVT_DWCC_LIST_EDITOR_DONE, GetId());
    done.SetEventObject(editor);
    GetEventHandler()->AddPendingEvent(done);
}

void DwCcListCtrl::OnEditorDone(wxCommandEvent& event) {
    const auto finished = std::find_if(editors_.begin(), editors_.end(),
                                       [&](const auto& editor) { return editor.get() == event.GetEventObject(); });
    if (finished != editors_.end()) editors_.erase(finished);
}

// The drop-down closed: without a pick the edit ends; a click that closed
// it on another editable cell goes on to edit that cell.
void DwCcListCtrl::OnChoiceEditorNotify(wxCommandEvent& event) {
    event.Skip();
    if (event.GetInt() != CBN_SELENDCANCEL && event.GetInt() != CBN_CLOSEUP) return;
    if (activeEditor_ == nullptr || activeEditor_->GetEditor() != event.GetEventObject()) return;
    const int editedRow = activeEditor_->GetRow();
    const int editedColumn = activeEditor_->GetColumn();
    activeEditor_->Commit();
    ClickOtherEditableCell(editedRow, editedColumn);
}

void DwCcListCtrl::ClickOtherEditableCell(int editedRow, int editedColumn) {
    const wxMouseState mouse = wxGetMouseState();
    if (!mouse.LeftIsDown()) return;
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetState(mouse);
    down.SetPosition(ScreenToClient(mouse.GetPosition()));
    down.SetEventObject(this);
    down.SetId(GetId());
    int row = -1;
    int column = -1;
    HitTest(down.GetX(), down.GetY(), row, column);
    const bool other = row != editedRow || column != editedColumn;
    if (other && CanEditCell(row, column) && activeEditor_ == nullptr) GetEventHandler()->ProcessEvent(down);
}

// The list stores the text of its ListEditedText cells itself and fits
// the column to it again.
void DwCcListCtrl::OnOwnTextEdit(DwCcListCtrlEvent& event) {
    const int row = static_cast<int>(event.GetRow());
    const int column = static_cast<int>(event.GetColumn());
    if (!IsEnabled() || GetCellKind(row, column) != DwCcListCellKind::ListEditedText) return;
    if (!IsCellEditable(row, column)) return;
    auto* editor = ObjectAs<wxTextCtrl>(event.GetTextEditor());
    if (editor == nullptr) return;
    if (event.GetEventType() == EVT_DWCC_LIST_TEXT_EDIT_BEGIN) {
        editor->SelectAll();
    } else if (event.GetEventType() == EVT_DWCC_LIST_TEXT_EDIT_APPLY) {
        SetCellText(row, column, editor->GetValue());
        SetColumnWidth(column, GetColumn(column)->requestedWidth);
    }
}

}  // namespace kestrum
