// The tab list box on a page that answers its rows: created from XRC, 33
// pixels a row, red rows while tab sheets cannot be printed, and a
// screenshot of its tree as an artefact.
#include "ui/controls/list/tab_list_box.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/fs_mem.h>
#include <wx/stattext.h>

#include <utility>
#include <vector>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"

namespace {

using kestrum::PdCcTabListBox;
using testing_support::ControlFrame;
using testing_support::Settle;

// The list is itself the top object here, without a panel around it, so SetUp loads it by class
// name straight into the page.
constexpr char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource version="2.3.0.1">
  <object class="PdCcTabListBox" name="TABSPPS_LIST_TABTREE">
    <style>wxDOUBLE_BORDER|wxLB_MULTIPLE|wxBORDER_SUNKEN</style>
    <pos>0,30</pos>
    <size>300,240</size>
  </object>
</resource>
)";

// Builds an entry for a single page, as a range that starts and ends on it. The sub tabs alternate
// between tab sets 0 and 1, so two of them give 0, 1. The flag decides in TabPage where their rows
// go.
settings::PageException Entry(std::uint16_t page, std::uint8_t ownKind, std::uint8_t flag, int subTabs) {
    settings::PageException entry;
    entry.kind = settings::kTabSheetKind;
    entry.pages.ranges.push_back({page, page});
    entry.tab.kind = ownKind;
    entry.tab.flag = flag;
    for (int i = 0; i < subTabs; ++i) {
        settings::PageSetting sub;
        sub.tab.tabSet = static_cast<std::uint8_t>(i % 2);
        entry.tabs.push_back(sub);
    }
    return entry;
}

// The tab page's part: its entries in row order, and the two labels.
class TabPage : public wxPanel, public kestrum::TabListRowSource {
public:
    explicit TabPage(wxWindow* parent) : wxPanel(parent) {
        labels_[0] = new wxStaticText(this, wxID_ANY, "Tab 1", wxPoint(90, 4));
        labels_[1] = new wxStaticText(this, wxID_ANY, "Tab 2", wxPoint(170, 4));
        // These make six rows. Flag 1 puts the two sub tabs in rows 0 and 1 before their entry in
        // row 2; the entry for page 5 is row 3; flag 2 puts the entry for page 9 in row 4 and its
        // sub tab after it in row 5.
        entries_.entries.push_back(Entry(1, 1, 1, 2));
        entries_.entries.push_back(Entry(5, 0, 0, 0));
        entries_.entries.push_back(Entry(9, 0, 2, 1));
        // The rows hold pointers into the entries, so they are built once all entries are in
        // place. Adding an entry later could move the others and leave those pointers dangling.
        for (const settings::PageException& entry : entries_.entries) {
            if (entry.tab.flag == 1) AddSubRows(entry);
            rows_.emplace_back(&entry, &entry.tab);
            if (entry.tab.flag == 2) AddSubRows(entry);
        }
    }

    const settings::PageExceptionList& GetTabEntries() const override { return entries_; }
    // A sub tab's row answers with the entry that holds it, while GetRowTab answers with the sub
    // tab's own descriptor. Both give null for a row outside 0 to RowCount() - 1.
    const settings::PageException* GetRowEntry(int row) const override {
        return row >= 0 && row < RowCount() ? rows_[static_cast<std::size_t>(row)].first : nullptr;
    }
    const settings::TabDescriptor* GetRowTab(int row) const override {
        return row >= 0 && row < RowCount() ? rows_[static_cast<std::size_t>(row)].second : nullptr;
    }
    // Takes 0 or 1, the tab sets that Entry hands out; the index is not checked.
    wxWindow* GetTabSetLabel(int tabSet) const override { return labels_[tabSet]; }
    int RowCount() const { return static_cast<int>(rows_.size()); }

private:
    void AddSubRows(const settings::PageException& entry) {
        for (const settings::PageSetting& sub : entry.tabs) rows_.emplace_back(&entry, &sub.tab);
    }

    // Owns what rows_ points to, so it must not change once the rows are built.
    settings::PageExceptionList entries_;
    std::vector<std::pair<const settings::PageException*, const settings::TabDescriptor*>> rows_;
    wxStaticText* labels_[2];
};

