/*
 * Checks how a group of windows takes the enabled and shown state that change flags carry, and how
 * callbacks and settings observers reach a handler and name their owners. The fixture makes a
 * frame with two panels that record repaints, and the tests pass them on in a WindowGroup. A
 * Handler, a child of the same frame, writes the event ids and flags it receives into one vector,
 * so that the vector shows which calls arrived and in what order. The frame owns the panels and
 * handlers, which is why no test deletes them.
 */
#include "ui/pages/framework/window_group.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>

#include "tests/ui/app/resources/resource_test_support.h"

namespace {

using namespace kestrum;
namespace flags = change_flags;

// A family is reported once one of its flags is present, but its state turns false only for the
// whole flag without its opposite. kDisabled alone gives enabled false, while kDisabled | kEnabled
// gives enabled true, and a some-values flag leaves it true.
TEST(GroupState, AWholeDisableOrHideWinsOnlyWithoutItsOpposite) {
    struct Case {
        int flags;
        bool enableFamily;
        bool enabled;
        bool showFamily;
        bool shown;
    };
    // Each row lists the flags, then enableFamily, enabled, showFamily and shown. A family with no
    // flag reports false while its state stays true, as the last row shows for both, so the state
    // means something only when its family is set.
    const Case cases[] = {
        {flags::kSomeValuesDisabled, true, true, false, true},
        {flags::kDisabled, true, false, false, true},
        {flags::kDisabled | flags::kEnabled, true, true, false, true},
        {flags::kSomeValuesEnabled, true, true, false, true},
        {flags::kEnabled, true, true, false, true},
        {flags::kSomeValuesHidden, false, true, true, true},
        {flags::kHidden, false, true, true, false},
        {flags::kHidden | flags::kShown, false, true, true, true},
        {flags::kSomeValuesShown, false, true, true, true},
        {flags::kDisabled | flags::kHidden, true, false, true, false},
        {flags::kValueChanged | flags::kAllReloaded, false, true, false, true},
    };
    for (const Case& c : cases) {
        const GroupState state = GroupStateFromFlags(c.flags);
        EXPECT_EQ(state.enableFamily, c.enableFamily) << std::hex << c.flags;
        EXPECT_EQ(state.enabled, c.enabled) << std::hex << c.flags;
        EXPECT_EQ(state.showFamily, c.showFamily) << std::hex << c.flags;
        EXPECT_EQ(state.shown, c.shown) << std::hex << c.flags;
    }
}

// A panel that counts the repaints asked of it.
class CountingPanel : public wxPanel {
public:
    explicit CountingPanel(wxWindow* parent) : wxPanel(parent) {}
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override {
        ++refreshes;
        erased = eraseBackground;
        wholeWindow = rect == nullptr;
        wxPanel::Refresh(eraseBackground, rect);
    }
    int refreshes = 0;
    bool erased = false;
    bool wholeWindow = false;
};

class WindowGroups : public testing_support::ResourcesLoaded {
protected:
    WindowGroups() : frame(new wxFrame(nullptr, wxID_ANY, wxString())) {
        first = new CountingPanel(frame);
        second = new CountingPanel(frame);
    }
    ~WindowGroups() override { frame->Destroy(); }

    // Each call builds a new group, first before second, and the owner lists further down rely on
    // that order.
    WindowGroup Both() const {
        WindowGroup group(nullptr, first);
        group.Add(second);
        return group;
    }

