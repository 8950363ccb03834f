// Rows 31 to 38 of the job ticket: the job's form, prepended and appended
// jobs, forms of single pages, chapters and the tab image shift.
#include <algorithm>
#include <vector>

#include "plugin-render/pages/chapter_pages.h"
#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "settings/lists/pages/page_form_commands.h"
#include "settings/record/enum_values.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// JobForm, Prepend and Append hold a stored job's number, or this for none.
constexpr std::uint32_t kNoStoredJob = 0xFFFFFFFF;
// The highest page count that OverlayAll writes for a repeated form.
constexpr std::uint32_t kMaxRepeatedFormPages = 2;
constexpr std::size_t kMaxOverlayPageLines = 3;

// The value is the form's number, a colon and a page count. Form 12 printed once gives 12:0, form
// 12 repeated with one page 12:1, and with five pages 12:2 because of the limit. No stored form,
// or a pattern other than these two, writes no line.
TicketValue OverlayAll(const TicketInput& input) {
    const settings::CoreData& record = input.record;
    const std::uint32_t form = Get<field::JobForm>(record);
    const std::uint8_t pattern = Get<field::FormPrintPattern>(record);
    if (form == kNoStoredJob) return std::nullopt;
    if (pattern != values::FormPrintPattern::kOnce && pattern != values::FormPrintPattern::kRepeated) {
        return std::nullopt;
    }
    const std::uint32_t pages = pattern == values::FormPrintPattern::kOnce
                                    ? 0
                                    : std::min(Get<field::JobFormPageCount>(record), kMaxRepeatedFormPages);
    return settings::UInt32ToString(form) + ":" + settings::UInt32ToString(pages);
}

// Only the marker for none drops the line; job number 0 is written like any other.
TicketValue StoredJob(std::uint32_t job) {
    if (job == kNoStoredJob) return std::nullopt;
    return settings::UInt32ToString(job);
}

TicketValue PrependJob(const TicketInput& input) { return StoredJob(Get<field::Prepend>(input.record)); }

TicketValue AppendJob(const TicketInput& input) { return StoredJob(Get<field::Append>(input.record)); }

void OverlayPages(const TicketInput& input, std::string& ticket) {
    std::vector<settings::PageFormAssignment> forms;
    std::vector<std::string> texts;
    settings::PageFormsToCommandTexts(input.record, forms, texts);
    // Ends at the first empty text even if a later one is filled, so the numbered keys run from 1
    // without a gap. Texts past the third are not written.
    for (std::size_t i = 0; i < texts.size() && i < kMaxOverlayPageLines && !texts[i].empty(); ++i) {
        AppendLine(ticket, "DWERNOVERLAYPAGE" + settings::UInt64ToString(i + 1), texts[i], PjlQuoting::Always);
    }
}

// Asks the same question as Chapters, so the page list appears only next to a mode of ON.
TicketValue ChapterMode(const TicketInput& input) { return std::string(OnOffWord(ChaptersInUse(input.record))); }

// Every chapter page singly: a range 4-6 gives 4,5,6.
TicketValue Chapters(const TicketInput& input) {
    if (!ChaptersInUse(input.record)) return std::nullopt;
    std::string pages;
    for (const settings::PageRange& range : DecodeChapterPages(input.record).ranges) {
        // The loop below counts upward, so a range whose first page lies after its last would add
        // nothing unless it were put in order.
        const settings::PageRange ordered = range.Ordered();
        for (std::uint32_t page = ordered.first; page <= ordered.last; ++page) {
            // The comma goes in front of each page but the very first, across range borders too:
            // ranges 2-3 and 7-7 give 2,3,7.
            if (!pages.empty()) pages += ',';
            pages += settings::UInt32ToString(page);
        }
    }
    // May be empty when no range holds a page; the row then still has a value, unlike with
    // chapters off.
    return pages;
}

bool ShiftsTabImages(const settings::CoreData& record) {
    return FieldIs<field::TabImageShift>(record, values::TabImageShift::kTrue);
}

TicketValue TabImageShift(const TicketInput& input) { return std::string(OnOffWord(ShiftsTabImages(input.record))); }

TicketValue TabImageShiftInfo(const TicketInput& input) {
    // The distance is left out unless the shift is on, while the TABIMAGESHIFT line is written
    // either way.
    if (!ShiftsTabImages(input.record)) return std::nullopt;
    return Tenths(Get<field::TabImageShiftRange>(input.record));
}

// The rows' order is the order of the lines. The row without a key makes its own numbered keys.
constexpr TicketRow kRows[] = {
    {"DWERNOVERLAYALL", PjlQuoting::Rule, OverlayAll},  {"DWERNPREPENDJOB", PjlQuoting::Rule, PrependJob},
    {"DWERNAPPENDJOB", PjlQuoting::Rule, AppendJob},    {{}, PjlQuoting::Always, nullptr, OverlayPages},
    {"CHAPTERMODE", PjlQuoting::Rule, ChapterMode},     {"CHAPTER", PjlQuoting::Always, Chapters},
    {"TABIMAGESHIFT", PjlQuoting::Rule, TabImageShift}, {"TABIMAGESHIFTINFO", PjlQuoting::Rule, TabImageShiftInfo},
};

}  // namespace

std::span<const TicketRow> FormTicketRows() { return kRows; }

}  // namespace ostrak
