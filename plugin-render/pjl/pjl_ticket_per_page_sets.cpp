/*
 * Turns the cover fields, inserter sheet counts and page exceptions of a record into ticket lines,
 * appended to one string in a fixed order. A cover or a page exception first becomes a
 * PerPageSetEntry, from which BuildPerPageSetValue makes the value text; an empty text yields no
 * set line. AppendPerPageSets splits an entry whose page list is too long into several values, and
 * AppendPageEntries gives each value a number of its own together with its companion lines. The
 * single table row has no key, only a lines function, because it stands for many lines.
 */
#include "plugin-render/pjl/pjl_ticket_per_page_sets.h"

#include "plugin-render/pjl/pjl_ticket_rows.h"
#include "plugin-render/pjl/pjl_value_names.h"
#include "settings/lists/pages/page_exception_loading.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/paper/tray_index_map.h"
#include "settings/record/enum_values.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// The tab set of entries that are no tab.
constexpr std::uint8_t kNoTabSet = 2;
constexpr std::uint8_t kBlankSheetsFirst = 1;
constexpr std::uint8_t kBlankSheets = 2;
// A count of 0 or 1 leaves the PPSINSERTPAGES line out.
constexpr std::uint16_t kFewestInsertedSheetsWritten = 2;
// The PageSize index for tab papers that match no listed size; TabPaperPjlName has no case for it
// and answers with its default, "A4TAB".
constexpr std::int32_t kCustomTabPaper = 36;

std::string SetKey(std::string_view key, std::uint32_t number) {
    return std::string(key) + settings::UInt32ToString(number);
}

