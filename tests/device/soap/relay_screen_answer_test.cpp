/*
 * Checks how a GetMiddleServerSetting answer becomes the list of relay settings in a
 * DeviceAuthCapability. Control and Screen build the answer, and ApplyRelayScreenAnswer reads it
 * into the capability. The tests cover the conversion of each control kind, the limits on controls
 * and choices, and which failures still leave settings behind.
 */
#include "device/soap/relay_screen_answer.h"

#include <gtest/gtest.h>

#include "hosts/device-sim/soap_answers.h"

namespace {

using device_sim::Element;
using device_sim::ResultElement;

std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// The kind names the element that wraps the values, and it is passed apart from the type number,
// so a test can combine the two freely. Usage 2, edit 4 and icon 7 are fixed for the checks below.
std::string Control(const std::string& type, const std::string& kind, const std::string& values,
                    const std::string& id = "c") {
    return "<Control>" + Element("CustomName", "Name " + id) + Element("Message", "m") + Element("Id", id) +
           Element("UsageType", "2") + Element("EditType", "4") + "<Icon><No>7</No></Icon>" + Element("Type", type) +
           Element(kind, values) + "</Control>";
}

// An empty screen argument leaves out the screen id. The result is written "ack" in lower case,
// which is accepted as well.
std::u16string Screen(const std::string& controls, const std::string& screen = "<Screen><Id>scr</Id></Screen>") {
    return Wide(device_sim::SoapAnswer("GetMiddleServerSetting",
                                       ResultElement("ack") + Element("ControlList", controls) + screen));
}

TEST(RelayScreenAnswer, ReadsEachKindOfControl) {
    // Both of the first two controls use NumericControl; the type number decides, with 9 read as a
    // text value and 2 as a number.
    std::string controls =
        Control("9", "NumericControl",
                "<Value>abc</Value><DisplayType>2</DisplayType><KeyBoardType>3</KeyBoardType><Min>2</Min><Max></Max>",
                "s") +
        Control("2", "NumericControl", "<Value>-12</Value><Min>-20</Min><Max>x</Max>", "n") +
        Control("3", "ToggleControl",
                "<Value>TRUE</Value><TrueButtonName>On</TrueButtonName><FalseButtonName>Off</FalseButtonName>", "t") +
        Control("4", "DateAndTimeControl", "<Value>2024,1,2,3,4,0,0</Value>", "d") +
        Control("7", "TextControl", "<Value>Please log in</Value>", "x");
    settings::DeviceAuthCapability capability;
    ASSERT_TRUE(device::ApplyRelayScreenAnswer(Screen(controls), capability));
    EXPECT_EQ(capability.RelayScreenId(), "scr");
    std::vector<settings::RelayServerSetting> values = capability.RelaySettings();
    ASSERT_EQ(values.size(), 5u);

    const settings::RelayServerSetting& text = values[0];
    EXPECT_EQ(text.Type(), settings::kRelayTextValue);
    EXPECT_EQ(text.Name(), "s");
    EXPECT_EQ(text.CustomName(), "Name s");
    // Enumerated values are stored one lower than the device sends them: usage 2 becomes 1, edit 4
    // becomes 3, display 2 becomes 1 and keyboard 3 becomes 2. The icon number is kept as it is.
    EXPECT_EQ(text.UsageFlag(), 1u);
    EXPECT_EQ(text.EditType(), 3u);
    EXPECT_EQ(text.Icon(), 7);
    EXPECT_EQ(text.TextValue(), "abc");
    EXPECT_EQ(text.TextInitialValue(), "abc");
    EXPECT_EQ(text.TextDisplayType(), 1);
    EXPECT_EQ(text.TextKeyboardType(), 2);
    EXPECT_EQ(text.TextMinimumLength(), 2);
    // The Max element is present but empty, and the length limit becomes 64.
    EXPECT_EQ(text.TextMaximumLength(), 64);

    EXPECT_EQ(values[1].Type(), settings::kRelayNumberValue);
    // The value sent by the device is stored twice, as the current value and as the device's own;
    // text and selection controls do the same.
    EXPECT_EQ(values[1].NumberValue(), -12);
    EXPECT_EQ(values[1].NumberDeviceValue(), -12);
    EXPECT_EQ(values[1].NumberMinimum(), -20);
    // For a number, a maximum that cannot be read becomes 0 and does not reject the control.
    EXPECT_EQ(values[1].NumberMaximum(), 0);

    EXPECT_EQ(values[2].Type(), settings::kRelayToggleValue);
    EXPECT_EQ(values[2].ToggleValue(), 1);
    EXPECT_EQ(values[2].ToggleTrueText(), "On");
    EXPECT_EQ(values[2].ToggleFalseText(), "Off");

    EXPECT_EQ(values[3].Type(), settings::kRelayDateTimeValue);
    // The control is kept with its type, but this value text leaves the year at 0.
    EXPECT_EQ(values[3].DateTime().year, 0);

    EXPECT_EQ(values[4].Type(), settings::kRelayStaticTextValue);
    EXPECT_EQ(values[4].StaticText(), "Please log in");
}

// The announced size of 30 is cut to 20 slots. The selection ahead of ArraySize takes slot 0
// without filling it, so id1 lands in slot 1 and id19 in slot 19, while id20 to id25 find no room.
TEST(RelayScreenAnswer, ClampsTheChoicesToTheRecordsTwentySlots) {
    std::string selections =
        "<Selection><Id>early</Id><Name>before the size</Name></Selection><ArraySize>30</ArraySize>";
    for (int i = 1; i <= 25; ++i) {
        selections += "<Selection>" + Element("Id", "id" + std::to_string(i)) +
                      Element("Name", "choice " + std::to_string(i)) + "</Selection>";
    }
    std::string values = "<Value>id3</Value><ListType>3</ListType>" + Element("SelectionList", selections);
    settings::DeviceAuthCapability capability;
    ASSERT_TRUE(device::ApplyRelayScreenAnswer(Screen(Control("6", "StaticSelectionControl", values)), capability));
    settings::RelayServerSetting selection = capability.RelaySettings().at(0);
    EXPECT_EQ(selection.Type(), settings::kRelaySelectionValue);
    // The chosen value is kept as an id, not as a slot number, so the shift by one slot does not
    // affect it.
    EXPECT_EQ(selection.SelectionId(), "id3");
    EXPECT_EQ(selection.SelectionDeviceId(), "id3");
    EXPECT_EQ(selection.SelectionListType(), 2);
    EXPECT_EQ(selection.ChoiceCount(), 20);
    // The selection before the size used up slot 0.
    EXPECT_EQ(selection.ChoiceId(0), "");
    EXPECT_EQ(selection.ChoiceId(1), "id1");
    EXPECT_EQ(selection.ChoiceName(19), "choice 19");
}

// Of eight controls the first six are kept in the order of the answer, and the surplus does not
// fail the screen.
TEST(RelayScreenAnswer, KeepsTheFirstSixControls) {
    std::string controls;
    for (int i = 1; i <= 8; ++i) controls += Control("1", "StringControl", "<Value>v</Value>", std::to_string(i));
    settings::DeviceAuthCapability capability;
    ASSERT_TRUE(device::ApplyRelayScreenAnswer(Screen(controls), capability));
    std::vector<settings::RelayServerSetting> values = capability.RelaySettings();
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values.back().Name(), "6");
}

