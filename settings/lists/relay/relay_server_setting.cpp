/*
 * Gives typed access to one relay server setting held as a flat array of bytes. Bytes 0 to 62 are
 * common fields; from byte 63 on, the same bytes carry a text, number, toggle, date, static text
 * or selection layout. The accessors go to fixed offsets, and the individual value accessors do
 * not look at the stored type, so a caller reads the type first and then uses the accessors that
 * belong to it. StoredText is the one method that makes this choice itself.
 */
#include "settings/lists/relay/relay_server_setting.h"

#include "settings/lists/memory_image.h"

namespace settings {

namespace {

// Common part.
constexpr std::size_t kTypeOffset = 0;
constexpr std::size_t kEditTypeOffset = 4;
constexpr std::size_t kUsageFlagOffset = 8;
// Fields are packed without padding: the icon takes byte 12 alone and the custom name follows at
// 13. Later numbers therefore sit at offsets such as 63 and 329, which are no multiple of their
// size, so they cannot be read through a cast pointer.
constexpr std::size_t kIconOffset = 12;
constexpr std::size_t kCustomNameOffset = 13;
constexpr std::size_t kNameOffset = 46;
// Start of the area the value layouts share. Writing a field of one layout overwrites what another
// kept there; a toggle value, for example, replaces the first byte of a number value.
constexpr std::size_t kValueOffset = 63;
// Each assert ties the end of a text to the start of the next field, so a changed text size stops
// the build instead of running into its neighbour. Here 13 + 33 = 46, and below 46 + 17 = 63.
static_assert(kCustomNameOffset + RelayServerSetting::kCustomNameSize == kNameOffset);
static_assert(kNameOffset + RelayServerSetting::kNameSize == kValueOffset);

// Text value.
constexpr std::size_t kTextValueOffset = kValueOffset;
constexpr std::size_t kTextInitialValueOffset = 192;
constexpr std::size_t kTextDisplayTypeOffset = 321;
constexpr std::size_t kTextKeyboardTypeOffset = 325;
// The two lengths take eight bytes each, so the minimum fills 329 to 336 and the maximum 337 to
// 344.
constexpr std::size_t kTextMinimumLengthOffset = 329;
constexpr std::size_t kTextMaximumLengthOffset = 337;
// Both texts have the same capacity of 129 bytes: 63 + 129 = 192 and 192 + 129 = 321.
static_assert(kTextValueOffset + RelayServerSetting::kTextValueSize == kTextInitialValueOffset);
static_assert(kTextInitialValueOffset + RelayServerSetting::kTextValueSize == kTextDisplayTypeOffset);

// Number value; the four bytes after the device's copy are not used.
constexpr std::size_t kNumberValueOffset = kValueOffset;
constexpr std::size_t kNumberDeviceValueOffset = 67;
// The device's copy ends before byte 71, and the unused gap moves the minimum to 75. Closing the
// gap would shift both limits away from where stored settings keep them.
constexpr std::size_t kNumberMinimumOffset = 75;
constexpr std::size_t kNumberMaximumOffset = 79;

// Toggle value.
constexpr std::size_t kToggleValueOffset = kValueOffset;
constexpr std::size_t kToggleDeviceValueOffset = 64;
// The value and the device's copy take one byte each, at 63 and 64, so the button texts start at
// 65.
constexpr std::size_t kToggleTrueTextOffset = 65;
constexpr std::size_t kToggleFalseTextOffset = 98;
static_assert(kToggleTrueTextOffset + RelayServerSetting::kButtonTextSize == kToggleFalseTextOffset);

// Date and time: the year, then month, day, hour, minute and the signed
// time-zone hours and minutes.
constexpr std::size_t kYearOffset = kValueOffset;
// The year fills bytes 63 and 64; the six one-byte parts fill 65 to 70.
constexpr std::size_t kDatePartsOffset = 65;

constexpr std::size_t kStaticTextOffset = kValueOffset;

// Selection value.
constexpr std::size_t kSelectionIdOffset = kValueOffset;
constexpr std::size_t kSelectionDeviceIdOffset = 80;
constexpr std::size_t kSelectionListTypeOffset = 97;
constexpr std::size_t kChoiceCountOffset = 101;
constexpr std::size_t kChoicesOffset = 102;
// A choice is a 17-byte id directly followed by a 129-byte name.
constexpr std::size_t kChoiceSize = RelayServerSetting::kSelectionIdSize + RelayServerSetting::kChoiceNameSize;
static_assert(kSelectionIdOffset + RelayServerSetting::kSelectionIdSize == kSelectionDeviceIdOffset);
static_assert(kChoiceSize == 146);
// The table of choices ends exactly at the end of the array, so allowing more choices also means a
// larger kSize.
static_assert(kChoicesOffset + RelayServerSetting::kMaxChoices * kChoiceSize == RelayServerSetting::kSize);

// Choice 0 starts at 102, choice 1 at 248, choice 2 at 394. The index is not checked here; callers
// compare it with kMaxChoices first.
constexpr std::size_t ChoiceOffset(std::size_t index) { return kChoicesOffset + index * kChoiceSize; }

}  // namespace

// Signed fields are kept as their unsigned bit pattern, so -1 is stored as 0xFFFFFFFF and comes
// back as -1.
std::int32_t RelayServerSetting::Type() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&bytes_[kTypeOffset]));
}
// Changes the four type bytes only. The value area keeps its old bytes, which the accessors of the
// new type then read in their own layout, so the value has to be set again after a change of type.
void RelayServerSetting::SetType(std::int32_t type) noexcept {
    image::Store32(&bytes_[kTypeOffset], static_cast<std::uint32_t>(type));
}

