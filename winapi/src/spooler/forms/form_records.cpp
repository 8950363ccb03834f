/*
 * Turns a FormRecord into the values of one store key and back. Saving and loading walk the same
 * list of value names and reach the matching member through MeasuresOf, so both directions agree
 * on which name belongs to which member.
 */
#include "spooler/forms/form_records.h"

#include "store/value_codec.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

constexpr const char16_t* kMeasureNames[] = {u"Width", u"Height", u"Left", u"Top", u"Right", u"Bottom"};

// The measures of a form in the order of kMeasureNames.
LONG* MeasuresOf(FormRecord& form, std::size_t index) {
    LONG* const measures[] = {&form.size.cx,
                              &form.size.cy,
                              &form.imageableArea.left,
                              &form.imageableArea.top,
                              &form.imageableArea.right,
                              &form.imageableArea.bottom};
    return measures[index];
}

}  // namespace

void StoreFormRecord(store::KeyTree& tree, const FormRecord& form) {
    store::StoreKey& key = tree.CreateKey(form.name);
    // Clears whatever the key may already hold, so that only the values set below remain.
    key.values.clear();
    key.SetValue(u"Flags", REG_DWORD, store::DwordValueBytes(form.flags));
    // MeasuresOf hands out writable pointers, so the const form is copied for it.
    FormRecord copy = form;
    for (std::size_t i = 0; i < std::size(kMeasureNames); ++i) {
        key.SetValue(kMeasureNames[i], REG_DWORD, store::DwordValueBytes(static_cast<DWORD>(*MeasuresOf(copy, i))));
    }
}

std::optional<FormRecord> LoadFormRecord(const store::StoreKey& key) {
    const auto number = [&](const char16_t* name) {
        const store::StoreValue* value = key.FindValue(name);
        return value != nullptr ? store::DwordFromValueBytes(value->data) : std::nullopt;
    };
    FormRecord form;
    // The name is not a value of its own: it is the last part of the key's path.
    form.name = std::u16string(store::LeafName(key.path));
    const std::optional<DWORD> flags = number(u"Flags");
    if (!flags) return std::nullopt;
    form.flags = *flags;
    for (std::size_t i = 0; i < std::size(kMeasureNames); ++i) {
        const std::optional<DWORD> measure = number(kMeasureNames[i]);
        // One missing or undecodable measure rejects the whole form.
        if (!measure) return std::nullopt;
        *MeasuresOf(form, i) = static_cast<LONG>(*measure);
    }
    return form;
}

}  // namespace winapi
