// The two rewriters of the core driver's device capabilities: the papers
// gain the printer's stored custom papers that exist as spooler forms, and
// from Vista on the bins lose the paper sources the installed units do not
// provide.
#pragma once

#include <cstdint>

#include "settings/platform/printer_handle.h"
#include "winapi/com.h"
#include "winapi/types.h"

namespace varnel {

// The plug-in's output replaces the core driver's.
inline constexpr HRESULT S_DEVCAP_OUTPUT_FULL_REPLACEMENT = 0x0004DC01;

struct CapabilityAnswer {
    HRESULT result;
    DWORD count;
};

// The paper lists, which DevCapsPapers answers.
bool IsPaperCapability(WORD capability);

// DC_PAPERS, DC_PAPERSIZE and DC_PAPERNAMES; any other capability, or a
// core driver without papers, passes `oldResult` through. A null output
// only counts.
CapabilityAnswer DevCapsPapers(settings::PrinterHandle& printer, WORD capability, DWORD oldResult, void* output);

// DC_BINS, DC_BINNAMES and the private capabilities 1000 and 1001, from
// Vista on and when the printer holds its installed units.
CapabilityAnswer DevCapsBins(settings::PrinterHandle& printer, WORD capability, DWORD oldResult, void* output);

}  // namespace varnel