// The first control is good, yet it is not stored either: one unreadable type number discards the
// whole list.
TEST(RelayScreenAnswer, ATypeThatIsNoNumberFailsTheWholeScreen) {
    std::string controls =
        Control("1", "StringControl", "<Value>v</Value>") + Control("one", "StringControl", "<Value>v</Value>");
    settings::DeviceAuthCapability capability;
    EXPECT_FALSE(device::ApplyRelayScreenAnswer(Screen(controls), capability));
    EXPECT_EQ(capability.RelaySettingCount(), 0u);
}

TEST(RelayScreenAnswer, SkipsIncompleteControlsAndNeedsOneRead) {
    // This control has a value but lacks the name, message, usage, edit type and icon that Control
    // writes.
    std::string incomplete =
        "<Control><Id>x</Id><Type>1</Type><StringControl><Value>v</Value></StringControl></Control>";
    // Here those elements are present, but the StringControl holds no value. Neither of the two
    // counts as read, so nothing is stored.
    std::string empty = Control("1", "StringControl", "");
    settings::DeviceAuthCapability capability;
    EXPECT_FALSE(device::ApplyRelayScreenAnswer(Screen(incomplete + empty), capability));
    EXPECT_EQ(capability.RelaySettingCount(), 0u);

    // A control that was read keeps the values stored even when the screen
    // id is missing; the empty one is kept too, without a type.
    EXPECT_FALSE(device::ApplyRelayScreenAnswer(Screen(empty + Control("1", "StringControl", "<Value>v</Value>"), ""),
                                                capability));
    std::vector<settings::RelayServerSetting> values = capability.RelaySettings();
    ASSERT_EQ(values.size(), 2u);
    // The control without a value keeps its place in the list with type 0, so code that walks the
    // settings has to expect that type.
    EXPECT_EQ(values[0].Type(), 0);
    EXPECT_EQ(values[1].TextValue(), "v");
}

}  // namespace
