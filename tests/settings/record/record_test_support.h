// Helpers shared by the record tests: splitting a text into lines, setting
// and comparing raw field values by name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "settings/record/core_data_fields.h"

namespace settings::testing {

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

inline const FieldInfo& FieldNamed(std::string_view name) {
    for (const FieldInfo& f : kCoreDataFields)
        if (f.name == name) return f;
    ADD_FAILURE() << "no field " << name;
    return kCoreDataFields[0];
}

// The line of the named field in a text, without its line feed.
inline std::string LineOf(const std::string& text, std::string_view name) {
    const std::string key = std::string(name) + "=";
    for (const std::string& line : SplitLines(text))
        if (line.compare(0, key.size(), key) == 0) return line;
    return {};
}

inline void SetBits(CoreData& record, std::string_view name, std::uint32_t bits) {
    WriteFieldBits(record, FieldNamed(name), bits);
}

inline void SetBytes(CoreData& record, std::string_view name, const std::vector<std::uint8_t>& bytes) {
    const FieldInfo& f = FieldNamed(name);
    ASSERT_LE(bytes.size(), f.size);
    std::memcpy(record.Bytes() + f.offset, bytes.data(), bytes.size());
}

// Names the first field in which two records differ ("header" for the
// header, empty when equal), so that a failure does not dump records that
// may hold secret texts.
inline std::string FirstDifference(const CoreData& a, const CoreData& b) {
    if (std::memcmp(a.Bytes(), b.Bytes(), kCoreDataHeaderSize) != 0) return "header";
    for (const FieldInfo& f : kCoreDataFields)
        if (std::memcmp(a.Bytes() + f.offset, b.Bytes() + f.offset, f.size) != 0) return std::string(f.name);
    return "";
}

// The field's bytes: the text, then zeros.
inline void StoreText(CoreData& record, std::string_view name, const std::string& text) {
    const FieldInfo& f = FieldNamed(name);
    ASSERT_LT(text.size(), f.size);
    std::memset(record.Bytes() + f.offset, 0, f.size);
    std::memcpy(record.Bytes() + f.offset, text.data(), text.size());
}

inline std::string FieldText(const CoreData& record, std::string_view name) {
    const FieldInfo& f = FieldNamed(name);
    const char* p = reinterpret_cast<const char*>(record.Bytes() + f.offset);
    return std::string(p, strnlen(p, f.size));
}

}  // namespace settings::testing
