// Test support of the rendering plug-in: the shared driver code's printer
// root and private parts, DEVMODEs to hand the plug-in, and sessions of the
// simulated driver with the built plug-in.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "driver-shared/devmode/private_devmode.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data.h"
#include "tests/driver-shared/driver_test_support.h"

namespace render_test {

using namespace driver_test;

inline std::u16string OstrakPath() { return Wide(OSTRAK_MODULE_PATH); }

// An application's DEVMODE whose private part holds the record.
inline psdriver::DevmodeBuffer ApplicationDevmode(const settings::CoreData& record) {
    psdriver::DevmodeBuffer devmode(driver_shared::kPrivateDevmodeSize);
    const std::vector<std::uint8_t> part = CurrentPart(record);
    std::memcpy(devmode.PluginPart().data(), part.data(), part.size());
    return devmode;
}

// A session of the simulated driver with the built plug-in on the printer.
inline psdriver::SessionOptions SessionFor(const char16_t* printerName = kPrinter) {
    psdriver::SessionOptions options;
    options.printerName = printerName;
    options.pluginPath = OstrakPath();
    return options;
}

}  // namespace render_test
