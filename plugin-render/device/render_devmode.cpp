/*
 * Answers the driver's DevMode calls and carries a settings record into the core driver's own
 * bytes of the public DEVMODE. For a convert or a merge, one local record passes through every
 * step: it is filled from the input part, takes the public DEVMODE's values, goes into the output
 * part and last decides the layout flag. The option bytes are written along the way, when the
 * public values are applied. HookEscape and RefreshJobSettings use the same helpers outside a
 * DevMode call.
 */
#include "plugin-render/device/render_devmode.h"

#include <cstring>

#include "driver-shared/devmode/core_layout_flag.h"
#include "driver-shared/devmode/core_private_part.h"
#include "driver-shared/devmode/devmode_to_core_data.h"
#include "driver-shared/devmode/private_devmode.h"
#include "driver-shared/devmode/private_part_access.h"
#include "driver-shared/ppd/ppd_feature_options.h"
#include "driver-shared/ppd/pscript_tables.h"
#include "settings/defaults/validation.h"
#include "settings/platform/printer_handle.h"

namespace ostrak {

namespace {

BOOL ConvertOrMerge(DWORD mode, const OEMDMPARAM& param, const OemPdev* state) {
    settings::CoreData record;
    const std::optional<driver_shared::OutputPartSource> source = driver_shared::FillOutputPart(param, record);
    // A refused input ends the call here, before the public DEVMODE is touched.
    if (!source) return FALSE;
    // A conversion validates the part before the public DEVMODE's values go
    // in, a merge after them.
    const bool copied = *source == driver_shared::OutputPartSource::CopiedCurrentInput;
    // Only a part copied from a current input is validated here; a record from any other source
    // passes both checks by.
    if (copied && mode == OEMDM_CONVERT) settings::ValidateCoreData(record);
    ApplyDevmodeAndSync(param.hPrinter, param.pPublicDMOut, record);
    if (copied && mode == OEMDM_MERGE) settings::ValidateCoreData(record);
    driver_shared::WriteOutputRecord(param, record);
    ApplyCorePrivateLayoutFlag(param.pPublicDMOut, &record, state);
    return TRUE;
}

}  // namespace

BOOL HandleOemDevMode(DWORD mode, OEMDMPARAM* param, const OemPdev* state) {
    if (param == nullptr) return FALSE;
    switch (mode) {
    case OEMDM_SIZE: param->cbBufSize = driver_shared::kPrivateDevmodeSize; return TRUE;
    case OEMDM_DEFAULT:
        // The buffer is checked first because InitPrivateDevmode gets the bare pointer and no
        // size.
        if (!driver_shared::OutputHoldsWholePart(*param)) return FALSE;
        driver_shared::InitPrivateDevmode(param->pOEMDMOut);
        return TRUE;
    case OEMDM_CONVERT:
    case OEMDM_MERGE: return ConvertOrMerge(mode, *param, state);
    default: return FALSE;
    }
}

void ApplyDevmodeAndSync(HANDLE printer, DEVMODEW* publicDevmode, settings::CoreData& record) {
    if (publicDevmode == nullptr) return;
    // DevmodeToCoreData edits the record in place, so a copy is needed to see what changed.
    const settings::CoreData before = record;
    const bool asked = driver_shared::DevmodeToCoreData(publicDevmode, &record, printer);
    // Either sign is enough: a true answer syncs even when the bytes are equal, and the
    // whole-record comparison also catches options changed as a side effect.
    if (asked || std::memcmp(before.Bytes(), record.Bytes(), settings::kCoreDataSize) != 0) {
        SyncCoreDriverOptions(printer, publicDevmode, &record);
    }
}

void SyncCoreDriverOptions(HANDLE printer, DEVMODEW* publicDevmode, const settings::CoreData* record) {
    if (printer == nullptr || publicDevmode == nullptr || record == nullptr) return;
    settings::PrinterHandle holder(printer);
    if (!holder.IsUsable()) return;
    driver_shared::PScriptTable offsets;
    driver_shared::PScriptTable values;
    if (!driver_shared::ReadPScriptOffsets(&holder, offsets) || !driver_shared::ReadPScriptValues(&holder, values))
        return;
    // The offsets say where a byte goes and the values say what it becomes, so one table without
    // the other is of no use.
    if (offsets.empty() || values.empty()) return;

    driver_shared::PpdOptionPairs pairs;
    driver_shared::CollectFeatureOptions(*record, pairs);
    for (const driver_shared::PpdOptionPair& pair : pairs) {
        const auto offset = offsets.find(pair.keyword);
        // A keyword without an offset, or an option without a value, leaves its byte as it was,
        // and the loop goes on with the next pair.
        if (offset == offsets.end()) continue;
        const auto value = values.find(driver_shared::MakePScriptValueName(pair.keyword, pair.option));
        if (value == values.end()) continue;
        driver_shared::SetCorePrivateByte(publicDevmode, offset->second, static_cast<std::uint8_t>(value->second));
    }
}

std::uint8_t ApplyCorePrivateLayoutFlag(DEVMODEW* publicDevmode, const settings::CoreData* record,
                                        const OemPdev* state) {
    // Page set-up raises pageCount, so from the first page on the flag is read back and the record
    // is ignored. Without state, or at count 0, it is computed.
    if (state != nullptr && state->pageCount > 0) {
        return driver_shared::GetCorePrivateByte(publicDevmode, driver_shared::kCoreLayoutFlagOffset).value_or(0);
    }
    return driver_shared::UpdateCoreLayoutFlag(publicDevmode, record);
}

}  // namespace ostrak