// Takes ranges first-fit into page texts of at most 20 characters.
std::vector<std::string> PageTextChunks(std::list<settings::PageRange> remaining) {
    std::vector<std::string> chunks;
    // Each pass over the list fills one chunk and removes what it used. With texts of 12, 10 and 7
    // characters, the first chunk takes 12, skips 10 (12 + 1 + 10 = 23) and takes 7 (12 + 1 + 7 =
    // 20); the second chunk holds the 10. A later short range can therefore land in an earlier
    // chunk than a longer one before it.
    while (!remaining.empty()) {
        std::string chunk;
        for (auto range = remaining.begin(); range != remaining.end();) {
            const std::string text = settings::FormatPageRange(*range);
            // A range without text is removed at once; kept, it would add a bare comma to a chunk
            // already begun.
            if (text.empty()) {
                range = remaining.erase(range);
                continue;
            }
            // The comma counts toward the limit, so it is reckoned before the fit test.
            const std::size_t separator = chunk.empty() ? 0 : 1;
            if (chunk.size() + separator + text.size() > kMaxPerPageSetPageText) {
                ++range;
                continue;
            }
            if (separator != 0) chunk += ',';
            chunk += text;
            remaining.erase(range);
            // The erased iterator is no longer valid, so the scan starts again from the front.
            // Ranges skipped before are tested again but still do not fit, since the chunk has
            // only grown.
            range = remaining.begin();
        }
        // Nothing fitted into an empty chunk, so any range still left is too long on its own.
        // Without this break the outer loop would not end; such ranges are left out.
        if (chunk.empty()) break;
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

// The media fields count only when a paper is named; otherwise the entry carries no media of its
// own.
std::optional<settings::TrayMedia> CoverMedia(std::string_view paperName, std::uint8_t type, std::uint8_t weight,
                                              std::uint8_t color, std::uint8_t prepunched) {
    if (paperName.empty()) return std::nullopt;
    return settings::TrayMedia{type, weight, color, prepunched};
}

// What both covers have in common once read from their separate fields, so that CoverValue can
// serve either. The paper name is a view, so a Cover must not outlive the text it was read from.
struct Cover {
    std::uint8_t tray;
    bool printed;
    std::string_view paperName;
    std::optional<settings::TrayMedia> media;
};

Cover FrontCover(const settings::CoreData& record) {
    const std::string_view name = settings::GetText<field::FrontCoverPaperName>(record);
    return {Get<field::FrontCoverTray>(record),
            FieldIs<field::FrontCoverPrinted>(record, values::FrontCoverPrinted::kTrue), name,
            CoverMedia(name, Get<field::FrontCoverMediaType>(record), Get<field::FrontCoverMediaWeight>(record),
                       Get<field::FrontCoverMediaColor>(record), Get<field::FrontCoverMediaPrepunched>(record))};
}

Cover BackCover(const settings::CoreData& record) {
    const std::string_view name = settings::GetText<field::BackCoverPaperName>(record);
    return {Get<field::BackCoverTray>(record),
            FieldIs<field::BackCoverPrinted>(record, values::BackCoverPrinted::kTrue), name,
            CoverMedia(name, Get<field::BackCoverMediaType>(record), Get<field::BackCoverMediaWeight>(record),
                       Get<field::BackCoverMediaColor>(record), Get<field::BackCoverMediaPrepunched>(record))};
}

// A blank cover is a blank sheet; a printed one prints as the body.
std::string CoverValue(const Cover& cover, settings::TrayColumn column, std::string_view pageText,
                       const TicketInput& input) {
    PerPageSetEntry entry;
    entry.pageType = cover.printed ? 0 : kBlankSheets;
    // The stored tray is an index into the options of one setting, so the column must be that of
    // the same cover; the wrong column could turn the index into another tray.
    entry.trayId = settings::TrayIdFromOptionIndex(column, cover.tray);
    entry.media = cover.media;
    return BuildPerPageSetValue(entry, input.side, pageText, input.record);
}

void AppendFrontCover(const TicketInput& input, std::string& ticket) {
    const Cover cover = FrontCover(input.record);
    // Without a tray there is no cover, and a paper name left in the record is not written either.
    if (cover.tray == values::FrontCoverTray::kNone) return;
    const std::string value = CoverValue(cover, settings::TrayColumn::FrontCoverTray, "F", input);
    if (!value.empty()) AppendLine(ticket, "PERPAGESET1", value, PjlQuoting::Always);
    if (!cover.paperName.empty()) AppendLine(ticket, "PPSUSERMEDIANAME1", cover.paperName, PjlQuoting::Always);
}

void AppendBackCover(const TicketInput& input, std::string& ticket) {
    const Cover cover = BackCover(input.record);
    if (cover.tray == values::BackCoverTray::kNone) return;
    // The name and the set line are tested separately, so a name is written even when the set
    // value turns out empty. The name comes first here, while the front cover writes its set
    // first.
    if (!cover.paperName.empty()) AppendLine(ticket, "PPSUSERMEDIANAME2", cover.paperName, PjlQuoting::Always);
    const std::string value = CoverValue(cover, settings::TrayColumn::BackCoverTray, "B", input);
    if (!value.empty()) AppendLine(ticket, "PERPAGESET2", value, PjlQuoting::Always);
}

// The count is independent of the cover lines: PIFRONTPAGES can appear without a front cover. A
// count of 3 is written as 3, while 0 and 1 write nothing.
void AppendInserterSheets(std::string_view key, std::uint16_t sheets, std::string& ticket) {
    if (sheets > 1) AppendLine(ticket, key, settings::UInt16ToString(sheets), PjlQuoting::Rule);
}

// The PageSize index of a tab set's paper.
std::int32_t TabPaperSize(std::uint8_t tabSet, const settings::CoreData& record) {
    if (tabSet > 1) return kCustomTabPaper;
    // The cases use the Tab1PageSize constants for the second tab set too, which relies on both
    // fields numbering their choices alike.
    switch (tabSet == 0 ? Get<field::Tab1PageSize>(record) : Get<field::Tab2PageSize>(record)) {
    case values::Tab1PageSize::kTNA4Tab1: return values::PageSize::kTNA4Tab1;
    case values::Tab1PageSize::kTNA4Tab2: return values::PageSize::kTNA4Tab2;
    case values::Tab1PageSize::kTNLetterTab: return values::PageSize::kTNLetterTab;
    default: return kCustomTabPaper;
    }
}

// Copies one exception into the form the value builder takes. The pages stay out, because
// AppendPerPageSets hands them over as text, one chunk at a time.
PerPageSetEntry EntryOf(const settings::PageException& exception) {
    PerPageSetEntry entry;
    entry.pageType = exception.kind;
    entry.trayId = settings::TrayIdFromPageTray(exception.tray);
    // The tab set stored in an exception counts only for tab kinds; the others get the neutral
    // value whatever is stored.
    entry.tabSet = settings::IsTabKind(exception.kind) ? exception.tab.tabSet : kNoTabSet;
    entry.stapleCode = exception.staple;
    entry.punchCode = exception.punch;
    entry.finish = exception.setEnd;
    if (!exception.paperName.empty()) {
        entry.media = settings::TrayMedia{exception.mediaType, exception.mediaWeight, exception.mediaColor,
                                          exception.mediaPrepunched};
    }
    return entry;
}

// Writes one set and its companions under the same number, which is what ties them together. When
// an entry is split into chunks, every chunk's set repeats the companions under its own number.
void AppendEntrySet(const settings::PageException& exception, const std::string& value, std::uint32_t number,
                    const TicketInput& input, std::string& ticket) {
    AppendLine(ticket, SetKey("PERPAGESET", number), value, PjlQuoting::Always);
    const bool blank = exception.kind == kBlankSheetsFirst || exception.kind == kBlankSheets;
    if (blank && exception.insertCount >= kFewestInsertedSheetsWritten) {
        AppendLine(ticket, SetKey("PPSINSERTPAGES", number), settings::UInt16ToString(exception.insertCount),
                   PjlQuoting::Rule);
    }
    if (settings::IsTabKind(exception.kind)) {
        AppendLine(ticket, SetKey("PPSPAPER", number),
                   TabPaperPjlName(TabPaperSize(exception.tab.tabSet, input.record)), PjlQuoting::Rule);
    }
    if (!exception.paperName.empty()) {
        AppendLine(ticket, SetKey("PPSUSERMEDIANAME", number), exception.paperName, PjlQuoting::Always);
    }
}

void AppendPageEntries(const TicketInput& input, std::string& ticket) {
    settings::PageExceptionList list;
    settings::LoadPageExceptions(input.record, list, settings::kJobFormPages);
    std::uint32_t number = kFirstEntrySetNumber;
    std::vector<std::string> values;
    // Numbers are used up by values, not by entries: if the first entry splits into two chunks
    // they become 3 and 4, and the next entry starts at 5. An entry without a value leaves no gap.
    for (const settings::PageException& exception : list.entries) {
        if (number > kLastSetNumber) break;
        AppendPerPageSets(EntryOf(exception), input.side, exception.pages, input.record, values);
        for (const std::string& value : values) {
            // The limit can fall in the middle of an entry, so it is tested per value as well;
            // numbers 3 to 102 leave room for 100 sets.
            if (number > kLastSetNumber) break;
            AppendEntrySet(exception, value, number++, input, ticket);
        }
    }
}

void PerPageSets(const TicketInput& input, std::string& ticket) {
    AppendFrontCover(input, ticket);
    AppendInserterSheets("PIFRONTPAGES", Get<field::PIFrontSheets>(input.record), ticket);
    AppendBackCover(input, ticket);
    AppendInserterSheets("PIBACKPAGES", Get<field::PIBackSheets>(input.record), ticket);
    AppendPageEntries(input, ticket);
}

constexpr TicketRow kRows[] = {
    {{}, PjlQuoting::Always, nullptr, PerPageSets},
};

}  // namespace

void AppendPerPageSet(const PerPageSetEntry& entry, std::string_view side, std::string_view pageText,
                      const settings::CoreData& record, std::vector<std::string>& values) {
    std::string value = BuildPerPageSetValue(entry, side, pageText, record);
    if (!value.empty()) values.push_back(std::move(value));
}

void AppendPerPageSets(const PerPageSetEntry& entry, std::string_view side, const settings::PageRangeList& pages,
                       const settings::CoreData& record, std::vector<std::string>& values) {
    // The caller reuses one vector for all entries, so values of the previous entry must go before
    // any return below.
    values.clear();
    if (pages.Empty()) {
        if (entry.pageType == kBlankSheetsFirst) AppendPerPageSet(entry, side, "F", record, values);
        return;
    }
    const std::string text = settings::FormatPageRanges(pages);
    // A list that fits is written as FormatPageRanges gives it, with no sorting here. An empty
    // text goes on to the splitting below, where ranges without text drop out and may leave no
    // value at all.
    if (!text.empty() && text.size() <= kMaxPerPageSetPageText) {
        AppendPerPageSet(entry, side, text, record, values);
        return;
    }
    std::list<settings::PageRange> sorted = pages.ranges;
    // Sorting works in place, hence the copy; it is also what makes first-fit consider the ranges
    // in page order.
    sorted.sort(settings::PageRangePrecedes);
    for (const std::string& chunk : PageTextChunks(std::move(sorted)))
        AppendPerPageSet(entry, side, chunk, record, values);
}

std::span<const TicketRow> PerPageTicketRows() { return kRows; }

}  // namespace ostrak
