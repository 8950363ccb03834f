// The device's custom papers as spooler forms: registering one paper, and
// keeping the device's list as forms and as the printer data
// "LastCustomPapers".
#pragma once

#include <vector>

#include "settings/paper/paper_entry.h"
#include "settings/platform/printer_handle.h"

namespace driver_shared {

inline constexpr int kFormNotRegistered = 0;
inline constexpr int kRegisteredAsUserForm = 1;
inline constexpr int kRegisteredDeviceCustomPaper = 2;

// Makes the paper a form of its size (rounded to whole 0.1 mm) over the
// whole sheet: a device custom paper a printer's form when the user may
// administer the printer, any other paper a user's form. A form of that
// name is kept when it is equal, replaced when it differs (a user's form
// that is to become a printer's form is deleted and added again), and a
// built-in form is never touched. A device custom paper that cannot be
// registered is tried once as a user's form when `retryAsUserForm` is set.
int RegisterCustomPaperForm(settings::PrinterHandle* printer, const settings::PaperEntry* paper, bool retryAsUserForm);

// Registers the papers, those of the same name (ignoring ASCII case) merged
// into the place of the first with the content of the last, and stores the
// device custom papers that became forms as "LastCustomPapers". True when a
// paper was registered or the value was written.
bool StoreLastCustomPapers(settings::PrinterHandle* printer, const std::vector<settings::PaperEntry>& papers);

// Deletes the forms of the stored custom papers that the new list no
// longer names, then stores the new list.
bool ReplaceCustomPapers(settings::PrinterHandle* printer, const std::vector<settings::PaperEntry>& papers);

}  // namespace driver_shared
