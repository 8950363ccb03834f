/*
 * Copies the spooler's paper forms into plain values and looks entries up in that copy by position
 * or by name. Both lookups use the order the spooler returned, so a position found by name leads
 * back to the same form.
 */
#include "driver-shared/printer/spooler_forms.h"

#include <algorithm>

#include "settings/util/wide_text.h"
#include "winapi/spooler.h"

namespace driver_shared {

std::vector<SpoolerForm> ReadSpoolerForms(HANDLE printer) {
    DWORD needed = 0;
    DWORD returned = 0;
    // The call without a buffer only learns the size that the second call needs.
    EnumFormsW(printer, 1, nullptr, 0, &needed, &returned);
    if (needed == 0) return {};
    std::vector<BYTE> buffer(needed);
    if (!EnumFormsW(printer, 1, buffer.data(), needed, &needed, &returned)) return {};
    const auto* infos = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
    std::vector<SpoolerForm> forms;
    forms.reserve(returned);
    for (DWORD i = 0; i < returned; ++i) {
        // The names point into the buffer, so they are copied before it goes.
        forms.push_back({infos[i].pName != nullptr ? infos[i].pName : u"", infos[i].Size.cx, infos[i].Size.cy});
    }
    return forms;
}

const SpoolerForm* FormAtPosition(const std::vector<SpoolerForm>& forms, std::int64_t position) {
    if (position < 1 || static_cast<std::uint64_t>(position) > forms.size()) return nullptr;
    // Points into the caller's list and is valid only while that list is unchanged.
    return &forms[static_cast<std::size_t>(position - 1)];
}

std::size_t FormPositionOfName(const std::vector<SpoolerForm>& forms, std::u16string_view name) {
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const SpoolerForm& form) {
        return settings::WideNamesEqualIgnoringCase(form.name, name);
    });
    return found == forms.end() ? 0 : static_cast<std::size_t>(found - forms.begin()) + 1;
}

}  // namespace driver_shared
