#include "ui/controls/leaf/label_layout.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <functional>
#include <vector>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/controls/leaf/check_box.h"
#include "ui/controls/leaf/radio_button.h"
#include "ui/controls/leaf/static_text.h"
#include "ui/controls/leaf/window_helpers.h"

namespace {

using testing_support::ControlFrame;

class LabelLayout : public ControlFrame {};

// The native label's own width for a text: what a check box with it takes
// beyond its indicator.
int NativeLabelWidth(wxWindow* parent, const wxString& text) {
    auto* box = new wxCheckBox(parent, wxID_ANY, text);
    const int width = box->GetBestSize().GetWidth() - kestrum::GetLabelIndicatorWidth(box);
    box->Destroy();
    return width;
}

TEST_F(LabelLayout, WrapsAtTheWidthTheNativeLabelTakes) {
    auto* box = new wxCheckBox(panel, wxID_ANY, wxString());
    const int twoWords = NativeLabelWidth(panel, "finishing options");
    EXPECT_EQ(kestrum::WrapWindowLabel(box, "finishing options", twoWords), "finishing options");
    EXPECT_EQ(kestrum::WrapWindowLabel(box, "finishing options", twoWords - 1), "finishing\noptions");
    EXPECT_EQ(kestrum::WrapWindowLabel(box, "finishing\r\n\r\noptions", 1000), "finishing\noptions");
    EXPECT_EQ(kestrum::WrapWindowLabel(nullptr, "finishing options", 1), "finishing options");
    const wxSize size(40, 30);
    EXPECT_TRUE(kestrum::ApplyMinSize(box, size));
    EXPECT_EQ(box->GetMinSize(), size);
    EXPECT_FALSE(kestrum::ApplyMinSize(box, size));
}

TEST_F(LabelLayout, TheIndicatorIsMeasuredOnceForTogglesOnly) {
    EXPECT_EQ(kestrum::GetLabelIndicatorWidth(panel), 0);
    EXPECT_TRUE(panel->GetChildren().empty());
    auto* check = new wxCheckBox(panel, wxID_ANY, "check");
    auto* radio = new wxRadioButton(panel, wxID_ANY, "radio");
    const int checkWidth = kestrum::GetLabelIndicatorWidth(check);
    const int radioWidth = kestrum::GetLabelIndicatorWidth(radio);
    EXPECT_GT(checkWidth, 0);
    EXPECT_GT(radioWidth, 0);
    // The measuring windows are gone at once.
    EXPECT_EQ(panel->GetChildren().size(), 2u);
    EXPECT_EQ(kestrum::GetLabelIndicatorWidth(check), checkWidth);
    EXPECT_EQ(kestrum::GetLabelIndicatorWidth(nullptr), 0);
}

// A wrapping control in a row of a page: the control, then a neighbour of
// a fixed width, the row in a column that expands it to the page's width.
struct RowCase {
    const char* kind;
    std::function<wxWindow*(wxWindow* parent, const wxString& label)> create;
};

const RowCase kRowCases[] = {
    {"check box",
     [](wxWindow* parent, const wxString& label) { return new kestrum::DwCcCheckBox(parent, wxID_ANY, label); }},
    {"radio button",
     [](wxWindow* parent, const wxString& label) {
         auto* button = new kestrum::DwCcRadioButton();
         button->Create(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxRB_SINGLE);
         return button;
     }},
    {"static text",
     [](wxWindow* parent, const wxString& label) {
         auto* text = new kestrum::DwCcStaticText();
         text->Create(parent, wxID_ANY, label);
         return text;
     }},
};

class LabelInARow : public ControlFrame {
protected:
    wxWindow* PutInRow(const RowCase& c, const wxString& label) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        wxWindow* control = c.create(panel, label);
        row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        row->Add(new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(kNeighbourWidth, 20)), 0,
                 wxALIGN_CENTER_VERTICAL);
        column->Add(row, 0, wxEXPAND | wxALL, 2);
        panel->SetSizer(column);
        frame->Show();
        return control;
    }

    void SetPageWidth(int width) {
        frame->SetClientSize(width, 300);
        panel->SetSize(frame->GetClientSize());
        panel->Layout();
    }

    static wxString Shown(wxWindow* control) {
        if (auto* text = dynamic_cast<wxStaticText*>(control)) return text->wxStaticText::GetLabel();
        if (auto* box = dynamic_cast<wxCheckBox*>(control)) return box->wxCheckBox::GetLabel();
        return dynamic_cast<wxRadioButton*>(control)->wxRadioButton::GetLabel();
    }

    // What a fresh native control of the kind needs to show the text whole.
    wxSize NativeNeed(const RowCase& c, const wxString& text) const {
        wxWindow* fresh = c.create(panel, text);
        if (auto* box = dynamic_cast<wxCheckBox*>(fresh)) box->wxCheckBox::SetLabel(text);
        if (auto* button = dynamic_cast<wxRadioButton*>(fresh)) button->wxRadioButton::SetLabel(text);
        if (auto* label = dynamic_cast<wxStaticText*>(fresh)) label->wxStaticText::SetLabel(text);
        const wxSize need = fresh->GetBestSize();
        fresh->Destroy();
        return need;
    }

    // Whole: as wide and as high as a native control needs for what it shows.
    void ExpectWhole(const RowCase& c, wxWindow* control) const {
        const wxSize need = NativeNeed(c, Shown(control));
        EXPECT_GE(control->GetSize().GetWidth(), need.GetWidth());
        EXPECT_GE(control->GetSize().GetHeight(), need.GetHeight());
    }

    static std::vector<wxString> Words(const wxString& text) {
        std::vector<wxString> words;
        wxStringTokenizer tokens(text, " \n");
        while (tokens.HasMoreTokens()) words.push_back(tokens.GetNextToken());
        return words;
    }

    static constexpr int kNeighbourWidth = 80;
};

