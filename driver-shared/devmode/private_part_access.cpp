/*
 * Reaches the private parts named by an OEMDMPARAM and fills the output part from the input part.
 * FillOutputPart either copies a current input whole or migrates another one. After a migration
 * the output buffer still holds the default record and the migrated values are in `record` alone,
 * until WriteOutputRecord stores them.
 */
#include "driver-shared/devmode/private_part_access.h"

#include <cstring>
#include <vector>

#include "driver-shared/devmode/private_devmode_migration.h"

namespace driver_shared {

namespace {

bool OverlapsOutput(const OEMDMPARAM& param, PartBytes input) {
    const auto in = reinterpret_cast<std::uintptr_t>(input.data);
    const auto out = reinterpret_cast<std::uintptr_t>(param.pOEMDMOut);
    // Both ranges exclude their end, so neighbours do not overlap: an input of 500 bytes at 1000
    // ends at 1500, where an output may begin.
    return in < out + std::uint64_t{kPrivateDevmodeSize} && out < in + input.extent;
}

// Resets the output part to the defaults, then migrates the input into its
// record; an input that shares bytes with the output is read from a copy.
void MigrateIntoOutput(const OEMDMPARAM& param, PartBytes input, settings::CoreData& record) {
    std::vector<std::uint8_t> copy;
    // The copy has to be taken before InitPrivateDevmode overwrites the shared bytes. The vector
    // lives until the migration is done, so input.data stays valid.
    if (OverlapsOutput(param, input)) {
        copy.assign(input.data, input.data + input.extent);
        input.data = copy.data();
    }
    InitPrivateDevmode(param.pOEMDMOut);
    // Starting from the defaults gives the record a defined content even when
    // MigratePrivateDevmode returns early.
    record = ReadOutputRecord(param);
    MigratePrivateDevmode(record, param.hPrinter, input);
}

}  // namespace

PartBytes InputPart(const OEMDMPARAM& param) {
    return {static_cast<const std::uint8_t*>(param.pOEMDMIn), PrivatePartExtent(param.pPublicDMIn, param.pOEMDMIn)};
}

bool OutputHoldsWholePart(const OEMDMPARAM& param) {
    return param.pOEMDMOut != nullptr && param.cbBufSize >= kPrivateDevmodeSize;
}

std::optional<std::uint32_t> OutputPartSizeField(const OEMDMPARAM& param) {
    return LoadPartWord({static_cast<const std::uint8_t*>(param.pOEMDMOut), param.cbBufSize}, kPartSizeOffset);
}

settings::CoreData ReadOutputRecord(const OEMDMPARAM& param) {
    settings::CoreData record;
    // The result is ignored: with too small a buffer the record stays as constructed.
    ReadPartRecord({static_cast<const std::uint8_t*>(param.pOEMDMOut), param.cbBufSize}, record);
    return record;
}

void WriteOutputRecord(const OEMDMPARAM& param, const settings::CoreData& record) {
    WritePartRecord(param.pOEMDMOut, record);
}

std::optional<OutputPartSource> FillOutputPart(const OEMDMPARAM& param, settings::CoreData& record) {
    if (param.pOEMDMIn == nullptr || !OutputHoldsWholePart(param)) return std::nullopt;
    const PartBytes input = InputPart(param);
    if (IsCurrentPrivateDevmode(input)) {
        // The input and output may be the same or overlapping memory, which memcpy does not allow.
        std::memmove(param.pOEMDMOut, input.data, kPrivateDevmodeSize);
        record = ReadOutputRecord(param);
        return OutputPartSource::CopiedCurrentInput;
    }
    // An empty optional compares less than any number, so a missing size field fails the test. The
    // field is read before the migration resets the output.
    if (OutputPartSizeField(param) >= kPrivateDevmodeSize) {
        MigrateIntoOutput(param, input, record);
        return OutputPartSource::MigratedInput;
    }
    return std::nullopt;
}

}  // namespace driver_shared
