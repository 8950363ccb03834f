/*
 * Turns one colon-separated token into a field descriptor. The token is split, its numeric parts
 * are parsed, and the kind letter then decides what may follow it. The function object runs this
 * per token and appends to a list it does not own, reporting failure through a flag shared across
 * calls.
 */
#include "settings/schema/field_descriptor.h"

#include <algorithm>
#include <optional>

#include "settings/schema/split_text.h"
#include "settings/util/number_text.h"

namespace settings {

namespace {

constexpr char kDescriptorSeparator[] = ":";

// Parts of a descriptor token, numbered from 0 here: name, element size,
// count, offset, signed flag, kind, then the tail.
constexpr std::size_t kFixedPartCount = 6;
constexpr std::size_t kScalePart = 6;

// "R" needs exactly seven parts and a scale above 0, "A" exactly six. "S" takes all remaining
// parts as value names, possibly none. Other kinds pass and their tail is dropped.
bool ReadKindTail(const std::vector<std::string>& parts, FieldDescriptor& descriptor) {
    if (descriptor.kind == "R") {
        return parts.size() == kFixedPartCount + 1 && ParseUInt32(parts[kScalePart], descriptor.scale) &&
               descriptor.scale != 0;
    }
    if (descriptor.kind == "A") return parts.size() == kFixedPartCount;
    if (descriptor.kind == "S") descriptor.valueNames.assign(parts.begin() + kFixedPartCount, parts.end());
    return true;
}

std::optional<FieldDescriptor> ParseFieldDescriptor(std::string_view token) {
    const std::vector<std::string> parts = SplitText(token, kDescriptorSeparator);
    // SplitText drops an empty last piece, so "n:1:1:0:0:" has five parts and fails here, while
    // "n:1:1:0:0::x" gets as far as the empty kind check.
    if (parts.size() < kFixedPartCount || parts[0].empty()) return std::nullopt;
    FieldDescriptor descriptor;
    descriptor.name = parts[0];
    std::int32_t signedFlag = 0;
    if (!ParseUInt32(parts[1], descriptor.elementSize) || !ParseUInt32(parts[2], descriptor.count) ||
        !ParseUInt32(parts[3], descriptor.offset) || !ParseInt32(parts[4], signedFlag))
        return std::nullopt;
    descriptor.isSigned = signedFlag != 0;
    if (parts[5].empty()) return std::nullopt;
    descriptor.kind = parts[5];
    if (!ReadKindTail(parts, descriptor)) return std::nullopt;
    return descriptor;
}

}  // namespace

void FieldDescriptorParser::operator()(std::string_view token) const {
    const bool wasOk = *ok_;
    *ok_ = false;
    std::optional<FieldDescriptor> descriptor = ParseFieldDescriptor(token);
    if (!descriptor) return;
    descriptors_->push_back(std::move(*descriptor));
    *ok_ = wasOk;
}

std::vector<FieldDescriptor>::const_iterator FindFieldDescriptor(std::vector<FieldDescriptor>::const_iterator first,
                                                                 std::vector<FieldDescriptor>::const_iterator last,
                                                                 std::string_view name) {
    return std::find_if(first, last, [name](const FieldDescriptor& d) { return d.name == name; });
}

}  // namespace settings
