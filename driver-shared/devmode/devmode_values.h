// The public DEVMODE's values on their way into the settings record, each
// with its own unset state, and the one change that applies them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace driver_shared {

struct DevmodeValues {
    std::optional<std::string> pageSizeName;  // UTF-8
    std::optional<std::uint8_t> pageSizeType;
    std::optional<std::uint32_t> customPageSizeWidth;   // 1/10000 mm
    std::optional<std::uint32_t> customPageSizeHeight;  // 1/10000 mm
    std::optional<std::uint8_t> pageSize;
    std::optional<std::uint8_t> orientation;
    std::optional<std::uint8_t> inputSlot;
    std::optional<std::uint8_t> resolution;
};

// One change of the record: every set value is stored first and held in
// progress, so that no rule fired by one of them changes another; then the
// setters run in field order. The input slot is left alone when installed
// options are given and its tray is not installed.
void ApplyDevmodeValues(settings::CoreData& record, const DevmodeValues& values,
                        const settings::InstallableOptions* installed);

}  // namespace driver_shared