std::uint32_t RelayServerSetting::EditType() const noexcept { return image::Load32(&bytes_[kEditTypeOffset]); }
void RelayServerSetting::SetEditType(std::uint32_t value) noexcept { image::Store32(&bytes_[kEditTypeOffset], value); }

std::uint32_t RelayServerSetting::UsageFlag() const noexcept { return image::Load32(&bytes_[kUsageFlagOffset]); }
void RelayServerSetting::SetUsageFlag(std::uint32_t value) noexcept {
    image::Store32(&bytes_[kUsageFlagOffset], value);
}

std::uint8_t RelayServerSetting::Icon() const noexcept { return bytes_[kIconOffset]; }
void RelayServerSetting::SetIcon(std::uint8_t value) noexcept { bytes_[kIconOffset] = value; }

// The text getters return views, not copies: a view must not outlive its storage.
std::string_view RelayServerSetting::CustomName() const noexcept {
    return image::Text(&bytes_[kCustomNameOffset], kCustomNameSize);
}
void RelayServerSetting::SetCustomName(const std::string& text) {
    image::StoreText(&bytes_[kCustomNameOffset], kCustomNameSize, text);
}

std::string_view RelayServerSetting::Name() const noexcept { return image::Text(&bytes_[kNameOffset], kNameSize); }
void RelayServerSetting::SetName(const std::string& text) { image::StoreText(&bytes_[kNameOffset], kNameSize, text); }

std::string_view RelayServerSetting::TextValue() const noexcept {
    return image::Text(&bytes_[kTextValueOffset], kTextValueSize);
}
// The capacity goes along with the text because the initial value begins right behind this field,
// at byte 192.
void RelayServerSetting::SetTextValue(const std::string& text) {
    image::StoreText(&bytes_[kTextValueOffset], kTextValueSize, text);
}

std::string_view RelayServerSetting::TextInitialValue() const noexcept {
    return image::Text(&bytes_[kTextInitialValueOffset], kTextValueSize);
}
void RelayServerSetting::SetTextInitialValue(const std::string& text) {
    image::StoreText(&bytes_[kTextInitialValueOffset], kTextValueSize, text);
}

std::int32_t RelayServerSetting::TextDisplayType() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&bytes_[kTextDisplayTypeOffset]));
}
void RelayServerSetting::SetTextDisplayType(std::int32_t value) noexcept {
    image::Store32(&bytes_[kTextDisplayTypeOffset], static_cast<std::uint32_t>(value));
}

