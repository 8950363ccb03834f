// One in-place edit of a list cell: the handler that sits on the editor
// window while the edit runs. It takes the dialog's Escape for itself,
// commits on Enter, a chosen item or the loss of the focus, cancels on
// Escape, and raises the edit's apply and end events through the list.
// Its states run open, applied (optional), closed; the list deletes it
// after the edit's done event.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

namespace kestrum {

class DwCcListCtrl;

class DwCcListCtrlEditor : public wxEvtHandler {
public:
    // Pushes itself onto the editor's handler chain.
    DwCcListCtrlEditor(DwCcListCtrl* list, wxWindow* editor, int row, int column);
    // Closes an open edit and destroys the editor window unless it is
    // already being deleted.
    ~DwCcListCtrlEditor() override;
    DwCcListCtrlEditor(const DwCcListCtrlEditor&) = delete;
    DwCcListCtrlEditor& operator=(const DwCcListCtrlEditor&) = delete;

    // Ends the edit: a choice closes without applying, a text applies and
    // closes.
    void Commit();
    // Raises the apply event for the edited row and every other selected
    // row; once per edit.
    void Apply();
    // Gives the dialog its Escape back, raises the end event unless the
    // edit applied, leaves the editor and hides it; once per edit.
    void Close();
    // Leaves the editor without any event: the list goes away.
    void Abandon();

    wxWindow* GetEditor() const { return editor_; }
    int GetRow() const { return row_; }
    int GetColumn() const { return column_; }

private:
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChoiceSelected(wxCommandEvent& event);
    void TakeEscapeId();
    void RestoreEscapeId();
    bool IsChoiceEdit() const;
    void ApplyAndClose();

    DwCcListCtrl* list_;
    wxWindow* editor_;
    bool closed_ = false;
    bool applied_ = false;
    bool escapeTaken_ = false;
    int savedEscapeId_ = wxID_ANY;
    int row_;
    int column_;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
