/*
 * Exercises the record that carries a page feature's control, binding, label, placement and extra
 * sizer items, together with the key that names a feature. The plain tests need no window. The
 * window tests share a fixture whose frame owns the static texts they create, while the record
 * owns the sizer items that refer to them, and several checks hinge on that split of ownership.
 */
#include "ui/pages/framework/feature_controls.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>
#include <utility>

#include "tests/ui/app/resources/resource_test_support.h"

namespace {

using kestrum::FeatureControls;
using kestrum::FeatureEntry;

TEST(FeatureEntry, EqualsOnlyTheSameFeatureOfTheSamePage) {
    EXPECT_EQ(FeatureEntry("FoldPanel", 415), FeatureEntry("FoldPanel", 415));
    EXPECT_FALSE(FeatureEntry("FoldPanel", 415) == FeatureEntry("GenericPanel", 415));
    EXPECT_FALSE(FeatureEntry("FoldPanel", 415) == FeatureEntry("FoldPanel", 416));
    // The page name is compared with its case, so a lower-case spelling names another feature.
    EXPECT_FALSE(FeatureEntry("FoldPanel", 415) == FeatureEntry("foldpanel", 415));
}

TEST(FeatureControlsRecord, IsEmptyByDefault) {
    const FeatureControls record;
    EXPECT_EQ(record.control, nullptr);
    EXPECT_EQ(record.binding, nullptr);
    EXPECT_EQ(record.label, nullptr);
    EXPECT_EQ(record.proportion, 0);
    EXPECT_EQ(record.flags, 0);
    EXPECT_EQ(record.border, 0);
    EXPECT_TRUE(record.extras.empty());
}

class FeatureControlsWindows : public testing_support::ResourcesLoaded {
protected:
    FeatureControlsWindows() : frame(new wxFrame(nullptr, wxID_ANY, wxString())) {}
    // Destroy also takes down the static texts that the tests parented to the frame.
    ~FeatureControlsWindows() override { frame->Destroy(); }

    wxFrame* frame;
};

// A window added after the control narrows the border only of a record
// placed by border sides alone.
TEST_F(FeatureControlsWindows, AnAddedWindowNarrowsTheBorderOnlyUnderBorderSides) {
    struct Case {
        int flags;
        int border;
        int added;
        int expected;
    };
    // The results match the smaller of the two borders, held at zero or above: 8 with 4 gives 4, 0
    // with 4 stays 0, and -2 gives 0, where a subtraction would give 10. The wxEXPAND row keeps
    // its 8 because its flags hold more than border sides.
    const Case cases[] = {
        {wxTOP | wxBOTTOM, 0, 4, 0},
        {wxTOP | wxBOTTOM, 8, 4, 4},
        {wxTOP | wxBOTTOM | wxEXPAND, 8, 4, 8},
        {wxTOP | wxBOTTOM, 8, -2, 0},
    };
    for (const Case& c : cases) {
        FeatureControls record;
        record.flags = c.flags;
        record.border = c.border;
        auto* unit = new wxStaticText(frame, wxID_ANY, "mm");
        record.AddWindow(unit, c.added);
        EXPECT_EQ(record.border, c.expected) << c.flags << " " << c.border;
        ASSERT_EQ(record.extras.size(), 1u);
        const wxSizerItem& item = *record.extras.front();
        EXPECT_EQ(item.GetWindow(), unit);
        EXPECT_EQ(item.GetProportion(), 0);
        EXPECT_EQ(item.GetFlag(), wxALIGN_CENTER_VERTICAL | wxLEFT);
        EXPECT_EQ(item.GetBorder(), 5);
    }
}

TEST_F(FeatureControlsWindows, AnExistingItemIsAppendedAndANullOneIgnored) {
    FeatureControls record;
    record.AddItem(nullptr);
    EXPECT_TRUE(record.extras.empty());
    auto item = std::make_unique<wxSizerItem>(10, 10);
    // The next step gives the item away, so its address is kept for the comparison.
    const wxSizerItem* added = item.get();
    record.AddItem(std::move(item));
    ASSERT_EQ(record.extras.size(), 1u);
    EXPECT_EQ(record.extras.front().get(), added);
    const FeatureControls moved = std::move(record);
    ASSERT_EQ(moved.extras.size(), 1u);
    EXPECT_EQ(moved.extras.front().get(), added) << "the item moves with the record";
}

// The record owns the items that no sizer took, so dropping it frees them;
// the windows they name stay with their parent.
TEST_F(FeatureControlsWindows, ARecordDroppedWithItsItemsLeavesTheirWindows) {
    auto* unit = new wxStaticText(frame, wxID_ANY, "mm");
    {
        FeatureControls record;
        record.AddWindow(unit, 0);
        // A wxSizerItem deletes a sizer it holds but not a window, so both kinds are dropped
        // together here.
        record.AddItem(std::make_unique<wxSizerItem>(new wxBoxSizer(wxHORIZONTAL), 0, 0, 0, nullptr));
        ASSERT_EQ(record.extras.size(), 2u);
    }
    EXPECT_EQ(unit->GetContainingSizer(), nullptr);
    EXPECT_EQ(unit->GetParent(), frame);
}

}  // namespace
