/*
 * Filters the bindings of GET-NEXT answers into a result list and reads typed values out of it.
 * Collecting keeps the wanted identifiers; the lookups then take the first valid match and check
 * its type, leaving the output untouched when they fail.
 */
#include "device/link/snmp_answers.h"

#include <algorithm>

namespace device {
namespace {

using snmp::SnmpSyntax;
using snmp::SnmpVarbind;

const SnmpVarbind* FindAnswer(const std::string& oid, const SnmpResultList& results) {
    for (const SnmpVarbind& varbind : results) {
        if (IsValidVarbind(varbind) && varbind.oid == oid) return &varbind;
    }
    return nullptr;
}

}  // namespace

bool IsValidVarbind(const SnmpVarbind& varbind) {
    switch (varbind.syntax) {
    case SnmpSyntax::Null:
    case SnmpSyntax::NoSuchObject:
    case SnmpSyntax::NoSuchInstance:
    case SnmpSyntax::EndOfMibView: return false;
    default: return !varbind.oid.empty();
    }
}

bool FindIntegerAnswer(const std::string& oid, const SnmpResultList& results, std::int32_t& value) {
    const SnmpVarbind* answer = FindAnswer(oid, results);
    if (answer == nullptr || answer->syntax != SnmpSyntax::Integer) return false;
    value = answer->integer;
    return true;
}

bool FindTextAnswer(const std::string& oid, const SnmpResultList& results, std::uint64_t largestLength,
                    std::string& text) {
    const SnmpVarbind* answer = FindAnswer(oid, results);
    if (answer == nullptr || answer->syntax != SnmpSyntax::OctetString) return false;
    const auto bounded = answer->octets.begin() +
                         static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(answer->octets.size(), largestLength));
    // The search for a zero byte stops at the length limit: ten bytes without a zero and a limit
    // of 4 give four characters.
    const auto end = std::find(answer->octets.begin(), bounded, std::uint8_t{0});
    text.assign(answer->octets.begin(), end);
    return true;
}

bool CollectAnswers(const std::vector<SnmpVarbind>& answer, const SnmpBatch& batch, SnmpResultList& results) {
    if (answer.empty()) return false;
    const std::string* previous = nullptr;
    for (const SnmpVarbind& varbind : answer) {
        if (!IsValidVarbind(varbind)) continue;
        // Compares with the preceding valid binding, kept or not. A, A, B gives A once, but A, B,
        // A gives A twice if both are wanted.
        const bool repeat = previous != nullptr && *previous == varbind.oid;
        previous = &varbind.oid;
        if (repeat) continue;
        const bool wanted =
            std::any_of(batch.begin(), batch.end(), [&](const SnmpBatchPair& pair) { return pair.oid == varbind.oid; });
        if (wanted) results.push_back(varbind);
    }
    // Tells that the device answered, even if nothing was appended.
    return true;
}

}  // namespace device
