// The core driver's paper sources over the printer's PPD: the automatic
// choice first, then one bin per option of the PPD's InputSlot, in the
// PPD's order, numbered from the first code left to drivers. A DEVMODE's
// dmDefaultSource names one of them; the job selects its tray by it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "hosts/ps-driver-ui/ppd_description.h"
#include "winapi/types.h"

namespace psdriver {

struct PpdBin {
    WORD code;
    std::u16string name;
    // The InputSlot option; nothing for the automatic choice.
    std::optional<std::size_t> option;
};

std::vector<PpdBin> PpdBins(const psdriverui::PpdDescription& ppd);

// What a paper source asks of the PPD's InputSlot: the device's own choice
// (the job carries no tray code), one of its options, or nothing when the
// source is none of the printer's bins.
struct SourceSlot {
    enum class Kind { DeviceChooses, Option, NotABin };
    Kind kind = Kind::NotABin;
    std::size_t option = 0;
};

SourceSlot SlotOfSource(const psdriverui::PpdDescription& ppd, SHORT source);

}  // namespace psdriver
