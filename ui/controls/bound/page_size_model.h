// What the page-size controls decide without the toolkit: the texts of a
// paper (its size in the user's unit, its tooltip), the keys of the paper
// items, which item stands for the public DEVMODE's paper or for the
// record's target paper, and what the custom width and height fields show.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/paper/paper_entry.h"
#include "settings/record/core_data.h"
#include "ui/app/engine/models/paper_list.h"
#include "ui/interface/dev_mode_summary.h"

namespace kestrum {

// What the paper texts depend on.
struct PaperTextContext {
    std::int32_t driverKind = 0;
    const summary::DevModeSummary* summary = nullptr;
    std::uint8_t measureUnit = 0;
    std::int32_t language = 0;
};

// The width, the separator, the height and the suffix, both lengths in
// units of 1/unitsPerMillimetre mm shown in the unit kind.
std::u16string FormatPaperSizeText(std::uint32_t width, std::uint32_t height, std::uint32_t unitsPerMillimetre,
                                   std::int32_t unit, std::u16string_view separator, std::u16string_view suffix);

// "210.0x297.0 mm", or in inches "8.50x11.00 inch"; the PostScript custom
// size of a PostScript driver is the summary's custom size. Empty without a
// paper or a context.
std::u16string FormatPaperDimensions(const settings::PaperEntry* paper, const PaperTextContext* context);

// The dimensions, and for a custom size a second line naming where it was
// defined: on the printer for a device paper, else on the computer.
std::u16string FormatPaperToolTip(const settings::PaperEntry* paper, const PaperTextContext* context);

// The TargetPaperSize index of a paper: the target code of its standard
// row, or the custom target size.
std::int32_t TargetIndexOfPaper(const settings::PaperEntry& paper);

// The first of the papers (one per item, null for an item without paper)
// that stands for the summary's paper: by form name ignoring case, then by
// paper code, then by size exactly, within 1 mm and within three points;
// -1 for none.
int FindPaperForSummary(std::span<const settings::PaperEntry* const> papers, const summary::DevModeSummary& summary);

// One item of the target-paper choice.
struct TargetPaperItem {
    std::uint64_t key = 0;
    const settings::PaperEntry* paper = nullptr;
};

// The item a freshly listed target choice starts on: the last paper item
// that matches the record's target paper, else `defaultItem`.
int InitialTargetPaperItem(std::span<const TargetPaperItem> items, int defaultItem, const settings::CoreData& record);

// The item to select for the record's target paper; -1 when the selected
// item already stands for it.
int FindTargetPaperItem(std::span<const TargetPaperItem> items, int selected, const settings::CoreData& record);

// Which of the custom size fields.
enum CustomSizeDimension : std::int32_t {
    kCustomSizeWidth = 1,
    kCustomSizeHeight = 2,
};

// The limits of a custom size field, in tenths of a millimetre.
struct CustomSizeLimits {
    std::int32_t lowest;
    std::int32_t highest;
};
CustomSizeLimits CustomSizeLimitsOf(CustomSizeDimension dimension);

// What a custom size field shows: open for a PostScript driver while the
// public DEVMODE carries its custom size, which it shows; otherwise the
// listed paper of the summary's code, to the tenth of a millimetre, or 0.
struct CustomSizeState {
    bool enabled = false;
    std::int32_t value = 0;  // 1/10000 mm
};
CustomSizeState CustomPaperSizeState(CustomSizeDimension dimension, std::int32_t driverKind,
                                     const summary::DevModeSummary& summary, const PaperList& papers);

}  // namespace kestrum