    wxFrame* frame;
    CountingPanel* first;
    CountingPanel* second;
};

TEST_F(WindowGroups, ANullWindowIsNotAdded) {
    WindowGroup group(nullptr, nullptr);
    group.Add(nullptr);
    EXPECT_TRUE(group.GetWindows().empty());
    EXPECT_EQ(Both().GetWindows(), (std::vector<wxWindow*>{first, second}));
}

TEST_F(WindowGroups, EveryWindowTakesTheStateTheFlagsGive) {
    ApplyStateToGroup(flags::kDisabled | flags::kHidden, Both());
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(second->IsShown());
    // These flags speak of enabling only. The windows are enabled again, and the hiding from the
    // step before stays, so the steps must run in this order.
    ApplyStateToGroup(flags::kSomeValuesDisabled, Both());
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_FALSE(first->IsShown());
    ApplyStateToGroup(flags::kSomeValuesHidden, Both());
    EXPECT_TRUE(second->IsShown());
    EXPECT_TRUE(second->IsEnabled());
}

TEST_F(WindowGroups, FlagsOfNeitherFamilyLeaveTheWindowsAlone) {
    // The windows start out disabled and hidden because a call that wrongly applied the default
    // true states would change nothing on untouched ones.
    first->Disable();
    second->Hide();
    ApplyStateToGroup(flags::kValueChanged | flags::kValueListChanged, Both());
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(second->IsShown());
}

TEST_F(WindowGroups, ARepaintCoversEveryWindowWithItsBackground) {
    RepaintGroupWindows(Both());
    for (const CountingPanel* panel : {first, second}) {
        EXPECT_EQ(panel->refreshes, 1);
        EXPECT_TRUE(panel->erased);
        EXPECT_TRUE(panel->wholeWindow);
    }
}

// The owner of callbacks and observers in the tests below.
class Handler : public wxPanel {
public:
    explicit Handler(wxWindow* parent) : wxPanel(parent) {}
    void OnEvent(wxEvent& event) { heard.push_back(event.GetId()); }
    void OnPaint(wxPaintEvent& event) { heard.push_back(event.GetId()); }
    // A null source clears sourceControl, so a call without a source can be told from one that
    // never arrived.
    void OnSourced(wxEvent& event, const ControlSource* source) {
        heard.push_back(event.GetId());
        sourceControl = source != nullptr ? source->Control() : nullptr;
    }
    void OnFlags(int flags) { heard.push_back(flags); }
    void OnFlagsInfo(int flags, const ObservedValues* values) {
        heard.push_back(flags);
        valueCount = values != nullptr ? values->size() : 0;
    }
    void OnControl(int flags, const ObservedValues*, const ControlSource& source) {
        heard.push_back(flags);
        sourceControl = source.Control();
    }
    void OnGroup(int flags, const WindowGroup& group) {
        heard.push_back(flags);
        groupSize = group.GetWindows().size();
    }
    std::vector<int> heard;
    wxWindow* sourceControl = nullptr;
    std::size_t valueCount = 0;
    std::size_t groupSize = 0;
};

std::vector<WindowRef> Owners(const SettingsObserver& observer) {
    std::vector<WindowRef> windows;
    observer.GetOwnerWindows(windows);
    return windows;
}

TEST_F(WindowGroups, CallbacksCallTheirHandlerAndNeverANullOne) {
    auto* handler = new Handler(frame);
    wxCommandEvent event(wxEVT_BUTTON, 7);
    (*MakeMemberCallback(handler, &Handler::OnEvent))(event);
    (*MakeMemberCallback(static_cast<Handler*>(nullptr), &Handler::OnEvent))(event);
    (*MakeOwningCallback(handler, &Handler::OnSourced, new ControlSource(nullptr, first)))(event);
    // Three callbacks have run, but the one with a null handler added nothing, which leaves two
    // ids of 7.
    EXPECT_EQ(handler->heard, (std::vector<int>{7, 7}));
    EXPECT_EQ(handler->sourceControl, first);
    (*MakeOwningCallback(handler, &Handler::OnSourced, nullptr))(event);
    EXPECT_EQ(handler->sourceControl, nullptr);
}

TEST_F(WindowGroups, AnOwningCallbackFreesItsSourceWithItsLastHolder) {
    auto* handler = new Handler(frame);
    SharedPtr<Functor<wxEvent&>> callback =
        MakeOwningCallback(handler, &Handler::OnSourced, new ControlSource(nullptr, first));
    EXPECT_EQ(callback.use_count(), 1);
    SharedPtr<Functor<wxEvent&>> copy = callback;
    EXPECT_EQ(callback.use_count(), 2);
    // One of two holders lets go here. The copy must still reach the source, so the call below
    // would read freed memory if the source went with the first holder.
    callback.reset();
    wxCommandEvent event(wxEVT_BUTTON, 3);
    (*copy)(event);
    EXPECT_EQ(handler->sourceControl, first);
}

TEST_F(WindowGroups, ObserversNameTheirHandlerThenTheirBoundWindowsAsOwners) {
    auto* handler = new Handler(frame);
    const SharedPtr<SettingsObserver> flagsOnly = MakeFlagsObserver(handler, &Handler::OnFlags);
    const SharedPtr<SettingsObserver> withInfo = MakeFlagsInfoObserver(handler, &Handler::OnFlagsInfo);
    const SharedPtr<SettingsObserver> control =
        MakeControlObserver(handler, &Handler::OnControl, ControlSource(nullptr, first));
    const SharedPtr<SettingsObserver> group = MakeWindowGroupObserver(handler, &Handler::OnGroup, Both());
    const WindowRef self = static_cast<const wxWindow*>(handler);
    EXPECT_EQ(Owners(*flagsOnly), (std::vector<WindowRef>{self}));
    EXPECT_EQ(Owners(*withInfo), (std::vector<WindowRef>{self}));
    EXPECT_EQ(Owners(*control), (std::vector<WindowRef>{self, static_cast<const wxWindow*>(first)}));
    EXPECT_EQ(Owners(*group), (std::vector<WindowRef>{self, static_cast<const wxWindow*>(first),
                                                      static_cast<const wxWindow*>(second)}));
    // The control bound to an observer counts as an owner beside its handler; second belongs to
    // the group observer only.
    EXPECT_TRUE(control->IsOwnedBy(static_cast<const wxWindow*>(first)));
    EXPECT_FALSE(control->IsOwnedBy(static_cast<const wxWindow*>(second)));

    const ObservedValues values{1, 4};
    flagsOnly->Notify(flags::kDisabled, &values);
    withInfo->Notify(flags::kSomeValuesHidden, &values);
    control->Notify(flags::kValueChanged, &values);
    // OnGroup receives no values, so valueCount keeps the 2 that OnFlagsInfo took from {1, 4}.
    group->Notify(flags::kShown, nullptr);
    EXPECT_EQ(handler->heard,
              (std::vector<int>{flags::kDisabled, flags::kSomeValuesHidden, flags::kValueChanged, flags::kShown}));
    EXPECT_EQ(handler->valueCount, 2u);
    EXPECT_EQ(handler->sourceControl, first);
    EXPECT_EQ(handler->groupSize, 2u);
}

// With no handler the observer has no window to name, and Notify has to return without a call
// through the null pointer.
TEST_F(WindowGroups, AnObserverOfANullHandlerHasNoOwnerAndDoesNothing) {
    const SharedPtr<SettingsObserver> observer = MakeFlagsObserver(static_cast<Handler*>(nullptr), &Handler::OnFlags);
    EXPECT_TRUE(Owners(*observer).empty());
    observer->Notify(flags::kValueChanged, nullptr);
}

TEST_F(WindowGroups, APaintHandlerTakesTheBackgroundEraseOnlyWithAMethod) {
    auto* handler = new Handler(frame);
    // ProcessEvent returns true when a handler took the event without skipping it, so the lambda
    // tells whether the window's background erase is handled.
    auto erased = [](wxWindow* window) {
        wxEraseEvent erase(window->GetId());
        erase.SetEventObject(window);
        return window->GetEventHandler()->ProcessEvent(erase);
    };
    // The result before binding is kept as a baseline, since a null method has to leave it as it
    // was, whatever it is.
    const bool erasedBefore = erased(second);
    EXPECT_EQ(BindPaintHandler(handler, second, static_cast<void (Handler::*)(wxPaintEvent&)>(nullptr)), second);
    EXPECT_EQ(erased(second), erasedBefore);
    EXPECT_EQ(BindPaintHandler(handler, first, &Handler::OnPaint), first);
    EXPECT_TRUE(erased(first));
}

}  // namespace
