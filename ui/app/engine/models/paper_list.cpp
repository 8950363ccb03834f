/*
 * Fills and orders a list of paper entries and turns a single entry into the option values of a
 * page-size or target-paper change. Entries hold their sizes in 1/1000 mm while the changes carry
 * 1/10,000 mm, so both builders of a change scale through the same helper. Whether an entry is
 * custom depends on its paper id alone; the kind then separates the custom entries from one
 * another. No state is kept between calls: the list belongs to the caller and is changed in place.
 */
#include "ui/app/engine/models/paper_list.h"

#include <algorithm>

#include "settings/localisation/localized_text.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_units.h"
#include "settings/paper/paper_variants.h"
#include "settings/record/enum_tables.h"
#include "settings/util/wide_text.h"
#include "ui/app/engine/models/text_collation.h"

namespace kestrum {

namespace {

constexpr std::uint8_t kSizeNotFromEngine = 0;
constexpr std::uint8_t kSizeFromEngine = 1;
// 1/1000 mm to the record's 1/10,000 mm.
constexpr std::uint32_t kRecordUnitsPerMicrometre = 10;
// Tenths of a millimetre, as the summary gives its custom size, to the 1/1000 mm of an entry.
constexpr std::uint32_t kMicrometresPerTenth = 100;

// The limits are in 1/1000 mm and belong to the allowed range: a width of 95000 fits, 94999 does
// not.
constexpr std::uint32_t kNarrowestCustomPaper = 95000;
constexpr std::uint32_t kWidestCustomPaper = 324000;
constexpr std::uint32_t kShortestCustomPaper = 133000;
constexpr std::uint32_t kLongestCustomPaper = 483300;

bool IsCustom(const settings::PaperEntry& paper) { return paper.paperId == settings::kCustomPaperId; }

// The kind counts only once the id is custom, so an entry with a standard id stays in group 0
// whatever its kind.
int SortGroup(const settings::PaperEntry& paper) {
    if (!IsCustom(paper)) return 0;
    if (paper.kind == settings::kPaperKindDeviceCustom) return 1;
    if (paper.kind == settings::kPaperKindCustomSize) return 3;
    return 2;
}

std::uint32_t RecordUnits(std::uint32_t micrometres) { return micrometres * kRecordUnitsPerMicrometre; }

}  // namespace

void AppendBuiltinPapers(PaperList& papers, std::int32_t language) {
    for (std::int32_t id = 0; id < settings::kStandardPaperCount; ++id) {
        settings::PaperEntry paper;
        paper.kind = settings::kPaperKindPrinter;
        paper.paperId = static_cast<std::uint32_t>(id);
        settings::PaperDimensions size{0, 0};
        settings::GetPaperDimensions(id, settings::kMicrometresPerMillimetre, settings::kDimensionsFromMicrometres,
                                     size);
        paper.width = static_cast<std::uint32_t>(size.width);
        paper.height = static_cast<std::uint32_t>(size.height);
        // The id is also the index into the page size values, so that table must list the standard
        // papers in id order. A negative text id leaves the entry without a looked-up name.
        const std::int64_t row = settings::kPageSizeValues.entries[id].textId;
        if (row >= 0) {
            const std::u16string name = settings::GetLocalizedText(language, static_cast<std::uint64_t>(row));
            paper.name = settings::BoundedPaperName(settings::WideToUtf8Text(name));
        }
        papers.push_back(std::move(paper));
    }
}

void SortPaperList(PaperList& papers) {
    std::vector<std::pair<std::u16string, settings::PaperEntry>> named;
    named.reserve(papers.size());
    // The wide name is made once for each entry instead of in each comparison. It is read before
    // the entry is moved from, because the arguments are evaluated before emplace_back builds the
    // pair.
    for (settings::PaperEntry& paper : papers)
        named.emplace_back(settings::Utf8ToWideText(paper.name), std::move(paper));
    // Two entries tie only when group and name are identical, since the name comparison falls back
    // to plain code unit order; such twins keep their earlier order.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
        const int groupA = SortGroup(a.second);
        const int groupB = SortGroup(b.second);
        if (groupA != groupB) return groupA < groupB;
        return TextLessIgnoringCase(a.first, b.first);
    });
    papers.clear();
    for (auto& [name, paper] : named) papers.push_back(std::move(paper));
}

