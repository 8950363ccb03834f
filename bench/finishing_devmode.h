// The DEVMODE an application hands the driver in the rendering benchmarks:
// the plug-in's part carries a record with several finishing options set,
// so that every page carries their code.
#pragma once

#include "driver-shared/devmode/private_devmode.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace bench {

inline settings::CoreData FinishingRecord() {
    namespace field = settings::field;
    namespace values = settings::values;
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::Staple>(record, values::Staple::k2StaplesNormal);
    settings::Set<field::Punch>(record, values::Punch::k2Holes);
    settings::Set<field::OffsetCopies>(record, values::OffsetCopies::kTrue);
    settings::Set<field::FrontCoverTray>(record, values::FrontCoverTray::kTray2);
    settings::Set<field::WaitMode>(record, values::WaitMode::kProofMode);
    return record;
}

inline psdriver::DevmodeBuffer FinishingDevmode() {
    psdriver::DevmodeBuffer devmode(driver_shared::kPrivateDevmodeSize);
    driver_shared::InitPrivateDevmode(devmode.PluginPart().data());
    driver_shared::WritePartRecord(devmode.PluginPart().data(), FinishingRecord());
    return devmode;
}

}  // namespace bench
