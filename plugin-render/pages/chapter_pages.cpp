/*
 * Decodes a record's chapter pages and tells whether chapters apply; nothing is cached, so each
 * call decodes the bytes again.
 */
#include "plugin-render/pages/chapter_pages.h"

#include "settings/lists/pages/page_range_bytes.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace ostrak {

settings::PageRangeList DecodeChapterPages(const settings::CoreData& record) {
    const auto bytes = settings::FieldBytes<settings::field::ChapterPages>(record);
    std::uint64_t offset = 0;
    settings::PageRangeList pages;
    settings::DecodePageRangeList(bytes.data(), bytes.size(), offset, pages);
    return pages;
}

bool ChaptersInUse(const settings::CoreData& record) {
    // The mode is tested first, so the bytes are decoded only when it is True.
    return settings::Get<settings::field::ChapterMode>(record) == settings::values::ChapterMode::kTrue &&
           !DecodeChapterPages(record).Empty();
}

}  // namespace ostrak
