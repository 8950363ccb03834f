// How the Options page binds its controls to values the application keeps
// beside the settings record: the installed units' bytes, the user's
// preferences and the SNMP access settings. Each control follows its
// member's notifications as the record-bound controls follow their fields
// (bound_reactions.h), and the user's input calls the member's setter;
// none of these changes is a change of the sheet.
#pragma once

#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <string>

#include "settings/record/enum_table.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/page_app.h"

namespace kestrum {

// The control of that name and class below the page; null when none.
template <class Control>
Control* FindByNameAndClass(wxWindow* page, const wxString& name) {
    return static_cast<Control*>(FindWindowByNameAndClass(page, name, wxCLASSINFO(Control)));
}

// A one-byte member: the address that names it to the observers, its
// current value and its setter.
struct MemberByte {
    const void* address = nullptr;
    std::function<std::uint8_t()> read;
    std::function<void(std::uint8_t)> set;
};

// A text member of `size` bytes (with its NUL), UTF-8.
struct MemberText {
    const void* address = nullptr;
    std::size_t size = 0;
    std::function<std::string()> read;
    std::function<void(const char*)> set;
};

// The table's values as items, the member's selected; the label takes the
// row.
void BindMemberChoice(PdCcChoice& choice, PageApp& app, const settings::EnumTable& table, wxWindow* label,
                      std::int64_t labelRow, const MemberByte& member);
// Ticked for 1; the row goes to the label window, or to the box itself.
void BindMemberCheckBox(PdCcCheckBox& box, PageApp& app, wxWindow* label, std::int64_t labelRow,
                        const MemberByte& member);
// One button per value of the table, named after the panel and the value.
void BindMemberRadioPanel(PdCcRadioPanel& panel, PageApp& app, const settings::EnumTable& table, wxWindow* label,
                          std::int64_t labelRow, const MemberByte& member);

// What limits a text entry: code points at most and at least, and the
// shared validator kind.
struct TextLimits {
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    int validatorKind = 0;
};

// The entry shows the member as its validator lets it through; a typed
// text the validator refuses or that is too long is taken back with a
// beep, one shorter than the minimum stays but is not stored.
void BindMemberText(PdCcTextCtrl& entry, PageApp& app, wxWindow* label, std::int64_t labelRow, const TextLimits& limits,
                    const MemberText& member);
// The secret entry keeps its re-entry hidden until the user types; only a
// valid input (length, re-entry and validator) is stored.
void BindMemberPassword(PdCcPasswordCtrl& entry, PageApp& app, wxWindow* label, std::int64_t labelRow,
                        std::int64_t reentryRow, const TextLimits& limits, const MemberText& member);

}  // namespace kestrum
