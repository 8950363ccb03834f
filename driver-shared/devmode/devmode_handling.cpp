/*
 * Dispatches the core driver's DevMode requests by mode; convert and merge share one path that
 * builds a complete record first and only then writes it out.
 */
#include "driver-shared/devmode/devmode_handling.h"

#include "driver-shared/devmode/core_layout_flag.h"
#include "driver-shared/devmode/private_part_access.h"
#include "settings/defaults/validation.h"

namespace driver_shared {

namespace {

bool ConvertOrMerge(const OEMDMPARAM& param) {
    settings::CoreData record;
    const std::optional<OutputPartSource> source = FillOutputPart(param, record);
    if (!source) return false;
    // Validation precedes the write, so the output part and the layout flag both come from the
    // validated record.
    if (*source == OutputPartSource::CopiedCurrentInput) settings::ValidateCoreData(record);
    WriteOutputRecord(param, record);
    // The returned flag is ignored: an output DEVMODE without a fitting core part does not make
    // the conversion fail.
    UpdateCoreLayoutFlag(param.pPublicDMOut, &record);
    return true;
}

}  // namespace

bool HandleDevMode(DWORD mode, OEMDMPARAM* param) {
    if (param == nullptr) return false;
    switch (mode) {
    case OEMDM_SIZE: param->cbBufSize = kPrivateDevmodeSize; return true;
    case OEMDM_DEFAULT:
        if (!OutputHoldsWholePart(*param)) return false;
        InitPrivateDevmode(param->pOEMDMOut);
        return true;
    case OEMDM_CONVERT:
    case OEMDM_MERGE: return ConvertOrMerge(*param);
    default: return false;
    }
}

}  // namespace driver_shared
