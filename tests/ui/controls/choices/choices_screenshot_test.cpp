// One panel holding the drop-downs, the check box, the picture buttons and
// the layout panels, saved as a picture for looking at.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/choices/bitmap_choice.h"
#include "ui/controls/choices/choice.h"
#include "ui/controls/choices/combo_box.h"
#include "ui/controls/leaf/bitmap_button.h"
#include "ui/controls/leaf/check_box.h"
#include "ui/controls/leaf/panels.h"

namespace {

using namespace kestrum;

// Fills a frame with drop-downs, a check box, picture buttons and layout panels, lets it paint and
// writes what the window shows to a PNG. Fill builds the controls and their sizers, the test shows
// the frame, and ShowForAWhile runs the event loop so that the window has painted before its
// content is read back. The check is coarse: the file must be written and the sampled pixels must
// hold more than three colours, so a blank window fails while the finer look is left to the eye.
wxBitmap Square(int size, const wxColour& colour) {
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

class ChoicesScreenshot : public testing_support::ControlFrame {
protected:
    void Fill() {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* choice = new DwCcChoice(panel, wxID_ANY, wxDefaultPosition, wxSize(200, -1));
        for (int key = 0; key < 4; ++key) {
            choice->Append(wxString::Format("Value %d", key), DwCcChoice::NewItemData(key, nullptr, {}));
        }
        // Indexes count from 0, so the disabled item is Value 2 and the selected one is Value 1.
        choice->DisableItem(2);
        choice->SetSelection(1);
        auto* pictures = new DwCcBitmapChoice(panel, wxID_ANY, wxDefaultPosition, wxSize(200, -1));
        pictures->Append("Cyan", Square(16, wxColour(0, 160, 220)), DwCcBitmapChoice::NewItemData(0, "CYAN", {}));
        pictures->SetSelection(0);
        auto* favourites = new DwCcComboBox(panel, wxID_ANY, "Default settings", wxDefaultPosition, wxSize(200, -1));
        auto* row = new DwCcMinHeightLikeComboBoxPanel(panel);
        // The check box and its label are children of the row, not of the panel, because the row's
        // own sizer places them.
        auto* check = new DwCcCheckBox(row, wxID_ANY, "Print on both sides");
        auto* label = new wxStaticText(row, wxID_ANY, "turning each sheet over");
        check->SetLabelWindow(label);
        auto* rowSizer = new wxBoxSizer(wxHORIZONTAL);
        rowSizer->Add(check);
        rowSizer->Add(label, 0, wxLEFT, 8);
        row->SetSizer(rowSizer);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        for (const char* name : {"Paper", "Layout", "Finishing"}) {
            auto* button = new DwCcBitmapButton(panel, wxID_ANY, Square(32, wxColour(200, 120, 40)), wxDefaultPosition,
                                                wxSize(62, 80), wxBU_TOP | wxBU_AUTODRAW);
            button->SetLabel(name);
            buttons->Add(button);
        }
        auto* notebook = new DwCcNotebook(panel, wxID_ANY, wxDefaultPosition, wxSize(300, 80));
        notebook->AddPage(new DwCcParentDrawnPanel(notebook), "Preview");
        // The casts give the braced list one element type; without them the four different control
        // classes could not form a list.
        for (wxWindow* window : {static_cast<wxWindow*>(choice), static_cast<wxWindow*>(pictures),
                                 static_cast<wxWindow*>(favourites), static_cast<wxWindow*>(row)}) {
            sizer->Add(window, 0, wxALL, 4);
        }
        sizer->Add(buttons, 0, wxALL, 4);
        sizer->Add(notebook, 0, wxALL, 4);
        panel->SetSizer(sizer);
        // Sized by hand so that the layout already covers the whole client area before the frame
        // is shown.
        panel->SetSize(frame->GetClientSize());
        panel->Layout();
    }

    static void ShowForAWhile() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        // Serves both the wxWidgets queue and the GTK queue for 300 ms. The GTK step does not
        // block, so the loop ends on time even when nothing happens.
        while (std::chrono::steady_clock::now() < end) {
            wxTheApp->ProcessPendingEvents();
            while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(ChoicesScreenshot, SavesThePanelOfDropDownsButtonsAndPanels) {
    Fill();
    frame->Show();
    ShowForAWhile();
    // The GdkWindow exists only once the widget is realized, so this has to come after Show.
    GdkWindow* shown = gtk_widget_get_window(frame->GetHandle());
    ASSERT_NE(shown, nullptr);
    GdkPixbuf* picture =
        gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
    ASSERT_NE(picture, nullptr);
    std::set<unsigned> colours;
    const guchar* pixels = gdk_pixbuf_get_pixels(picture);
    // Rows may be padded at their end, so the next row is found by the stride and not by width
    // times channels.
    const int stride = gdk_pixbuf_get_rowstride(picture);
    const int channels = gdk_pixbuf_get_n_channels(picture);
    for (int y = 0; y < gdk_pixbuf_get_height(picture); y += 2) {
        for (int x = 0; x < gdk_pixbuf_get_width(picture); x += 2) {
            const guchar* pixel = pixels + y * stride + x * channels;
            // Packs red, green and blue into one number and leaves out alpha: (0, 160, 220)
            // becomes 0x00A0DC.
            colours.insert(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        }
    }
    std::filesystem::create_directories(SCREENSHOT_FOLDER);
    const std::filesystem::path file = std::filesystem::path(SCREENSHOT_FOLDER) / "choices-buttons-panels.png";
    EXPECT_TRUE(gdk_pixbuf_save(picture, file.c_str(), "png", nullptr, nullptr));
    // The pixbuf belongs to the caller. The pixel pointer is dead after this, but the set holds
    // copies.
    g_object_unref(picture);
    EXPECT_GT(colours.size(), 3u);
}

}  // namespace
