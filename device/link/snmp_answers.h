// Reading a query's collected answers: each wanted object is looked up by
// its exact identifier text; the first binding found decides.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/link/snmp_batches.h"
#include "device/snmp/snmp_varbind.h"

namespace device {

using SnmpResultList = std::vector<snmp::SnmpVarbind>;

// Whether the binding names an object and carries a value (no exception,
// no empty binding).
bool IsValidVarbind(const snmp::SnmpVarbind& varbind);

// The value of the first valid binding of that identifier when it is an
// INTEGER; false when that binding has another syntax or there is none.
bool FindIntegerAnswer(const std::string& oid, const SnmpResultList& results, std::int32_t& value);

// The same lookup for an OCTET STRING: the value's bytes up to its first
// zero byte, and never more than the value holds nor `largestLength` bytes.
bool FindTextAnswer(const std::string& oid, const SnmpResultList& results, std::uint64_t largestLength,
                    std::string& text);

// Appends the valid bindings of an answer that name one of the batch's
// wanted objects, skipping a binding whose identifier repeats the one
// before it; answers that ran past their object are dropped. False when
// the answer holds no binding.
bool CollectAnswers(const std::vector<snmp::SnmpVarbind>& answer, const SnmpBatch& batch, SnmpResultList& results);

}  // namespace device
