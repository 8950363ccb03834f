/*
 * Answers capability queries in two layers. The core layer maps a capability code to the paper or
 * bin list of the PPD, gives the element count, and also writes the elements when it has an output
 * buffer. It does not know that buffer's length, so a caller must have made it large enough,
 * normally from a first call with a null output. The printer layer finds the printer's files,
 * takes the core answer first, and then hands buffer and count to the plug-in, whose successful
 * answer replaces the count.
 */
#include "hosts/ps-driver-ui/core_device_capabilities.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/ps-driver-ui/core_driver_ui.h"
#include "hosts/ps-driver-ui/driver_files.h"
#include "hosts/ps-driver-ui/ui_plugin.h"
#include "hosts/ps-driver/ppd/ppd_bins.h"
#include "settings/paper/dm_paper_sizes.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/enum_tables.h"
#include "settings/util/wide_text.h"

namespace psdriverui {

namespace {

constexpr WORD kNoPaperCode = 256;

// The pointer goes into the PPD's own feature list, so it holds only while that description lives;
// null when the PPD lacks the keyword.
const PpdFeature* FeatureOf(const PpdDescription& ppd, std::string_view keyword) {
    const std::optional<std::size_t> index = ppd.FindFeature(keyword);
    return index ? &ppd.Features()[*index] : nullptr;
}

// The zero-padded element of a name list.
void WriteName(void* output, std::size_t index, std::size_t length, const std::u16string& name) {
    // Elements have a fixed width in UTF-16 units: with a length of 24, element 2 starts at unit
    // 48.
    auto* element = static_cast<char16_t*>(output) + index * length;
    std::fill_n(element, length, u'\0');
    // Copying at most length - 1 units keeps the last zero, so a 30-unit name in a 24-unit element
    // is cut to 23.
    std::copy_n(name.begin(), std::min(name.size(), length - 1), element);
}

// The Windows paper code of the standard paper whose option keyword it is.
WORD PaperCode(const std::string& keyword) {
    const settings::EnumTable& papers = settings::kPageSizeValues;
    for (std::uint32_t id = 0; id < papers.valueCount; ++id) {
        const char* option = papers.entries[id].ppdOption;
        if (option == nullptr || keyword != option) continue;
        const settings::PaperSizeInfo* paper = settings::FindPaperSize(static_cast<std::int32_t>(id));
        // A match without a Windows code does not end the search, as a later entry may carry the
        // same keyword.
        if (paper != nullptr && paper->windowsPaperCode != 0) return static_cast<WORD>(paper->windowsPaperCode);
    }
    return kNoPaperCode;
}

// An inch is 72 points or 254 tenths of a millimetre: 612 points give 2159.
LONG PointsTo01mm(double points) { return static_cast<LONG>(std::lround(points * 254.0 / 72.0)); }

// A standard paper measures as the system's form of its paper code (A4 is
// 210 x 297 mm, though its PPD size of 595 x 842 points rounds to 209.9);
// any other paper as the PPD gives it.
std::pair<LONG, LONG> PaperSize01mm(const PpdDescription& ppd, const PpdOption& paper) {
    constexpr std::uint32_t kMicrometresPer01mm = 100;
    const std::optional<settings::DmPaperSize> form = settings::DmPaperSizeOf(PaperCode(paper.keyword));
    if (form && form->width != 0 && form->height != 0) {
        // The form is in micrometres: 210000 becomes 2100.
        return {static_cast<LONG>(form->width / kMicrometresPer01mm),
                static_cast<LONG>(form->height / kMicrometresPer01mm)};
    }
    // A paper without a dimension is written as 0 x 0 rather than left out, which keeps the sizes
    // in step with the codes and names.
    const auto size = ppd.PaperDimension(paper.keyword).value_or(std::pair(0.0, 0.0));
    return {PointsTo01mm(size.first), PointsTo01mm(size.second)};
}

void WritePaper(const PpdDescription& ppd, WORD capability, const PpdOption& paper, std::size_t index, void* output) {
    if (capability == DC_PAPERS) {
        static_cast<WORD*>(output)[index] = PaperCode(paper.keyword);
    } else if (capability == DC_PAPERSIZE) {
        const auto [width, length] = PaperSize01mm(ppd, paper);
        const LONG dimensions[2] = {width, length};
        // Each size takes two LONGs, width before length, so paper 3 starts at LONG 6.
        std::memcpy(static_cast<LONG*>(output) + 2 * index, dimensions, sizeof dimensions);
    } else {
        WriteName(output, index, CCHPAPERNAME, settings::Utf8ToWideText(paper.text));
    }
}

DWORD Papers(const PpdDescription& ppd, WORD capability, void* output) {
    const PpdFeature* sizes = FeatureOf(ppd, "PageSize");
    if (sizes == nullptr) return 0;
    if (output != nullptr) {
        for (std::size_t i = 0; i < sizes->options.size(); ++i)
            WritePaper(ppd, capability, sizes->options[i], i, output);
    }
    return static_cast<DWORD>(sizes->options.size());
}

DWORD Bins(const PpdDescription& ppd, WORD capability, void* output) {
    const std::vector<psdriver::PpdBin> bins = psdriver::PpdBins(ppd);
    if (output == nullptr) return static_cast<DWORD>(bins.size());
    for (std::size_t i = 0; i < bins.size(); ++i) {
        if (capability == DC_BINS) {
            static_cast<WORD*>(output)[i] = bins[i].code;
        } else {
            WriteName(output, i, CCHBINNAME, bins[i].name);
        }
    }
    return static_cast<DWORD>(bins.size());
}

}  // namespace

DWORD CoreDeviceCapabilities(const PpdDescription& ppd, WORD capability, void* output) {
    switch (capability) {
    case DC_PAPERS:
    case DC_PAPERSIZE:
    case DC_PAPERNAMES: return Papers(ppd, capability, output);
    case DC_BINS:
    case DC_BINNAMES: return Bins(ppd, capability, output);
    default: return kCapabilityNotSupported;
    }
}

DWORD PrinterDeviceCapabilities(HANDLE printer, LPWSTR deviceName, WORD capability, void* output, DEVMODEW* devmode) {
    const std::optional<PrinterDriverFiles> files = ReadPrinterDriverFiles(printer);
    if (!files) return kCapabilityNotSupported;
    const std::optional<PpdDescription> ppd = PpdDescription::Read(std::filesystem::path(files->ppd));
    if (!ppd) return kCapabilityNotSupported;
    const DWORD coreAnswer = CoreDeviceCapabilities(*ppd, capability, output);

    // Created with one reference and freed through Release. It keeps a reference to the PPD, which
    // must outlive it; with no DEVMODE part attached, the plug-in reads default selections.
    CoreDriverUi* core = new CoreDriverUi(*ppd);
    DWORD answer = coreAnswer;
    UiPlugin plugin;
    if (SUCCEEDED(plugin.Load(files->plugin, core))) {
        // Starting from the core answer keeps the count right when the plug-in succeeds without
        // setting it.
        DWORD rewritten = coreAnswer;
        if (SUCCEEDED(plugin.Plugin()->DeviceCapabilities(core->UiObject(), printer, deviceName, capability, output,
                                                          devmode, nullptr, coreAnswer, &rewritten))) {
            answer = rewritten;
        }
    }
    // Unloading comes before the release, so the helper object still exists while the plug-in goes
    // away.
    plugin.Unload();
    core->Release();
    return answer;
}

}  // namespace psdriverui
