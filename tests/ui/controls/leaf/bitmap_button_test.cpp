/*
 * Checks a picture button: its bitmaps for each state and their scaling, the selected look, the
 * places of picture, label and corner text, the label space shared in a row, and the renewal of
 * measurements and drawings after a change. Most tests ask the button for sizes and positions; one
 * compares the pixels of a changed button with those of a newly made one. The fixture supplies one
 * button from XRC, and tests that need other flags, sizes or neighbours build theirs on the
 * fixture's panel.
 */
#include "ui/controls/leaf/bitmap_button.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/textctrl.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"

namespace {

using kestrum::DwCcBitmapButton;
using State = DwCcBitmapButton::State;
using testing_support::EventCounter;

// Expected positions further down rest on the size of 62 by 80, on wxBU_TOP and on the absence of
// wxBU_AUTODRAW and of a border.
constexpr char kButtonPanel[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="BUTTON_PANEL">
    <object class="wxBitmapButton" name="PAGE_BUTTON" subclass="DwCcBitmapButton">
      <bitmap stock_id="wxART_INFORMATION" stock_client="wxART_BUTTON"/>
      <size>62,80</size>
      <style>wxBU_TOP|wxNO_BORDER</style>
    </object>
  </object>
</resource>
)";

class BitmapButton : public testing_support::ControlFrame {
protected:
    BitmapButton() {
        wxPanel* page = LoadXrcPanel("bitmap_button_test.xrc", kButtonPanel, "BUTTON_PANEL");
        button = wxDynamicCast(wxWindow::FindWindowByName("PAGE_BUTTON", page), DwCcBitmapButton);
        // The frame has two children, this panel and the loaded page, so it does not size them
        // itself. Buttons placed on the panel would be cut off if it stayed small.
        panel->SetSize(frame->GetClientSize());
        frame->Show();
    }

    // A row of page buttons without faces, side by side.
    DwCcBitmapButton* RowButton(int x, const wxString& label) {
        // The width of 62 matches the steps of x used by the caller (0, 62, 124), so the buttons
        // touch.
        auto* member = new DwCcBitmapButton(panel, wxID_ANY, wxBitmap(32, 32), wxPoint(x, 200), wxSize(62, 80),
                                            wxBU_TOP | wxBORDER_NONE);
        member->SetGroupMember(true);
        member->SetLabel(label);
        return member;
    }

