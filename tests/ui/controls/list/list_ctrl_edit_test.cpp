// The list control's in-place editing inside a dialog: a click on an
// editable cell of a selected row opens the text or choice editor, Enter
// and a chosen item commit to every selected row, Escape cancels without
// closing the dialog, a click, a scroll or the wheel commit the edit that
// runs, a click that closes the drop-down on another editable cell edits
// that cell, and the owner supplies editors and vetoes starts; the events
// are recorded in their order, and a screenshot of an open editor is saved.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include <string>
#include <vector>

#include "tests/ui/app/resources/resource_test_support.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/app/bindings/control_events.h"
#include "ui/controls/choices/choice.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/list/list_ctrl.h"
#include "ui/controls/list/list_ctrl_editor.h"
#include "ui/controls/text/text_ctrl.h"

namespace {

using kestrum::DwCcListCellKind;
using kestrum::DwCcListCtrl;
using kestrum::DwCcListCtrlEvent;
using testing_support::Settle;

// Offsets from the first of these four columns, not absolute numbers: a list made with a marker
// column has them one further to the right.
enum Column { kName, kNote, kTray, kUse };

// One event the list raised: its name, row, and which editor field it
// carried.
struct Raised {
    std::string name;
    std::int64_t row;
    bool textField = false;
    bool choiceField = false;
    // Compares all four fields, so an expected sequence also fixes which editor field an event
    // carried, not just its name and row.
    bool operator==(const Raised&) const = default;
};

// GoogleTest prints the recorded events through this when a comparison fails. It finds the
// operator by the type's namespace, so it has to stay beside Raised.
std::ostream& operator<<(std::ostream& out, const Raised& raised) {
    return out << raised.name << "(" << raised.row << (raised.textField ? ", text" : "")
               << (raised.choiceField ? ", choice" : "") << ")";
}

// Text, Choice and Plain build the expected events that carried the text editor, the choice editor
// or neither of them.
Raised Text(const char* name, std::int64_t row) { return {name, row, true, false}; }
Raised Choice(const char* name, std::int64_t row) { return {name, row, false, true}; }
Raised Plain(const char* name, std::int64_t row) { return {name, row, false, false}; }

class ListEdit : public testing_support::ResourcesLoaded {
protected:
    void SetUp() override {
        dialog = new wxDialog(nullptr, wxID_ANY, "list editing", wxDefaultPosition, wxSize(480, 360));
        list = MakeList(false);
        // By default a wxDialog answers Escape by way of its wxID_CANCEL button, so the dialog
        // needs this one for Escape to close it when no edit runs.
        cancel = new wxButton(dialog, wxID_CANCEL, "Cancel", wxPoint(10, 290));
        Record(list);
        dialog->Show();
        Settle();
    }
    // At once, while the recorder still exists: an edit that still runs
    // may commit when the editor loses the focus.
    void TearDown() override { delete dialog; }

    DwCcListCtrl* MakeList(bool marker) {
        auto* made = new DwCcListCtrl;
        EXPECT_TRUE(made->Create(dialog, wxID_ANY, wxPoint(10, 10), wxSize(440, 260), 0, "LIST"));
        if (marker) made->AppendColumn("", kestrum::DwCcListAlignment::Left, true);
        // The number of columns already there: 1 with the marker column, otherwise 0. The cell
        // columns below are counted from it.
        const int first = made->GetColumnCount();
        for (const char* label : {"Name", "Note", "Tray", "Use"}) made->AppendColumn(label);
        kestrum::DwCcListCtrlUpdateGuard guard(made);
        for (int row = 0; row < 30; ++row) {
            made->AppendRow(nullptr);
            // The list writes an edited text of this kind into the cells itself; the tests that
            // rename rows bind no handler for it.
            made->SetCellKind(row, first + kName, DwCcListCellKind::ListEditedText);
            made->SetCellText(row, first + kName, wxString::Format("Name %d", row));
            made->SetCellKind(row, first + kNote, DwCcListCellKind::OwnerEditedText);
            made->SetCellText(row, first + kNote, wxString::Format("Note %d", row));
            // For this kind the owner has to store the result: the choice test writes the chosen
            // item into the cell in its own apply handler.
            made->SetCellKind(row, first + kTray, DwCcListCellKind::Choice);
            made->SetCellText(row, first + kTray, "Tray 1");
            made->SetCellKind(row, first + kUse, DwCcListCellKind::CheckBox);
        }
        made->FitAllColumns();
        return made;
    }

