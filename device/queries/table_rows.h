// Helpers of the queries that read the rows of one of the device's tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/link/snmp_answers.h"
#include "device/link/snmp_request_item.h"

namespace device {

// The object of a row: the table prefix (ending in a dot) and the row.
std::string RowOid(const char* prefix, int row);

// One item per row from `first` to `last`.
void AddRowItems(std::vector<SnmpRequestItem>& items, const char* prefix, int first, int last, std::uint64_t length);

// The row's text, empty when it was not answered.
std::string RowText(const SnmpResultList& results, const char* prefix, int row, std::uint64_t length);

}  // namespace device
