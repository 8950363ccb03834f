// The DEVMODE an application prints a settings record with: the one the
// printer's driver gives (DocumentPropertiesW), holding the record in the
// plug-in's part and the record's orientation and resolution in its public
// fields, as the driver writes them when the record is applied; so that
// the record, the DEVMODE and the job agree.
#pragma once

#include <optional>
#include <string>

#include "hosts/ps-driver/devmode_buffer.h"
#include "settings/record/core_data.h"

namespace demo {

// Nothing when the driver gives no DEVMODE with a plug-in part.
std::optional<psdriver::DevmodeBuffer> SettingsDevmode(const std::u16string& printerName,
                                                       const settings::CoreData& record);

}  // namespace demo