    // Records every edit event the list raises and lets the list's own
    // handling run after it.
    void Record(DwCcListCtrl* recorded) {
        const std::pair<const char*, wxEventTypeTag<DwCcListCtrlEvent>> types[] = {
            {"text request", kestrum::EVT_DWCC_LIST_TEXT_EDITOR_REQUEST},
            {"text begin", kestrum::EVT_DWCC_LIST_TEXT_EDIT_BEGIN},
            {"text changing", kestrum::EVT_DWCC_LIST_TEXT_EDIT_CHANGING},
            {"text apply", kestrum::EVT_DWCC_LIST_TEXT_EDIT_APPLY},
            {"text end", kestrum::EVT_DWCC_LIST_TEXT_EDIT_END},
            {"choice request", kestrum::EVT_DWCC_LIST_CHOICE_EDITOR_REQUEST},
            {"choice begin", kestrum::EVT_DWCC_LIST_CHOICE_EDIT_BEGIN},
            {"choice apply", kestrum::EVT_DWCC_LIST_CHOICE_EDIT_APPLY},
            {"choice end", kestrum::EVT_DWCC_LIST_CHOICE_EDIT_END},
        };
        for (const auto& [name, type] : types) {
            // wxWidgets calls the handler bound last first. A handler that a test binds later
            // therefore runs before this one, and must skip the event for it to be recorded at
            // all. The name is copied into the lambda because the handler outlives the loop.
            recorded->Bind(type, [this, recorded, name = std::string(name)](DwCcListCtrlEvent& event) {
                EXPECT_EQ(event.GetEventObject(), recorded);
                // The event's id says nothing about the list, so the event object is what tells a
                // handler which list raised it.
                EXPECT_EQ(event.GetId(), wxID_ANY);
                raised.push_back(
                    {name, event.GetRow(), event.GetTextEditor() != nullptr, event.GetChoiceEditor() != nullptr});
                event.Skip();
            });
        }
        recorded->Bind(kestrum::EVT_DWCC_LIST_EDITOR_DONE, [this](wxCommandEvent& event) {
            // This event is a plain command event without a row, so -1 stands in its place. It is
            // posted, not sent, and shows up in the record only after pending events have been
            // processed.
            raised.push_back(Plain("done", -1));
            event.Skip();
        });
    }

    void Select(std::initializer_list<int> rows) {
        // The rows are added to the selection there is, so a test that needs a fresh one has to
        // clear the old one first.
        for (int row : rows) list->SelectRow(row, kestrum::kSelectRow, false);
    }
    wxPoint CellCentre(int row, int column) {
        kestrum::ListRect cell;
        // The rectangle is in the list's client coordinates, as mouse events expect them; the
        // simulator needs them converted to the screen.
        EXPECT_TRUE(list->GetCellRect(row, column, cell));
        return {cell.x + cell.width / 2, cell.y + cell.height / 2};
    }
    wxWindow* Editor() const {
        // The active editor is the object that runs the edit, and GetEditor gives the control it
        // shows. Null means that no edit is running.
        return list->GetActiveEditor() != nullptr ? list->GetActiveEditor()->GetEditor() : nullptr;
    }
    void Key(wxEventType type, wxWindow* window, int key) {
        // The event goes straight to the window's handlers and no native key is pressed, so it
        // types nothing; the tests change the editor's text themselves.
        wxKeyEvent event(type);
        event.SetEventObject(window);
        event.m_keyCode = key;
        window->GetEventHandler()->ProcessEvent(event);
    }
    // Lets the posted done events arrive.
    void Finish() { wxTheApp->ProcessPendingEvents(); }

