#include "rules/page_entries/stored_page_entries.h"

#include "settings/lists/page_exception_bytes.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace settings {

void DecodeStoredPageExceptions(const CoreData& record, PageExceptionList& list) {
    const auto stored = FieldBytes<field::PageSpecificTrays>(record);
    const bool tabImageShift = Get<field::TabImageShift>(record) == values::TabImageShift::kTrue;
    DecodePageExceptions(stored.data(), stored.size(), list, tabImageShift, false);
}

std::vector<std::uint8_t> EncodeFittingPageExceptions(const PageExceptionList& list, std::size_t* stored) {
    std::vector<std::uint8_t> bytes(field::PageSpecificTrays::kSize, 0);
    PageExceptionList prefix = list;
    while (!prefix.Encode(bytes.data(), bytes.size())) prefix.entries.pop_back();
    if (stored != nullptr) *stored = prefix.entries.size();
    return bytes;
}

}  // namespace settings
