/*
 * Checks that the event types expanded from one shared list are distinct, numbered upward in list
 * order and different from a sample of wxWidgets types. The last test sends two of them through a
 * handler to show that dispatch goes by type.
 */
#include "ui/app/bindings/control_events.h"

#include <gtest/gtest.h>
#include <wx/event.h>

#include <set>
#include <vector>

namespace {

const std::vector<wxEventType>& ControlEventTypes() {
    // A function-local static is filled on the first call, here from a running test, so it copies
    // the numbers after they were given out at load.
    static const std::vector<wxEventType> types = {
#define CONTROL_EVENT(name, eventClass) kestrum::name,
#include "ui/app/bindings/control_events.def"
    };
    return types;
}

TEST(ControlEvents, NineteenTypesAreNumberedAtLoadInTheOrderOfTheirList) {
    const std::vector<wxEventType>& types = ControlEventTypes();
    ASSERT_EQ(types.size(), 19u);
    // Strictly rising numbers also prove that no two types are equal.
    for (std::size_t i = 1; i < types.size(); ++i) EXPECT_GT(types[i], types[i - 1]) << i;
    EXPECT_NE(types.front(), wxEVT_NULL);
}

TEST(ControlEvents, NoTypeIsOneOfTheToolkits) {
    const std::set<wxEventType> toolkit = {wxEVT_BUTTON, wxEVT_CHOICE,     wxEVT_TEXT, wxEVT_MOUSEWHEEL, wxEVT_PAINT,
                                           wxEVT_SIZE,   wxEVT_KILL_FOCUS, wxEVT_SPIN, wxEVT_CHAR};
    for (const wxEventType type : ControlEventTypes()) EXPECT_EQ(toolkit.count(type), 0u) << type;
}

TEST(ControlEvents, AHandlerBoundToACustomTypeGetsOnlyItsEvents) {
    wxEvtHandler handler;
    std::vector<long> values;
    handler.Bind(kestrum::EVT_DWCC_SPIN_VALUE_CHANGED,
                 [&](wxCommandEvent& event) { values.push_back(event.GetExtraLong()); });
    wxCommandEvent changed(kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
    changed.SetExtraLong(250);
    wxCommandEvent stepped(kestrum::EVT_DWCC_SPIN_STEP);
    stepped.SetExtraLong(7);
    // The foreign event goes first; if it reached the handler, 7 would stand before 250.
    handler.ProcessEvent(stepped);
    handler.ProcessEvent(changed);
    EXPECT_EQ(values, std::vector<long>{250});
}

}  // namespace