    wxDialog* dialog = nullptr;
    DwCcListCtrl* list = nullptr;
    wxButton* cancel = nullptr;
    std::vector<Raised> raised;
};

TEST_F(ListEdit, EnterCommitsTheTextToTheEditedRowAndEverySelectedRow) {
    for (int enter : {int{WXK_RETURN}, int{WXK_NUMPAD_ENTER}}) {
        // Both passes use the same list, so the record and the selection of the first have to be
        // dropped before the second. The cell text also differs by then, which is why it is read
        // anew below.
        raised.clear();
        list->SelectRow(-1, kestrum::kDeselectRow, true);
        Select({2, 5});
        const wxString before = list->GetCellText(5, kName);
        list->ClickCell(5, kName);
        auto* editor = kestrum::ObjectAs<kestrum::DwCcTextCtrl>(Editor());
        ASSERT_NE(editor, nullptr) << enter;
        EXPECT_TRUE(editor->IsShown());
        EXPECT_EQ(editor->GetValue(), before);
        EXPECT_EQ(editor->GetName(), "text");
        EXPECT_TRUE(editor->HasFlag(wxTE_PROCESS_ENTER));
        // While an edit runs, the dialog has no escape id, so that Escape reaches the editor and
        // does not close the dialog. The end of the edit puts wxID_ANY back.
        EXPECT_EQ(dialog->GetEscapeId(), wxID_NONE);

        // ChangeValue raises no text event. The key release sent after it is what brings the "text
        // changing" event expected below.
        editor->ChangeValue(wxString::Format("Renamed %d", enter));
        Key(wxEVT_KEY_UP, editor, 'D');
        Key(wxEVT_CHAR, editor, enter);
        // On commit the editor is hidden at once, but its window is destroyed only with the
        // pending events; the list has no children left after Finish.
        EXPECT_FALSE(editor->IsShown());
        EXPECT_EQ(list->GetActiveEditor(), nullptr);
        EXPECT_EQ(dialog->GetEscapeId(), wxID_ANY);
        for (int row : {5, 2}) EXPECT_EQ(list->GetCellText(row, kName), wxString::Format("Renamed %d", enter));
        EXPECT_EQ(list->GetCellText(3, kName), L"Name 3");
        Finish();
        // The edited row is applied first, then the other selected one, although row 2 stands
        // higher. A commit raises no "text end"; that event belongs to a cancelled edit.
        EXPECT_EQ(raised,
                  (std::vector<Raised>{Plain("text request", 5), Text("text begin", 5), Text("text changing", 5),
                                       Text("text apply", 5), Text("text apply", 2), Plain("done", -1)}));
        EXPECT_TRUE(list->GetChildren().empty());
    }
}

TEST_F(ListEdit, EscapeCancelsTheEditAndLeavesTheDialogOpenWithItsEscapeBack) {
    Select({5});
    list->ClickCell(5, kName);
    wxWindow* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // A dialog handles Escape in this hook, before the key gets to the focused control. Sending it
    // directly shows that the dialog ignores it while the edit runs.
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.m_keyCode = WXK_ESCAPE;
    hook.SetEventObject(editor);
    dialog->GetEventHandler()->ProcessEvent(hook);
    EXPECT_TRUE(dialog->IsShown());

    static_cast<wxTextCtrl*>(editor)->ChangeValue("Dropped");
    // The key itself, sent to the editor, is what cancels: the changed text is dropped, and "text
    // end" is raised with no apply.
    Key(wxEVT_CHAR, editor, WXK_ESCAPE);
    EXPECT_EQ(list->GetActiveEditor(), nullptr);
    EXPECT_EQ(list->GetCellText(5, kName), L"Name 5");
    EXPECT_TRUE(dialog->IsShown());
    Finish();
    EXPECT_EQ(raised, (std::vector<Raised>{Plain("text request", 5), Text("text begin", 5), Text("text end", 5),
                                           Plain("done", -1)}));

    // The dialog's own Escape works again.
    dialog->GetEventHandler()->ProcessEvent(hook);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(ListEdit, AClickEditsOnlyACellOfASelectedRowOrBesideAnActiveMarker) {
    struct Case {
        const char* name;
        bool marker;
        bool selected;
        bool shift;
        bool edits;
    };
    const Case cases[] = {
        {"an unselected row is only selected", false, false, false, false},
        {"a selected row is edited", false, true, false, true},
        {"Shift never edits", false, true, true, false},
        {"beside an active marker at once", true, false, false, true},
    };
    for (const Case& c : cases) {
        // The list with a marker is made for this one case, over the shared list and without the
        // recorder, and is destroyed at the end of the pass.
        DwCcListCtrl* clicked = c.marker ? MakeList(true) : list;
        // Counted from the right end, so it fits both lists: 4 - 4 + 1 = 1 without the marker and
        // 5 - 4 + 1 = 2 with it.
        const int column = clicked->GetColumnCount() - 4 + kNote;
        clicked->SelectRow(-1, kestrum::kDeselectRow, true);
        if (c.selected) clicked->SelectRow(4, kestrum::kSelectRow, false);
        kestrum::ListRect cell;
        ASSERT_TRUE(clicked->GetCellRect(4, column, cell));
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetEventObject(clicked);
        down.SetPosition({cell.x + cell.width / 2, cell.y + cell.height / 2});
        down.m_shiftDown = c.shift;
        clicked->GetEventHandler()->ProcessEvent(down);
        // The click leaves the row selected in each case, also where it starts no edit.
        EXPECT_TRUE(clicked->IsRowSelected(4)) << c.name;
        EXPECT_EQ(clicked->GetActiveEditor() != nullptr, c.edits) << c.name;
        // Ends the edit before the next case. A click during a running edit would just commit it
        // and neither select nor edit anything.
        if (clicked->GetActiveEditor() != nullptr) clicked->GetActiveEditor()->Commit();
        if (c.marker) clicked->Destroy();
    }
}

TEST_F(ListEdit, AClickAScrollOrTheWheelCommitsTheEditThatRuns) {
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(CellCentre(8, kName));
    wxScrollWinEvent scroll(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 1;
    const std::pair<const char*, wxEvent*> actions[] = {{"click", &down}, {"scroll", &scroll}, {"wheel", &wheel}};
    for (const auto& [name, action] : actions) {
        // The scroll of an earlier pass may have moved the rows, so the list goes back to the top,
        // where row 1 is in view for the editor.
        list->ScrollToRow(0);
        list->BeginTextEdit(1, kNote);
        ASSERT_NE(Editor(), nullptr) << name;
        // Drops the request and begin events, so the record holds just what the action raises. The
        // posted "done" is not in it either, as no pending events are processed inside the loop.
        raised.clear();
        action->SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(*action);
        EXPECT_EQ(list->GetActiveEditor(), nullptr) << name;
        EXPECT_EQ(raised, std::vector<Raised>{Text("text apply", 1)}) << name;
    }
    // The click only committed: it neither selected the row nor began an
    // edit there.
    EXPECT_FALSE(list->IsRowSelected(8));
    Finish();
    EXPECT_TRUE(list->GetChildren().empty());
}

TEST_F(ListEdit, AVetoedBeginShowsNoEditorAndEndsWithoutEvents) {
    list->Bind(kestrum::EVT_DWCC_LIST_TEXT_EDIT_BEGIN, [](DwCcListCtrlEvent& event) {
        // The veto refuses the start after the editor has been requested and made. The event is
        // still skipped, so that the recorder and the list itself get to see it.
        event.SetVeto(1);
        event.Skip();
    });
    list->BeginTextEdit(3, kName);
    EXPECT_EQ(list->GetActiveEditor(), nullptr);
    EXPECT_TRUE(list->GetChildren().empty());
    Finish();
    // Neither an end nor a "done" follows a refused start, so an owner cannot count on them to
    // undo what it prepared in the request or begin event.
    EXPECT_EQ(raised, (std::vector<Raised>{Plain("text request", 3), Text("text begin", 3)}));
}

TEST_F(ListEdit, AnOwnersPlainTextEditorIsUsedWithoutTheEditorField) {
    // Kept by the owner itself, because the begin and apply events bring no editor when it is a
    // plain wxTextCtrl.
    wxTextCtrl* supplied = nullptr;
    list->Bind(kestrum::EVT_DWCC_LIST_TEXT_EDITOR_REQUEST, [&](DwCcListCtrlEvent& event) {
        // Handed over without a native window: Create is not called here, and the parent and the
        // text checked below come from the list.
        supplied = new wxTextCtrl;
        event.SetTextEditor(supplied);
        event.Skip();
    });
    list->BeginTextEdit(3, kNote);
    ASSERT_NE(supplied, nullptr);
    EXPECT_EQ(Editor(), supplied);
    EXPECT_EQ(supplied->GetParent(), list);
    EXPECT_EQ(supplied->GetValue(), "Note 3");
    Key(wxEVT_CHAR, supplied, WXK_RETURN);
    // Only the request carries the editor: the owner put it there.
    EXPECT_EQ(raised, (std::vector<Raised>{Text("text request", 3), Plain("text begin", 3), Plain("text apply", 3)}));
}

TEST_F(ListEdit, AChosenItemAppliesToEverySelectedRowAndACancelledListEndsTheEdit) {
    list->Bind(kestrum::EVT_DWCC_LIST_CHOICE_EDIT_BEGIN, [this](DwCcListCtrlEvent& event) {
        auto* choice = kestrum::ObjectAs<kestrum::DwCcChoice>(event.GetChoiceEditor());
        ASSERT_NE(choice, nullptr);
        EXPECT_FALSE(choice->IsShown());
        // The choice arrives hidden and empty. This handler has to fill it and select the current
        // item before the drop-down opens.
        EXPECT_EQ(choice->GetCount(), 0u);
        for (const char* tray : {"Tray 1", "Tray 2", "Tray 3"}) choice->Append(tray);
        choice->SetSelection(choice->FindString(list->GetCellText(event.GetRow(), kTray)));
        event.Skip();
    });
    list->Bind(kestrum::EVT_DWCC_LIST_CHOICE_EDIT_APPLY, [this](DwCcListCtrlEvent& event) {
        auto* choice = kestrum::ObjectAs<kestrum::DwCcChoice>(event.GetChoiceEditor());
        // Runs once for each selected row, with the row in the event, so the chosen text is
        // written to row 4 and then to row 7.
        list->SetCellText(event.GetRow(), kTray, choice->GetString(choice->GetSelection()));
        event.Skip();
    });
    Select({7, 4});
    list->ClickCell(4, kTray);
    auto* choice = kestrum::ObjectAs<kestrum::DwCcChoice>(Editor());
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->IsPopupShown());
    EXPECT_EQ(dialog->GetEscapeId(), wxID_NONE);
    auto* items = kestrum::ObjectAs<wxVListBox>(choice->GetPopupControl()->GetControl());
    ASSERT_NE(items, nullptr);
    const wxRect third = items->GetItemRect(2);
    // Plays a click on the third item, index 2, as motion, press and release, at a point 4 pixels
    // in from its left edge and halfway down.
    for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetEventObject(items);
        event.SetPosition(third.GetPosition() + wxPoint(4, third.GetHeight() / 2));
        items->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(list->GetActiveEditor(), nullptr);
    EXPECT_EQ(dialog->GetEscapeId(), wxID_ANY);
    for (int row : {4, 7}) EXPECT_EQ(list->GetCellText(row, kTray), L"Tray 3") << row;
    Finish();
    EXPECT_EQ(raised, (std::vector<Raised>{Plain("choice request", 4), Choice("choice begin", 4),
                                           Choice("choice apply", 4), Choice("choice apply", 7), Plain("done", -1)}));

    raised.clear();
    list->BeginChoiceEdit(4, kTray);
    // Fetched again, because the editor of the first edit is gone and each edit makes a new one.
    choice = kestrum::ObjectAs<kestrum::DwCcChoice>(Editor());
    ASSERT_NE(choice, nullptr);
    // Closing the drop-down without a choice cancels the edit. Rows 4 and 7 are still selected,
    // but a single end event comes, for the edited row.
    choice->Dismiss();
    EXPECT_EQ(list->GetActiveEditor(), nullptr);
    EXPECT_EQ(list->GetCellText(4, kTray), L"Tray 3");
    Finish();
    EXPECT_EQ(raised, (std::vector<Raised>{Plain("choice request", 4), Choice("choice begin", 4),
                                           Choice("choice end", 4), Plain("done", -1)}));
}

// The left button is really held down (the list reads the mouse state)
// over another editable cell when the drop-down closes.
TEST_F(ListEdit, AClickThatClosesTheDropDownOnAnotherEditableCellEditsThatCell) {
    // Row 6 has to be selected as well, since a click edits a cell only in a row that was already
    // selected.
    Select({4, 6});
    list->BeginChoiceEdit(4, kTray);
    auto* choice = kestrum::ObjectAs<kestrum::DwCcChoice>(Editor());
    ASSERT_NE(choice, nullptr);
    raised.clear();
    const wxPoint target = list->ClientToScreen(CellCentre(6, kNote));
    wxUIActionSimulator simulator;
    simulator.MouseMove(target);
    simulator.MouseDown();
    // The simulated press reaches the mouse state with a delay; this waits for it in steps of 10
    // ms, for about a second at most.
    for (int wait = 0; wait < 100 && !wxGetMouseState().LeftIsDown(); ++wait) wxMilliSleep(10);
    ASSERT_TRUE(wxGetMouseState().LeftIsDown());
    // The press may already have closed the drop-down. Otherwise it is closed here, while the
    // button is still held down over the other cell.
    if (choice->IsPopupShown()) choice->Dismiss();
    ASSERT_NE(list->GetActiveEditor(), nullptr);
    EXPECT_EQ(list->GetActiveEditor()->GetRow(), 6);
    EXPECT_EQ(list->GetActiveEditor()->GetColumn(), kNote);
    // The edit of row 4 has ended before the editor for row 6 is requested, so two edits never
    // overlap in this sequence.
    EXPECT_EQ(raised, (std::vector<Raised>{Choice("choice end", 4), Plain("text request", 6), Text("text begin", 6)}));
    list->GetActiveEditor()->Commit();
    // The simulator holds down the real button of the display, which would otherwise stay pressed
    // for whatever runs next.
    simulator.MouseUp();
    Settle();
}

TEST_F(ListEdit, AListGoingAwayDuringAnEditRaisesNoMoreEvents) {
    list->BeginTextEdit(2, kName);
    ASSERT_NE(Editor(), nullptr);
    raised.clear();
    // A child window is destroyed at once, together with its editor. The loss of the editor must
    // not pass for a commit or a cancel, so the record stays empty even after pending events.
    list->Destroy();
    Finish();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(dialog->GetEscapeId(), wxID_NONE);
}

TEST_F(ListEdit, AnOpenEditorIsPaintedAndSavedAsAScreenshot) {
    Select({1, 2});
    list->ClickCell(2, kName);
    ASSERT_NE(Editor(), nullptr);
    // Lets the pending paint events run, so that the picture shows the open editor.
    Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(dialog, "list_ctrl_editing.png"));
}

}  // namespace
