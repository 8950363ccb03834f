/*
 * Builds paper records from the driver's three parallel lists, then corrects them with what the
 * printer has stored. The first pass looks up a standard paper by code, name and size. The second
 * runs only if stored custom papers exist; it matches them by name and size, and asks the spooler
 * about the forms of papers that are still not custom.
 */
#include "driver-shared/printer/printer_papers.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "driver-shared/printer/paper_entry.h"
#include "settings/paper/dm_paper_sizes.h"
#include "settings/paper/paper_size_table.h"
#include "settings/util/arithmetic.h"
#include "settings/util/wide_text.h"
#include "winapi/devmode.h"

namespace driver_shared {

namespace {

constexpr std::size_t kPaperNameUnits = 64;
constexpr std::uint32_t kTenthsPerMillimetre = 10;
constexpr std::uint32_t kMicrometresPerMillimetre = 1000;
constexpr std::int64_t kMicrometresPerTenth = 100;
constexpr std::uint16_t kPostScriptCustomPaperCode = 0x7FFF;

// Paper i has its code at i, its width and length at 2 * i and 2 * i + 1, and its name at i *
// kPaperNameUnits.
struct PaperLists {
    std::vector<char16_t> codes;
    std::vector<LONG> sizes;  // width and length of each paper, 0.1 mm
    std::vector<char16_t> names;
    std::size_t count = 0;
};

std::optional<PaperLists> ReadPaperLists(settings::PrinterHandle& printer) {
    const int count = printer.DeviceCapabilities(DC_PAPERS, nullptr);
    if (count <= 0 || printer.DeviceCapabilities(DC_PAPERSIZE, nullptr) != count ||
        printer.DeviceCapabilities(DC_PAPERNAMES, nullptr) != count) {
        return std::nullopt;
    }
    PaperLists lists;
    lists.count = static_cast<std::size_t>(count);
    lists.codes.assign(lists.count, 0);
    lists.sizes.assign(2 * lists.count, 0);
    lists.names.assign(lists.count * kPaperNameUnits, 0);
    printer.DeviceCapabilities(DC_PAPERS, lists.codes.data());
    // DC_PAPERSIZE fills an array of POINT, two LONG values for each paper; the cast only fits the
    // parameter type of the call.
    printer.DeviceCapabilities(DC_PAPERSIZE, reinterpret_cast<char16_t*>(lists.sizes.data()));
    printer.DeviceCapabilities(DC_PAPERNAMES, lists.names.data());
    return lists;
}

std::uint32_t TenthsToMicrometres(LONG tenths) {
    // 2100 tenths give 210000. The product is formed in 64 bits, so a large value is clamped
    // rather than wrapped, and a negative one becomes 0.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(tenths * kMicrometresPerTenth, 0, UINT32_MAX));
}

settings::PaperEntry PaperAt(const PaperLists& lists, std::size_t position) {
    const std::u16string name = settings::BoundedWideText(&lists.names[position * kPaperNameUnits], kPaperNameUnits);
    const std::uint16_t code = lists.codes[position];
    const LONG width = lists.sizes[2 * position];
    const LONG length = lists.sizes[2 * position + 1];
    settings::PaperEntry paper;
    paper.kind = code == kPostScriptCustomPaperCode ? kPaperKindCustomSize : kPaperKindPrinter;
    // The lookup gets the driver's sizes in tenths, with negative ones raised to 0 before the cast
    // to unsigned.
    paper.paperId = static_cast<std::uint32_t>(
        settings::FindPaperByDmPaper(code, name, static_cast<std::uint32_t>(std::max<LONG>(width, 0)),
                                     static_cast<std::uint32_t>(std::max<LONG>(length, 0)), kTenthsPerMillimetre));
    paper.height = TenthsToMicrometres(length);
    paper.width = TenthsToMicrometres(width);
    paper.name = settings::BoundedPaperName(settings::WideToUtf8Text(name));
    paper.paperCode = code;
    return paper;
}

std::uint32_t WholeTenths(std::uint32_t micrometres) {
    return settings::RescaleUnsigned(micrometres, kMicrometresPerMillimetre, kTenthsPerMillimetre);
}

// Driver sizes come in whole tenths while stored ones can be finer, so both are compared in
// tenths: 279400 and 279420 are both 2794.
bool SameCustomPaper(const settings::PaperEntry& paper, const settings::PaperEntry& stored) {
    return WholeTenths(paper.height) == WholeTenths(stored.height) &&
           WholeTenths(paper.width) == WholeTenths(stored.width) &&
           settings::PaperNamesEqualIgnoringCase(paper.name, stored.name);
}

// The flags of the spooler's form of that name; nothing when there is no
// such form, FORM_BUILTIN (left alone) when it cannot be read.
std::optional<DWORD> FormFlags(HANDLE printer, const std::string& name) {
    std::u16string wide = settings::Utf8ToWideText(name);
    DWORD needed = 0;
    GetFormW(printer, wide.data(), 1, nullptr, 0, &needed);
    if (needed == 0) return std::nullopt;
    std::vector<BYTE> buffer(std::max<std::size_t>(needed, sizeof(FORM_INFO_1W)), 0);
    if (!GetFormW(printer, wide.data(), 1, buffer.data(), static_cast<DWORD>(buffer.size()), &needed)) {
        // ApplyCustomPapers changes nothing for this flag, so a form that exists but cannot be
        // read leaves its paper as it is.
        return FORM_BUILTIN;
    }
    FORM_INFO_1W form;
    std::memcpy(&form, buffer.data(), sizeof form);
    return form.Flags;
}

// Changes only kind and paper id; the name, code and size stay as the driver reported them.
void ApplyCustomPapers(HANDLE printer, const std::vector<settings::PaperEntry>& stored,
                       std::vector<settings::PaperEntry>& papers) {
    for (settings::PaperEntry& paper : papers) {
        // Papers with the code 0x7FFF keep the id found for them and need no form.
        if (paper.kind == kPaperKindCustomSize) continue;
        const auto custom = std::find_if(stored.begin(), stored.end(),
                                         [&](const settings::PaperEntry& s) { return SameCustomPaper(paper, s); });
        if (custom != stored.end()) {
            // The stored kind is taken over, so a device custom paper is recognised as one again.
            paper.kind = custom->kind;
            paper.paperId = settings::kCustomPaperId;
        }
        // Covers the match just made as well as papers that already had the custom id, and saves a
        // spooler query for both.
        if (paper.paperId == settings::kCustomPaperId) continue;
        const std::optional<DWORD> flags = FormFlags(printer, paper.name);
        // A paper without a form also gets its kind set, while one with a user's form keeps the
        // kind it has. Printer and built-in forms change nothing.
        if (!flags) {
            paper.paperId = settings::kCustomPaperId;
            paper.kind = kPaperKindPrinter;
        } else if (*flags == FORM_USER) {
            paper.paperId = settings::kCustomPaperId;
        }
    }
}

}  // namespace

bool ReadPrinterPapers(settings::PrinterHandle* printer, std::vector<settings::PaperEntry>* papers) {
    if (papers == nullptr) return false;
    papers->clear();
    if (printer == nullptr || !printer->IsUsable()) return false;
    const std::optional<PaperLists> lists = ReadPaperLists(*printer);
    if (!lists) return false;
    for (std::size_t position = 0; position < lists->count; ++position) papers->push_back(PaperAt(*lists, position));
    std::vector<settings::PaperEntry> stored;
    // A failed read leaves the list empty and is treated like a printer without stored papers: the
    // driver's papers are returned unchanged and no form is queried.
    ReadLastCustomPapers(printer, stored);
    if (!stored.empty()) ApplyCustomPapers(printer->Handle(), stored, *papers);
    return true;
}

}  // namespace driver_shared
