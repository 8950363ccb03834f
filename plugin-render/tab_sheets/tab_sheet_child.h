// Printing a tab sheet outside the main job's rendering: the request goes
// into a shared mapping and a rundll32 child runs the plug-in's export
// CreateTabFileExW on it, which calls the user-interface library's
// CreateTabDocument; without a child, a thread of this process makes the
// same call. Then the wait for the tab job's file.
#pragma once

#include <cstdint>
#include <string>

#include "plugin-render/tab_sheets/tab_sheet_request.h"
#include "settings/lists/tabs/tab_descriptor.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {

// How long the main job waits for a child before it ends it and goes on
// without the tab sheet: the child's own waits end after about 20 s each.
inline constexpr DWORD kTabChildTimeLimit = 180000;

TabSheetRequest MakeTabSheetRequest(const settings::PrinterHandle& printer, const std::u16string& documentName,
                                    const settings::TabDescriptor& tab, const settings::CoreData& settings,
                                    const DEVOBJ& device, const std::u16string& outputFile);

// The request goes to the child and comes back with its result; true when
// the child could be started (else a thread of this process did the work).
bool RunTabSheetChild(TabSheetRequest& request);

// What the child runs: the mapping named by the command line is the
// request.
void RunTabFileChild(const char16_t* mappingName);

// 0 when CreateTabDocument reported a completed job, 1 otherwise.
std::uint32_t RunCreateTabDocument(TabSheetRequest& request);

// True when the file is not empty and can be opened for itself within
// about 5 seconds.
bool WaitForTabFile(const char16_t* path);

}  // namespace ostrak