TEST_F(LabelInARow, StandsOnOneLineWhereTheRowHasRoomAndWrapsAtWordsWhereNot) {
    const wxString label = "External Finisher Mode";
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.kind);
        wxWindow* control = PutInRow(c, label);
        SetPageWidth(480);
        EXPECT_EQ(Shown(control), label);
        ExpectWhole(c, control);
        const int oneLineHeight = control->GetSize().GetHeight();

        const int wordWidth = control->GetTextExtent("External").GetWidth();
        SetPageWidth(kNeighbourWidth + 5 + 4 + wordWidth + 40);
        const wxString wrapped = Shown(control);
        EXPECT_TRUE(wrapped.Contains("\n"));
        EXPECT_EQ(Words(wrapped), Words(label));
        ExpectWhole(c, control);
        EXPECT_GT(control->GetSize().GetHeight(), oneLineHeight);

        // Wide again, it stands on one line again.
        SetPageWidth(480);
        EXPECT_EQ(Shown(control), label);
        EXPECT_EQ(control->GetSize().GetHeight(), oneLineHeight);
        panel->SetSizer(nullptr, true);
        panel->DestroyChildren();
    }
}

TEST_F(LabelInARow, ALongWordStaysWholeAndUncutWhereItsRowIsNarrow) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.kind);
        // Room for the word, not for the neighbour beside it.
        wxWindow* control = PutInRow(c, "Querformat");
        SetPageWidth(kNeighbourWidth + 70);
        EXPECT_EQ(Shown(control), "Querformat");
        ExpectWhole(c, control);
        panel->SetSizer(nullptr, true);
        panel->DestroyChildren();
    }
}

// Two stretching columns share the row: each label wraps within its half,
// so that the row never asks for more than the page.
TEST_F(LabelInARow, LabelsOfStretchingColumnsWrapWithinTheirShare) {
    const wxString label = "Copyright (C) 2019 - 2026 and all rights reserved";
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.kind);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        wxWindow* left = c.create(panel, label);
        wxWindow* right = c.create(panel, "Version");
        row->Add(left, 1, wxALIGN_BOTTOM);
        row->Add(right, 1, wxALIGN_BOTTOM);
        panel->SetSizer(row);
        frame->Show();
        const int page = left->GetTextExtent(label).GetWidth() * 3 / 2;
        SetPageWidth(page);
        EXPECT_LE(row->GetMinSize().GetWidth(), page);
        EXPECT_TRUE(Shown(left).Contains("\n"));
        EXPECT_EQ(Words(Shown(left)), Words(label));
        ExpectWhole(c, left);
        EXPECT_EQ(Shown(right), "Version");
        panel->SetSizer(nullptr, true);
        panel->DestroyChildren();
    }
}

// A label of a fixed least width whose row gives it more, as a stretching
// label column does, uses what it is given: it wraps no earlier than the
// width it has.
TEST_F(LabelInARow, AFixedWidthLabelGivenMoreRoomUsesIt) {
    const wxString label = "Spine Corner Forming Strength";
    auto* text = new kestrum::DwCcStaticText();
    text->Create(panel, wxID_ANY, label, wxDefaultPosition, wxSize(60, -1));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(text, 2, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(kNeighbourWidth, 20)), 3, wxALIGN_CENTER_VERTICAL);
    panel->SetSizer(row);
    frame->Show();
    SetPageWidth(text->GetTextExtent(label).GetWidth() * 3);
    ASSERT_GT(text->GetSize().GetWidth(), text->GetTextExtent(label).GetWidth());
    EXPECT_EQ(Shown(text), label);
    ExpectWhole(kRowCases[2], text);
}

// A toggle whose font turns bold after its row was laid out (a page shows
// its Bold option in bold) measures its label anew: the toolkit is never
// given less width than its own label needs in the new font.
TEST_F(LabelInARow, AToggleWhoseFontChangesAfterItsLayoutStaysWhole) {
    for (const RowCase& c : {kRowCases[0], kRowCases[1]}) {
        SCOPED_TRACE(c.kind);
        wxWindow* control = PutInRow(c, "Bold");
        SetPageWidth(400);
        const int regular = control->GetSize().GetWidth();
        kestrum::SetWindowFontBold(control);
        panel->Layout();
        testing_support::Settle();
        int nativeLeast = 0;
        gtk_widget_get_preferred_width(static_cast<GtkWidget*>(control->GetHandle()), &nativeLeast, nullptr);
        EXPECT_GT(nativeLeast, regular);
        EXPECT_GE(control->GetSize().GetWidth(), nativeLeast);
        panel->SetSizer(nullptr, true);
        panel->DestroyChildren();
    }
}

}  // namespace
