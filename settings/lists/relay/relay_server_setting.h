// One value of a relay server's login screen, as the device describes it and
// as the user fills it in: a 3,022-byte image with a common part and a value
// area whose layout depends on the value's type.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

// Value types; every other type (5 among them) holds a static text.
inline constexpr std::int32_t kRelayTextValue = 1;
inline constexpr std::int32_t kRelayNumberValue = 2;
inline constexpr std::int32_t kRelayToggleValue = 3;
inline constexpr std::int32_t kRelayDateTimeValue = 4;
inline constexpr std::int32_t kRelayStaticTextValue = 5;
inline constexpr std::int32_t kRelaySelectionValue = 6;

struct RelayDateTime {
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::int8_t zoneHours = 0;
    std::int8_t zoneMinutes = 0;
};

class RelayServerSetting {
public:
    static constexpr std::size_t kSize = 3022;
    // Array sizes of the texts, terminator included.
    static constexpr std::size_t kNameSize = 17;
    static constexpr std::size_t kCustomNameSize = 33;
    static constexpr std::size_t kTextValueSize = 129;
    static constexpr std::size_t kButtonTextSize = 33;
    static constexpr std::size_t kStaticTextSize = 121;
    static constexpr std::size_t kSelectionIdSize = 17;
    static constexpr std::size_t kChoiceNameSize = 129;
    static constexpr std::size_t kMaxChoices = 20;

    RelayServerSetting() noexcept : bytes_{} {}

    std::int32_t Type() const noexcept;
    void SetType(std::int32_t type) noexcept;

    // How the device describes the control.
    std::uint32_t EditType() const noexcept;
    void SetEditType(std::uint32_t value) noexcept;
    std::uint32_t UsageFlag() const noexcept;
    void SetUsageFlag(std::uint32_t value) noexcept;
    std::uint8_t Icon() const noexcept;
    void SetIcon(std::uint8_t value) noexcept;
    std::string_view CustomName() const noexcept;
    void SetCustomName(const std::string& text);

    // The value's name (the control's id on the device).
    std::string_view Name() const noexcept;
    void SetName(const std::string& text);

    // Type 1: a text with its initial copy, display hints and length limits.
    std::string_view TextValue() const noexcept;
    void SetTextValue(const std::string& text);
    std::string_view TextInitialValue() const noexcept;
    void SetTextInitialValue(const std::string& text);
    std::int32_t TextDisplayType() const noexcept;
    void SetTextDisplayType(std::int32_t value) noexcept;
    std::int32_t TextKeyboardType() const noexcept;
    void SetTextKeyboardType(std::int32_t value) noexcept;
    std::int64_t TextMinimumLength() const noexcept;
    void SetTextMinimumLength(std::int64_t value) noexcept;
    std::int64_t TextMaximumLength() const noexcept;
    void SetTextMaximumLength(std::int64_t value) noexcept;

    // Type 2: a number with the device's copy and its limits.
    std::int32_t NumberValue() const noexcept;
    void SetNumberValue(std::int32_t value) noexcept;
    std::int32_t NumberDeviceValue() const noexcept;
    void SetNumberDeviceValue(std::int32_t value) noexcept;
    std::int32_t NumberMinimum() const noexcept;
    void SetNumberMinimum(std::int32_t value) noexcept;
    std::int32_t NumberMaximum() const noexcept;
    void SetNumberMaximum(std::int32_t value) noexcept;

    // Type 3: 1 for true, with the device's copy and the two button texts.
    std::uint8_t ToggleValue() const noexcept;
    void SetToggleValue(std::uint8_t value) noexcept;
    void SetToggleDeviceValue(std::uint8_t value) noexcept;
    std::string_view ToggleTrueText() const noexcept;
    void SetToggleTrueText(const std::string& text);
    std::string_view ToggleFalseText() const noexcept;
    void SetToggleFalseText(const std::string& text);

    // Type 4.
    RelayDateTime DateTime() const noexcept;
    void SetDateTime(const RelayDateTime& value) noexcept;

    // Types other than 1 to 4 and 6.
    std::string_view StaticText() const noexcept;
    void SetStaticText(const std::string& text);

    // Type 6: the chosen id, the device's copy, and the device's choices.
    std::string_view SelectionId() const noexcept;
    void SetSelectionId(const std::string& text);
    std::string_view SelectionDeviceId() const noexcept;
    void SetSelectionDeviceId(const std::string& text);
    std::int32_t SelectionListType() const noexcept;
    void SetSelectionListType(std::int32_t value) noexcept;
    std::uint8_t ChoiceCount() const noexcept;
    void SetChoiceCount(std::uint8_t count) noexcept;
    // Choices from kMaxChoices on read as empty and are not stored.
    std::string_view ChoiceId(std::size_t index) const noexcept;
    std::string_view ChoiceName(std::size_t index) const noexcept;
    void SetChoice(std::size_t index, const std::string& id, const std::string& name);

    // The text that a value of a text-holding type carries: the text (type 1),
    // the chosen id (type 6) or the static text (the other types).
    std::string_view StoredText() const noexcept;

    const std::uint8_t* Bytes() const noexcept { return bytes_.data(); }

    friend bool operator==(const RelayServerSetting&, const RelayServerSetting&) = default;

private:
    std::array<std::uint8_t, kSize> bytes_;
};

static_assert(sizeof(RelayServerSetting) == RelayServerSetting::kSize);
static_assert(alignof(RelayServerSetting) == 1);

}  // namespace settings
