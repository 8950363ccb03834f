// Building old records and their stored descriptions in the schema tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"

namespace settings::testing {

inline std::vector<std::uint8_t> BigEndian16(std::uint16_t v) {
    return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

inline std::vector<std::uint8_t> BigEndian32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

inline std::vector<std::uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

inline std::vector<std::uint8_t> PaddedText(const std::string& text, std::size_t length) {
    std::vector<std::uint8_t> bytes = TextBytes(text);
    bytes.resize(length);
    return bytes;
}

// An old record and its description, field by field: each field's bytes
// follow the previous field's, and "@" in a descriptor token stands for the
// offset at which they land. The record size is the bytes written so far.
class OldSchema {
public:
    explicit OldSchema(std::uint32_t signature) : signature_(signature), bytes_(kCoreDataHeaderSize, 0xEE) {}

    OldSchema& Field(std::string token, const std::vector<std::uint8_t>& bytes) {
        if (const std::size_t at = token.find('@'); at != std::string::npos)
            token.replace(at, 1, std::to_string(bytes_.size()));
        tokens_.push_back(token);
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }

    std::string Text() const {
        std::string text = "1 " + IntegerToHex(signature_) + " " + std::to_string(bytes_.size()) + " ";
        for (const std::string& token : tokens_) text += token + " ";
        return text;
    }

    std::string Description() const { return Base64EncodeString(Text()); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::uint32_t signature_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::string> tokens_;
};

// A record of the current schema with every field away from its default:
// random bits in numbers, enumerations and blocks, random terminated texts.
inline CoreData BusyRecord(std::uint32_t seed) {
    std::mt19937 random(seed);
    CoreData record;
    for (std::size_t i = 0; i < kCoreDataHeaderSize; ++i) record.Bytes()[i] = static_cast<std::uint8_t>(random());
    for (const FieldInfo& f : kCoreDataFields) {
        std::uint8_t* p = record.Bytes() + f.offset;
        if (f.storage == FieldStorage::Text) {
            const std::uint32_t length = random() % f.size;
            for (std::uint32_t j = 0; j < length; ++j) p[j] = static_cast<std::uint8_t>('!' + random() % 94);
        } else {
            for (std::uint32_t j = 0; j < f.size; ++j) p[j] = static_cast<std::uint8_t>(random());
        }
    }
    return record;
}

}  // namespace settings::testing
