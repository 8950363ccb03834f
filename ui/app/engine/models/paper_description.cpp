/*
 * Turns the record's output paper into a label of name and size, and lists record fields that
 * decide that paper. DescribePaper takes the name and the dimensions together from one lookup and
 * formats the dimensions only when the size is wanted. Nothing is kept between calls, so a caller
 * has to ask again after the record, the paper list, the language or the measure unit changes.
 */
#include "ui/app/engine/models/paper_description.h"

#include <algorithm>

#include "settings/localisation/localized_text.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_units.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "settings/util/wide_text.h"
#include "ui/app/engine/models/length_format.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;

template <class F>
const void* Address(const settings::CoreData& record) {
    // The address lies inside the given record, so it identifies the field for that one object and
    // only while it lives.
    return settings::FieldBytes<F>(record).data();
}

// Whether the record takes a custom paper by the name the device gave it.
bool NamedByDevice(const settings::CoreData& record) {
    const bool customTarget =
        settings::Get<field::TargetPaperSize>(record) == kCustomTargetPaperSize &&
        settings::Get<field::TargetPaperSizeType>(record) == values::TargetPaperSizeType::kFromEngine;
    // The page's own custom size counts only with an automatic target paper and no layout. A
    // device-defined page under any layout therefore fails this test.
    const bool customPage = settings::Get<field::PageSize>(record) == settings::kCustomPaperId &&
                            settings::Get<field::TargetPaperSize>(record) == kAutoTargetPaperSize &&
                            settings::Get<field::Layout>(record) == values::Layout::kNone &&
                            settings::Get<field::PageSizeType>(record) == values::PageSizeType::kFromEngine;
    return customTarget || customPage;
}

// Width and height are in micrometres, whichever source filled them; SizeText relies on that.
struct Described {
    std::u16string name;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

Described NameAndSize(const settings::CoreData& record, const PaperList& papers, std::int32_t language) {
    const settings::OutputPaper output = settings::GetOutputPaper(record);
    const std::u16string custom = settings::GetLocalizedText(language, settings::text::L10N_OPT_PAGESIZE_CUSTOM);
    // This start value is also the result for a standard paper that the list lacks: the custom
    // text with the record's own dimensions.
    Described described{custom, output.width, output.height};
    if (output.paperId != settings::kCustomPaperId) {
        const auto listed = std::find_if(papers.begin(), papers.end(), [&](const settings::PaperEntry& paper) {
            return static_cast<std::int64_t>(paper.paperId) == output.paperId;
        });
        // Name and dimensions are replaced together, so the size shown is that of the listed
        // paper.
        if (listed != papers.end()) described = {settings::Utf8ToWideText(listed->name), listed->width, listed->height};
    } else if (output.name[0] != '\0' && NamedByDevice(record)) {
        // Only the name changes; the dimensions remain those of the output paper.
        described.name = settings::Utf8ToWideText(output.name);
    }
    return described;
}

// A paper of 210000 by 297000 gives 210.0x297.0 in millimetres and 8.27x11.69 in inches, where the
// locale's separator is a point. A space and the localised unit follow.
std::u16string SizeText(const Described& paper, std::int32_t language, std::uint8_t measureUnit) {
    std::int32_t unit = kLengthMillimetres;
    std::uint64_t unitRow = settings::text::L10N_PAPERSIZE_TT_UNITMM;
    if (measureUnit == kMeasureInches) {
        unit = kLengthInches;
        unitRow = settings::text::L10N_PAPERSIZE_TT_UNITINCH;
    } else if (measureUnit != kMeasureMillimetres) {
        return {};
    }
    return FormatLength(paper.width, settings::kMicrometresPerMillimetre, unit) + u"x" +
           FormatLength(paper.height, settings::kMicrometresPerMillimetre, unit) + u" " +
           settings::GetLocalizedText(language, unitRow);
}

}  // namespace

// Appends without clearing, so the caller may collect these fields behind others already in the
// vector.
void AddOutputPaperFields(const settings::CoreData& record, std::vector<const void*>& fields) {
    for (const void* address :
         {Address<field::PageSize>(record), Address<field::CustomPageSizeWidth>(record),
          Address<field::CustomPageSizeHeight>(record), Address<field::PageSizeName>(record),
          Address<field::PageSizeType>(record), Address<field::FeedDir>(record),
          Address<field::TargetPaperSize>(record), Address<field::CustomTargetPaperSizeWidth>(record),
          Address<field::CustomTargetPaperSizeHeight>(record), Address<field::TargetPaperSizeName>(record),
          Address<field::Layout>(record), Address<field::NUpCount>(record), Address<field::Orientation>(record),
          Address<field::Binding>(record)}) {
        fields.push_back(address);
    }
}

std::u16string DescribePaper(const settings::CoreData& record, const PaperList& papers, std::int32_t language,
                             std::uint8_t measureUnit, std::int32_t part) {
    // Unknown parts are turned away before the paper is looked up.
    if (part != kPaperNameAndSize && part != kPaperNameOnly) return {};
    const Described paper = NameAndSize(record, papers, language);
    if (part == kPaperNameOnly) return paper.name;
    // The line break is added even when SizeText gives nothing, so a measure unit other than the
    // two known ones leaves the name followed by an empty second line.
    return paper.name + u"\n" + SizeText(paper, language, measureUnit);
}

}  // namespace kestrum
