/*
 * Puts texts into toolkit controls and reads them back, choosing the toolkit call by the control's
 * actual class. ShowText keeps the text in the control's ControlRecord and draws from there, so
 * ShowTextAgain can repeat the drawing from the full text, not from a wrapped or shortened label.
 * Top-level windows use their title, and controls without a record just take a plain label. An
 * edit field's text is read from the field itself, because typing does not reach the record.
 */
#include "installer/mfc/control_text.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>

#include "installer/mfc/button_label.h"
#include "installer/mfc/wide_text.h"
#include "winapi/controls.h"

namespace mfc {

namespace {

// Wrapped at word boundaries to the control's width; with SS_EDITCONTROL,
// like a multi-line edit control's text, without a last line that would
// show only in part.
void ShowStaticText(wxStaticText* label, const ControlRecord& record) {
    // SetLabelText shows an ampersand as it is; SetLabel takes it as the mark of a shortcut
    // letter.
    if ((record.style & SS_NOPREFIX) != 0) label->SetLabelText(ToWx(record.text));
    else label->SetLabel(ToWx(record.text));
    // Wrapping writes line breaks into the label itself, so each showing has to start from the
    // record's unbroken text.
    label->Wrap(label->GetSize().GetWidth());
    if ((record.style & SS_EDITCONTROL) == 0) return;
    // With a height of 40 and characters 15 high, 40 / 15 gives 2 whole lines. The inner maximum
    // prevents a division by zero, the outer one keeps at least one line.
    const int fitting = std::max(1, label->GetSize().GetHeight() / std::max(label->GetCharHeight(), 1));
    // The '\0' turns off the escape character, so that backslashes in a text such as a path
    // survive the split and the join.
    wxArrayString lines = wxSplit(label->GetLabel(), '\n', '\0');
    if (static_cast<int>(lines.size()) <= fitting) return;
    lines.resize(static_cast<std::size_t>(fitting));
    label->SetLabel(wxJoin(lines, '\n', '\0'));
}

// As tall as its template says, or as its mark or its wrapped label
// needs, about the same middle.
void FitButtonHeight(wxWindow* button, const ControlRecord& record) {
    const wxRect rect = button->GetRect();
    // Starts from the template's height, not the present one, so a button that grew for a long
    // label shrinks again for a short one.
    const int height = std::max(record.templateHeight, LeastButtonHeight(button));
    if (height == rect.height) return;
    // A button at y 10 with height 12 has its middle at 16; if it needs 18, it moves to 16 - 9 =
    // 7.
    const int middle = rect.y + rect.height / 2;
    button->SetSize(rect.x, middle - height / 2, rect.width, height);
}

bool IsCheckOrRadioButton(wxWindow* control) {
    return dynamic_cast<wxCheckBox*>(control) != nullptr || dynamic_cast<wxRadioButton*>(control) != nullptr;
}

// The toolkit's limit cuts a longer text; it is therefore never below the
// text the field holds.
void ApplyTextLimit(wxTextCtrl* edit, const ControlRecord& record) {
    if (record.textLimit == 0) return;
    // With a limit of 5 and 8 characters held, the field allows 8; cut down to 6 it allows 6, and
    // from 5 on the limit itself holds.
    edit->SetMaxLength(std::max<unsigned long>(record.textLimit, edit->GetValue().length()));
}

void ShowRecordedText(wxWindow* control, const ControlRecord& record) {
    if (auto* label = dynamic_cast<wxStaticText*>(control)) {
        ShowStaticText(label, record);
    } else if (IsCheckOrRadioButton(control)) {
        control->SetLabel(ToWx(record.text));
        FitButtonHeight(control, record);
    } else if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
        // An earlier limit has to go first, or it would cut the new text; ApplyTextLimit sets it
        // again afterwards.
        if (record.textLimit != 0) edit->SetMaxLength(0);
        edit->SetValue(ToWx(record.text));
        ApplyTextLimit(edit, record);
    } else {
        control->SetLabel(ToWx(record.text));
    }
}

}  // namespace

ControlRecord* RecordOf(wxWindow* control) {
    // The cast also gives null for a control that has no client object or one of another type.
    return control != nullptr ? dynamic_cast<ControlRecord*>(control->GetClientObject()) : nullptr;
}

void ShowText(wxWindow* control, std::u16string text) {
    if (control == nullptr) return;
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(control)) {
        window->SetTitle(ToWx(text));
        return;
    }
    ControlRecord* record = RecordOf(control);
    if (record == nullptr) {
        control->SetLabel(ToWx(text));
        return;
    }
    // Stored before it is shown, since ShowRecordedText reads only the record.
    record->text = std::move(text);
    ShowRecordedText(control, *record);
}

std::u16string TextOf(wxWindow* control) {
    if (control == nullptr) return {};
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(control)) return FromWx(window->GetTitle());
    // Asked before the record, which still holds the last text the program set and not what the
    // user typed since.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return FromWx(edit->GetValue());
    if (const ControlRecord* record = RecordOf(control)) return record->text;
    return FromWx(control->GetLabel());
}

void LimitEditText(wxWindow* control, unsigned long limit) {
    auto* edit = dynamic_cast<wxTextCtrl*>(control);
    if (edit == nullptr) return;
    ControlRecord* record = RecordOf(control);
    if (record == nullptr) {
        edit->SetMaxLength(limit);
        return;
    }
    // Once the user has shortened a longer text, the limit holds again.
    if (record->textLimit == 0) {
        // Changing one non-zero limit to another adds no second handler: the bound one reads the
        // record at each event and so follows the new value.
        edit->Bind(wxEVT_TEXT, [edit](wxCommandEvent& event) {
            event.Skip();
            if (const ControlRecord* limited = RecordOf(edit)) ApplyTextLimit(edit, *limited);
        });
    }
    record->textLimit = limit;
    ApplyTextLimit(edit, *record);
}

void ShowTextAgain(wxWindow* control) {
    if (ControlRecord* record = RecordOf(control)) ShowRecordedText(control, *record);
}

}  // namespace mfc
