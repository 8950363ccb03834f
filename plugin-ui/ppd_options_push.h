// Pushing the PPD options of a settings record to the core driver, so that
// its own part of the DEVMODE selects the same features.
#pragma once

#include <string>

#include "driver-shared/ppd/ppd_feature_options.h"
#include "settings/record/core_data.h"
#include "winapi/printer_driver_ui.h"

namespace varnel {

// The pairs as the core driver takes them: for each its feature keyword
// and its option keyword, each ended by a NUL, and one more NUL after the
// last (a lone NUL for no pairs).
std::string PackPpdOptions(const driver_shared::PpdOptionPairs& pairs);

// Packs the pairs and selects them in one SetOptions call that keeps
// conflicts (flag 2); its HRESULT. With `result`, the conflict result word,
// set to 0 before the call.
HRESULT SendPpdOptions(const driver_shared::PpdOptionPairs& pairs, IPrintCoreUI2* core, POEMUIOBJ object,
                       DWORD* result = nullptr);

// Sends all of the record's pairs at once and, when the core driver refuses
// them together, each on its own. False only for a missing argument or a
// core driver without IPrintCoreUI2.
bool PushOptionsToCore(const settings::CoreData* record, IUnknown* core, POEMUIOBJ object);

}  // namespace varnel