std::int32_t RelayServerSetting::TextKeyboardType() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&bytes_[kTextKeyboardTypeOffset]));
}
void RelayServerSetting::SetTextKeyboardType(std::int32_t value) noexcept {
    image::Store32(&bytes_[kTextKeyboardTypeOffset], static_cast<std::uint32_t>(value));
}

std::int64_t RelayServerSetting::TextMinimumLength() const noexcept {
    return static_cast<std::int64_t>(image::Load64(&bytes_[kTextMinimumLengthOffset]));
}
void RelayServerSetting::SetTextMinimumLength(std::int64_t value) noexcept {
    image::Store64(&bytes_[kTextMinimumLengthOffset], static_cast<std::uint64_t>(value));
}

std::int64_t RelayServerSetting::TextMaximumLength() const noexcept {
    return static_cast<std::int64_t>(image::Load64(&bytes_[kTextMaximumLengthOffset]));
}
// The length limits are only stored; SetTextValue does not consult them.
void RelayServerSetting::SetTextMaximumLength(std::int64_t value) noexcept {
    image::Store64(&bytes_[kTextMaximumLengthOffset], static_cast<std::uint64_t>(value));
}

std::int32_t RelayServerSetting::NumberValue() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&bytes_[kNumberValueOffset]));
}
// The value is stored as given, without comparing it with the minimum and maximum kept beside it.
void RelayServerSetting::SetNumberValue(std::int32_t value) noexcept {
    image::Store32(&bytes_[kNumberValueOffset], static_cast<std::uint32_t>(value));
}

std::int32_t RelayServerSetting::NumberDeviceValue() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&bytes_[kNumberDeviceValueOffset]));
}
void RelayServerSetting::SetNumberDeviceValue(std::int32_t value) noexcept {
    image::Store32(&bytes_[kNumberDeviceValueOffset], static_cast<std::uint32_t>(value));
}

std::int32_t RelayServerSetting::NumberMinimum() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&bytes_[kNumberMinimumOffset]));
}
void RelayServerSetting::SetNumberMinimum(std::int32_t value) noexcept {
    image::Store32(&bytes_[kNumberMinimumOffset], static_cast<std::uint32_t>(value));
}

std::int32_t RelayServerSetting::NumberMaximum() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&bytes_[kNumberMaximumOffset]));
}
void RelayServerSetting::SetNumberMaximum(std::int32_t value) noexcept {
    image::Store32(&bytes_[kNumberMaximumOffset], static_cast<std::uint32_t>(value));
}

std::uint8_t RelayServerSetting::ToggleValue() const noexcept { return bytes_[kToggleValueOffset]; }
// The byte is kept as passed, not reduced to 0 or 1.
void RelayServerSetting::SetToggleValue(std::uint8_t value) noexcept { bytes_[kToggleValueOffset] = value; }

void RelayServerSetting::SetToggleDeviceValue(std::uint8_t value) noexcept { bytes_[kToggleDeviceValueOffset] = value; }

std::string_view RelayServerSetting::ToggleTrueText() const noexcept {
    return image::Text(&bytes_[kToggleTrueTextOffset], kButtonTextSize);
}
void RelayServerSetting::SetToggleTrueText(const std::string& text) {
    image::StoreText(&bytes_[kToggleTrueTextOffset], kButtonTextSize, text);
}

std::string_view RelayServerSetting::ToggleFalseText() const noexcept {
    return image::Text(&bytes_[kToggleFalseTextOffset], kButtonTextSize);
}
void RelayServerSetting::SetToggleFalseText(const std::string& text) {
    image::StoreText(&bytes_[kToggleFalseTextOffset], kButtonTextSize, text);
}

RelayDateTime RelayServerSetting::DateTime() const noexcept {
    const std::uint8_t* parts = &bytes_[kDatePartsOffset];
    // The order of the initialisers must match the members of RelayDateTime. The last two parts
    // are converted to signed bytes, so a zone of -5 hours, stored as 0xFB, reads as -5 and not
    // 251.
    return RelayDateTime{
        image::Load16(&bytes_[kYearOffset]), parts[0], parts[1], parts[2], parts[3], static_cast<std::int8_t>(parts[4]),
        static_cast<std::int8_t>(parts[5])};
}

