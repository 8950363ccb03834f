/*
 * Answers the spooler's request for a port name with a modal text box; cancelling gives no value,
 * while OK on an empty field gives an empty string.
 */
#include "installer/mfc/port_name_prompt.h"

#include <wx/textdlg.h>

#include "installer/mfc/wide_text.h"
#include "winapi/spooler.h"

namespace mfc {

void PresentPortNamePrompts() {
    winapi::SetPortNamePrompt([](HWND, std::u16string_view monitorName) -> std::optional<std::u16string> {
        wxTextEntryDialog dialog(nullptr, "Enter a port name:", ToWx(monitorName));
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return FromWx(dialog.GetValue());
    });
}

}  // namespace mfc
