// The private parts that a DevMode parameter block hands in and out.
#pragma once

#include <optional>

#include "driver-shared/devmode/private_devmode.h"
#include "settings/record/core_data.h"
#include "winapi/printer_driver_oem.h"

namespace driver_shared {

// The input part, bounded by its size field and by the input DEVMODE it
// lies in.
PartBytes InputPart(const OEMDMPARAM& param);

// Whether the output buffer holds a whole part.
bool OutputHoldsWholePart(const OEMDMPARAM& param);

// The output part's size field; nothing when the output buffer cannot
// hold it.
std::optional<std::uint32_t> OutputPartSizeField(const OEMDMPARAM& param);

// The record of the output part (the buffer must hold a whole part), and
// its write-back.
settings::CoreData ReadOutputRecord(const OEMDMPARAM& param);
void WriteOutputRecord(const OEMDMPARAM& param, const settings::CoreData& record);

enum class OutputPartSource { CopiedCurrentInput, MigratedInput };

// The common step of a conversion or merge, into an output buffer that
// holds a whole part: a current input part is copied whole; any other input
// is migrated into an output part that was initialised to full size (its
// size field reads at least 25580) after the output is reset to the
// defaults. `record` receives the output part's record. Nothing, and no
// change, when a part is missing, the output buffer is smaller than a part,
// or neither case applies.
std::optional<OutputPartSource> FillOutputPart(const OEMDMPARAM& param, settings::CoreData& record);

}  // namespace driver_shared
