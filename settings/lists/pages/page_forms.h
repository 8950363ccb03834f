// Stored forms of the device assigned to pages, kept in the settings record's
// PageSpecificForms field: a big-endian 16-bit count (0xFFFF at most), then
// per assignment the 4-byte form id and the page-range byte form; the rest of
// the field is zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/lists/pages/page_range_list.h"

namespace settings {

inline constexpr std::size_t kPageSpecificFormsSize = 1028;
inline constexpr std::int32_t kNoForm = -1;

struct PageFormAssignment {
    std::int32_t formId = kNoForm;
    PageRangeList pages;

    friend bool operator==(const PageFormAssignment&, const PageFormAssignment&) = default;
};

// Appends the assignments; a form id cut by the end of the data reads as no
// form. True when the data did not end inside an assignment.
bool DecodePageForms(const std::uint8_t* bytes, std::uint64_t length, std::vector<PageFormAssignment>& list);

// Zero-fills the kPageSpecificFormsSize-byte buffer (null measures only) and
// writes the list. True when every assignment was written and fits.
bool EncodePageForms(const std::vector<PageFormAssignment>& list, std::uint8_t* buffer);

}  // namespace settings
