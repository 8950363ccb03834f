/*
 * Reads one control of a relay server's login screen into a settings record. ReadRelayControl
 * resets the record, checks that the parts it requires are there, stores the common fields and
 * then lets ReadValueArea choose a reader by the type number. The readers share ForEachChild,
 * which walks the value element's children and reports whether there were any. That report decides
 * between kRead and kEmpty, so unknown child elements are passed over without failing the control.
 */
#include "device/soap/relay_control_reading.h"

#include <array>

#include "device/soap/soap_answer.h"
#include "device/soap/xml_find.h"
#include "settings/util/number_text.h"

namespace device {
namespace {

using settings::RelayServerSetting;

constexpr std::array<const char*, 8> kKindElements = {
    "StringControl", "NumericControl",         "ToggleControl",          "DateAndTimeControl",
    "TextControl",   "StaticSelectionControl", "StringSelectionControl", "SearchStringControl"};

bool IsKindElement(const wxString& name) {
    for (const char* kind : kKindElements) {
        if (name == kind) return true;
    }
    return false;
}

// Goes through all children and keeps the latest match, so if a control holds several kind
// elements, the last one counts.
const wxXmlNode* LastKindElement(const wxXmlNode* control) {
    const wxXmlNode* last = nullptr;
    for (const wxXmlNode* child = control->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && IsKindElement(child->GetName())) last = child;
    }
    return last;
}

// A missing text becomes an empty string, so callers cannot tell an absent text from an empty one.
std::string Text(const wxXmlNode* element) {
    std::optional<wxString> text = FirstChildText(element);
    return text ? ToUtf8(*text) : std::string();
}

// A number of the answer turned into the record's code by a small table;
// anything else gives `otherwise`.
std::int32_t Code(const wxXmlNode* element, std::initializer_list<std::pair<std::int32_t, std::int32_t>> table,
                  std::int32_t otherwise) {
    // -1 is the fallback for content that is no number; no table here lists it, so such content
    // ends at `otherwise`.
    std::int32_t number = XmlIntContent(element, -1);
    for (const auto& [from, to] : table) {
        if (number == from) return to;
    }
    return otherwise;
}

// The result says only whether the element has any child node. Text nodes count for it although
// `fill` is not called for them, so false means a completely empty element.
template <class Fill>
bool ForEachChild(const wxXmlNode* kind, Fill fill) {
    const wxXmlNode* child = kind->GetChildren();
    if (child == nullptr) return false;
    for (; child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE) fill(child->GetName(), child);
    }
    return true;
}

bool ReadStringControl(const wxXmlNode* kind, RelayServerSetting& setting) {
    return ForEachChild(kind, [&](const wxString& name, const wxXmlNode* child) {
        if (name == "Value") {
            // Value and initial value start out equal.
            setting.SetTextValue(Text(child));
            setting.SetTextInitialValue(Text(child));
        } else if (name == "DisplayType") {
            setting.SetTextDisplayType(Code(child, {{2, 1}}, 0));
        } else if (name == "KeyBoardType") {
            // 2 becomes 1 and 3 becomes 2; any other number, or none, becomes 0.
            setting.SetTextKeyboardType(Code(child, {{2, 1}, {3, 2}}, 0));
        } else if (name == "Min") {
            setting.SetTextMinimumLength(XmlIntContent(child, 0));
        } else if (name == "Max") {
            // A maximum that cannot be read is taken as 64 characters, while an unreadable minimum
            // becomes 0.
            setting.SetTextMaximumLength(XmlIntContent(child, 64));
        }
    });
}

bool ReadNumericControl(const wxXmlNode* kind, RelayServerSetting& setting) {
    return ForEachChild(kind, [&](const wxString& name, const wxXmlNode* child) {
        if (name == "Value") {
            // The record's present number is the fallback. As the record was reset beforehand,
            // unreadable content leaves its default in place.
            setting.SetNumberValue(XmlIntContent(child, setting.NumberValue()));
            // Copied from the number just stored, so both agree even when the fallback was used.
            setting.SetNumberDeviceValue(setting.NumberValue());
        } else if (name == "Min") {
            setting.SetNumberMinimum(XmlIntContent(child, setting.NumberMinimum()));
        } else if (name == "Max") {
            setting.SetNumberMaximum(XmlIntContent(child, setting.NumberMaximum()));
        }
    });
}

bool ReadToggleControl(const wxXmlNode* kind, RelayServerSetting& setting) {
    return ForEachChild(kind, [&](const wxString& name, const wxXmlNode* child) {
        if (name == "Value") {
            // Only "true" switches it on; any other content counts as off.
            std::uint8_t on = ContentIs(child, "true") ? 1 : 0;
            setting.SetToggleValue(on);
            setting.SetToggleDeviceValue(on);
        } else if (name == "TrueButtonName") {
            setting.SetToggleTrueText(Text(child));
        } else if (name == "FalseButtonName") {
            setting.SetToggleFalseText(Text(child));
        }
    });
}

// The date and time value is recognised but not taken: its form is not
// known, so the value area stays zero.
bool ReadDateTimeControl(const wxXmlNode* kind, RelayServerSetting&) {
    // Still walks the children, so that an empty element is reported as empty like those of the
    // other kinds.
    return ForEachChild(kind, [](const wxString&, const wxXmlNode*) {});
}

