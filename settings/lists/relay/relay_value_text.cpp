/*
 * Converts login values to text by type and provides the reverse steps for toggles and selections.
 * The reverse steps differ on unknown text: a toggle becomes 0, while a selection keeps its chosen
 * id.
 */
#include "settings/lists/relay/relay_value_text.h"

#include <algorithm>

#include "settings/util/number_text.h"

namespace settings {

namespace {

std::string DateTimeText(const RelayDateTime& value) {
    return UInt16ToString(value.year) + "," + UInt8ToString(value.month) + "," + UInt8ToString(value.day) + "," +
           UInt8ToString(value.hour) + "," + UInt8ToString(value.minute) + "," + Int8ToString(value.zoneHours) + "," +
           Int8ToString(value.zoneMinutes);
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string RelaySettingValueText(const RelayServerSetting& setting) {
    switch (setting.Type()) {
    case kRelayNumberValue: return Int32ToString(setting.NumberValue());
    case kRelayToggleValue: return setting.ToggleValue() != 0 ? "true" : "false";
    case kRelayDateTimeValue: return DateTimeText(setting.DateTime());
    default: return std::string(setting.StoredText());
    }
}

bool ParseRelayToggle(std::string_view text, std::uint8_t& toggle) {
    constexpr std::string_view kTrue = "true";
    // The sizes must be compared first: std::equal reads as many characters of kTrue as the text
    // has, so a longer text would run past its four letters.
    const bool isTrue = text.size() == kTrue.size() && std::equal(text.begin(), text.end(), kTrue.begin(),
                                                                  [](char a, char b) { return LowerAscii(a) == b; });
    toggle = isTrue ? 1 : 0;
    return isTrue;
}

void SelectRelayChoice(RelayServerSetting& selection, std::string_view text) {
    // The count is a byte and may exceed the 20 stored choices; a count of 25 searches 20. Choices
    // beyond those read as empty, so without the limit an empty text could match one.
    const std::size_t count = std::min<std::size_t>(selection.ChoiceCount(), RelayServerSetting::kMaxChoices);
    for (std::size_t i = 0; i < count; ++i) {
        if (selection.ChoiceId(i) == text) {
            selection.SetSelectionId(std::string(text));
            return;
        }
    }
}

}  // namespace settings