    DwCcBitmapButton* button = nullptr;
};

// The pixels of a rectangle of the shown frame, row by row.
std::string PixelsOf(wxWindow* frame, const wxRect& rect) {
    GdkPixbuf* picture = testing_support::TakePicture(frame);
    // An empty string means that no picture could be taken; callers have to check for it, as two
    // empty results would compare equal.
    if (picture == nullptr) return {};
    const int stride = gdk_pixbuf_get_rowstride(picture);
    const int pixel = gdk_pixbuf_get_n_channels(picture);
    const auto* bytes = reinterpret_cast<const char*>(gdk_pixbuf_read_pixels(picture));
    std::string pixels;
    // GetBottom is the last row inside the rectangle: for y = 10 and a height of 80 it is 89, and
    // the loop reads rows 10 to 89.
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        pixels.append(bytes + y * stride + rect.x * pixel, static_cast<std::size_t>(rect.width * pixel));
    g_object_unref(picture);
    return pixels;
}

TEST_F(BitmapButton, IsCreatedFromXrcWithItsPictureAndStyle) {
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetBitmap(DwCcBitmapButton::kNormal).IsOk());
    EXPECT_TRUE(button->HasFlag(wxBU_TOP));
    EXPECT_EQ(button->GetSize(), wxSize(62, 80));
    // The content size covers the label only, so it is empty here although the button has a
    // picture.
    EXPECT_EQ(button->GetContentSize(), wxSize(0, 0));
    button->SetLabel("Layout");
    EXPECT_GT(button->GetContentSize().GetWidth(), 0);
    EventCounter<wxCommandEvent> clicks(button, wxEVT_BUTTON);
    // A click takes a press and a release, both at a point inside the button, and must give
    // exactly one button event.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetEventObject(button);
        event.SetPosition(wxPoint(30, 40));
        button->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(BitmapButton, ScalesEveryStateFromItsUnscaledPicture) {
    button->SetBitmap(wxBitmap(40, 20), DwCcBitmapButton::kNormal);
    button->SetBitmap(wxBitmap(50, 30), DwCcBitmapButton::kPushed);
    button->SetBitmapScale(1.0005);
    EXPECT_EQ(button->GetBitmap(DwCcBitmapButton::kNormal).GetSize(), wxSize(40, 20));
    button->SetBitmapScale(0.8);
    // The second call must not build on the first. Scaling starts from the unscaled picture, so 40
    // by 20 becomes 32 by 16 and not about 26 by 13.
    button->SetBitmapScale(0.8);
    EXPECT_EQ(button->GetBitmap(DwCcBitmapButton::kNormal).GetSize(), wxSize(32, 16));
    EXPECT_EQ(button->GetBitmap(DwCcBitmapButton::kPushed).GetSize(), wxSize(40, 24));
    EXPECT_EQ(button->GetUnscaledBitmap(DwCcBitmapButton::kPushed).GetSize(), wxSize(50, 30));
    // This scales the button itself: 62 by 80 becomes 31 by 40.
    button->ScaleSize(0.5);
    EXPECT_EQ(button->GetSize(), wxSize(31, 40));
}

TEST_F(BitmapButton, TheSelectedLookSavesThePicturesOnce) {
    const wxBitmap normal(40, 20);
    const wxBitmap pushed(30, 30);
    button->SetBitmap(normal, DwCcBitmapButton::kNormal);
    button->SetBitmap(pushed, DwCcBitmapButton::kPushed);
    button->MakeStateBitmaps();
    // If the second call saved the pictures again, the saved normal picture would be the pushed
    // one. The different sizes, 40 by 20 and 30 by 30, make that visible.
    button->MakeStateBitmaps();
    EXPECT_TRUE(button->IsSelectedLookApplied());
    EXPECT_EQ(button->GetSavedBitmap(DwCcBitmapButton::kNormal).GetSize(), normal.GetSize());
    for (State state : {DwCcBitmapButton::kNormal, DwCcBitmapButton::kFocused, DwCcBitmapButton::kHover}) {
        EXPECT_EQ(button->GetBitmap(state).GetSize(), pushed.GetSize()) << state;
    }
}

TEST_F(BitmapButton, APictureOnTopGetsTheFocusRectangleAroundItOnly) {
    button->SetBitmap(wxBitmap(32, 24), DwCcBitmapButton::kNormal);
    const wxRect client(button->GetClientSize());
    // The picture starts at y = 3 and is 24 high, so the rectangle ends at 27. Across, it stays
    // one pixel inside the client area, from 1 to 60.
    EXPECT_EQ(button->FocusRectangle(client), wxRect(wxPoint(1, 3), wxPoint(client.GetRight() - 1, 27)));
    EXPECT_EQ(button->PicturePosition(client, wxBitmap(32, 24)), wxPoint((62 - 32) / 2, 3));
    // Replaces all the style flags, so wxBU_TOP is gone. The focus rectangle now follows the whole
    // client area, 3 pixels in, and the picture moves down to y = 53.
    button->SetWindowStyleFlag(wxBU_AUTODRAW | wxBU_BOTTOM);
    EXPECT_EQ(button->FocusRectangle(client), wxRect(client).Deflate(3));
    EXPECT_EQ(button->PicturePosition(client, wxBitmap(32, 24)).y, 80 - 24 - 3);
    // A wide corner text at the bottom right lifts the picture above it.
    button->SetStateLabel(wxALIGN_BOTTOM | wxALIGN_RIGHT, "Two-sided printing");
    EXPECT_EQ(button->PicturePosition(client, wxBitmap(32, 24)).y,
              80 - 24 - 3 - button->GetStateLabelExtent().GetHeight());
}

TEST_F(BitmapButton, ARowSharesLabelSpaceWithTheNeighbours) {
    DwCcBitmapButton* first = RowButton(0, "Paper");
    DwCcBitmapButton* middle = RowButton(62, "A label much wider than its button");
    DwCcBitmapButton* last = RowButton(124, "Finish");
    EXPECT_EQ(middle->PreviousNeighbour(), first);
    EXPECT_EQ(middle->NextNeighbour(), last);
    EXPECT_EQ(first->PreviousNeighbour(), nullptr);
    // The middle label, laid out in the last button, runs into its area.
    const wxPoint inLast = middle->LabelPosition(last);
    wxClientDC dc(middle);
    dc.SetFont(middle->GetFont());
    const int width = dc.GetTextExtent(middle->GetLabel()).GetWidth();
    // The position is given in the last button's coordinates. The label starts left of that button
    // and ends past its left edge, so part of it lies inside.
    EXPECT_LT(inLast.x, 0);
    EXPECT_GT(inLast.x + width, 0);
    // The middle button starts 62 pixels right of the first, so the same label lies 62 further
    // right in the first one's coordinates.
    EXPECT_EQ(middle->LabelPosition(first).x, middle->LabelPosition(middle).x + 62);
    // A button that paints a face keeps its label to itself.
    middle->SetWindowStyleFlag(middle->GetWindowStyleFlag() | wxBU_AUTODRAW);
    EXPECT_EQ(middle->NextNeighbour(), nullptr);

    const int plain = first->GetContentSize().GetWidth();
    // Highlighting sets the label in bold, which needs more width.
    first->SetHighlighted(true);
    EXPECT_GT(first->GetContentSize().GetWidth(), plain);
}

// The label is measured once per font; a new text or a new font is
// measured again, plain and bold alike.
TEST_F(BitmapButton, ALabelIsMeasuredAgainAfterItsTextOrFontChanges) {
    button->SetLabel("Paper");
    const wxSize plain = button->GetContentSize();
    button->SetHighlighted(true);
    const wxSize bold = button->GetContentSize();
    button->SetHighlighted(false);
    button->SetLabel("Paper and more paper");
    EXPECT_GT(button->GetContentSize().GetWidth(), plain.GetWidth());
    button->SetLabel("Paper");
    // The old text has to give exactly the old size, with nothing left over from the longer text
    // or the bold measurement.
    EXPECT_EQ(button->GetContentSize(), plain);
    button->SetFont(button->GetFont().Scaled(2.0F));
    EXPECT_GT(button->GetContentSize().GetWidth(), plain.GetWidth());
    EXPECT_GT(button->GetContentSize().GetHeight(), plain.GetHeight());
    button->SetHighlighted(true);
    // The plain and the bold size are checked apart, so a font change that renews only one of them
    // fails.
    EXPECT_GT(button->GetContentSize().GetWidth(), bold.GetWidth());
    // The label's place follows the measured block.
    const wxSize client = button->GetClientSize();
    // The block is centred: one 40 wide in a client width of 62 would start at (62 - 40) / 2 = 11.
    EXPECT_EQ(button->LabelPosition(button).x, (client.GetWidth() - button->GetContentSize().GetWidth()) / 2);
}

// A label's lines are placed when first drawn and kept; a new text or a
// new font draws what a button made with them draws.
TEST_F(BitmapButton, ALabelIsDrawnAnewAfterItsTextOrFontChanges) {
    const struct {
        const char* change;
        std::function<void(DwCcBitmapButton&)> apply;
    } cases[] = {
        {"text", [](DwCcBitmapButton& shown) { shown.SetLabel("Finishing\nand more"); }},
        {"font", [](DwCcBitmapButton& shown) { shown.SetFont(shown.GetFont().Scaled(1.5F)); }},
    };
    // Keeps the fixture's own button out of the pixels to be compared.
    button->Hide();
    auto* focus = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(0, 300));
    for (const auto& row : cases) {
        auto* changed = new DwCcBitmapButton(panel, wxID_ANY, wxNullBitmap, wxPoint(10, 10), wxSize(140, 80),
                                             wxBU_TOP | wxBORDER_NONE);
        changed->SetLabel("Paper");
        // The text field holds the focus, so that neither button is drawn with a focus rectangle.
        focus->SetFocus();
        // Lets the button draw its first label before the change. Without that drawing there would
        // be no kept lines that could wrongly survive.
        testing_support::Settle();
        row.apply(*changed);
        // The reference is made only now and takes over the changed font and label. Its size and
        // height on the panel are the same, so both pictures have equally many bytes.
        auto* made = new DwCcBitmapButton(panel, wxID_ANY, wxNullBitmap, wxPoint(200, 10), wxSize(140, 80),
                                          wxBU_TOP | wxBORDER_NONE);
        made->SetFont(changed->GetFont());
        made->SetLabel(changed->GetLabel());
        testing_support::Settle();
        const std::string drawn = PixelsOf(frame, changed->GetScreenRect());
        EXPECT_FALSE(drawn.empty()) << row.change;
        // Compared inside EXPECT_TRUE, so a failure does not print thousands of raw pixel bytes.
        EXPECT_TRUE(drawn == PixelsOf(frame, made->GetScreenRect())) << row.change;
        // Both buttons go before the next case, which puts new ones at the same places.
        changed->Destroy();
        made->Destroy();
    }
}