class TabListBox : public ControlFrame {
protected:
    void SetUp() override {
        page = new TabPage(frame);
        // The document has to be in the memory file system before Load can read it under its
        // "memory:" name.
        wxMemoryFSHandler::AddFileWithMimeType("XRC/tab_list_box_test", kDocument, "text/xml");
        ASSERT_TRUE(wxXmlResource::Get()->Load("memory:XRC/tab_list_box_test"));
        list = wxDynamicCast(wxXmlResource::Get()->LoadObject(page, "TABSPPS_LIST_TABTREE", "PdCcTabListBox"),
                             PdCcTabListBox);
        ASSERT_NE(list, nullptr);
        // The list box is told only the number of rows; what they hold stays with the page.
        list->SetItemCount(static_cast<std::size_t>(page->RowCount()));
        frame->SetClientSize(320, 290);
        page->SetSize(frame->GetClientSize());
        frame->Show();
        Settle();
    }

    // The colour of the frame's picture at a client point of the list box.
    wxColour ColourAt(wxPoint listPoint) {
        // Paints first, so that the picture shows the list's present state and callers need not
        // refresh after a change.
        list->Refresh();
        list->Update();
        Settle();
        GdkWindow* shown = gtk_widget_get_window(static_cast<GtkWidget*>(frame->GetHandle()));
        int originX = 0;
        int originY = 0;
        gdk_window_get_origin(shown, &originX, &originY);
        // Goes from the list to the screen and from there to the frame's picture. A screen point
        // (410, 116) with the window's origin at (100, 50) is pixel (310, 66).
        const wxPoint at = list->ClientToScreen(listPoint) - wxPoint(originX, originY);
        GdkPixbuf* picture = testing_support::TakePicture(frame);
        const int channels = gdk_pixbuf_get_n_channels(picture);
        // Rows of a pixbuf may be padded, so the step from one to the next is the row stride, not
        // width times channels.
        const guchar* pixel =
            gdk_pixbuf_get_pixels(picture) + at.y * gdk_pixbuf_get_rowstride(picture) + at.x * channels;
        const wxColour colour(pixel[0], pixel[1], pixel[2]);
        // The picture is released here, after its three colour bytes have been copied into the
        // wxColour.
        g_object_unref(picture);
        return colour;
    }

    TabPage* page = nullptr;
    PdCcTabListBox* list = nullptr;
};

TEST_F(TabListBox, XrcCreatesAMultipleSelectionListOfRowsOf33Pixels) {
    EXPECT_EQ(list->GetParent(), page);
    EXPECT_TRUE(list->HasMultipleSelection());
    EXPECT_EQ(list->GetWindowStyleFlag() & wxBORDER_SUNKEN, 0);
    EXPECT_NE(list->GetWindowStyleFlag() & wxBORDER_THEME, 0);
    EXPECT_FALSE(list->AreTabsPrintable());
    for (std::size_t row = 0; row < list->GetItemCount(); ++row) EXPECT_EQ(list->GetItemRect(row).height, 33) << row;
}

TEST_F(TabListBox, RowsAreRedWhileTabsCannotBePrintedUnlessSelected) {
    // Six pixels from the right edge and halfway down a row of 33 pixels, to meet the row's
    // background; row 1 is sampled at 33 + 16 = 49.
    const wxPoint inRow0(list->GetClientSize().GetWidth() - 6, 16);
    const wxPoint inRow1(list->GetClientSize().GetWidth() - 6, 33 + 16);
    // Row 1 is selected and must not be red, while row 0, not selected, is. Once tabs are
    // printable, row 0 loses its red as well.
    list->SetSelection(1);
    EXPECT_EQ(ColourAt(inRow0), wxColour(255, 0, 0));
    EXPECT_NE(ColourAt(inRow1), wxColour(255, 0, 0));
    list->SetTabsPrintable(true);
    EXPECT_NE(ColourAt(inRow0), wxColour(255, 0, 0));
}

TEST_F(TabListBox, TheTreeIsDrawnAndSavedAsAScreenshot) {
    list->SetTabsPrintable(true);
    // Row 3 is the entry for page 5, the one without sub tabs, so the picture shows a selected row
    // between the two branches.
    list->Select(3);
    list->Refresh();
    list->Update();
    Settle();
    wxClientDC dc(list);
    EXPECT_GT(PdCcTabListBox::GetNumberColumnWidth(dc), 3);
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "tab_list_box.png"));
}

}  // namespace
