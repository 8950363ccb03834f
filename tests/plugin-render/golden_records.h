// The settings records of the golden streams, each set field by field, so
// that the expected bytes follow from the fields named here alone. Every
// record is valid as it is: validation repairs nothing.
#pragma once

#include <string_view>
#include <vector>

#include "settings/lists/pages/page_exception.h"
#include "settings/lists/pages/page_range_list.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/text.h"

namespace render_test {

template <settings::TextField F>
void SetText(settings::CoreData& record, std::string_view text) {
    const std::string copy(text);
    settings::CopyBoundedString(reinterpret_cast<char*>(settings::FieldBytes<F>(record).data()), copy.c_str(),
                                F::kSize);
}

settings::PageRangeList Pages(std::initializer_list<settings::PageRange> ranges);
settings::PageException PageEntry(std::uint8_t kind, std::uint8_t tray, settings::PageRangeList pages);
void SetPageEntries(settings::CoreData& record, const std::vector<settings::PageException>& entries);
void SetChapterPages(settings::CoreData& record, const settings::PageRangeList& pages);

// The default record on A4 whatever the locale.
settings::CoreData DefaultRecordOnA4();
// Finishing from every side: N-up, staples and punching, offset, slit,
// crease, image shift, header page, covers, inserter sheets, page entries,
// chapters, forms, numbering, e-mail, mailbox and a device user.
settings::CoreData FinishingRecord();
// The default record on A4 with the slit on the first sheet only, at its
// own positions.
settings::CoreData SlitFirstOnlyRecord();
// Perfect binding on a custom page size, an external authentication
// server, account track, secure print and a stored form.
settings::CoreData PerfectBindingRecord();
// The two-page repeat layout with chapters and page entries, and a relay
// server's login values.
settings::CoreData RepeatLayoutRecord();
// Tab entries of both tab sets with the tab image shift, a public relay
// user and mailbox storage.
settings::CoreData TabEntriesRecord();

}  // namespace render_test