bool ReadTextControl(const wxXmlNode* kind, RelayServerSetting& setting) {
    return ForEachChild(kind, [&](const wxString& name, const wxXmlNode* child) {
        if (name == "Value") setting.SetStaticText(Text(child));
    });
}

// Takes the announced count and then the selections, in document order. `count` is 0 until
// ArraySize has been read, so a selection that comes before it is not stored.
void ReadChoices(const wxXmlNode* list, RelayServerSetting& setting) {
    std::size_t slot = 0;
    std::uint8_t count = 0;
    ForEachChild(list, [&](const wxString& name, const wxXmlNode* child) {
        if (name == "ArraySize") {
            std::uint8_t announced = 0;
            if (settings::ParseUInt8(Text(child), announced)) {
                // Limited to the record's capacity, which keeps every slot passed to SetChoice
                // below kMaxChoices.
                count = static_cast<std::uint8_t>(std::min<std::size_t>(announced, RelayServerSetting::kMaxChoices));
                setting.SetChoiceCount(count);
            }
        } else if (name == "Selection" && child->GetChildren() != nullptr) {
            // Surplus selections are dropped: with a count of 3 and five selections, slots 0 to 2
            // are filled and the last two are ignored.
            if (slot < count) {
                setting.SetChoice(slot, Text(LastChildNamed(child, "Id")), Text(LastChildNamed(child, "Name")));
            }
            // Advances for unstored selections as well, so a slot is the selection's position
            // among those with content.
            ++slot;
        }
    });
}

bool ReadSelectionControl(const wxXmlNode* kind, RelayServerSetting& setting) {
    return ForEachChild(kind, [&](const wxString& name, const wxXmlNode* child) {
        if (name == "Value") {
            setting.SetSelectionId(Text(child));
            setting.SetSelectionDeviceId(Text(child));
        } else if (name == "ListType") {
            // 1 becomes 0 and 3 becomes 2; everything else, 2 and unreadable content included,
            // becomes 1.
            setting.SetSelectionListType(Code(child, {{1, 0}, {3, 2}}, 1));
        } else if (name == "SelectionList") {
            ReadChoices(child, setting);
        }
    });
}

// The reading by the control's type number, and the type it stores.
bool ReadValueArea(std::uint8_t type, const wxXmlNode* kind, RelayServerSetting& setting) {
    // The type number alone picks the reader; the name of the kind element is not compared with
    // it. Numbers without a case of their own, such as 5 or 7, are read as static text.
    switch (type) {
    case 1:
    case 9:
    case 10: setting.SetType(settings::kRelayTextValue); return ReadStringControl(kind, setting);
    case 2: setting.SetType(settings::kRelayNumberValue); return ReadNumericControl(kind, setting);
    case 3: setting.SetType(settings::kRelayToggleValue); return ReadToggleControl(kind, setting);
    case 4: setting.SetType(settings::kRelayDateTimeValue); return ReadDateTimeControl(kind, setting);
    case 6: setting.SetType(settings::kRelaySelectionValue); return ReadSelectionControl(kind, setting);
    default: setting.SetType(settings::kRelayStaticTextValue); return ReadTextControl(kind, setting);
    }
}

}  // namespace

ControlReading ReadRelayControl(const wxXmlNode* control, RelayServerSetting& setting) {
    // Clears whatever the caller's record held, so even a skipped control leaves a fresh one and
    // no values from an earlier reading.
    setting = RelayServerSetting();
    if (control == nullptr || control->GetType() != wxXML_ELEMENT_NODE || control->GetName() != "Control" ||
        control->GetChildren() == nullptr) {
        return ControlReading::kSkipped;
    }
    const wxXmlNode* customName = LastChildNamed(control, "CustomName");
    const wxXmlNode* message = LastChildNamed(control, "Message");
    const wxXmlNode* id = LastChildNamed(control, "Id");
    const wxXmlNode* usage = LastChildNamed(control, "UsageType");
    const wxXmlNode* edit = LastChildNamed(control, "EditType");
    const wxXmlNode* icon = LastChildNamed(control, "Icon");
    const wxXmlNode* type = LastChildNamed(control, "Type");
    const wxXmlNode* kind = LastKindElement(control);
    // All eight parts must be present, though most may be empty; their contents are judged further
    // down.
    if (!customName || !message || !id || !usage || !edit || !icon || !type || !kind) return ControlReading::kSkipped;

    std::uint8_t typeNumber = 0;
    // Checked before any field is stored, so on kInvalidType the record is still in its reset
    // state.
    if (!HasContent(type) || !settings::ParseUInt8(Text(type), typeNumber)) return ControlReading::kInvalidType;

    setting.SetCustomName(Text(customName));
    setting.SetName(Text(id));
    setting.SetUsageFlag(static_cast<std::uint32_t>(Code(usage, {{2, 1}}, 0)));
    // Shifts 2, 3 and 4 down to 1, 2 and 3; anything else becomes 0.
    setting.SetEditType(static_cast<std::uint32_t>(Code(edit, {{2, 1}, {3, 2}, {4, 3}}, 0)));
    std::uint8_t iconNumber = 0;
    settings::ParseUInt8(Text(FindElement(icon, "No")), iconNumber);
    setting.SetIcon(iconNumber);
    if (ReadValueArea(typeNumber, kind, setting)) return ControlReading::kRead;
    // ReadValueArea stores the type before it finds the element empty, so the type is taken back
    // here. The names, flags and icon stored above remain.
    setting.SetType(0);
    return ControlReading::kEmpty;
}

}  // namespace device
