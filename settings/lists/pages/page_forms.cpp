/*
 * Reads and writes the list of form assignments as a counted sequence, leaving the page part of
 * each entry to the page-range byte functions. One reader or writer runs through the whole field,
 * so each entry starts where the previous one ended.
 */
#include "settings/lists/pages/page_forms.h"

#include <algorithm>
#include <cstring>

#include "settings/lists/byte_cursor.h"
#include "settings/lists/pages/page_range_bytes.h"
#include "settings/record/core_data_fields.h"

namespace settings {

static_assert(field::PageSpecificForms::kSize == kPageSpecificFormsSize);

namespace {

// The highest value the 16-bit count word can hold.
constexpr std::uint64_t kMaxAssignments = 0xFFFF;

}  // namespace

bool DecodePageForms(const std::uint8_t* bytes, std::uint64_t length, std::vector<PageFormAssignment>& list) {
    ByteReader reader(bytes, length);
    const std::uint16_t count = reader.GetBigEndian16();
    for (std::uint16_t i = 0; i < count && reader.HasMore(); ++i) {
        // The entry joins the list before its bytes are read, so an assignment cut short stays in
        // it.
        PageFormAssignment& assignment = list.emplace_back();
        assignment.formId = static_cast<std::int32_t>(reader.GetBigEndian32(static_cast<std::uint32_t>(kNoForm)));
        DecodePageRanges(reader, assignment.pages);
    }
    return reader.Within();
}

bool EncodePageForms(const std::vector<PageFormAssignment>& list, std::uint8_t* buffer) {
    // Clears leftovers behind the last assignment.
    if (buffer != nullptr) std::memset(buffer, 0, kPageSpecificFormsSize);
    ByteWriter writer(buffer, kPageSpecificFormsSize);
    const std::uint64_t count = std::min<std::uint64_t>(list.size(), kMaxAssignments);
    writer.PutBigEndian16(static_cast<std::uint16_t>(count));
    if (count < list.size()) writer.MarkOmitted();
    for (std::uint64_t i = 0; i < count; ++i) {
        writer.PutBigEndian32(static_cast<std::uint32_t>(list[i].formId));
        EncodePageRanges(list[i].pages, writer);
    }
    return writer.Succeeded();
}

}  // namespace settings
