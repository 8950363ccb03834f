/*
 * Turns the job's duplex setting, chapters and page entries into one text array of page ranges.
 * The ranges start out with the job's own setting, are then cut at chapter pages, and are finally
 * changed by the page entries in list order. That order counts, because an insert entry affects
 * only two-sided ranges that are not from the job itself. Layouts outside the repeat-reverse group
 * get empty text before any of this work.
 */
#include "plugin-render/postscript/pps_array.h"

#include "plugin-render/pages/chapter_pages.h"
#include "plugin-render/pages/page_flag_ranges.h"
#include "settings/lists/pages/page_exception_loading.h"
#include "settings/paper/tray_index_map.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;

namespace {

bool RepeatReverseLayout(std::uint8_t layout) {
    switch (layout) {
    case values::Layout::k2RepeatReverseLeft:
    case values::Layout::k2RepeatReverseRight:
    case values::Layout::k2RepeatReverseTop:
    case values::Layout::k2RepeatReverseBottom: return true;
    default: return false;
    }
}

// Each chapter starts on a sheet of its own.
void SplitAtChapters(const settings::CoreData& record, PageFlagRanges& ranges) {
    // The range is put in ascending order first, since one given as 5 to 3 would otherwise skip
    // the loop. Each page in it becomes a cut: 3 to 5 cuts at 3, 4 and 5.
    if (settings::Get<field::ChapterMode>(record) != values::ChapterMode::kTrue) return;
    for (const settings::PageRange& chapter : DecodeChapterPages(record).ranges) {
        const settings::PageRange pages = chapter.Ordered();
        for (std::uint32_t page = pages.first; page <= pages.last; ++page) ranges.SplitAt(ranges.Find(page), page);
    }
}

// Blank sheets inserted between h and g move the sheet sides of the
// two-sided ranges that entries assigned there.
void ShiftForInsertedSheets(PageFlagRanges& ranges, std::uint32_t h, std::uint32_t g) {
    // Walks from the page after the insertion down to h + 1. With a range of 1 to 10 and h = g =
    // 3, u is 4, the distance from the first page is 3, and the range is cut at 4 only. With h = g
    // = 4, u is 5, the distance is 4, and it is cut at 5 and also at 4.
    for (PageFlagRanges::Range range = ranges.Begin(); range != ranges.End(); ++range) {
        if (!range->duplex || range->fromJob || h > g) continue;
        for (std::uint32_t u = g + 1; u >= h + 1; --u) {
            if (range->first > u || u > range->last) continue;
            const std::uint32_t first = range->first;
            range = ranges.SplitAt(range, u);
            if ((u - first) % 2 == 0) range = ranges.SplitAt(range, u - 1);
        }
    }
}

// Kinds 1 and 2 insert sheets, 4 asks for two sides and 3 for one, while 0 keeps the job's
// setting. An entry that neither inserts, names a tray nor changes the sides is dropped. In a
// one-sided job, kind 4 on pages 3 to 4 is assigned as two-sided even without a tray; in a
// two-sided job the same entry does nothing.
void ApplyEntry(const settings::PageException& entry, bool jobDuplex, PageFlagRanges& ranges) {
    const std::uint8_t kind = entry.kind;
    const bool insert = kind == 1 || kind == 2;
    const bool changesSides = (kind == 4 && !jobDuplex) || (kind == 3 && jobDuplex);
    if (!insert && settings::TrayIdFromPageTray(entry.tray) == 0 && !changesSides) return;
    const bool duplex = kind == 4 || (jobDuplex && kind == 0);
    for (const settings::PageRange& pages : entry.pages.ranges) {
        if (insert) {
            ShiftForInsertedSheets(ranges, pages.first, pages.last);
        } else {
            ranges.Assign(pages.first, pages.last, duplex);
        }
    }
}

}  // namespace

std::string BuildPpsArray(const settings::CoreData& record) {
    if (!RepeatReverseLayout(settings::Get<field::Layout>(record))) return {};
    const bool jobDuplex = settings::Get<field::Duplex>(record) == values::Duplex::kTrue;
    PageFlagRanges ranges(jobDuplex);
    SplitAtChapters(record, ranges);
    settings::PageExceptionList entries;
    settings::LoadPageExceptions(record, entries, settings::kJobFormPages);
    for (const settings::PageException& entry : entries.entries) {
        // An entry without pages has nothing to apply to.
        if (!entry.pages.Empty()) ApplyEntry(entry, jobDuplex, ranges);
    }
    std::string text = "[ ";
    for (const PageFlagRange& range : ranges.Ranges()) {
        // A two-sided range from page 3 adds "[ 3 1 ]", with no space before the next range.
        text += "[ " + settings::UInt32ToString(range.first) + (range.duplex ? " 1 ]" : " 0 ]");
    }
    return text + " ]";
}

}  // namespace ostrak