bool UpdateSummaryPaperEntry(const summary::DevModeSummary& summary, PaperList& papers) {
    const auto custom = std::find_if(papers.begin(), papers.end(), [](const settings::PaperEntry& paper) {
        return paper.paperCode == summary::kPostScriptCustomPaperCode;
    });
    if (custom == papers.end()) return false;
    // Scaled first so that the comparison below is in the entry's own unit: 2100 tenths become
    // 210000.
    const std::uint32_t width = summary.CustomWidth() * kMicrometresPerTenth;
    const std::uint32_t height = summary.CustomHeight() * kMicrometresPerTenth;
    if (custom->width == width && custom->height == height) return false;
    custom->width = width;
    custom->height = height;
    return true;
}

// The sides are tested as they stand, with no attempt to turn the sheet: 400000 by 200000 fails on
// its width although 200000 by 400000 fits.
bool CustomPaperFits(const settings::PaperEntry& paper) {
    return paper.width >= kNarrowestCustomPaper && paper.width <= kWidestCustomPaper &&
           paper.height >= kShortestCustomPaper && paper.height <= kLongestCustomPaper;
}

rules::PageSizeValue PageSizeOfPaper(const settings::PaperEntry& paper) {
    const bool custom = IsCustom(paper);
    rules::PageSizeValue value;
    value.name = rules::MakeOptionValue(paper.name.c_str());
    value.sizeType = rules::MakeOptionValue(static_cast<std::uint8_t>(paper.kind));
    // A standard paper sends 0 for both sides and is known by its id; a custom width of 100 mm
    // goes from 100000 to 1000000.
    value.customWidth = rules::MakeOptionValue(custom ? RecordUnits(paper.width) : 0u);
    value.customHeight = rules::MakeOptionValue(custom ? RecordUnits(paper.height) : 0u);
    value.paperSize = rules::MakeOptionValue(static_cast<std::uint8_t>(paper.paperId));
    return value;
}

std::optional<rules::PageSizeValue> TargetPaperOf(std::int32_t targetIndex, const settings::PaperEntry* paper) {
    std::uint8_t sizeType = kSizeNotFromEngine;
    if (targetIndex == kAutoTargetPaperSize) {
        if (paper != nullptr) return std::nullopt;
    } else {
        if (paper == nullptr) return std::nullopt;
        const bool deviceCustom = paper->kind == settings::kPaperKindDeviceCustom;
        // The custom index with a custom paper needs no id check. In each other pairing, including
        // the custom index with a standard paper, the index must map to the paper's own id.
        if (targetIndex != kCustomTargetPaperSize || !IsCustom(*paper)) {
            const std::int32_t paperId = settings::PageSizeFromTargetPaperSize(targetIndex);
            // Widened so that a negative page size cannot equal a large unsigned id, as -1 and
            // 4294967295 would in 32 bits.
            if (static_cast<std::int64_t>(paper->paperId) != paperId) return std::nullopt;
        }
        if (IsCustom(*paper) && deviceCustom) sizeType = kSizeFromEngine;
    }
    const bool custom = paper != nullptr && IsCustom(*paper);
    rules::PageSizeValue value;
    value.name = rules::MakeOptionValue(paper != nullptr ? paper->name.c_str() : "");
    value.sizeType = rules::MakeOptionValue(sizeType);
    value.customWidth = rules::MakeOptionValue(custom ? RecordUnits(paper->width) : 0u);
    value.customHeight = rules::MakeOptionValue(custom ? RecordUnits(paper->height) : 0u);
    // Here the value is the target index, where PageSizeOfPaper sends the paper id; the size type
    // likewise is a flag here and the kind there.
    value.paperSize = rules::MakeOptionValue(static_cast<std::uint8_t>(targetIndex));
    return value;
}

}  // namespace kestrum
