// The DEVMODE an application prints a settings record with: the one the
// printer's driver gives (DocumentPropertiesW), holding the record in the
// plug-in's part, the record's paper, orientation, resolution and tray in
// its public fields and the record's PPD options in the core driver's part, as
// the driver and its plug-in write them when the record is applied; so
// that the record, the DEVMODE and the job agree.
#pragma once

#include <optional>
#include <string>

#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/record/core_data.h"

namespace demo {

// Nothing when the driver gives no DEVMODE with a plug-in part.
std::optional<psdriver::DevmodeBuffer> SettingsDevmode(const std::u16string& printerName,
                                                       const settings::CoreData& record);

}  // namespace demo
