// What follows the adding of a printer: its driver's colour profiles
// associated with it, and each file of the driver that exports the hook
// "DWERN_Init_Version_1" told of the new printer.
#pragma once

#include <cstdint>
#include <string>

#include "installer/wizard/installation.h"

namespace installer {

// From OS class 2 on, each profile in list order through the colour
// library's "AssociateColorProfileWithDeviceW", the library loaded for that
// one call; outcomes are not looked at and the thread's last error stays.
void AssociateColorProfiles(const ProfileList& profiles, const std::u16string& printerName, std::int32_t osClass);

// Loads each file of the list (terminated paths ending with an empty one;
// null for none) and calls its hook with the printer name, the model and
// the INF path; a file that does not load or lacks the hook is passed over.
void RunDriverHooks(const char16_t* dependentFiles, const std::u16string& printerName, const std::u16string& model,
                    const std::u16string& infPath);

}  // namespace installer