// The corner text is measured once; a new text or a new font is measured
// again.
TEST_F(BitmapButton, TheCornerTextIsMeasuredAgainAfterItsTextOrFontChanges) {
    button->SetStateLabel(wxALIGN_BOTTOM | wxALIGN_RIGHT, "A4");
    const wxSize shortText = button->GetStateLabelExtent();
    button->SetStateLabel(wxALIGN_BOTTOM | wxALIGN_RIGHT, "Letter Extra");
    // Each extent is read before the next change, so a measurement kept from the earlier text or
    // font would show up as an unchanged size.
    const wxSize longText = button->GetStateLabelExtent();
    EXPECT_GT(longText.GetWidth(), shortText.GetWidth());
    button->SetFont(button->GetFont().Scaled(2.0F));
    EXPECT_GT(button->GetStateLabelExtent().GetWidth(), longText.GetWidth());
    EXPECT_GT(button->GetStateLabelExtent().GetHeight(), longText.GetHeight());
}

// A picture at the bottom, as high as the room below the title leaves, or
// that room less the corner text's height where the text cannot stand
// beside it, stands whole between the title and the bottom edge: also for
// the widths where the text's extent meets the picture's margin.
TEST_F(BitmapButton, APictureAtTheBottomStaysBelowTheTitleBesideOrAboveTheCornerText) {
    auto* quick = new DwCcBitmapButton(panel, wxID_ANY, wxBitmap(32, 32), wxPoint(0, 0), wxSize(279, 150),
                                       wxBU_BOTTOM | wxBORDER_NONE);
    quick->SetLabel("Print Booklet");
    quick->SetStateLabel(wxALIGN_BOTTOM | wxALIGN_RIGHT, "Tabloid");
    testing_support::Settle();
    const wxSize client = quick->GetClientSize();
    const int title = quick->GetContentSize().GetHeight();
    const wxSize corner = quick->GetStateLabelExtent();
    // The picture may use the height below the title less a margin of 3 at the bottom edge.
    const int room = client.GetHeight() - title - 3;
    // A centred picture leaves half of the remaining width on each side, and the text needs one
    // side. With a client width of 279 and a text 40 wide, the limit is 279 - 80 = 199.
    const int boundary = client.GetWidth() - 2 * corner.GetWidth();
    // Goes through the seven widths around that limit, where margin and rounding decide. The
    // button is asked which case it chose, and the picture gets the full height that case allows.
    for (int width = boundary - 3; width <= boundary + 3; ++width) {
        SCOPED_TRACE(width);
        const bool beside = quick->CornerTextBesidePicture(width);
        const wxBitmap picture(width, beside ? room : room - corner.GetHeight());
        const wxPoint at = quick->PicturePosition(wxRect(client), picture);
        EXPECT_GE(at.y, title) << (beside ? "beside" : "above") << " the corner text";
        EXPECT_LE(at.y + picture.GetHeight(), client.GetHeight());
    }
    // Four pixels off the limit on either side the answer is no longer open: beside the text below
    // it, not beside it above.
    EXPECT_TRUE(quick->CornerTextBesidePicture(boundary - 4));
    EXPECT_FALSE(quick->CornerTextBesidePicture(boundary + 4));
}

}  // namespace