// Mirrors DateTime part by part, so the two must change together. No part is checked for its
// range.
void RelayServerSetting::SetDateTime(const RelayDateTime& value) noexcept {
    image::Store16(&bytes_[kYearOffset], value.year);
    std::uint8_t* parts = &bytes_[kDatePartsOffset];
    parts[0] = value.month;
    parts[1] = value.day;
    parts[2] = value.hour;
    parts[3] = value.minute;
    parts[4] = static_cast<std::uint8_t>(value.zoneHours);
    parts[5] = static_cast<std::uint8_t>(value.zoneMinutes);
}

std::string_view RelayServerSetting::StaticText() const noexcept {
    return image::Text(&bytes_[kStaticTextOffset], kStaticTextSize);
}
// Static text starts at the same byte as the text value and the selection id, so storing it
// replaces either of them.
void RelayServerSetting::SetStaticText(const std::string& text) {
    image::StoreText(&bytes_[kStaticTextOffset], kStaticTextSize, text);
}

std::string_view RelayServerSetting::SelectionId() const noexcept {
    return image::Text(&bytes_[kSelectionIdOffset], kSelectionIdSize);
}
// The id is not looked up among the choices, so it may name one that is not in the table.
void RelayServerSetting::SetSelectionId(const std::string& text) {
    image::StoreText(&bytes_[kSelectionIdOffset], kSelectionIdSize, text);
}

std::string_view RelayServerSetting::SelectionDeviceId() const noexcept {
    return image::Text(&bytes_[kSelectionDeviceIdOffset], kSelectionIdSize);
}
void RelayServerSetting::SetSelectionDeviceId(const std::string& text) {
    image::StoreText(&bytes_[kSelectionDeviceIdOffset], kSelectionIdSize, text);
}

std::int32_t RelayServerSetting::SelectionListType() const noexcept {
    return static_cast<std::int32_t>(image::Load32(&bytes_[kSelectionListTypeOffset]));
}
void RelayServerSetting::SetSelectionListType(std::int32_t value) noexcept {
    image::Store32(&bytes_[kSelectionListTypeOffset], static_cast<std::uint32_t>(value));
}

std::uint8_t RelayServerSetting::ChoiceCount() const noexcept { return bytes_[kChoiceCountOffset]; }
// The count is independent of the table: it is neither limited to kMaxChoices nor changed by
// SetChoice, so whoever fills the table sets it too.
void RelayServerSetting::SetChoiceCount(std::uint8_t count) noexcept { bytes_[kChoiceCountOffset] = count; }

// The limit is the capacity of the table, not ChoiceCount. An index between the two yields
// whatever that slot holds, and one past the capacity yields an empty view.
std::string_view RelayServerSetting::ChoiceId(std::size_t index) const noexcept {
    if (index >= kMaxChoices) return {};
    return image::Text(&bytes_[ChoiceOffset(index)], kSelectionIdSize);
}

std::string_view RelayServerSetting::ChoiceName(std::size_t index) const noexcept {
    if (index >= kMaxChoices) return {};
    return image::Text(&bytes_[ChoiceOffset(index) + kSelectionIdSize], kChoiceNameSize);
}

// An index past the table is ignored without notice, since writing there would leave the array.
void RelayServerSetting::SetChoice(std::size_t index, const std::string& id, const std::string& name) {
    if (index >= kMaxChoices) return;
    image::StoreText(&bytes_[ChoiceOffset(index)], kSelectionIdSize, id);
    // The name begins 17 bytes into the choice, right after the id; for choice 1 that is byte 265.
    image::StoreText(&bytes_[ChoiceOffset(index) + kSelectionIdSize], kChoiceNameSize, name);
}

// All three texts start at byte 63 and differ in the capacity they are read with, so the type
// decides how far the text may reach. Types other than text and selection are read as static text.
std::string_view RelayServerSetting::StoredText() const noexcept {
    switch (Type()) {
    case kRelayTextValue: return TextValue();
    case kRelaySelectionValue: return SelectionId();
    default: return StaticText();
    }
}

}  // namespace settings
