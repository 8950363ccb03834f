/*
 * Runs one in-place edit as an event handler pushed onto the editor window, so keys, focus changes
 * and choice picks arrive here before the editor's own handlers see them. Apart from Abandon, the
 * ways out end in Close; Enter, a picked choice and a committed text go through Apply first.
 * closed_ and applied_ are set before events go out or windows change, so a nested focus loss or a
 * second call does not end the edit twice. The dialog's Escape id is borrowed from construction
 * until the edit ends.
 */
#include "ui/controls/list/list_ctrl_editor.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "ui/app/bindings/control_events.h"
#include "ui/controls/choices/choice.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/list/list_ctrl.h"
#include "ui/controls/text/text_ctrl.h"

namespace kestrum {

namespace {

// The dialog the list sits in, null for another top-level window.
wxDialog* DialogOf(wxWindow* window) { return ObjectAs<wxDialog>(wxGetTopLevelParent(window)); }

}  // namespace

DwCcListCtrlEditor::DwCcListCtrlEditor(DwCcListCtrl* list, wxWindow* editor, int row, int column)
    : list_(list), editor_(editor), row_(row), column_(column) {
    editor_->PushEventHandler(this);
    TakeEscapeId();
}

DwCcListCtrlEditor::~DwCcListCtrlEditor() {
    Close();
    if (!editor_->IsBeingDeleted()) editor_->Destroy();
}

// Escape ends the edit, not the dialog, while the edit runs.
void DwCcListCtrlEditor::TakeEscapeId() {
    wxDialog* dialog = DialogOf(list_);
    if (dialog == nullptr) return;
    savedEscapeId_ = dialog->GetEscapeId();
    dialog->SetEscapeId(wxID_NONE);
    escapeTaken_ = true;
}

void DwCcListCtrlEditor::RestoreEscapeId() {
    // ApplyAndClose restores the id and Close then asks again; the flag turns the second call into
    // a no-op.
    if (!escapeTaken_) return;
    escapeTaken_ = false;
    if (wxDialog* dialog = DialogOf(list_)) dialog->SetEscapeId(savedEscapeId_);
}

bool DwCcListCtrlEditor::IsChoiceEdit() const { return ObjectAs<DwCcChoice>(editor_) != nullptr; }

void DwCcListCtrlEditor::Commit() {
    if (closed_) return;
    if (!IsChoiceEdit()) Apply();
    Close();
}

void DwCcListCtrlEditor::Apply() {
    if (applied_) return;
    // Set before the events go out: a handler that opens a message box takes the focus from the
    // editor, and OnKillFocus must not commit a second time.
    applied_ = true;
    const wxEventType type = IsChoiceEdit() ? EVT_DWCC_LIST_CHOICE_EDIT_APPLY : EVT_DWCC_LIST_TEXT_EDIT_APPLY;
    list_->ForEachAffectedRow(row_, [&](int row) { list_->SendEditEvent(type, row, column_, editor_); });
}

void DwCcListCtrlEditor::Close() {
    if (closed_) return;
    closed_ = true;
    RestoreEscapeId();
    const bool deleting = editor_->IsBeingDeleted();
    if (!applied_ && !deleting) {
        const wxEventType type = IsChoiceEdit() ? EVT_DWCC_LIST_CHOICE_EDIT_END : EVT_DWCC_LIST_TEXT_EDIT_END;
        list_->SendEditEvent(type, row_, column_, editor_);
    }
    // Popped before Hide, because hiding a focused window takes its focus away and the loss would
    // come back to this handler.
    editor_->RemoveEventHandler(this);
    if (!deleting) {
        const bool hadFocus = editor_->HasFocus();
        editor_->Hide();
        if (hadFocus) list_->SetFocus();
    }
    list_->EditorDone(this);
}

void DwCcListCtrlEditor::Abandon() {
    if (closed_) return;
    closed_ = true;
    escapeTaken_ = false;
    editor_->RemoveEventHandler(this);
}

void DwCcListCtrlEditor::ApplyAndClose() {
    // The Escape id goes back before the apply events, so their handlers already find the dialog
    // with its usual Escape.
    RestoreEscapeId();
    Apply();
    Close();
}

void DwCcListCtrlEditor::OnChar(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: ApplyAndClose(); break;
    case WXK_ESCAPE: Close(); break;
    default: event.Skip(); break;
    }
}

void DwCcListCtrlEditor::OnKeyUp(wxKeyEvent&) {
    if (ObjectAs<DwCcTextCtrl>(editor_) == nullptr) return;
    list_->SendEditEvent(EVT_DWCC_LIST_TEXT_EDIT_CHANGING, row_, column_, editor_);
}

void DwCcListCtrlEditor::OnKillFocus(wxFocusEvent& event) {
    // Skipped so that the native control also processes the loss of focus.
    event.Skip();
    if (!closed_ && !applied_) Commit();
}

// The editor's own handlers hear the pick before the list applies it, so
// that an editor bound to a setting changes it as any bound choice does.
void DwCcListCtrlEditor::OnChoiceSelected(wxCommandEvent& event) {
    if (closed_ || applied_) return;
    if (wxEvtHandler* editorHandlers = GetNextHandler()) editorHandlers->ProcessEventLocally(event);
    ApplyAndClose();
}

// clang-format off
wxBEGIN_EVENT_TABLE(DwCcListCtrlEditor, wxEvtHandler)
    EVT_CHAR(DwCcListCtrlEditor::OnChar)
    EVT_KEY_UP(DwCcListCtrlEditor::OnKeyUp)
    EVT_KILL_FOCUS(DwCcListCtrlEditor::OnKillFocus)
    EVT_CHOICE(wxID_ANY, DwCcListCtrlEditor::OnChoiceSelected)
wxEND_EVENT_TABLE()
// clang-format on

}  // namespace kestrum
