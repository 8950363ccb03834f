// One field of a schema description as read back: the shape an older (or
// the current) driver gave the field when it wrote a record. Descriptors come
// from outside and are only ever compared and bounded, never trusted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

struct FieldDescriptor {
    std::string name;  // normalised as written
    std::uint32_t elementSize = 0;
    std::uint32_t count = 0;
    std::uint32_t offset = 0;  // from the first byte of the old record, header included
    std::string kind;          // "S", "R", "A" or any other letter as written
    std::uint32_t scale = 0;   // above 0 for "R", else 0
    bool isSigned = false;
    std::vector<std::string> valueNames;  // "S" only, in index order

    friend bool operator==(const FieldDescriptor&, const FieldDescriptor&) = default;
};

// Parses descriptor tokens "name:size:count:offset:signed:kind[:tail]" onto
// its user's list. Each call clears the user's flag and restores its earlier
// value only when the token parsed, so after a run over every token the flag
// is still true only when it was true before and every token parsed. A token
// that fails appends nothing; later tokens are still parsed.
class FieldDescriptorParser {
public:
    FieldDescriptorParser(std::vector<FieldDescriptor>* descriptors, bool* ok) : descriptors_(descriptors), ok_(ok) {}

    void operator()(std::string_view token) const;

private:
    std::vector<FieldDescriptor>* descriptors_;
    bool* ok_;
};

// The first descriptor in [first, last) whose name is byte for byte `name`,
// or `last`.
std::vector<FieldDescriptor>::const_iterator FindFieldDescriptor(std::vector<FieldDescriptor>::const_iterator first,
                                                                 std::vector<FieldDescriptor>::const_iterator last,
                                                                 std::string_view name);

}  // namespace settings
