/*
 * Builds the object identifiers of table rows, queues one request item for each row, and looks a
 * row's text up in the results by the same identifier.
 */
#include "device/queries/table_rows.h"

namespace device {

std::string RowOid(const char* prefix, int row) { return JoinOid(prefix, std::to_string(row)); }

void AddRowItems(std::vector<SnmpRequestItem>& items, const char* prefix, int first, int last, std::uint64_t length) {
    // Both ends are included; first above last adds nothing.
    for (int row = first; row <= last; ++row) items.emplace_back(RowOid(prefix, row), length);
}

std::string RowText(const SnmpResultList& results, const char* prefix, int row, std::uint64_t length) {
    std::string text;
    FindTextAnswer(RowOid(prefix, row), results, length, text);
    return text;
}

}  // namespace device
