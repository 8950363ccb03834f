/*
 * Reads the page-specific list of a record and undoes, before a store, what the tab-image-shift
 * reduction left out of it. The same bytes are decoded twice for this, once reduced as the working
 * list and once unreduced as the source of the missing parts. Parts find their entry either by
 * order, for a caller that pairs them right after decoding, or by kind and pages, for a list that
 * has been changed since.
 */
#include "rules/page_entries/stored_page_entries.h"

#include <algorithm>
#include <iterator>

#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::IsTabKind;
using settings::PageException;
using settings::PageExceptionList;
namespace field = settings::field;

namespace rules {

namespace {

bool TabImageShifted(const CoreData& record) {
    return settings::Get<field::TabImageShift>(record) == settings::values::TabImageShift::kTrue;
}

// Has to name the same entries that the reducing decode leaves out; otherwise the parts collected
// below would no longer line up with the reduced list.
bool DroppedByShift(const PageException& entry) { return IsTabKind(entry.kind) && entry.tab.kind != 0; }

// The stored list as it is, without the reduction.
PageExceptionList DecodeUnreduced(const CoreData& record) {
    PageExceptionList stored;
    const auto bytes = settings::FieldBytes<field::PageSpecificTrays>(record);
    settings::DecodePageExceptions(bytes.data(), bytes.size(), stored, false, false);
    return stored;
}

}  // namespace

void DecodeStoredPageExceptions(const CoreData& record, PageExceptionList& list) {
    const auto stored = settings::FieldBytes<field::PageSpecificTrays>(record);
    settings::DecodePageExceptions(stored.data(), stored.size(), list, TabImageShifted(record), false);
}

ShiftedTabParts ShiftedPartsOf(const PageException& stored) {
    return {stored.tab.flag, stored.tab.number, stored.tab.text, stored.tabs};
}

// Also true for an entry that had no such parts to begin with. One that has since been given a
// number, text or sheets is not in reduced form, which protects those values from being
// overwritten.
bool InReducedForm(const PageException& entry) {
    return entry.tab.flag == 0 && entry.tab.number == 0 && entry.tab.text.empty() && entry.tabs.empty();
}

void GiveShiftedPartsBack(const ShiftedTabParts& parts, PageException& entry) {
    entry.tab.flag = parts.flag;
    entry.tab.number = parts.number;
    entry.tab.text = parts.text;
    entry.tabs = parts.tabs;
}

std::vector<ShiftedTabParts> StoredShiftedTabParts(const CoreData& record) {
    std::vector<ShiftedTabParts> parts;
    if (!TabImageShifted(record)) return parts;
    for (const PageException& entry : DecodeUnreduced(record).entries)
        if (IsTabKind(entry.kind) && !DroppedByShift(entry)) parts.push_back(ShiftedPartsOf(entry));
    return parts;
}

void ReturnDroppedTabEntries(const CoreData& record, PageExceptionList& list) {
    if (!TabImageShifted(record)) return;
    std::vector<settings::PageRangeList> listed;
    // Gathered before anything is inserted, so returned entries do not block one another, even
    // when two of them share the same pages.
    for (const PageException& entry : list.entries)
        if (IsTabKind(entry.kind)) listed.push_back(entry.pages);
    std::size_t place = 0;
    for (const PageException& entry : DecodeUnreduced(record).entries) {
        if (DroppedByShift(entry) && std::find(listed.begin(), listed.end(), entry.pages) == listed.end()) {
            auto at = list.entries.begin();
            std::advance(at, std::min(place, list.entries.size()));
            list.entries.insert(at, entry);
        }
        // Counts each stored entry, returned or not. With A, B, C stored and B dropped, the list
        // A, C gets B at place 1; a list that has become shorter gets it at its end.
        ++place;
    }
}

void RestoreShiftedTabEntries(const CoreData& record, PageExceptionList& list) {
    if (!TabImageShifted(record)) return;
    // Must outlive the matching below, which holds pointers into it.
    const PageExceptionList stored = DecodeUnreduced(record);
    std::vector<const PageException*> unmatched;
    for (const PageException& entry : stored.entries)
        if (IsTabKind(entry.kind) && !DroppedByShift(entry)) unmatched.push_back(&entry);
    for (PageException& entry : list.entries) {
        if (!IsTabKind(entry.kind) || entry.tab.kind != 0 || !InReducedForm(entry)) continue;
        const auto origin = std::find_if(unmatched.begin(), unmatched.end(), [&entry](const PageException* candidate) {
            return candidate->kind == entry.kind && candidate->pages == entry.pages;
        });
        if (origin == unmatched.end()) continue;
        GiveShiftedPartsBack(ShiftedPartsOf(**origin), entry);
        // A stored entry gives its parts once, so two listed entries of the same kind and pages
        // draw on different stored ones, in order.
        unmatched.erase(origin);
    }
    ReturnDroppedTabEntries(record, list);
}

// Entries are given up from the end, so list order decides what is kept. The loop needs Encode to
// accept an empty list, because pop_back must not run on one.
std::vector<std::uint8_t> EncodeFittingPageExceptions(const PageExceptionList& list, std::size_t* stored) {
    std::vector<std::uint8_t> bytes(field::PageSpecificTrays::kSize, 0);
    PageExceptionList prefix = list;
    while (!prefix.Encode(bytes.data(), bytes.size())) prefix.entries.pop_back();
    if (stored != nullptr) *stored = prefix.entries.size();
    return bytes;
}

}  // namespace rules
